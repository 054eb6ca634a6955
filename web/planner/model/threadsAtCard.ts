// Story threads started at a card, the threads that mark a beat, and missing thread steps built
// as new orphan scenes.
import type { PlannerState } from "./boardTypes";
import { uidAt } from "./boardState";
import { addOrphanScene } from "./slotOps";
import { orphanSpecFor, typeColor } from "@/story/threads/model/kinds";
import { applyBuiltStep, type StepRole } from "@/story/threads/model/threadEdits";
import type { ArcElement, ArcKind, StoryRecords } from "@/story/model/records";
import { arcEnds } from "@/story/model/arcElements";
import { timedId } from "@/story/model/records";

export interface CreatedThread {
  id: string;
  label: string;
  color: string;
  subtype: string;
}

export const LIST: Record<ArcKind, "storyQuestions" | "plantPayoffs" | "knowledgeItems"> = {
  sq: "storyQuestions",
  pp: "plantPayoffs",
  kn: "knowledgeItems",
};
const cut = (t: string, n: number) => (t.length > n ? `${t.slice(0, n)}…` : t);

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
    created: { id: el.id, label, color: typeColor(kind, type), subtype: type },
  };
}

/** The arcs overview's "build this step": a new orphan scene that becomes the element's step. */
export function buildArcStep(
  s: PlannerState,
  kind: ArcKind,
  id: string,
  role: StepRole,
): PlannerState {
  const list = s.story[LIST[kind]] as ArcElement[];
  const el = list.find((e) => e.id === id);
  if (!el) return s;
  const r = addOrphanScene(s, orphanSpecFor(kind, el, role));
  // The new cell may have moved the element's own steps; read it again after the insert.
  const after = r.state.story[LIST[kind]] as ArcElement[];
  const cur = after.find((e) => e.id === id) ?? el;
  const next = applyBuiltStep(kind, cur, role, r.slot, uidAt(r.state.board, r.slot, null));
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
    color: typeColor(kind, el.type),
    subtype: el.type,
  });
  return {
    questions: s.story.storyQuestions.filter((q) => marks("sq", q)).map((q) => marker("sq", q)),
    plants: s.story.plantPayoffs.filter((x) => marks("pp", x)).map((x) => marker("pp", x)),
  };
}
