// Adding, filling, clearing, deleting and duplicating cells of the active board.
import type { Card } from "./external";
import { withCardUid } from "./external";
import type { PlannerState, StickyNote } from "./boardTypes";
import {
  ORPHAN_TRACK,
  CHAPTER_DRAFT_TRACK,
  orderTrackGroups,
  trackGroupsInSlotOrder,
  orphanTrackStart,
  firstTitleIndex,
  trackRange,
  padArray,
  type TrackGroup,
} from "./boardState";
import { boardOp } from "./anchors";
import { pushUndo, noteRemovedLinks } from "./undo";
import {
  editStack,
  forEachSlotField,
  insertFillAt,
  insertionIndexMap,
  removalIndexMap,
  fieldsOf,
} from "./registryOps";
import { reorderSlots, insertFn, deleteFn, deleteKeepFn } from "./slotMap";
import { blankCard, withField, withSlotCard, withStack, sdtOverride } from "./boardEdit";
import { addChapterToOrder } from "./chapters";
import { locatorOf } from "./locator";
import { isAnchoredHere, noteVisibleOn, pinnedCountText } from "./stickyNotes";
import {
  dropSlotFromArcList,
  arcEnds,
  arcTouchesSlot,
  withArcEnds,
} from "@/story/model/arcElements";
import { removeSlotLinks } from "@/story/model/profileLinks";
import type { ArcElement, ArcKind } from "@/story/model/records";

export const trackGroupsOf = (s: PlannerState): TrackGroup[] =>
  orderTrackGroups(trackGroupsInSlotOrder(s.board, s.view.collapsedChapters), s.trackOrder);

/** Opens a cell at i; every array, the cards, the stacks and everything positional move with it. */
function insertAt(s: PlannerState, i: number, card: Card | null): PlannerState {
  const n = s.board.slots.length;
  const f = insertFn(i);
  let next = reorderSlots(s, insertionIndexMap(n, i), { f, markers: f, trackKeys: f });
  if (card) next = { ...next, board: withSlotCard(next.board, i, card) };
  return next;
}

export const insertSlot = boardOp((s: PlannerState, i: number, blank = false) =>
  insertAt(s, i, blank ? blankCard() : null),
);

const appendCell = (s: PlannerState, card: Card | null) => insertAt(s, s.board.slots.length, card);

export const insertSlotInTrack = boardOp(
  (s: PlannerState, track?: number | null, blank = false, keepActive = false) => {
    const idx = track ?? s.view.activeTrack;
    const g = idx != null ? trackGroupsOf(s)[idx] : undefined;
    let next = s;
    if (track != null && !keepActive)
      next = { ...next, view: { ...next.view, activeTrack: track } };
    const card = blank ? blankCard() : null;
    if (!g) return appendCell(next, card);
    return insertAt(next, g.slotIndices[g.slotIndices.length - 1] + 1, card);
  },
);

/** The slot a menu action acts on: the hovered slot, else the slot of the selected card. */
export function menuTargetSlot(s: PlannerState, hoverSlot: number | null): number | null {
  if (hoverSlot != null) return hoverSlot;
  const uid = s.view.selectedCardUid;
  if (!uid) return null;
  const b = s.board;
  for (let i = 0; i < b.slots.length; i++) {
    if (b.slots[i]?.uid === uid || b.stacks[i]?.some((c) => c.uid === uid)) return i;
  }
  return null;
}

export const addBeatBefore = boardOp((s: PlannerState, target: number | null) => {
  if (target != null) return insertAt(s, target, blankCard());
  const g = s.view.activeTrack != null ? trackGroupsOf(s)[s.view.activeTrack] : undefined;
  if (g) return insertAt(s, g.slotIndices[0] + 1, blankCard());
  return appendCell(s, blankCard());
});

export const addBeatAfter = boardOp((s: PlannerState, target: number | null) => {
  if (target != null) return insertAt(s, target + 1, blankCard());
  return insertSlotInTrack(s, null, true, true);
});

