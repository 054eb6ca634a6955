// Story threads started at a card, the threads that mark a beat, and missing thread steps built
// as new orphan scenes.
import type { PlannerState } from "./boardTypes";
import { uidAt } from "./boardState";
import { addOrphanScene } from "./slotOps";
import { arcEnds, withArcEnds } from "@/story/model/arcElements";
import type { ArcElement, ArcKind, StoryRecords } from "@/story/model/records";
import { timedId } from "@/story/model/records";
import { BW_KN_TYPE_CONFIGS, PP_TYPE_META, SQ_TYPE_META } from "@/writer/format/vocabulary";

export interface CreatedThread {
  id: string;
  label: string;
  color: string;
  subtype: string;
}

const LIST: Record<ArcKind, "storyQuestions" | "plantPayoffs" | "knowledgeItems"> = {
  sq: "storyQuestions",
  pp: "plantPayoffs",
  kn: "knowledgeItems",
};
const TYPES = { sq: SQ_TYPE_META, pp: PP_TYPE_META, kn: BW_KN_TYPE_CONFIGS };
const FALLBACK = { sq: "#f59e0b", pp: "#0d9488", kn: "#3b82f6" };
const cut = (t: string, n: number) => (t.length > n ? `${t.slice(0, n)}…` : t);
const colorOf = (kind: ArcKind, type: string) =>
  TYPES[kind].find((r) => r.type === type)?.color ?? FALLBACK[kind];

/** A new thread of `kind` starting at the card; the element and what the caller shows of it. */
export function createThreadAtCard(
  s: PlannerState,
  kind: ArcKind,
  text: string,
  type: string,
  at: { slotIdx: number | null; stackIdx: number | null },
): { state: PlannerState; created: CreatedThread } {
  const slot = at.slotIdx;
  const uid = slot == null ? null : uidAt(s.board, slot, at.stackIdx);
  const common = { type, status: "open", notes: "", stackIdx: at.stackIdx, cardUid: uid };
  let el: ArcElement;
  let label: string;
  if (kind === "sq") {
    el = {
      ...common,
      id: timedId("sq"),
      text,
      raisedAt: slot,
      answeredAt: null,
      stages: [],
      plannerIds: [s.activeId],
    };
    label = cut(text, 70);
  } else if (kind === "pp") {
    el = {
      ...common,
      id: timedId("pp"),
      name: text,
      plantedAt: slot,
      payoffAt: null,
      appearances: [],
      plannerIds: [s.activeId],
    };
    label = text;
  } else {
    el = {
      ...common,
      id: timedId("kn"),
      name: cut(text, 60),
      notes: text,
      raisedAt: slot,
      stages: slot == null ? [] : [slot],
      resolvedAt: null,
      stageCardUids: slot == null ? [] : [uid],
    };
    label = (el as { name: string }).name;
  }
  const key = LIST[kind];
  const story = { ...s.story, [key]: [...s.story[key], el] } as StoryRecords;
  return {
    state: { ...s, story },
    created: { id: el.id, label, color: colorOf(kind, type), subtype: type },
  };
}

const STEP_NAMES: Record<
  ArcKind,
  { start: string; mid: string; end: string; empty: string; tag: string }
> = {
  sq: {
    start: "RAISED",
    end: "ANSWERED",
    mid: "DEVELOPS",
    empty: "Untitled question",
    tag: "Story Question",
  },
  pp: {
    start: "PLANT",
    end: "PAYOFF",
    mid: "APPEARS",
    empty: "Untitled plant",
    tag: "Plant & Payoff",
  },
  kn: {
    start: "INTRODUCED",
    end: "RESOLVED",
    mid: "ACTIVE",
    empty: "Untitled knowledge",
    tag: "Knowledge",
  },
};

/** The arcs overview's "build this step": a new orphan scene that becomes the element's step. */
export function buildArcStep(
  s: PlannerState,
  kind: ArcKind,
  id: string,
  role: "start" | "mid" | "end",
): PlannerState {
  const list = s.story[LIST[kind]] as ArcElement[];
  const el = list.find((e) => e.id === id);
  if (!el) return s;
  const n = STEP_NAMES[kind];
  const raw = "text" in el ? el.text : el.name;
  const title = raw?.trim() || n.empty;
  const r = addOrphanScene(s, {
    name: `${n[role]}: ${title}`,
    premise: el.notes ?? "",
    chars: el.charNames ?? [],
    color: colorOf(kind, el.type),
    noteTag: `[${n.tag}: ${title}]`,
  });
  const slot = r.slot;
  // The new cell may have moved the element's own steps; read it again after the insert.
  const after = r.state.story[LIST[kind]] as ArcElement[];
  const cur = after.find((e) => e.id === id) ?? el;
  const ends = arcEnds(kind, cur);
  const next =
    role === "start"
      ? withArcEnds(kind, cur, { start: slot })
      : role === "end"
        ? withArcEnds(kind, cur, { end: slot })
        : withArcEnds(kind, cur, {
            mids: kind === "kn" ? [...ends.mids, slot].sort((a, b) => a - b) : [...ends.mids, slot],
          });
  const story = {
    ...r.state.story,
    [LIST[kind]]: after.map((e) => (e.id === id ? next : e)),
  } as StoryRecords;
  return { ...r.state, story };
}

/**
 * The questions and plants that mark one beat: by the beat's card uid where it has one (so they
 * follow the card wherever it moved), else those kept by slot that start, end or step there.
 * Dropped ones are left out.
 */
export function threadMarkersAt(
  s: PlannerState,
  slot: number,
  stack: number | null,
): { questions: CreatedThread[]; plants: CreatedThread[] } {
  const uid = uidAt(s.board, slot, stack);
  const marks = (kind: "sq" | "pp", el: ArcElement) => {
    if (el.status === "dropped") return false;
    if (uid)
      return el.cardUid === uid || el.endCardUid === uid || !!el.stageCardUids?.includes(uid);
    if (el.stackIdx != null) return false;
    const e = arcEnds(kind, el);
    return e.start === slot || e.end === slot || e.mids.includes(slot);
  };
  const marker = (kind: "sq" | "pp", el: ArcElement): CreatedThread => ({
    id: el.id,
    label: kind === "sq" ? cut((el as { text: string }).text, 70) : (el as { name: string }).name,
    color: colorOf(kind, el.type),
    subtype: el.type,
  });
  return {
    questions: s.story.storyQuestions.filter((q) => marks("sq", q)).map((q) => marker("sq", q)),
    plants: s.story.plantPayoffs.filter((x) => marks("pp", x)).map((x) => marker("pp", x)),
  };
}
