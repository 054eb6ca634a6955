// The quick add of the Add menu: a character, location or story thread from one typed name,
// and the panel that shows it.
import type {
  KnowledgeItem,
  PlantPayoff,
  StoryQuestion,
  StoryRecords,
} from "@/story/model/records";
import { openSidePanel, type QuickAddKind, type ScreenState } from "../screenState";

const quickId = (now: number, rand: () => number) => `qa-${now}-${rand().toString(36).slice(2, 8)}`;

/** The story records with the typed item added; unchanged for a blank text or a known name. */
export function quickAddRecords(
  story: StoryRecords,
  kind: QuickAddKind,
  text: string,
  now = Date.now(),
  rand: () => number = Math.random,
): StoryRecords {
  const name = text.trim();
  if (!name) return story;
  const id = quickId(now, rand);
  switch (kind) {
    case "character":
      return story.extraChars.includes(name)
        ? story
        : { ...story, extraChars: [...story.extraChars, name] };
    case "location":
      return story.extraLocations.includes(name)
        ? story
        : { ...story, extraLocations: [...story.extraLocations, name] };
    case "pp": {
      const pp: PlantPayoff = {
        id,
        name,
        type: "object",
        status: "open",
        plantedAt: null,
        appearances: [],
        payoffAt: null,
        notes: "",
        stackIdx: null,
      };
      return { ...story, plantPayoffs: [...story.plantPayoffs, pp] };
    }
    case "sq": {
      const sq: StoryQuestion = {
        id,
        text: name,
        type: "central",
        status: "open",
        raisedAt: null,
        stages: [],
        answeredAt: null,
        notes: "",
        stackIdx: null,
      };
      return { ...story, storyQuestions: [...story.storyQuestions, sq] };
    }
    case "kn": {
      const kn: KnowledgeItem = {
        id,
        name,
        type: "reveal",
        status: "open",
        raisedAt: null,
        stages: [],
        resolvedAt: null,
        notes: "",
        stackIdx: null,
      };
      return { ...story, knowledgeItems: [...story.knowledgeItems, kn] };
    }
  }
}

/** The screen with the added item's panel open (an engine half open). */
export function quickAddPanel(s: ScreenState, kind: QuickAddKind): ScreenState {
  switch (kind) {
    case "character":
      return { ...openSidePanel(s, "char"), charEngineState: "partial" };
    case "location":
      return { ...openSidePanel(s, "location"), locationEngineState: "partial" };
    case "pp":
      return { ...openSidePanel(s, "pp"), ppPanelOpen: true };
    case "sq":
      return { ...openSidePanel(s, "sq"), sqPanelOpen: true };
    case "kn":
      return { ...openSidePanel(s, "kn"), knPanelOpen: true };
  }
}
