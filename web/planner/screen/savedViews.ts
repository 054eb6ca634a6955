// Opening a saved view (the Ctrl+Super+1 … 0 keys): the view's board becomes the active one when
// it is another, then every track takes the view's card height and is shown or hidden as the
// view lists it; a track the view does not know follows its new-track policy.
import type { CardHeight, PlannerState } from "@/planner/model/boardTypes";
import { LEAD_IN_NAME, trackGroupsInSlotOrder } from "@/planner/model/boardState";
import { isPlainObject } from "@/project/plainObject";
import { showBoard } from "./projectHost";
import type { PageModel } from "./screenState";

const HEIGHTS: ReadonlySet<string> = new Set(["full", "mini", "compact"]);

interface ViewTrack {
  height?: unknown;
  hidden?: unknown;
}

const text = (v: unknown) => (typeof v === "string" ? v : null);

/** The active board laid out as the view says. */
export function applySavedView(s: PlannerState, view: object): PlannerState {
  const v = view as Record<string, unknown>;
  const tracks = isPlainObject(v.tracks) ? (v.tracks as Record<string, ViewTrack>) : {};
  const hideNew = v.newTrackPolicy !== "show";
  const trackHeights = { ...s.board.trackHeights };
  const collapsed = new Set(s.view.collapsedChapters);
  for (const g of trackGroupsInSlotOrder(s.board, [])) {
    const key = g.chapterIdx ?? -1;
    const listed = tracks[g.title ?? LEAD_IN_NAME];
    const hidden = isPlainObject(listed) ? listed.hidden === true : hideNew;
    if (isPlainObject(listed) && HEIGHTS.has(String(listed.height)))
      trackHeights[String(key)] = listed.height as CardHeight;
    if (hidden) collapsed.add(key);
    else collapsed.delete(key);
  }
  return {
    ...s,
    board: { ...s.board, trackHeights },
    view: { ...s.view, collapsedChapters: [...collapsed] },
  };
}

/** The view's board (by id, else by name) is shown first, then the view is applied. */
export function openSavedView(m: PageModel, view: object): PageModel {
  if (!m.planner) return m;
  const v = view as Record<string, unknown>;
  const boards = m.planner.boards;
  const target =
    boards.find((b) => b.id === text(v.boardId)) ??
    boards.find((b) => b.name === text(v.boardName));
  const shown = target ? showBoard(m, target.id) : m;
  return shown.planner ? { ...shown, planner: applySavedView(shown.planner, view) } : shown;
}
