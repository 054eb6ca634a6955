// Tracks of the active board: adding, renaming, deleting, ordering, styles, heights, collapse.
import type { WritingStyle } from "./external";
import { isScriptHtml, isScriptLike, noteHasText, STYLE_LABEL } from "./external";
import type { CardHeight, PlannerState } from "./boardTypes";
import { ORPHAN_TRACK, boardStyle, trackRange } from "./boardState";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { reorderSlots } from "./slotMap";
import { inverseMap } from "./registryOps";
import { trackGroupsOf } from "./slotOps";
import { withField } from "./boardEdit";
import type { SlotFn } from "@/story/model/cardLocator";

/** The name itself when unused, else "<stem> 02", "<stem> 03" … */
export function uniqueName(name: string, existing: readonly (string | null)[]): string {
  const used = new Set(existing.filter((x): x is string => x != null));
  if (!used.has(name)) return name;
  const stem = name.replace(/\s+\d{2,}$/, "");
  for (let k = 2; ; k++) {
    const cand = `${stem} ${String(k).padStart(2, "0")}`;
    if (!used.has(cand)) return cand;
  }
}

/** Keeps listed titles that still name a titled track, then appends the others in slot order. */
export function alignTrackOrder(
  order: readonly string[],
  titles: readonly (string | null)[],
): string[] {
  const present = titles.filter((t): t is string => t != null && t !== ORPHAN_TRACK);
  const kept = order.filter((t) => present.includes(t));
  const out = [...kept, ...present.filter((t) => !kept.includes(t))];
  return out.length === order.length && out.every((t, i) => t === order[i])
    ? (order as string[])
    : out;
}

const withTrackOrder = (s: PlannerState): PlannerState => {
  const order = alignTrackOrder(s.trackOrder, s.board.chapterTitles);
  return order === s.trackOrder ? s : { ...s, trackOrder: order };
};

export const addTrack = boardOp(
  (s: PlannerState, slot?: number | null, style?: WritingStyle | null) => {
    const b = s.board;
    if (slot != null) {
      const title = uniqueName(
        "New Track",
        b.chapterTitles.filter((_, i) => i !== slot),
      );
      let board = withField(b, "chapterTitles", slot, title);
      if (style) board = { ...board, trackStyles: { ...board.trackStyles, [title]: style } };
      return withTrackOrder({ ...s, board });
    }
    const L = b.slots.length;
    const titledIdx = b.chapterTitles.map((t, i) => (t != null ? i : -1)).filter((i) => i >= 0);
    let next = s;
    let count: number;
    let title: string;
    if (titledIdx.length) {
      count = L - titledIdx[titledIdx.length - 1];
      title = uniqueName(`Track ${titledIdx.length + 1}`, b.chapterTitles);
    } else {
      next = { ...next, board: withField(next.board, "chapterTitles", 0, "Track 1") };
      count = L;
      title = uniqueName("Track 2", next.board.chapterTitles);
    }
    const map = Array.from({ length: L + Math.max(1, count) }, (_, k) => (k < L ? k : null));
    next = reorderSlots(next, map);
    let board = withField(next.board, "chapterTitles", L, title);
    if (style) board = { ...board, trackStyles: { ...board.trackStyles, [title]: style } };
    next = withTrackOrder({ ...next, board });
    const groups = trackGroupsOf(next);
    const idx = groups.findIndex((g) => g.chapterIdx === L);
    return { ...next, view: { ...next.view, activeTrack: idx < 0 ? null : idx } };
  },
);

/**
 * Renames the track whose title stands at `slot`. Naming the untitled lead-in (slot 0 without a
 * title) gives it that title, so it becomes a track of its own; its collapse and height keys (−1)
 * move to slot 0 with it.
 */
export const renameTrack = boardOp((s: PlannerState, slot: number, text: string) => {
  const old = s.board.chapterTitles[slot];
  if (old == null && (slot !== 0 || s.board.slots.length === 0)) return s;
  const name = uniqueName(
    text.trim() || "New Track",
    s.board.chapterTitles.filter((_, i) => i !== slot),
  );
  if (name === old) return s;
  let board = withField(s.board, "chapterTitles", slot, name);
  // Slot 0 opens the board, so its new track leads the track order too.
  if (old == null)
    return withTrackOrder({ ...leadInTitled(s, board), trackOrder: [name, ...s.trackOrder] });
  if (old in board.trackStyles) {
    const styles = { ...board.trackStyles, [name]: board.trackStyles[old] };
    delete styles[old];
    board = { ...board, trackStyles: styles };
  }
  const trackOrder = s.trackOrder.map((t) => (t === old ? name : t));
  return withTrackOrder({ ...s, board, trackOrder });
});

