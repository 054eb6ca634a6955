// The entries of the beat link picker: each scene, then its stacked beats.

export type SlotTitles = readonly (string | null | undefined)[];
export type StackTitles = readonly (readonly (string | null | undefined)[] | null | undefined)[];

export interface BeatLink {
  slot: number;
  /** Index into the slot's stack; null for the slot card. */
  stack: number | null;
  num: string;
  title: string;
}

const two = (n: number) => String(n).padStart(2, "0");

/**
 * Every scene of the board (cells without a card are skipped when `filled` says so) and its
 * stacked beats. The slot card counts as the stack's first card, so the first stacked beat is
 * "<n>.1" and, untitled, "Stack 2".
 */
export function beatLinks(
  slotTitles: SlotTitles,
  stackTitles: StackTitles = [],
  filled: (slot: number) => boolean = () => true,
): BeatLink[] {
  const out: BeatLink[] = [];
  slotTitles.forEach((t, i) => {
    if (!filled(i)) return;
    const n = i + 1;
    out.push({ slot: i, stack: null, num: String(n), title: t?.trim() || `Scene ${two(n)}` });
    (stackTitles[i] ?? []).forEach((st, k) =>
      out.push({
        slot: i,
        stack: k,
        num: `${n}.${k + 1}`,
        title: st?.trim() || `Stack ${k + 2}`,
      }),
    );
  });
  return out;
}

export const beatLinkLabel = (l: BeatLink) => `${l.num} · ${l.title}`;

export function findBeatLink(
  links: readonly BeatLink[],
  slot: number | null | undefined,
  stack: number | null | undefined,
): BeatLink | null {
  if (slot == null) return null;
  const k = stack != null && stack >= 0 ? stack : null;
  return links.find((l) => l.slot === slot && l.stack === k) ?? null;
}

/** The anchor line of a note tile: "#03" or "#03.2", then the beat's title. */
export function anchorLine(
  slot: number,
  stack: number | null | undefined,
  slotTitles: SlotTitles,
  stackTitles: StackTitles = [],
): string {
  const head = `#${two(slot + 1)}`;
  if (stack != null && stack >= 0) {
    const t = stackTitles[slot]?.[stack]?.trim();
    return `${head}.${stack + 1} ${t || `Beat ${stack + 1}`}`;
  }
  const t = slotTitles[slot]?.trim();
  return t ? `${head} ${t}` : head;
}
