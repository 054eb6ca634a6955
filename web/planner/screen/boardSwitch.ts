// Switching the page to another board, with the track order the working copy keeps for it.
import { switchBoard } from "@/planner/model/boards";
import { readTrackOrder } from "@/project/workingCopy";
import { scrollToSceneCard } from "@/story/entries/scrollToSceneCard";
import type { PageModel } from "./screenState";

export function showBoard(m: PageModel, boardId: string): PageModel {
  if (!m.planner) return m;
  const planner = switchBoard(m.planner, boardId, { trackOrder: readTrackOrder(boardId) });
  return planner === m.planner ? m : { ...m, planner };
}

export const JUMP_AFTER_SWITCH_MS = 320;
export const JUMP_SAME_BOARD_MS = 80;
const FLASH_MS = 2600;

type Update = (f: (m: PageModel) => PageModel) => void;

/**
 * Shows a slot: switches to its board when needed, selects and flashes it, opens its stack
 * pop-up when asked, and centres it once the board has been drawn (later after a switch).
 */
export function jumpToSlot(
  update: Update,
  get: () => PageModel,
  boardId: string,
  slot: number,
  opts: { openStack?: boolean } = {},
): void {
  const switched = !!get().planner && get().planner!.activeId !== boardId;
  update((m0) => {
    const m = switched ? showBoard(m0, boardId) : m0;
    const p = m.planner;
    if (!p || p.activeId !== boardId) return m;
    const card = p.board.slots[slot] ?? null;
    return {
      screen: { ...m.screen, flashSlot: slot, chapterView: false, manuscriptView: false },
      planner: {
        ...p,
        view: {
          ...p.view,
          selectedCardUid: card?.uid ?? p.view.selectedCardUid,
          stackPopupSlot: opts.openStack && card ? slot : p.view.stackPopupSlot,
        },
      },
    };
  });
  setTimeout(
    () => scrollToSceneCard(slot, { behavior: "smooth", block: "center", inline: "center" }),
    switched ? JUMP_AFTER_SWITCH_MS : JUMP_SAME_BOARD_MS,
  );
  setTimeout(
    () =>
      update((m) =>
        m.screen.flashSlot === slot ? { ...m, screen: { ...m.screen, flashSlot: null } } : m,
      ),
    FLASH_MS,
  );
}
