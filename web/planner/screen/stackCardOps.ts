// Board edits behind the stack card and the stack popup. Stack position −1 is the slot card
// itself, routed to the slot's own lists.
import type { PopupCard } from "@/cards/stack/StackPopup";
import type { Card } from "@/cards/model/card";
import { swtOverrideOf } from "@/cards/model/swtOverride";
import { boardOp } from "@/planner/model/anchors";
import { blankCard, withStack } from "@/planner/model/boardEdit";
import type { BoardState, PlannerState } from "@/planner/model/boardTypes";
import { withCardUid } from "@/planner/model/external";
import { removeStackCard } from "@/planner/model/pileOps";
import { addCardToChapterStack, replaceSlotCard } from "@/planner/model/slotOps";
import type { CardMode } from "@/planner/model/slotFieldRegistry";
import { boardVisibleThreads } from "@/story/host/threadPage";
import { elementsAtCard, type AtCard } from "@/story/model/visibility";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";

const at = <T>(rows: ((T | null)[] | null)[], slot: number, k: number): T | null =>
  rows[slot]?.[k] ?? null;

/** A stacked card's record replaced (its Speed/Demand/Tension editor); the values outlive a reload. */
export const replaceStackCard = boardOp(
  (s: PlannerState, slot: number, k: number, card: Card): PlannerState => {
    const pile = s.board.stacks[slot];
    if (!pile?.[k]) return s;
    const next = pile.slice();
    next[k] = withCardUid(card)!;
    const placed = { ...s, board: withStack(s.board, slot, next) };
    return setStackField(placed, "stackSwt", slot, k, swtOverrideOf(card));
  },
);

/** Speed/Demand/Tension of any card of the pile: the slot card's go through its own editor op. */
export const replacePileCard = (s: PlannerState, slot: number, i: number, card: Card) =>
  i < 0 ? replaceSlotCard(s, slot, card) : replaceStackCard(s, slot, i, card);

/** Removes a stacked card; a stack left empty is no longer fanned nor open in the popup. */
export function removeFromStack(s: PlannerState, slot: number, k: number): PlannerState {
  const next = removeStackCard(s, slot, k);
  if (next === s || next.board.stacks[slot]?.length) return next;
  const v = next.view;
  return {
    ...next,
    view: {
      ...v,
      fannedSlots: v.fannedSlots.filter((x) => x !== slot),
      stackPopupSlot: v.stackPopupSlot === slot ? null : v.stackPopupSlot,
    },
  };
}

/** Research beats leave the manuscript's chapters; writing beats come back. */
export function setStackMode(s: PlannerState, slot: number, k: number, mode: CardMode) {
  const next = setStackField(s, "stackModes", slot, k, mode);
  return setStackField(next, "stackChapterExclude", slot, k, mode === "research" ? true : null);
}

/** The chapter a stacked card shows: none when excluded, else its own tag, else the slot's. */
export function stackChapterOf(b: BoardState, slot: number, k: number): string | null {
  if (at(b.stackChapterExclude, slot, k)) return null;
  return at(b.stackChapterTags, slot, k) ?? b.slotChapterTags[slot] ?? null;
}

/**
 * A Blank Scene Card inserted into the slot's stack at position `pos`, in the scene's own chapter:
 * tracks are not chapters, and a beat tagged with a track's name would fall out of the manuscript.
 */
export const insertBlankBeat = (s: PlannerState, slot: number, pos: number) =>
  addCardToChapterStack(s, blankCard(), slot, pos, s.board.slotChapterTags[slot] ?? "");

type PilePair =
  ["slotTitles", "stackTitles"] | ["slotNotes", "stackNotes"] | ["slotStatuses", "stackStatuses"];

/** A title, note or status of pile entry i (−1 = the slot card). */
export function setPileText(
  s: PlannerState,
  [slotName, stackName]: PilePair,
  slot: number,
  i: number,
  v: string | null,
): PlannerState {
  return i < 0 ? setSlotField(s, slotName, slot, v) : setStackField(s, stackName, slot, i, v);
}

export function setPileMode(s: PlannerState, slot: number, i: number, mode: CardMode) {
  return i < 0 ? setSlotField(s, "slotModes", slot, mode) : setStackMode(s, slot, i, mode);
}

/** The popup's list: the slot card first, then every stacked card with its index. */
export function popupCards(b: BoardState, slot: number): PopupCard[] {
  const top = b.slots[slot];
  if (!top) return [];
  const out: PopupCard[] = [
    {
      tech: top,
      isPrimary: true,
      stackIndex: -1,
      cardMode: b.slotModes[slot] ?? "writing",
      title: b.slotTitles[slot] ?? null,
      note: b.slotNotes[slot] ?? null,
      status: b.slotStatuses[slot] ?? null,
    },
  ];
  (b.stacks[slot] ?? []).forEach((tech, k) =>
    out.push({
      tech,
      isPrimary: false,
      stackIndex: k,
      cardMode: at(b.stackModes, slot, k) ?? "writing",
      title: at(b.stackTitles, slot, k),
      note: at(b.stackNotes, slot, k),
      status: at(b.stackStatuses, slot, k),
    }),
  );
  return out;
}

/** The story elements shown on stacked card k of a slot: visible on this board and anchored to it. */
export function stackElementsOf(p: PlannerState, slot: number, k: number): AtCard {
  const b = p.board;
  return elementsAtCard(`s:${slot}:${k}`, boardVisibleThreads(p), {
    uidAt: (i, j) => (j == null ? b.slots[i]?.uid : b.stacks[i]?.[j]?.uid) ?? null,
    slotTitle: (i) => b.slotTitles[i] ?? null,
    slotPov: (i) => b.slotPovChars[i] ?? null,
  });
}
