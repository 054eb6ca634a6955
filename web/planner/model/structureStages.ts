// The structure overlay: named stages laid over the slots, and the two ways a structure template
// lays its beats onto the board without building a track.
import type { PlannerState } from "./boardTypes";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { reorderSlots } from "./slotMap";
import { blankCard, withField, withSlotCard } from "./boardEdit";
import type { StructureTemplate } from "./boards";

export const NEW_STAGE = "New Stage";

/** A beat's name: its text before the first ": ", trimmed, or the whole text when that is empty. */
export const beatName = (beat: string) => beat.split(": ")[0].trim() || beat;

/** Index of the stage that a node added at slot i opens (to focus its name). */
export const stageOpenedAt = (markers: readonly number[], i: number) =>
  markers.filter((m) => m < i).length + 1;

/** Adds a stage node at slot boundary i; nothing at 0, at the end or on a node. One undo step. */
export const addStage = boardOp((s: PlannerState, i: number) => {
  const b = s.board;
  if (i <= 0 || i >= b.slots.length || b.structureMarkers.includes(i)) return s;
  const next = pushUndo(s);
  const k = b.structureMarkers.filter((m) => m < i).length;
  const structureMarkers = b.structureMarkers.slice();
  structureMarkers.splice(k, 0, i);
  const structureLabels = b.structureLabels.length ? b.structureLabels.slice() : [""];
  structureLabels.splice(k + 1, 0, NEW_STAGE);
  if (!structureLabels[k]) structureLabels[k] = NEW_STAGE;
  return { ...next, board: { ...next.board, structureMarkers, structureLabels } };
});

/** Removes node k and the name of the stage it opened; the cards stay. One undo step. */
export const removeStage = boardOp((s: PlannerState, k: number) => {
  const b = s.board;
  if (!Number.isInteger(k) || k < 0 || k >= b.structureMarkers.length) return s;
  const next = pushUndo(s);
  return {
    ...next,
    board: {
      ...next.board,
      structureMarkers: b.structureMarkers.filter((_, j) => j !== k),
      structureLabels: b.structureLabels.filter((_, j) => j !== k + 1),
    },
  };
});

/** Names stage k. One undo step. */
export const renameStage = boardOp((s: PlannerState, k: number, name: string) => {
  const b = s.board;
  if (k < 0 || k > b.structureMarkers.length || b.structureLabels[k] === name) return s;
  const next = pushUndo(s);
  const structureLabels = b.structureLabels.slice();
  while (structureLabels.length <= k) structureLabels.push("");
  structureLabels[k] = name;
  return { ...next, board: { ...next.board, structureLabels } };
});

/** Appends k cells at the end, every array at its fill; they join the last track. */
function appendCells(s: PlannerState, k: number): PlannerState {
  const n = s.board.slots.length;
  const map = Array.from({ length: n + k }, (_, i) => (i < n ? i : null));
  return reorderSlots(s, map);
}

/** Stage starts for b names over n slots, spread evenly and each at least one slot long. */
export function overlayMarkers(n: number, b: number): number[] {
  const out: number[] = [];
  let prev = 0;
  for (let k = 1; k < b; k++) {
    const m = Math.min(Math.max(Math.round((k * n) / b), prev + 1), n - (b - k));
    out.push(m);
    prev = m;
  }
  return out;
}

/**
 * Lays a template's beat names over the board as structure stages, appending empty cells when the
 * board has fewer slots than names. Returns the new state and the number of cells added; the
 * caller switches the arc band on. Fewer than two names: nothing (added 0, same state).
 * One undo step.
 */
export function overlayStructure(
  s: PlannerState,
  t: StructureTemplate,
): { state: PlannerState; added: number } {
  const names = t.beats.filter((x) => x && x.trim()).map(beatName);
  if (names.length < 2) return { state: s, added: 0 };
  const added = Math.max(0, names.length - s.board.slots.length);
  const run = boardOp((st: PlannerState) => {
    let next = pushUndo(st);
    if (added) next = appendCells(next, added);
    const n = next.board.slots.length;
    return {
      ...next,
      board: {
        ...next.board,
        structureMarkers: overlayMarkers(n, names.length),
        structureLabels: names,
        structureArc: t.name,
      },
    };
  });
  return { state: run(s), added };
}

/**
 * Appends one blank card per template beat (title = the beat, synopsis = its description) at the
 * end of the board, where they join the last track. One undo step; nothing for `slots` ≤ 0.
 */
export const appendTemplateBeats = boardOp((s: PlannerState, t: StructureTemplate) => {
  const count = t.slots;
  if (!(count > 0)) return s;
  const start = s.board.slots.length;
  let next = appendCells(pushUndo(s), count);
  let b = next.board;
  for (let k = 0; k < count; k++) {
    const i = start + k;
    b = withSlotCard(b, i, blankCard());
    b = withField(b, "slotTitles", i, t.beats[k] ?? null);
    b = withField(b, "slotSynopses", i, t.beatDescriptions?.[k] ?? null);
    b = withField(b, "slotModes", i, "writing");
  }
  next = { ...next, board: b };
  return next;
});
