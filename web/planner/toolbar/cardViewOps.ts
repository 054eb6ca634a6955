// The card view's per-track changes: one track's height or hidden flag, all of them, a solo.
// A track is hidden by collapsing it, as the saved views read it.
import type { CardHeight } from "@/planner/model/boardTypes";
import { setTrackHeight } from "@/planner/model/tracks";
import { setCardView, type PageModel, type Spread } from "@/planner/screen/screenState";
import { shownTracks, trackKey } from "./toolbarRules";

const withPlanner = (
  m: PageModel,
  f: (p: NonNullable<PageModel["planner"]>) => PageModel["planner"],
) => (m.planner ? { ...m, planner: f(m.planner) } : m);

const keysOf = (m: PageModel) => (m.planner ? shownTracks(m.planner).map(trackKey) : []);

function setHidden(m: PageModel, keys: readonly number[], hidden: boolean): PageModel {
  return withPlanner(m, (p) => {
    const rest = p.view.collapsedChapters.filter((k) => !keys.includes(k));
    return { ...p, view: { ...p.view, collapsedChapters: hidden ? [...rest, ...keys] : rest } };
  });
}

/** Removes the height override of the given tracks. */
function clearHeights(m: PageModel, keys: readonly number[]): PageModel {
  return withPlanner(m, (p) => {
    const heights = { ...p.board.trackHeights };
    for (const k of keys) delete heights[String(k)];
    return { ...p, board: { ...p.board, trackHeights: heights } };
  });
}

/** A grid cell: the card view for the whole board, every track shown at it. */
export const chooseCell = (m: PageModel, h: CardHeight, spread: Spread) =>
  setHidden(setCardView(m, h, spread), keysOf(m), false);

export const showAllTracks = (m: PageModel) => setHidden(m, keysOf(m), false);
export const hideAllTracks = (m: PageModel) => setHidden(m, keysOf(m), true);
export const resetTracks = (m: PageModel) => showAllTracks(clearHeights(m, keysOf(m)));

export const setAllHeights = (m: PageModel, h: CardHeight) =>
  keysOf(m).reduce((acc, k) => setOneHeight(acc, k, h), m);

export const setOneHeight = (m: PageModel, key: number, h: CardHeight) =>
  withPlanner(m, (p) => setTrackHeight(p, key, h));

export const hideOne = (m: PageModel, key: number) => setHidden(m, [key], true);

/** Solo: only this track shows; on the soloed track it shows them all again. */
export function solo(m: PageModel, key: number): PageModel {
  if (isSoloed(m, key)) return showAllTracks(m);
  return setHidden(setHidden(m, keysOf(m), true), [key], false);
}

export function isSoloed(m: PageModel, key: number): boolean {
  const keys = keysOf(m);
  const hidden = new Set(m.planner?.view.collapsedChapters ?? []);
  const shown = keys.filter((k) => !hidden.has(k));
  return keys.length > 1 && shown.length === 1 && shown[0] === key;
}