/** The lead-in's track keys (−1) follow it to slot 0 once it has a title. */
function leadInTitled(s: PlannerState, board: PlannerState["board"]): PlannerState {
  const heights = { ...board.trackHeights };
  if ("-1" in heights) {
    heights["0"] = heights["-1"];
    delete heights["-1"];
  }
  const collapsed = s.view.collapsedChapters;
  const view = collapsed.includes(-1)
    ? { ...s.view, collapsedChapters: [...new Set(collapsed.map((k) => (k === -1 ? 0 : k)))] }
    : s.view;
  return { ...s, view, board: { ...board, trackHeights: heights } };
}

/** The "Orphan Scenes" title goes; its scenes join the track before it. */
export const removeOrphanLabel = boardOp((s: PlannerState) => {
  const i = s.board.chapterTitles.indexOf(ORPHAN_TRACK);
  if (i < 0) return s;
  const groups = trackGroupsOf(s);
  const wasActive = s.view.activeTrack != null && groups[s.view.activeTrack]?.chapterIdx === i;
  const next = { ...s, board: withField(s.board, "chapterTitles", i, null) };
  return wasActive ? { ...next, view: { ...next.view, activeTrack: null } } : next;
});

export const deleteTrack = boardOp(
  (s: PlannerState, track: number, mode: "keepScenes" | "deleteScenes") => {
    const g = trackGroupsOf(s)[track];
    if (!g) return s;
    let next = pushUndo(s);
    const b = next.board;
    const n = b.slots.length;
    const S = g.slotIndices.filter((k) => k < n).sort((x, y) => x - y);
    const R = Array.from({ length: n }, (_, k) => k).filter((k) => !S.includes(k));
    let order: number[];
    const orphan = b.chapterTitles.indexOf(ORPHAN_TRACK);
    const orphanElsewhere = orphan >= 0 && g.title !== ORPHAN_TRACK;
    if (mode === "deleteScenes") order = R;
    else if (!orphanElsewhere) order = [...R, ...S];
    else {
      const end = trackRange(b, orphan).end;
      const at = R.findIndex((k) => k >= end);
      order = at < 0 ? [...R, ...S] : [...R.slice(0, at), ...S, ...R.slice(at)];
    }
    const f: SlotFn = inverseMap(order);
    next = reorderSlots(next, order, {
      f,
      markers: f,
      trackKeys: f,
      actMarkers: f,
      dropEmptyChapters: true,
      notes: "unlink",
    });
    if (mode === "keepScenes") {
      let board = next.board;
      const moved = S.map((k) => f(k)!);
      const titles = board.chapterTitles.slice();
      const chapterTags = board.slotChapterTags.slice();
      const actTags = board.slotActTags.slice();
      for (const k of moved) {
        titles[k] = null;
        chapterTags[k] = null;
        actTags[k] = null;
      }
      if (!orphanElsewhere && moved.length) titles[moved[0]] = ORPHAN_TRACK;
      board = {
        ...board,
        chapterTitles: titles,
        slotChapterTags: chapterTags,
        slotActTags: actTags,
      };
      next = { ...next, board };
    }
    next = { ...next, view: { ...next.view, activeTrack: null } };
    return withTrackOrder(next);
  },
);

export const reorderTracks = (s: PlannerState, a: string, b: string): PlannerState => {
  if (a === b) return s;
  const i = s.trackOrder.indexOf(a);
  const j = s.trackOrder.indexOf(b);
  if (i < 0 || j < 0) return s;
  const order = s.trackOrder.filter((t) => t !== a);
  order.splice(j, 0, a);
  return { ...s, trackOrder: order };
};

export const setTrackHeight = (s: PlannerState, key: number, height: CardHeight): PlannerState => ({
  ...s,
  board: { ...s.board, trackHeights: { ...s.board.trackHeights, [String(key)]: height } },
  view: { ...s.view, collapsedChapters: s.view.collapsedChapters.filter((k) => k !== key) },
});

