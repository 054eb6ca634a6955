// A card's remove and move-to-board actions on the page: at once, or through their dialog.
import { pinnedNotes, removeCard } from "@/planner/model/slotOps";
import type { PageModel } from "../screenState";

/** Removes the card at slot i, or asks first when sticky notes are pinned to it. */
export function askRemoveCard(m: PageModel, i: number): PageModel {
  const p = m.planner;
  if (!p) return m;
  const pinned = pinnedNotes(p, i);
  if (!pinned.length) return { ...m, planner: removeCard(p, i) };
  const stems = pinned.filter((n) => n.stem).length;
  const deleteCard = { index: i, count: pinned.length, stems };
  return { ...m, screen: { ...m.screen, dialogs: { ...m.screen.dialogs, deleteCard } } };
}

/** Opens the move-to-board confirmation for slot i. */
export function askMoveCard(m: PageModel, slotIndex: number, targetPlannerId: string): PageModel {
  if (!m.planner?.boards.some((b) => b.id === targetPlannerId)) return m;
  const moveCard = { slotIndex, targetPlannerId };
  return { ...m, screen: { ...m.screen, dialogs: { ...m.screen.dialogs, moveCard } } };
}
