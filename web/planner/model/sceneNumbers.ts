// The scene numbers the board shows on its cards, for every view that names a scene by number:
// the position in its lane with the track's letter once the board has tracks, else the board
// position.
import { ORPHAN_TRACK, type TrackGroup } from "./boardState";

const LETTERS = ["", "b", "c", "d", "e", "f", "g", "h"];

export const twoDigitNumber = (n: number) => String(n).padStart(2, "0");

/** Labels show when there is more than one track, or the only one has a title. */
export const labelsShown = (groups: readonly TrackGroup[]) =>
  groups.length > 1 || (groups.length === 1 && groups[0].title != null);

/** Track letters by first slot: titled tracks other than "Orphan Scenes", in display order. */
export function trackLetters(groups: readonly TrackGroup[]): Map<number, string> {
  const out = new Map<number, string>();
  let k = 0;
  for (const g of groups) {
    if (g.title == null || g.title === ORPHAN_TRACK || g.chapterIdx == null) continue;
    out.set(g.chapterIdx, k < LETTERS.length ? LETTERS[k] : String(k + 1));
    k++;
  }
  return out;
}

/** Each slot's number as its card shows it, for the track groups in display order. */
export function sceneNumbers(groups: readonly TrackGroup[], slotCount: number): string[] {
  const out = Array.from({ length: slotCount }, (_, i) => twoDigitNumber(i + 1));
  if (!labelsShown(groups)) return out;
  const letters = trackLetters(groups);
  for (const g of groups) {
    const letter = g.chapterIdx != null ? (letters.get(g.chapterIdx) ?? "") : "";
    g.slotIndices.forEach((s, k) => {
      if (s < slotCount) out[s] = twoDigitNumber(k + 1) + letter;
    });
  }
  return out;
}
