// What the writing settings form computes: clamped numbers, the gap trigger's status and the
// reset that keeps the header as the writer left it.
import { fieldRange, WRITING_DEFAULTS, type WritingSettings } from "@/project/settingsSchema";
import { gapToken, gapTokenNeedsBoundary, gapTokenWarning } from "@/writer/format/gaps";

export type WritingNumberField = "bodySize" | "h1Size" | "h2Size" | "sensoryThreshold";

export function writingRange(field: keyof WritingSettings): { min: number; max: number } {
  return fieldRange("writing", field) ?? { min: 0, max: 0 };
}

/** A typed number clamped into the field's range; an empty or unreadable field counts as 0. */
export function clampTyped(text: string, field: WritingNumberField): number {
  const { min, max } = writingRange(field);
  const n = Number(text.trim() === "" ? 0 : text);
  return Math.min(max, Math.max(min, Number.isFinite(n) ? n : 0));
}

export interface GapStatus {
  text: string;
  warning: boolean;
  /** The advice shown under a custom trigger. */
  customAdvice: boolean;
}

export const CUSTOM_ADVICE =
  "Choose something that never occurs in your prose. Repeated characters (XXXX, ###) are safest; short letter sequences can misfire inside real words.";

export function gapStatus(s: Pick<WritingSettings, "gapTrigger" | "gapCustom">): GapStatus {
  const custom = s.gapTrigger === "custom";
  const token = gapToken(s.gapTrigger, s.gapCustom);
  const warning = custom ? gapTokenWarning(token) : null;
  if (warning) return { text: warning, warning: true, customAdvice: custom };
  const text = !token
    ? "No trigger set, so gap capture is off."
    : `Currently ${token}. ` +
      (gapTokenNeedsBoundary(token)
        ? "Only fires at the start of a word, so it will not trigger inside ordinary text."
        : "Fires the moment the last character lands.");
  return { text, warning: false, customAdvice: custom };
}

/** The defaults, except whether the writer's header shows its details. */
export const resetWriting = (s: WritingSettings): WritingSettings => ({
  ...WRITING_DEFAULTS,
  headerExpanded: s.headerExpanded,
});
