// An entry's new date copied to the story timeline of the scenes it links.
import type { CardLocator } from "./cardLocator";
import type { SceneRefs } from "./records";

type Dated = SceneRefs & { id: string; date?: string | null };

/**
 * The board's `slotDateValues` after an engine reported `next` in place of `prev`, or null when
 * no slot changes. Only entries that existed and changed their date copy; stack links do not, and
 * a link whose card is not on the active board (another board's card) never writes here.
 */
export function copyEntryDates(
  prev: readonly Dated[],
  next: readonly Dated[],
  slotDateValues: readonly (string | null)[],
  loc: CardLocator,
): (string | null)[] | null {
  const before = new Map(prev.map((e) => [e.id, e]));
  let out: (string | null)[] | null = null;
  for (const e of next) {
    const old = before.get(e.id);
    const date = e.date ?? null;
    if (!old || (old.date ?? null) === date) continue;
    (e.sceneRefs ?? []).forEach((slot, i) => {
      if (e.sceneRefStacks?.[i] != null) return;
      const uid = e.sceneRefUids?.[i];
      let at: number | undefined = slot;
      if (uid) {
        const pos = loc.posOf(uid);
        at = pos && pos.stackIdx == null ? pos.slotIdx : undefined;
      }
      if (at == null || at < 0 || at >= slotDateValues.length) return;
      if ((out ?? slotDateValues)[at] === date) return;
      out ??= [...slotDateValues];
      out[at] = date;
    });
  }
  return out;
}
