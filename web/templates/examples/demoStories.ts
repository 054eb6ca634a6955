// The registry of the five example stories. Loading this module runs the build steps in a fixed
// order: each board's sticky notes and tagged phrases, then the arc notes. The registry holds
// the very board objects the steps change, and any inconsistency stops the load with an error.
import type { Board } from "@/project/boardRecord";
import { applyArcNotesTo, tagDemoBeatPhrases, tagDemoPhrases } from "./demoMarkup";
import type { DemoArcNotes, DemoStory } from "./demoTypes";
import { GLASS_KEY, GLASS_KEY_TAGS } from "./stories/glassKey";
import { HAMLET, HAMLET_TAGS } from "./stories/hamlet";
import { OZ, OZ_TAGS } from "./stories/oz";
import { HOLMES, HOLMES_SEASON, HOLMES_TAGS } from "./stories/holmes";
import { DRACULA, DRACULA_ARC_NOTES, DRACULA_MAIN, DRACULA_TAGS } from "./stories/dracula";

// Before the registry: the stories' own boards.
tagDemoBeatPhrases(HAMLET.planners[0], HAMLET_TAGS);
tagDemoPhrases(OZ.planners[0], OZ_TAGS);

export const DEMO_STORIES: DemoStory[] = [OZ, HAMLET, GLASS_KEY, HOLMES, DRACULA];

export function demoBoard(title: string, boardId: string): Board {
  const story = DEMO_STORIES.find((s) => s.title === title);
  if (!story) throw new Error(`demoBoard: no story titled ${title}`);
  const board = story.planners.find((b) => b.id === boardId);
  if (!board) throw new Error(`demoBoard: ${title} has no board ${boardId}`);
  return board;
}

export const applyDemoArcNotes = (title: string, notes: DemoArcNotes) =>
  applyArcNotesTo(DEMO_STORIES, title, notes);

applyDemoArcNotes("Dracula", DRACULA_ARC_NOTES);
const draculaMain = demoBoard("Dracula", DRACULA_MAIN);
draculaMain.stickyNotes = DRACULA_TAGS.notes;
tagDemoBeatPhrases(draculaMain, DRACULA_TAGS.tags);
const season = demoBoard("The Adventures of Sherlock Holmes", HOLMES_SEASON);
season.stickyNotes = HOLMES_TAGS.notes;
tagDemoPhrases(season, HOLMES_TAGS.tags);
tagDemoPhrases(demoBoard("The Glass Key", "demo-tour-main"), GLASS_KEY_TAGS.main);
tagDemoPhrases(demoBoard("The Glass Key", "demo-tour-subplot"), GLASS_KEY_TAGS.subplot);

/** The built-in board with that id, for the working copy's read-back of "demo-" boards. */
export function exampleBoardById(id: string): Board | null {
  for (const s of DEMO_STORIES) for (const b of s.planners) if (b.id === id) return b;
  return null;
}