export const toggleCollapsed = (s: PlannerState, key: number): PlannerState => {
  const c = s.view.collapsedChapters;
  return {
    ...s,
    view: {
      ...s.view,
      collapsedChapters: c.includes(key) ? c.filter((k) => k !== key) : [...c, key],
    },
  };
};

/** Written beats by kind over slots (and their stacked cards); research beats are not counted. */
function countBeats(s: PlannerState, slots: number[]): { prose: number; script: number } {
  const b = s.board;
  let prose = 0;
  let script = 0;
  const add = (mode: string | null | undefined, note: string | null | undefined) => {
    if (mode === "research" || !noteHasText(note)) return;
    if (isScriptHtml(note)) script++;
    else prose++;
  };
  for (const i of slots) {
    add(b.slotModes[i], b.slotNotes[i]);
    (b.stacks[i] ?? []).forEach((_, k) => add(b.stackModes[i]?.[k], b.stackNotes[i]?.[k]));
  }
  return { prose, script };
}

export interface StyleConfirm {
  title: string;
  text: string;
  change: { label: string; hint: string };
  addTrack?: { label: string; hint: string };
}

const plural = (n: number, w: string) => `${n} ${w}${n === 1 ? "" : "s"}`;

function styleConfirm(
  counts: { prose: number; script: number },
  from: WritingStyle,
  to: WritingStyle,
  what: "project" | "track",
  trackName?: string,
): StyleConfirm | null {
  const toScript = isScriptLike(to);
  if (toScript === isScriptLike(from)) return null;
  const n = toScript ? counts.prose : counts.script;
  if (!n) return null;
  const L = STYLE_LABEL[to];
  const body = toScript
    ? `This ${what} already has ${plural(n, "beat")} of prose. Prose has no screenplay elements in it, so ${n === 1 ? "it" : "they"} will lay out as unbroken action and export to Final Draft as action too.`
    : `This ${what} already has ${plural(n, "beat")} written as a screenplay. Scene headings, character cues and dialogue will stop being laid out as screenplay elements.`;
  return {
    title: what === "project" ? `Write this project as ${L}?` : `Set “${trackName}” to ${L}?`,
    text: `${body} Nothing is rewritten and nothing is lost. Setting the ${what} back restores the layout exactly.`,
    change: { label: `Change this ${what} to ${L}`, hint: "Keeps every beat where it is." },
    ...(what === "track"
      ? {
          addTrack: {
            label: `Add a new ${L} track instead`,
            hint: `Leaves “${trackName}” exactly as it is and starts a fresh track for the new form.`,
          },
        }
      : {}),
  };
}

/** Sets a track's style, or returns the question to ask first (then call again with `confirmed`). */
export function setTrackStyle(
  s: PlannerState,
  title: string,
  style: WritingStyle | null,
  confirmed = false,
): { state: PlannerState; confirm?: StyleConfirm } {
  const bs = boardStyle(s.board);
  const from = s.board.trackStyles[title] ?? bs;
  const to = style ?? bs;
  const apply = () => {
    const styles = { ...s.board.trackStyles };
    if (style) styles[title] = style;
    else delete styles[title];
    return { ...s, board: { ...s.board, trackStyles: styles } };
  };
  if (from === to || confirmed) return { state: apply() };
  const start = s.board.chapterTitles.indexOf(title);
  if (start < 0) return { state: s };
  const r = trackRange(s.board, start);
  const slots = Array.from({ length: r.end - r.start }, (_, k) => r.start + k);
  const confirm = styleConfirm(countBeats(s, slots), from, to, "track", title);
  return confirm ? { state: s, confirm } : { state: apply() };
}

export function setBoardStyle(
  s: PlannerState,
  style: WritingStyle,
  confirmed = false,
): { state: PlannerState; confirm?: StyleConfirm } {
  const from = boardStyle(s.board);
  if (style === from) return { state: s };
  const apply = () => ({ ...s, board: { ...s.board, writingStyle: style } });
  if (confirmed) return { state: apply() };
  const all = Array.from({ length: s.board.slots.length }, (_, k) => k);
  const confirm = styleConfirm(countBeats(s, all), from, style, "project");
  return confirm ? { state: s, confirm } : { state: apply() };
}