function cardIntoChapterStack(
  s: PlannerState,
  card: Card,
  slot: number,
  p: number,
  chapter: string,
) {
  let next = pushUndo(s);
  const placed = withCardUid(card)!;
  const len = next.board.stacks[slot]?.length ?? 0;
  const at = Math.max(0, Math.min(p, len));
  let board = editStack(next.board, slot, (entry, field) => {
    if (!field) {
      const out = entry.slice();
      out.splice(at, 0, placed);
      return out;
    }
    return insertFillAt(at)(padArray(entry, len, field.fill), field);
  });
  const tags = (board.stackChapterTags[slot] ?? []).slice();
  tags[at] = chapter;
  board = { ...board, stackChapterTags: padArray(board.stackChapterTags, slot + 1, null) };
  board.stackChapterTags[slot] = tags;
  const list = (board.chapterBeatOrder[chapter] ?? []).map((e) =>
    e.slotIdx === slot && e.stackIdx >= at ? { ...e, stackIdx: e.stackIdx + 1 } : e,
  );
  const entry = { slotIdx: slot, stackIdx: at };
  const after = list.findIndex((e) => e.slotIdx === slot && e.stackIdx > at);
  let lastOfSlot = -1;
  list.forEach((e, k) => {
    if (e.slotIdx === slot) lastOfSlot = k;
  });
  if (after >= 0) list.splice(after, 0, entry);
  else if (lastOfSlot >= 0) list.splice(lastOfSlot + 1, 0, entry);
  else list.push(entry);
  board = { ...board, chapterBeatOrder: { ...board.chapterBeatOrder, [chapter]: list } };
  next = { ...next, board };
  return next;
}

export const addCardToChapterStack = boardOp(cardIntoChapterStack);

export const addBeatToStack = boardOp((s: PlannerState, target: number | null) => {
  if (target == null) return s;
  // The scene's own chapter: a track's name is no chapter, and a beat tagged with one would leave
  // the manuscript.
  const chapter = s.board.slotChapterTags[target] ?? "";
  const next = cardIntoChapterStack(
    s,
    blankCard(),
    target,
    s.board.stacks[target]?.length ?? 0,
    chapter,
  );
  const fanned = next.view.fannedSlots.includes(target)
    ? next.view.fannedSlots
    : [...next.view.fannedSlots, target];
  return { ...next, view: { ...next.view, fannedSlots: fanned } };
});

export const addCardToChapter = boardOp(
  (s: PlannerState, card: Card, chapter: string, position?: number | null, act?: string | null) => {
    let next = pushUndo(s);
    const n = next.board.slots.length;
    next = appendCell(next, withCardUid(card));
    let b = next.board;
    const o = sdtOverride(card);
    if (o) b = withField(b, "slotSwt", n, o);
    const titles = b.chapterTitles;
    let lastTitle: string | null = null;
    for (let k = n - 1; k >= 0; k--)
      if (titles[k] != null) {
        lastTitle = titles[k];
        break;
      }
    if (lastTitle !== CHAPTER_DRAFT_TRACK)
      b = withField(b, "chapterTitles", n, CHAPTER_DRAFT_TRACK);
    b = withField(b, "slotChapterTags", n, chapter);
    b = withField(b, "slotActTags", n, act ?? null);
    const existing =
      b.chapterSlotOrder[chapter] ??
      b.slotChapterTags.map((t, k) => (t === chapter && k !== n ? k : -1)).filter((k) => k >= 0);
    const order = existing.slice();
    if (position != null) order.splice(Math.min(position, order.length), 0, n);
    else order.push(n);
    b = { ...b, chapterSlotOrder: { ...b.chapterSlotOrder, [chapter]: order } };
    b = addChapterToOrder(b, chapter, n);
    return { ...next, board: b };
  },
);

function placeCard(s: PlannerState, i: number, card: Card): PlannerState {
  return { ...s, board: withSlotCard(s.board, i, withCardUid(card)) };
}

export const addCardToFirstFreeSlot = boardOp((s: PlannerState, card: Card) => {
  const i = s.board.slots.findIndex((c) => !c);
  return i >= 0 ? placeCard(s, i, card) : appendCell(s, withCardUid(card));
});

export const addCardToActiveTrack = boardOp((s: PlannerState, card: Card) => {
  const g = s.view.activeTrack != null ? trackGroupsOf(s)[s.view.activeTrack] : undefined;
  if (g) {
    // A titled track's first cell is a scene like the others; the title only rides on it.
    const i = g.slotIndices.find((k) => !s.board.slots[k]);
    if (i != null) return placeCard(s, i, card);
  }
  return addCardToFirstFreeSlot(s, card);
});

