// The beats of the manuscript view, in reading order: every chapter's scenes and, under each, its
// stacked beats that belong to the same chapter and are not left out.
import { chapterSlots } from "@/export/compile/gather";

export interface ManuscriptSource {
  allChapterNamesOrdered: readonly string[];
  chapterSlotOrder: Record<string, number[]>;
  slotNotes: readonly (string | null)[];
  slotTitles: readonly (string | null)[];
  slotChapterTags: readonly (string | null)[];
  stackNotes: readonly ((string | null)[] | null)[];
  stackTitles: readonly ((string | null)[] | null)[];
  stackChapterTags: readonly ((string | null)[] | null)[];
  stackChapterExclude: readonly ((boolean | null)[] | null)[];
  stackHasCard: readonly (boolean[] | null)[];
  slotPovChars?: readonly (string | null)[];
  stackPovChars?: readonly ((string | null)[] | null)[];
  slotSynopses?: readonly (string | null)[];
}

export interface ManuscriptBeat {
  id: string;
  chapter: string;
  slot: number;
  stack: number | null;
  title: string;
  text: string;
  pov: string | null;
  synopsis: string | null;
}

export type BeatVisible = (slot: number, stack: number | null) => boolean;

/**
 * The chapter's slots with, in slot order among them, the other slots holding a stacked beat
 * tagged with this chapter: such a beat reads under its own chapter, not its scene's.
 */
function withForeignStacks(src: ManuscriptSource, chapter: string, own: number[]): number[] {
  const out = own.slice();
  src.stackChapterTags.forEach((tags, slot) => {
    if (src.slotChapterTags[slot] === chapter || !tags?.some((t) => t === chapter)) return;
    let at = 0;
    out.forEach((s, i) => {
      if (s < slot) at = i + 1;
    });
    out.splice(at, 0, slot);
  });
  return out;
}

export function manuscriptBeats(src: ManuscriptSource, visible?: BeatVisible): ManuscriptBeat[] {
  const out: ManuscriptBeat[] = [];
  const keep = (slot: number, stack: number | null) => !visible || visible(slot, stack);
  for (const chapter of src.allChapterNamesOrdered) {
    const own = chapterSlots(src, chapter);
    for (const slot of withForeignStacks(src, chapter, own)) {
      const tagged = src.slotChapterTags[slot] === chapter;
      if (tagged && keep(slot, null))
        out.push({
          id: `b-${chapter}-${slot}`,
          chapter,
          slot,
          stack: null,
          title: src.slotTitles[slot] || `Scene ${slot + 1}`,
          text: src.slotNotes[slot] ?? "",
          pov: src.slotPovChars?.[slot] || null,
          synopsis: src.slotSynopses?.[slot] || null,
        });
      (src.stackHasCard[slot] ?? []).forEach((has, k) => {
        if (!has) return;
        const tag = src.stackChapterTags[slot]?.[k];
        if (tagged ? tag && tag !== chapter : tag !== chapter) return;
        if (src.stackChapterExclude[slot]?.[k] === true) return;
        if (!keep(slot, k)) return;
        out.push({
          id: `b-${chapter}-${slot}-s${k}`,
          chapter,
          slot,
          stack: k,
          title: src.stackTitles[slot]?.[k] || `Beat ${k + 1}`,
          text: src.stackNotes[slot]?.[k] ?? "",
          pov: src.stackPovChars?.[slot]?.[k] || null,
          synopsis: null,
        });
      });
    }
  }
  return out;
}

/** What makes a beat list another one: the place, chapter and order of every beat. */
export const beatListKey = (beats: readonly ManuscriptBeat[]): string =>
  beats.map((b) => b.id).join("\n");
