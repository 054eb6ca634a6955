// One line of a view's "Reading" or "What to look at" panel: a kind, a bold lead and plain text.
export type InsightKind = "good" | "info" | "warn" | "crit";

export interface Insight {
  k: InsightKind;
  bold: string;
  text: string;
}

export const insight = (k: InsightKind, bold: string, text = ""): Insight => ({ k, bold, text });

/** The platform's grouping of a whole number (12,345). */
export const fmt = (n: number): string => Math.round(n).toLocaleString();

/** "1 scene" / "3 scenes": the noun takes "s" unless the count is 1. */
export const plural = (n: number, noun: string): string => `${n} ${noun}${n === 1 ? "" : "s"}`;

/** Round a share of a whole to a percentage; 0 for an empty whole. */
export const pct = (part: number, whole: number): number =>
  whole > 0 ? Math.round((part / whole) * 100) : 0;