function isOrphanSlot(s: PlannerState, i: number): { start: number; end: number } | null {
  const o = orphanTrackStart(s.board);
  if (o == null) return null;
  const r = trackRange(s.board, o);
  return i >= r.start && i < r.end ? r : null;
}

function collapse(s: PlannerState, key: number): PlannerState {
  if (s.view.collapsedChapters.includes(key)) return s;
  return { ...s, view: { ...s.view, collapsedChapters: [...s.view.collapsedChapters, key] } };
}

/** Empties one cell; its notes are unlinked or deleted. */
function clearSlotNow(s: PlannerState, i: number, unlink: boolean): PlannerState {
  return clearSlotAfterUndo(pushUndo(s), i, unlink);
}

/** The clearing steps after the undo snapshot has been taken. */
export function clearSlotAfterUndo(s: PlannerState, i: number, unlink: boolean): PlannerState {
  let next = s;
  const b = next.board;
  const orphan = isOrphanSlot(next, i);
  if (b.slots[i] && orphan) {
    const cards = b.slots.slice(orphan.start, orphan.end).filter(Boolean).length;
    if (cards <= 1) next = collapse(next, orphan.start);
  }
  const loc = locatorOf(next);
  const links = removeSlotLinks(next.story, i, loc);
  next = noteRemovedLinks({ ...next, story: links.records }, links.removed);
  let board = forEachSlotField(next.board, (a, f) => {
    if (f.structural || i >= a.length) return a;
    const out = a.slice();
    out[i] = f.fill;
    return out;
  });
  board = withStack(withSlotCard(board, i, null), i, null);
  const story = {
    ...next.story,
    storyQuestions: dropSlotFromArcList("sq", next.story.storyQuestions, i, loc),
    plantPayoffs: dropSlotFromArcList("pp", next.story.plantPayoffs, i, loc),
    knowledgeItems: dropSlotFromArcList("kn", next.story.knowledgeItems, i, loc),
  };
  const notes: StickyNote[] = [];
  for (const n of next.notes) {
    if (!(isAnchoredHere(n, next.activeId) && n.slotIndex === i)) notes.push(n);
    else if (unlink) notes.push({ ...n, slotIndex: null, stackPos: null, cardUid: null });
  }
  return {
    ...next,
    board,
    story,
    notes,
    view: { ...next.view, collapsedChapters: next.view.collapsedChapters.filter((k) => k !== i) },
  };
}

export const clearSlot = boardOp(clearSlotNow);

/** Notes of the active board pinned to slot i or its stacked cards. */
export const pinnedNotes = (s: PlannerState, i: number) =>
  s.notes.filter(
    (n) => isAnchoredHere(n, s.activeId) && n.slotIndex === i && noteVisibleOn(n, s.activeId),
  );

export interface RemoveCardPrompt {
  title: string;
  text: string;
  keep: { label: string; hint: string };
  remove: { label: string; hint: string };
}

/** The question asked before removing a card with pinned notes; null when it can go at once. */
export function removeCardPrompt(s: PlannerState, i: number): RemoveCardPrompt | null {
  const pinned = pinnedNotes(s, i);
  if (!pinned.length) return null;
  const count = pinnedCountText(pinned);
  const one = pinned.length === 1;
  return {
    title: "Delete this card?",
    text: `${count} ${one ? "is" : "are"} pinned to it. Choose what happens to ${one ? "it" : "them"}.`,
    keep: {
      label: `Keep ${one ? "it" : "them"}`,
      hint: `Deletes the card and returns ${count} to the tray, unlinked from any beat.`,
    },
    remove: { label: `Delete ${one ? "it" : "them"} too`, hint: `Removes the card and ${count}.` },
  };
}

/** Removes the card at once when no note is pinned to it; otherwise leaves it for the prompt. */
export const removeCard = (s: PlannerState, i: number) =>
  pinnedNotes(s, i).length ? s : clearSlot(s, i, true);

/** Removes cell i; refused (same state returned) for the last cell of a track. */
function deleteCellNow(s: PlannerState, i: number): PlannerState {
  const b = s.board;
  const n = b.slots.length;
  if (i < 0 || i >= n) return s;
  const orphan = isOrphanSlot(s, i);
  if (orphan && orphan.end - orphan.start <= 1) return collapse(s, orphan.start);
  const first = firstTitleIndex(b);
  const inLeadIn = first < 0 || i < first;
  if (inLeadIn) {
    const o = orphanTrackStart(b);
    const before = o == null ? n : o;
    if (before <= 1) return s;
  } else if (!orphan) {
    let start = i;
    while (start > 0 && b.chapterTitles[start] == null) start--;
    const r = trackRange(b, start);
    if (r.end - r.start <= 1) return s;
  }
  return removeCellAt(pushUndo(s), i);
}

