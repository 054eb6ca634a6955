// What the compile dialog reads of the open project: the active board as a `CompileSource`,
// and the draft stage of each of its beats.
import type { CompileSource } from "@/export/compile/types";
import { allChapterNamesOrdered } from "@/planner/model/chapters";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { Card } from "@/cards/model";
import { effectiveStage, type DraftStage } from "@/writer/format";
import { boardStyle } from "@/planner/model/boardState";

// The legacy Chapter Header kind stands on a slot but is no scene.
const LEGACY_CHAPTER_HEADER = -2;
const isScene = (c: Card | null | undefined) => !!c && c.id !== LEGACY_CHAPTER_HEADER;

export function compileSourceOf(p: PlannerState): CompileSource {
  const b = p.board;
  const n = b.slots.length;
  const row = <T>(list: (T[] | null)[] | undefined, i: number) => list?.[i] ?? null;
  return {
    allChapterNamesOrdered: allChapterNamesOrdered(b),
    chapterSlotOrder: b.chapterSlotOrder,
    slotChapterTags: b.slotChapterTags.slice(0, n),
    stackChapterTags: b.slots.map((_, i) => row(b.stackChapterTags, i)),
    stackChapterExclude: b.slots.map((_, i) => row(b.stackChapterExclude, i)),
    slotTitles: b.slots.map((_, i) => b.slotTitles[i] ?? null),
    stackTitles: b.slots.map((_, i) => row(b.stackTitles, i)),
    slotNotes: b.slots.map((_, i) => b.slotNotes[i] ?? null),
    stackNotes: b.slots.map((_, i) => row(b.stackNotes, i)),
    slotHasCard: b.slots.map(isScene),
    stackHasCard: b.stacks.slice(0, n).map((s) => (s ? s.map(isScene) : null)),
    slotModes: b.slots.map((_, i) => b.slotModes[i] ?? null),
    stackModes: b.slots.map((_, i) => row(b.stackModes, i)),
    chapterTitles: b.slots.map((_, i) => b.chapterTitles[i] ?? null),
    boardStyle: boardStyle(b),
    trackStyles: b.trackStyles,
    stickyNotes: p.notes,
    storyQuestions: p.story.storyQuestions,
    plantPayoffs: p.story.plantPayoffs,
    knowledgeItems: p.story.knowledgeItems,
  };
}

/** The draft stage of a beat: its stored status read as a stage. */
export function beatStageOf(p: PlannerState, slot: number, stack: number | null): DraftStage {
  const b = p.board;
  return effectiveStage(stack === null ? b.slotStatuses[slot] : b.stackStatuses[slot]?.[stack]);
}
