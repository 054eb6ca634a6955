// Development activity counted for the record: how many plants were paid off, questions
// answered and motivation links made, compared after each change of the story elements.
import type { StoryRecords } from "@/story/model/records";
import type { DevKind } from "./writingRecord";

export type DevCounts = Record<DevKind, number>;

export function devCountsOf(story: StoryRecords): DevCounts {
  return {
    "plant-paid": story.plantPayoffs.filter((p) => p.status === "paid-off").length,
    "question-answered": story.storyQuestions.filter((q) => q.status === "answered").length,
    "relationship-linked": story.cmmState?.links?.length ?? 0,
  };
}

/** One kind per increase since the baseline; decreases count nothing. */
export function newDevKinds(before: DevCounts, after: DevCounts): DevKind[] {
  const out: DevKind[] = [];
  for (const kind of Object.keys(after) as DevKind[])
    for (let i = before[kind]; i < after[kind]; i++) out.push(kind);
  return out;
}