/** Removes cell i with no checks and no undo: a starting title passes on, every position shifts. */
export function removeCellAt(s: PlannerState, i: number): PlannerState {
  const n = s.board.slots.length;
  let next = s;
  if (next.board.chapterTitles[i] != null && i + 1 < n && next.board.chapterTitles[i + 1] == null) {
    next = {
      ...next,
      board: withField(next.board, "chapterTitles", i + 1, next.board.chapterTitles[i]),
    };
  }
  const loc = locatorOf(next);
  next = reorderSlots(next, removalIndexMap(n, i), {
    f: deleteFn(i),
    markers: deleteKeepFn(i),
    trackKeys: deleteKeepFn(i),
    notes: "unlink",
    loc,
  });
  return next;
}

export const deleteCell = boardOp(deleteCellNow);

/** The middle list of an element gains a slot (with its card), next to the one it copies. */
function gainStage<T extends ArcElement>(kind: ArcKind, el: T, j: number, uid: string | null): T {
  const e = arcEnds(kind, el);
  const aligned = e.midUids && e.midUids.length === e.mids.length;
  return withArcEnds(kind, el, {
    mids: [...e.mids, j],
    midStacks:
      e.midStacks && e.midStacks.length === e.mids.length ? [...e.midStacks, null] : e.midStacks,
    midUids: aligned
      ? [...e.midUids!, uid]
      : e.midUids && e.midUids.length
        ? e.midUids
        : uid
          ? [...e.mids.map(() => null), uid]
          : null,
  });
}

export const duplicateSlot = boardOp((s: PlannerState, i: number) => {
  const src = s.board.slots[i];
  if (!src) return s;
  let next = pushUndo(s);
  const j = i + 1;
  const n = next.board.slots.length;
  const loc = locatorOf(next);
  const f = insertFn(j);
  next = reorderSlots(next, insertionIndexMap(n, j), {
    f,
    markers: f,
    trackKeys: f,
    actMarkers: f,
    loc,
  });
  const before = s.board;
  let board = forEachSlotField(next.board, (a, field) => {
    const v = fieldsOf(before)[field.name][i] ?? field.fill;
    const out = a.slice();
    const stackLen = before.stacks[i]?.length ?? 0;
    const fresh = field.perStack && stackLen ? new Array(stackLen).fill(field.fill) : field.fill;
    out[j] =
      field.freshOnDuplicate || field.structural
        ? fresh
        : field.onDuplicateCopy
          ? field.onDuplicateCopy(v)
          : v;
    return out;
  });
  const copy = withCardUid({ ...src, uid: undefined })!;
  board = withSlotCard(board, j, copy);
  board = withStack(
    board,
    j,
    before.stacks[i]?.map((c) => withCardUid({ ...c, uid: undefined })!) ?? null,
  );
  const title = before.slotTitles[i];
  board = withField(board, "slotTitles", j, title ? `${title} (copy)` : null);
  const touches = (kind: ArcKind, el: ArcElement) => arcTouchesSlot(kind, el, i, s.activeId, loc);
  const gain = <T extends ArcElement>(kind: ArcKind, list: T[]) =>
    list.map((el) => (touches(kind, el) ? gainStage(kind, el, j, copy.uid ?? null) : el));
  const story = {
    ...next.story,
    storyQuestions: gain("sq", next.story.storyQuestions),
    plantPayoffs: gain("pp", next.story.plantPayoffs),
    knowledgeItems: gain("kn", next.story.knowledgeItems),
  };
  return { ...next, board, story };
});

export const replaceSlotCard = boardOp((s: PlannerState, slot: number, card: Card) => {
  const placed = withCardUid(card);
  let board = withSlotCard(s.board, slot, placed);
  board = withField(board, "slotSwt", slot, {
    s: card.pacingDelta,
    w: card.cognitiveLoad,
    t: card.powerSuspense,
  });
  return { ...s, board };
});

export interface OrphanSceneSpec {
  name: string;
  premise: string;
  chars: string[];
  date?: string | null;
  color?: string | null;
  linkType?: string | null;
  noteTag?: string | null;
}

