// Saved views on the page: capturing the board's layout (which tracks show, at which card
// height), laying a view onto its board (switching to that board first), and telling whether
// the layout still matches the view last opened.
import type { CardHeight, PlannerState } from "@/planner/model/boardTypes";
import { LEAD_IN_NAME, trackGroupsInSlotOrder } from "@/planner/model/boardState";
import {
  appendView,
  newViewId,
  replaceView,
  UNTITLED_VIEW,
  type NewTrackPolicy,
  type SavedView,
  type ViewList,
  type ViewTrack,
} from "@/planner/model/savedViewList";
import { prepareBoardCards } from "@/planner/model/boards";
import { isPlainObject } from "@/project/plainObject";
import { showBoard } from "./boardSwitch";
import type { PageModel } from "./screenState";

const HEIGHTS: ReadonlySet<string> = new Set(["full", "mini", "compact"]);

const text = (v: unknown) => (typeof v === "string" ? v : null);

const tracksOf = (view: object): Record<string, Partial<ViewTrack>> => {
  const t = (view as Record<string, unknown>).tracks;
  return isPlainObject(t) ? (t as Record<string, Partial<ViewTrack>>) : {};
};

const groupsOf = (s: PlannerState) =>
  trackGroupsInSlotOrder(s.board, []).map((g) => ({
    key: g.chapterIdx ?? -1,
    name: g.title ?? LEAD_IN_NAME,
  }));

/** The active board's layout as a view's track map. */
export function captureViewTracks(m: PageModel): Record<string, ViewTrack> {
  const s = m.planner;
  if (!s) return {};
  const collapsed = new Set(s.view.collapsedChapters);
  const out: Record<string, ViewTrack> = {};
  for (const g of groupsOf(s))
    out[g.name] = {
      height: s.board.trackHeights[String(g.key)] ?? m.screen.cardHeight,
      hidden: collapsed.has(g.key),
    };
  return out;
}

/** The active board laid out as the view says. */
export function applySavedView(s: PlannerState, view: object): PlannerState {
  const tracks = tracksOf(view);
  const hideNew = (view as Record<string, unknown>).newTrackPolicy !== "show";
  const trackHeights = { ...s.board.trackHeights };
  const collapsed = new Set(s.view.collapsedChapters);
  for (const g of groupsOf(s)) {
    const listed = tracks[g.name];
    const hidden = isPlainObject(listed) ? listed.hidden === true : hideNew;
    if (isPlainObject(listed) && HEIGHTS.has(String(listed.height)))
      trackHeights[String(g.key)] = listed.height as CardHeight;
    if (hidden) collapsed.add(g.key);
    else collapsed.delete(g.key);
  }
  return {
    ...s,
    board: { ...s.board, trackHeights },
    view: { ...s.view, collapsedChapters: [...collapsed] },
  };
}

/** The board a view opens on: the one with its id, else the first with its name. */
export function boardOfView(s: PlannerState, view: object): string | null {
  const v = view as Record<string, unknown>;
  const b =
    s.boards.find((x) => x.id === text(v.boardId)) ??
    s.boards.find((x) => x.name === text(v.boardName));
  return b?.id ?? null;
}

/** Loads the cards of the view's board when it is not the active one, before the switch. */
export async function viewBoardReady(s: PlannerState, view: object): Promise<void> {
  const target = s.boards.find((b) => b.id === boardOfView(s, view));
  if (target && target.id !== s.activeId) await prepareBoardCards(target);
}

/**
 * The view's board is shown first, then the view is laid onto it. Switching a board installs
 * its track groups at once, so the view waiting for them is applied in the same step.
 */
export function openSavedView(m: PageModel, view: object): PageModel {
  if (!m.planner) return m;
  const target = boardOfView(m.planner, view);
  const shown = target ? showBoard(m, target) : m;
  if (!shown.planner) return shown;
  const id = text((view as Record<string, unknown>).id);
  return {
    planner: applySavedView(shown.planner, view),
    screen: { ...shown.screen, activeViewId: id },
  };
}

/** A new view of the current layout; it becomes the active view. */
export function saveCurrentView(
  m: PageModel,
  l: ViewList,
  name: string,
  policy: NewTrackPolicy = "hide",
  now = Date.now(),
): { model: PageModel; list: ViewList } {
  if (!m.planner) return { model: m, list: l };
  const view: SavedView = {
    id: newViewId(now),
    name: name.trim() || UNTITLED_VIEW,
    boardId: m.planner.activeId,
    boardName: m.planner.board.name,
    tracks: captureViewTracks(m),
    newTrackPolicy: policy,
    createdAt: now,
  };
  return {
    model: { ...m, screen: { ...m.screen, activeViewId: view.id } },
    list: appendView(l, view),
  };
}

/** The active view takes the current layout. */
export function updateSavedView(m: PageModel, l: ViewList): ViewList {
  const id = m.screen.activeViewId;
  return id ? replaceView(l, id, (v) => ({ ...v, tracks: captureViewTracks(m) })) : l;
}

/** True when a track both the active view and the board know is shown or sized otherwise. */
export function isViewModified(m: PageModel, l: ViewList): boolean {
  const id = m.screen.activeViewId;
  const view = id ? l.views.find((v) => (v as { id?: unknown }).id === id) : undefined;
  if (!view) return false;
  const listed = tracksOf(view);
  const now = captureViewTracks(m);
  return Object.entries(now).some(([name, t]) => {
    const v = listed[name];
    return isPlainObject(v) && ((v.hidden === true) !== t.hidden || v.height !== t.height);
  });
}
