// Texts of the page's own dialogs: deleting a board, moving a card to another board, the quick
// add, and the chapter name typed in the chapter-conflict dialog.
import type { PlannerState } from "@/planner/model/boardTypes";
import { pinnedNotes } from "@/planner/model/slotOps";
import { arcTouchesSlot } from "@/story/model/arcElements";
import { locatorOf } from "@/planner/model/locator";
import type { QuickAddKind } from "../screenState";

export const deleteBoardText = (name: string) => ({
  title: `Delete “${name}”?`,
  text: "This will permanently delete this board and all of its scenes, notes, and structure.",
  warning: "This cannot be undone. Make sure you are certain before proceeding.",
});

const counted = (n: number, one: string, many = `${one}s`) => `${n} ${n === 1 ? one : many}`;

export interface MoveCardText {
  title: string;
  text: string;
  transfers: string[];
  leftBehind: string[];
}

/** What the move-to-board dialog lists for slot i going to the board named `target`. */
export function moveCardText(p: PlannerState, i: number, target: string): MoveCardText {
  const b = p.board;
  const title = b.slotTitles[i]?.trim() || b.slots[i]?.name || "Untitled";
  const stack = (b.stacks[i] ?? []).filter(Boolean).length;
  const loc = locatorOf(p);
  const sq = p.story.storyQuestions.filter((q) =>
    arcTouchesSlot("sq", q, i, p.activeId, loc),
  ).length;
  const pp = p.story.plantPayoffs.filter((x) => arcTouchesSlot("pp", x, i, p.activeId, loc)).length;
  const notes = pinnedNotes(p, i).length;
  const date = b.slotDateValues[i] || b.slotDates[i];
  const transfers = [
    "Card content, title, note, status, colour",
    "Characters, location, synopsis, word count",
    ...(stack ? [counted(stack, "stacked card")] : []),
    ...(b.slotPhotos[i] ? ["Scene photo"] : []),
    ...(date ? [`Timeline date “${date}”`] : []),
    ...(sq ? [`${counted(sq, "story question")} (copied with new slot index)`] : []),
    ...(pp ? [`${counted(pp, "plant/payoff")} (copied with new slot index)`] : []),
    ...(notes ? [`${counted(notes, "sticky note")} pinned to this beat`] : []),
  ];
  const chapter = b.slotChapterTags[i];
  const act = b.slotActTags[i];
  const leftBehind = [
    ...(chapter ? [`Chapter assignment “${chapter}”`] : []),
    ...(act ? [`Act zone tag “${act}”`] : []),
  ];
  return {
    title: `Move to “${target}”?`,
    text: `“${title}” will be copied to the Orphan Scenes track on that board, then removed from here.`,
    transfers,
    leftBehind,
  };
}

export const QUICK_ADD_TITLE: Record<QuickAddKind, string> = {
  character: "New Character",
  location: "New Location",
  pp: "New Plant & Payoff",
  sq: "New Story Question",
  kn: "New Story Knowledge",
};

export const quickAddPlaceholder = (k: QuickAddKind) => (k === "sq" ? "Question text" : "Name");

/** A typed chapter name without markup or the characters that would break it in a page. */
export function cleanChapterName(text: string): string {
  return text.replace(/<[^>]*>/g, "").replace(/[<>'"&]/g, "");
}
