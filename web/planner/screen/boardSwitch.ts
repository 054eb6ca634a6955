// Switching the page to another board, with the track order the working copy keeps for it.
import { switchBoard } from "@/planner/model/boards";
import { readTrackOrder } from "@/project/workingCopy";
import type { PageModel } from "./screenState";

export function showBoard(m: PageModel, boardId: string): PageModel {
  if (!m.planner) return m;
  const planner = switchBoard(m.planner, boardId, { trackOrder: readTrackOrder(boardId) });
  return planner === m.planner ? m : { ...m, planner };
}
