// Counted nouns and the footer's summary line.
import type { OpenGap } from "../gather";

const NOUNS: Record<string, [string, string]> = {
  track: ["track", "tracks"],
  card: ["card", "cards"],
  beat: ["beat", "beats"],
  gap: ["gap", "gaps"],
  scene: ["scene", "scenes"],
  "unfilled gap": ["unfilled gap", "unfilled gaps"],
};

/** "1 track", "2 tracks", with the locale's digit grouping. */
export function plural(n: number, noun: keyof typeof NOUNS): string {
  const [one, many] = NOUNS[noun];
  return `${n.toLocaleString()} ${n === 1 ? one : many}`;
}

/** "1,234 words": always the plural, as the word count reads. */
export const countOf = (n: number, unit: string) => `${n.toLocaleString()} ${unit}`;

export function summaryText(o: {
  words: number;
  beats: number;
  gaps: number;
  readerNote: string | null;
  noCover: boolean;
}): { main: string; gaps: string; tail: string } {
  return {
    main: `${countOf(o.words, "words")} · ${plural(o.beats, "beat")}`,
    gaps: o.gaps ? ` · ${plural(o.gaps, "unfilled gap")}` : "",
    tail: (o.readerNote ? ` · ${o.readerNote}` : "") + (o.noCover ? " · no cover set" : ""),
  };
}

/** The first four gaps as "<scene> (<count>)", then "+<k> more". */
export function gapListText(gaps: OpenGap[]): string {
  const shown = gaps.slice(0, 4).map((g) => g.scene + (g.count > 1 ? ` (${g.count})` : ""));
  return shown.join(" · ") + (gaps.length > 4 ? ` · +${gaps.length - 4} more` : "");
}
