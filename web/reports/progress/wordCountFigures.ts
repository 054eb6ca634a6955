// The Word Count panel's figures over one board: the written total and targets (research slots
// left out), progress, totals by track and of a ticked selection.
export interface WordCountTrack {
  chapterIdx: number | null;
  title: string | null;
  slotIndices: number[];
}

export interface WordCountInputs {
  slotModes: (string | null)[];
  slotWordCounts: (number | null)[];
  stackWordCounts: ((number | null)[] | null)[];
  slotActualWordCounts: (number | null)[];
  stackActualWordCounts: ((number | null)[] | null)[] | null;
}

const sum = (list: readonly (number | null | undefined)[] | null | undefined) =>
  (list ?? []).reduce<number>((a, n) => a + (typeof n === "number" && n > 0 ? n : 0), 0);

const research = (p: WordCountInputs, slot: number) => p.slotModes[slot] === "research";

/** Words of a slot's scene and its stacked beats. */
export const slotWritten = (p: WordCountInputs, slot: number) =>
  (p.slotActualWordCounts[slot] ?? 0) + sum(p.stackActualWordCounts?.[slot]);

const slotTarget = (p: WordCountInputs, slot: number) =>
  sum([p.slotWordCounts[slot]]) + sum(p.stackWordCounts[slot]);

const slotsOf = (p: WordCountInputs) => p.slotActualWordCounts.map((_, i) => i);

export function writtenTotal(p: WordCountInputs, slots = slotsOf(p)): number {
  return slots.filter((i) => !research(p, i)).reduce((a, i) => a + slotWritten(p, i), 0);
}

export function targetTotal(p: WordCountInputs, slots = p.slotWordCounts.map((_, i) => i)): number {
  return slots.filter((i) => !research(p, i)).reduce((a, i) => a + slotTarget(p, i), 0);
}

export function projectProgress(written: number, target: number | null) {
  if (!target || written <= 0) return null;
  const p = Math.min(100, Math.round((written / target) * 100));
  return { p, done: p >= 100, toGo: target - written };
}

export function byTrack(p: WordCountInputs, tracks: WordCountTrack[]) {
  return tracks
    .filter((t) => t.chapterIdx !== null)
    .map((t) => ({
      title: t.title || "Untitled",
      actual: writtenTotal(p, t.slotIndices),
      target: targetTotal(p, t.slotIndices),
    }));
}

/** The ticked slots' words, research ones included: the writer chose them. */
export const selectionTotal = (p: WordCountInputs, ticked: Iterable<number>) =>
  [...ticked].reduce((a, i) => a + slotWritten(p, i), 0);
