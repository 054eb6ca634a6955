// The toolbar's rules that depend on nothing but the page: what the board and tracks buttons say
// and do, when the bar folds into compact mode, where the card-view pop-over sits and which of
// its cells is marked.
import type { CardHeight, PlannerState } from "@/planner/model/boardTypes";
import { ORPHAN_TRACK, type TrackGroup } from "@/planner/model/boardState";
import { trackGroupsOf } from "@/planner/model/slotOps";
import { displaySpread, type PageModel, type Spread } from "@/planner/screen/screenState";

/** Titled tracks other than "Orphan Scenes", in display order, with their place in the list. */
export function namedTracks(p: PlannerState): { group: TrackGroup; gi: number }[] {
  return trackGroupsOf(p)
    .map((group, gi) => ({ group, gi }))
    .filter(({ group }) => group.title != null && group.title !== ORPHAN_TRACK);
}

export type TracksClick = "newProjectTrack" | "none" | "popover" | "addTrack";

export interface TracksButton {
  label: "Track" | "Tracks";
  title: string;
  click: TracksClick;
}

export function tracksButton(m: PageModel): TracksButton {
  const p = m.planner;
  const named = p ? namedTracks(p) : [];
  const label = named.length > 1 ? "Tracks" : "Track";
  if (!p || m.screen.noProjectOpen)
    return { label, title: "Start a new project with a track", click: "newProjectTrack" };
  if (m.screen.chapterView)
    return { label, title: "Switch to Develop to add a track", click: "none" };
  const groups = trackGroupsOf(p);
  if (groups.length > 1 || (groups.length === 1 && groups[0].title != null))
    return { label, title: "Manage tracks", click: "popover" };
  return { label, title: "Add track", click: "addTrack" };
}

export interface BoardButton {
  name: string;
  /** Squares of the pile icon, one per board, at most three. */
  layers: number;
  /** The active board's 1-based place, shown while there is more than one board. */
  position: number | null;
  title: string;
}

export function boardButton(m: PageModel): BoardButton {
  const p = m.planner;
  if (!p || m.screen.noProjectOpen)
    return { name: "Board", layers: 1, position: null, title: "Start a new project" };
  const n = p.boards.length;
  const at = p.boards.findIndex((b) => b.id === p.activeId);
  return {
    name: p.board.name || "Board",
    layers: Math.max(1, Math.min(3, n)),
    position: n > 1 && at >= 0 ? at + 1 : null,
    title: "Manage boards",
  };
}

// Compact mode: the icons fold away once they wrap under the first row, and come back only
// after the bar has grown clearly wider than where they wrapped, so it does not flicker.

export const WRAP_TOLERANCE = 8;
export const UNFOLD_MARGIN = 56;
export const ICON_WIDTH = 48;
export const MAX_INLINE = 11;

export function nextCompact(
  compact: boolean,
  width: number,
  foldedAt: number | null,
  iconsTopBelowRow: number,
): { compact: boolean; foldedAt: number | null } {
  if (!compact)
    return iconsTopBelowRow > WRAP_TOLERANCE
      ? { compact: true, foldedAt: width }
      : { compact, foldedAt };
  if (foldedAt != null && width > foldedAt + UNFOLD_MARGIN) return { compact: false, foldedAt };
  return { compact, foldedAt };
}

/** The bar's side paddings; the right one is the least room kept for "More panels". */
export const PAD_LEFT = 39;
export const PAD_RIGHT = 83;
/** "More panels" stands this far in from the bar's right edge. */
export const MORE_RIGHT = 16;

/**
 * The width the first row may fill: the bar less its left padding and whatever the "More panels"
 * button covers at the right (its measured width grows with its badge), so no icon slides under it.
 */
export function rowRoom(width: number, moreWidth: number): number {
  return width - PAD_LEFT - Math.max(PAD_RIGHT, MORE_RIGHT + moreWidth + 8);
}

/**
 * How many panel icons fit inline beside the first row. `used` is the summed width of the row's
 * visible children; `gaps` the number of gaps between them; `inline` the icons shown now. Only
 * icons that fit are counted, so the row they join stays on one line.
 */
export function inlinePanelCount(
  available: number,
  used: number,
  gaps: number,
  inline: number,
): { count: number; noWrap: boolean } {
  const u = used + 8 * gaps - ICON_WIDTH * inline;
  const count = Math.max(0, Math.min(MAX_INLINE, Math.floor((available - u) / ICON_WIDTH)));
  return { count, noWrap: u + ICON_WIDTH * count + 4 <= available };
}

/** The card-view pop-over: wide with two tracks or more, centred on its button, kept in the window. */
export function cardViewBox(
  anchor: { left: number; width: number; bottom: number },
  shownTracks: number,
  windowWidth: number,
): { top: number; left: number; width: number } {
  const width = shownTracks >= 2 ? 960 : 384;
  const centre = anchor.left + anchor.width / 2;
  const left = Math.max(12, Math.min(centre - width / 2, windowWidth - width - 12));
  return { top: anchor.bottom + 6, left, width };
}

/** Tracks the card view lists: every track the board shows. */
export const shownTracks = (p: PlannerState) => trackGroupsOf(p);

/** A track group's key in the board's track-height and collapsed lists. */
export const trackKey = (g: TrackGroup) => g.chapterIdx ?? -1;

/** The grid cell marked: none while a displayed track has its own height or is hidden. */
export function markedCell(m: PageModel): { height: CardHeight; spread: Spread } | null {
  const p = m.planner;
  if (!p) return null;
  const groups = shownTracks(p);
  const heights = p.board.trackHeights as Record<string, CardHeight | undefined>;
  if (groups.some((g) => g.isCollapsed || heights[String(trackKey(g))] != null)) return null;
  return { height: m.screen.cardHeight, spread: displaySpread(m) };
}

/** The keys that open the first ten saved views. */
export const savedViewShortcut = (i: number): string | null =>
  i < 10 ? `Ctrl+Super+${(i + 1) % 10}` : null;

export const HEIGHT_LABEL: Record<CardHeight, string> = {
  full: "Full",
  mini: "Mini",
  compact: "Compact",
};
export const SPREAD_LABEL: Record<Spread, string> = { stacked: "Stacked", fanned: "Fanned" };

export const plural = (n: number, one: string, many = `${one}s`) => `${n} ${n === 1 ? one : many}`;
