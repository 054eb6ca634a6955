// Short beat titles and the structure stages a template lays over a board: one formula for
// "Arc only" and for new projects from a starter.
import { beatLabels, spreadStructure, type Structure } from "@/project/persistence/newProject";
import type { StoryTemplate } from "./storyTemplates";
import { findStructure } from "./structureTemplates";

/** The text before the first ": ", trimmed; "Beat <n>" when that leaves nothing. */
export function beatTitle(beat: string, index: number): string {
  const i = beat.indexOf(": ");
  return (i < 0 ? beat : beat.slice(0, i)).trim() || `Beat ${index + 1}`;
}

/** Stage labels: each non-empty beat's short title, or the whole beat when the title is empty. */
export const stageLabels = (t: Pick<StoryTemplate, "beats">): string[] => beatLabels(t.beats);

/**
 * Where stages 2 … k begin over n slots: round(e × n / k), kept strictly rising and leaving a
 * slot for every later stage. Null when fewer than two stages or more stages than slots.
 */
export function stageMarkers(k: number, n: number): number[] | null {
  return (
    spreadStructure(
      Array.from({ length: Math.max(0, k) }, () => ""),
      n,
    )?.markers ?? null
  );
}

/** The stages of the named structure over a new board of `slotCount` slots, or null. */
export function templateStructure(name: string, slotCount: number): Structure | null {
  const t = findStructure(name);
  return t ? spreadStructure(stageLabels(t), slotCount) : null;
}
