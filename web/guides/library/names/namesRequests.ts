// The names endpoints answer their objects directly.

export interface NameItem {
  id: number | string;
  name: string;
  origin?: string;
  meaning?: string;
}

/** A name button's tooltip: origin — “meaning” when both exist, else the origin. */
export const nameTooltip = (n: NameItem) =>
  n.origin && n.meaning ? `${n.origin} — "${n.meaning}"` : (n.origin ?? "");

/** The line under the page heading. */
export function namesSummary(gender: string, themeSum: number | null, letterSum: number) {
  const f = (n: number) => n.toLocaleString("en-GB");
  if (themeSum !== null && themeSum > 0)
    return `${f(themeSum)} ${gender} names across themes. Click any name to copy.`;
  if (letterSum > 0) return `${f(letterSum)} ${gender} names. Click any name to copy.`;
  return "Click any name to copy.";
}
