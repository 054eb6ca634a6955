// Small pure rules of the writer window: labels, the colour surface, the tool overflow and the
// scene picker's entries.
import { stageIndex, type DraftStage } from "@/writer/format/draftStatus";
import { draftLabel, isStoredDraft, type BeatSnapshot } from "@/writer/versions/beatSnapshot";
import { dayMonth } from "@/writer/versions/versionLabels";
import type { BeatWriterRequest } from "./beatWriterRequest";

export const wordsLabel = (n: number): string => `${n} ${n === 1 ? "word" : "words"}`;

/** "" below 100 words, else "~<n> min read" at 200 words a minute. */
export const readingTime = (words: number): string =>
  words < 100 ? "" : `~${Math.ceil(words / 200)} min read`;

export type Surface = 0 | 1 | 2;
export const surfaceFromSetting = (v: unknown): Surface =>
  v === "dark" ? 1 : v === "sepia" ? 2 : 0;

export interface SurfaceColors {
  page: string;
  outer: string;
  text: string | null;
  label: string;
  dark: boolean;
}

/** The colours of a surface; the light surface turns warm under the dark application theme. */
export function surfaceColors(surface: Surface, obsidian: boolean): SurfaceColors {
  if (surface === 1)
    return { page: "#13131a", outer: "#0e0e14", text: "#c8c8d4", label: "Dark", dark: true };
  if (surface === 2)
    return { page: "#f5eede", outer: "#ece3cf", text: "#3d2b1f", label: "Sepia", dark: false };
  if (obsidian)
    return { page: "#100d08", outer: "#0b0906", text: "#816a51", label: "Warm", dark: true };
  return { page: "#ffffff", outer: "#efeeea", text: null, label: "Light", dark: false };
}

export const SURFACE_TITLES: Readonly<Record<Surface, string>> = {
  0: "Switch to Dark mode",
  1: "Switch to Sepia mode",
  2: "Switch back to Light mode",
};

/** The twelve overflowable tools, in the order they stay inline. */
export const TOOL_PRIORITY = [
  "find",
  "split",
  "focus",
  "versions",
  "changes",
  "microrev",
  "charhi",
  "export",
  "typewriter",
  "colormode",
  "bookscript",
  "settings",
] as const;
export type ToolId = (typeof TOOL_PRIORITY)[number];

/** The order the inline tools are drawn in, whatever their priority. */
export const TOOL_DISPLAY_ORDER: readonly ToolId[] = [
  "find",
  "versions",
  "changes",
  "charhi",
  "export",
  "split",
  "bookscript",
  "focus",
  "typewriter",
  "colormode",
  "microrev",
  "settings",
];

/** Tools shown inline: the first k by priority, plus any active one. */
export function inlineTools(k: number, active: ReadonlySet<ToolId>): Set<ToolId> {
  return new Set(TOOL_PRIORITY.filter((t, i) => i < k || active.has(t)));
}

/** One layout step of the overflow: shrink while the row overflows, grow back while it fits. */
export function nextToolCount(
  k: number,
  bound: number,
  overflowPx: number,
): { k: number; bound: number } {
  if (overflowPx > 2 && k > 0) return { k: k - 1, bound: k - 1 };
  if (overflowPx <= 2 && k < bound) return { k: k + 1, bound };
  return { k, bound };
}

export interface NavBeat {
  slotIdx: number;
  stackIdx: number;
  title: string;
}

/** The picker's beats: every beat but the open one, numbered "3" for a scene, "3.2" for a beat. */
export function pickerBeats(
  navSeq: readonly NavBeat[],
  open: Pick<BeatWriterRequest, "slotIdx" | "stackIdx"> | null,
): { beat: NavBeat; number: string; title: string }[] {
  const openStack = typeof open?.stackIdx === "number" && open.stackIdx >= 0 ? open.stackIdx : -1;
  return navSeq
    .filter((b) => !(b.slotIdx === open?.slotIdx && b.stackIdx === openStack))
    .map((beat) => ({
      beat,
      number:
        beat.stackIdx < 0 ? `${beat.slotIdx + 1}` : `${beat.slotIdx + 1}.${beat.stackIdx + 1}`,
      title: beat.title || "Untitled",
    }));
}

/** The picker's "Earlier drafts of this beat": stored drafts but the live one, in stage order. */
export function pickerDrafts(
  list: readonly BeatSnapshot[],
  live: DraftStage,
): { version: BeatSnapshot; label: string; date: string }[] {
  return list
    .filter((v) => isStoredDraft(v) && v.stage !== live)
    .sort((a, b) => stageIndex(a.stage) - stageIndex(b.stage))
    .map((version) => ({ version, label: draftLabel(version.stage!), date: dayMonth(version.ts) }));
}

export type SplitSide = "left" | "right";

/** Below this width a side margin offers no split hint. */
export const SPLIT_HINT_MARGIN = 90;

/**
 * The side whose margin offers the split hint for a pointer at x: more than 4 px outside the
 * editor column, in a margin at least 90 px wide; else none.
 */
export function splitHintSide(
  x: number,
  column: { left: number; right: number },
  area: { left: number; right: number },
): SplitSide | null {
  if (x < column.left - 4 && column.left - area.left >= SPLIT_HINT_MARGIN) return "left";
  if (x > column.right + 4 && area.right - column.right >= SPLIT_HINT_MARGIN) return "right";
  return null;
}