const LINK_COLORS: Record<string, string> = {
  clash: "#ef4444",
  complement: "#22c55e",
  mirror: "#8b5cf6",
  trigger: "#f59e0b",
};

function fillOrphanScene(s: PlannerState, i: number, spec: OrphanSceneSpec): PlannerState {
  let b = withSlotCard(s.board, i, blankCard());
  const tag = spec.noteTag ?? `[CMM — ${spec.linkType || "scene"}]`;
  b = withField(b, "slotTitles", i, spec.name);
  b = withField(b, "slotNotes", i, `${spec.premise}\n\n${tag}`);
  b = withField(b, "slotChars", i, spec.chars);
  b = withField(b, "slotStatuses", i, "draft1");
  b = withField(
    b,
    "slotBeatDescs",
    i,
    spec.premise
      .replace(/\s*[\r\n]+\s*/g, " ")
      .trim()
      .slice(0, 200),
  );
  b = withField(b, "slotColors", i, spec.color || LINK_COLORS[spec.linkType ?? ""] || "#6366f1");
  b = withField(b, "slotModes", i, "writing");
  if (spec.date) b = withField(b, "slotDateValues", i, spec.date);
  return { ...s, board: b };
}

function expand(s: PlannerState, key: number): PlannerState {
  if (!s.view.collapsedChapters.includes(key)) return s;
  return {
    ...s,
    view: { ...s.view, collapsedChapters: s.view.collapsedChapters.filter((k) => k !== key) },
  };
}

/** Creates a scene in "Orphan Scenes" and returns its slot. */
export function addOrphanScene(
  s: PlannerState,
  spec: OrphanSceneSpec,
): { state: PlannerState; slot: number } {
  let next = s;
  let slot: number;
  const o = orphanTrackStart(s.board);
  if (o == null) {
    if (firstTitleIndex(s.board) < 0) {
      slot = s.board.slots.length;
      next = appendCell(next, null);
    } else {
      slot = 0;
      next = insertAt(next, 0, null);
    }
    next = { ...next, board: withField(next.board, "chapterTitles", slot, ORPHAN_TRACK) };
  } else {
    next = expand(next, o);
    const r = trackRange(next.board, o);
    const free = next.board.slots.slice(r.start, r.end).findIndex((c) => !c);
    if (free >= 0) slot = r.start + free;
    else {
      slot = r.end;
      next = insertAt(next, slot, null);
    }
  }
  return { state: boardOp((st: PlannerState) => fillOrphanScene(st, slot, spec))(next), slot };
}

export const addOrphanCell = boardOp((s: PlannerState, blank = true) => {
  const card = blank ? blankCard() : null;
  const o = orphanTrackStart(s.board);
  if (o != null) return insertAt(s, trackRange(s.board, o).end, card);
  const at = firstTitleIndex(s.board) >= 0 ? 0 : s.board.slots.length;
  const next = insertAt(s, at, card);
  return { ...next, board: withField(next.board, "chapterTitles", at, ORPHAN_TRACK) };
});

/**
 * Gives every track (and the lead-in) an empty cell, one insert per pass, without undo.
 * Call after loading and after changes of cards or titles, not while a drag is in progress.
 */
export function ensureEmptyCellPerTrack(s: PlannerState): PlannerState {
  let cur = s;
  for (let pass = 0; pass < 1000; pass++) {
    const b = cur.board;
    const first = firstTitleIndex(b);
    const leadEnd = first < 0 ? b.slots.length : first;
    if (leadEnd > 0 || first < 0) {
      let empty = false;
      for (let k = 0; k < leadEnd; k++) if (!b.slots[k]) empty = true;
      if (!empty) {
        cur = insertSlot(cur, leadEnd);
        continue;
      }
    }
    let done = true;
    for (let k = 0; k < b.slots.length; k++) {
      if (b.chapterTitles[k] == null) continue;
      const r = trackRange(b, k);
      let empty = false;
      for (let m = r.start; m < r.end; m++) if (!b.slots[m]) empty = true;
      if (!empty) {
        cur =
          b.chapterTitles[k] === ORPHAN_TRACK ? addOrphanCell(cur, false) : insertSlot(cur, r.end);
        done = false;
        break;
      }
    }
    if (done) return cur;
  }
  return cur;
}
