// Drops in the Chapters view as board operations: each is one operation with one undo step.
import type { Card } from "@/cards/model";
import type { PlannerState } from "@/planner/model/boardTypes";
import { boardOp } from "@/planner/model/anchors";
import { pushUndo } from "@/planner/model/undo";
import { withField, withSlotCard, sdtOverride } from "@/planner/model/boardEdit";
import { addChapterToOrder } from "@/planner/model/chapters";
import { chapterNamesInOrder, tagSlotChapter } from "@/planner/model/chapterTagging";
import { addCardToChapter, addCardToChapterStack } from "@/planner/model/slotOps";
import { padArray } from "@/planner/model/boardState";
import { withCardUid } from "@/planner/model/external";
import { chapterRecords, newChapterName, zoneOfChapter, type ChapterRecord } from "./chaptersModel";

/** What is dragged inside the Chapters view. */
export type ChapterPayload =
  | { kind: "chapter"; name: string }
  | { kind: "shelf"; slot: number }
  | { kind: "chapterCard"; slot: number; chapter: string }
  | { kind: "beat"; slot: number; stack: number; chapter: string }
  /** A board drag (a slot, an empty cell or a stacked card); `stack` for a stacked card. */
  | { kind: "board"; slot: number; stack: number | null }
  | { kind: "library"; card: Card };

/** Where it lands. `after` is true on the right part of a block or card. */
export type ChapterTarget =
  | { kind: "block"; chapter: string; after: boolean }
  | { kind: "reorderGap"; index: number }
  | { kind: "libraryGap"; index: number }
  | { kind: "zoneEnd"; zone: string; zoneIndex: number; end: number }
  | { kind: "cardGap"; chapter: string; position: number }
  | { kind: "beatGap"; chapter: string; slot: number; position: number }
  | { kind: "slotCard"; chapter: string; slot: number; after: boolean }
  | { kind: "beatItem"; chapter: string; slot: number; stack: number; after: boolean };

/**
 * The page's slot drop handler for a board drag: it places the dragged card at `slot` and says
 * where the card landed (a removed Orphan Scenes cell can shift it), pushing its own undo step.
 */
export type BoardDrop = (
  s: PlannerState,
  slot: number,
  stackPos?: number | null,
) => { state: PlannerState; landed: number | null };

/** Refused: a stacked slot from the shelf cannot join a chapter. */
export const STACK_REFUSAL = "Stacks are their own chapter — drop it in the track instead";

export function shelfRefused(s: PlannerState, p: ChapterPayload): boolean {
  return p.kind === "shelf" && (s.board.stacks[p.slot]?.length ?? 0) > 0;
}

const zoneOf = (s: PlannerState, name: string) => {
  const rec = chapterRecords(s.board, {}).find((r) => r.name === name);
  return rec ? zoneOfChapter(rec, s.board, s.chapterActMap) : null;
};

function moveInOrder(s: PlannerState, name: string, at: number): PlannerState {
  const names = chapterNamesInOrder(s.board).filter((n) => n !== name);
  names.splice(Math.max(0, Math.min(at, names.length)), 0, name);
  return { ...s, board: { ...s.board, chapterOrder: names } };
}

/** Maps the chapter to a zone and gives its slots that act. */
function intoZone(s: PlannerState, name: string, zone: string): PlannerState {
  if (zoneOf(s, name) === zone) return s;
  const slotActTags = s.board.slotActTags.map((a, i) =>
    s.board.slotChapterTags[i] === name ? zone : a,
  );
  return {
    ...s,
    chapterActMap: { ...s.chapterActMap, [name]: zone },
    board: { ...s.board, slotActTags },
  };
}

/** The slot joins `to`: its tag changes and it moves to the end of `to`'s slot order. */
function retagSlot(s: PlannerState, slot: number, from: string, to: string): PlannerState {
  let board = withField(s.board, "slotChapterTags", slot, to);
  const order = { ...board.chapterSlotOrder };
  if (order[from]) order[from] = order[from].filter((x) => x !== slot);
  order[to] = [...(order[to] ?? []).filter((x) => x !== slot), slot];
  board = addChapterToOrder({ ...board, chapterSlotOrder: order }, to, slot);
  return { ...s, board };
}

function retagBeat(
  s: PlannerState,
  slot: number,
  stack: number,
  from: string | null,
  to: string,
): PlannerState {
  const len = s.board.stacks[slot]?.length ?? 0;
  const row = padArray(s.board.stackChapterTags[slot] ?? [], len, null);
  row[stack] = to;
  let board = withField(s.board, "stackChapterTags", slot, row);
  const order = { ...board.chapterBeatOrder };
  const same = (e: { slotIdx: number; stackIdx: number }) =>
    e.slotIdx === slot && e.stackIdx === stack;
  if (from && order[from]) order[from] = order[from].filter((e) => !same(e));
  order[to] = [...(order[to] ?? []).filter((e) => !same(e)), { slotIdx: slot, stackIdx: stack }];
  board = addChapterToOrder({ ...board, chapterBeatOrder: order }, to, slot);
  return { ...s, board };
}

/** A library card dropped onto a slot: the slot card when empty, else the end of its stack. */
function libraryOnto(s: PlannerState, slot: number, card: Card, chapter: string): PlannerState {
  if (s.board.slots[slot])
    return addCardToChapterStack(s, card, slot, s.board.stacks[slot]?.length ?? 0, chapter);
  const next = pushUndo(s);
  let board = withSlotCard(next.board, slot, withCardUid(card));
  const o = sdtOverride(card);
  if (o) board = withField(board, "slotSwt", slot, o);
  if (!board.slotChapterTags[slot]) board = withField(board, "slotChapterTags", slot, chapter);
  return { ...next, board };
}

/** A new chapter holding the card, placed at `at` in the order and mapped to `zone`. */
function newChapterWith(
  s: PlannerState,
  card: Card,
  at: number,
  zone: string,
  bump: number | null,
): PlannerState {
  const name = newChapterName(s.board);
  let next = addCardToChapter(s, card, name, null, zone);
  next = moveInOrder(next, name, at);
  next = { ...next, chapterActMap: { ...next.chapterActMap, [name]: zone } };
  if (bump != null) {
    const actZoneBoundaries = next.board.actZoneBoundaries.map((x, i) => (i >= bump ? x + 1 : x));
    next = { ...next, board: { ...next.board, actZoneBoundaries } };
  }
  return next;
}

/** Moves one entry within a list to `to` (a gap index of the list before the move). */
function moveWithin<T>(list: T[], from: number, to: number): T[] {
  if (from < 0 || to === from || to === from + 1) return list;
  const out = list.slice();
  const [x] = out.splice(from, 1);
  out.splice(to > from ? to - 1 : to, 0, x);
  return out;
}

const retagged = (s: PlannerState, p: ChapterPayload, to: string): PlannerState | null => {
  if (p.kind === "chapterCard" && p.chapter !== to)
    return retagSlot(pushUndo(s), p.slot, p.chapter, to);
  if (p.kind === "beat" && p.chapter !== to)
    return retagBeat(pushUndo(s), p.slot, p.stack, p.chapter, to);
  if (p.kind === "board" && p.stack != null)
    return retagBeat(pushUndo(s), p.slot, p.stack, null, to);
  return null;
};

/** Runs the board drop, then tags the slot where the card landed, as one step. */
function placeAndTag(
  s: PlannerState,
  drop: BoardDrop | undefined,
  slot: number,
  chapter: string,
  stackPos?: number | null,
) {
  if (!drop) return s;
  const r = drop(s, slot, stackPos);
  if (r.state === s || r.landed == null || r.state.board.slotChapterTags[r.landed]) return r.state;
  const board = addChapterToOrder(
    withField(r.state.board, "slotChapterTags", r.landed, chapter),
    chapter,
    r.landed,
  );
  return { ...r.state, board };
}

function dropNow(
  s: PlannerState,
  t: ChapterTarget,
  p: ChapterPayload,
  drop?: BoardDrop,
): PlannerState {
  if (shelfRefused(s, p)) return s;
  const names = chapterNamesInOrder(s.board);
  const recs = chapterRecords(s.board, {});
  switch (t.kind) {
    case "block": {
      const rec = recs.find((r) => r.name === t.chapter);
      if (!rec) return s;
      if (p.kind === "chapter") {
        if (p.name === t.chapter) return s;
        const at = names.filter((n) => n !== p.name).indexOf(t.chapter) + (t.after ? 1 : 0);
        return moveInOrder(pushUndo(s), p.name, at);
      }
      if (p.kind === "shelf") return tagSlotChapter(s, p.slot, t.chapter, zoneOf(s, t.chapter));
      if (p.kind === "library")
        return rec.firstSlot >= 0
          ? libraryOnto(s, rec.firstSlot, p.card, t.chapter)
          : addCardToChapter(s, p.card, t.chapter);
      return retagged(s, p, t.chapter) ?? s;
    }
    case "reorderGap": {
      if (p.kind !== "chapter") return s;
      const from = names.indexOf(p.name);
      const boundary = s.board.actZoneBoundaries.includes(t.index);
      const at = from >= 0 && from < t.index && !boundary ? t.index - 1 : t.index;
      const target = names[Math.min(t.index, names.length - 1)];
      let next = moveInOrder(pushUndo(s), p.name, at);
      const zone = target ? zoneOf(s, target) : null;
      if (zone) next = intoZone(next, p.name, zone);
      return next;
    }
    case "libraryGap": {
      if (p.kind !== "library") return s;
      const target = names[Math.min(t.index, names.length - 1)];
      const zone = (target && zoneOf(s, target)) || s.board.actZones[0] || "Act 1";
      const next = newChapterWith(s, p.card, t.index, zone, null);
      const actZoneBoundaries = next.board.actZoneBoundaries.map((x) => (x > t.index ? x + 1 : x));
      return { ...next, board: { ...next.board, actZoneBoundaries } };
    }
    case "zoneEnd": {
      const at = Math.min(t.end, names.length);
      const last = t.zoneIndex === s.board.actZones.length - 1;
      if (p.kind === "chapter")
        return intoZone(moveInOrder(pushUndo(s), p.name, at), p.name, t.zone);
      if (p.kind === "library")
        return newChapterWith(s, p.card, at, t.zone, last ? null : t.zoneIndex);
      if (p.kind === "shelf") {
        const name = newChapterName(s.board);
        let next = pushUndo(s);
        next = {
          ...next,
          board: addChapterToOrder(
            withField(next.board, "slotChapterTags", p.slot, name),
            name,
            p.slot,
          ),
        };
        next = moveInOrder(next, name, at);
        next = { ...next, board: withField(next.board, "slotActTags", p.slot, t.zone) };
        return { ...next, chapterActMap: { ...next.chapterActMap, [name]: t.zone } };
      }
      // A card dropped at a zone's end joins the zone's last chapter.
      const to = names[Math.min(t.end, names.length) - 1];
      return (to && retagged(s, p, to)) || s;
    }
    case "cardGap": {
      if (p.kind !== "chapterCard" || p.chapter !== t.chapter) return s;
      const list = recs.find((r) => r.name === t.chapter)?.orderedSlots ?? [];
      const moved = moveWithin(list, list.indexOf(p.slot), t.position);
      if (moved === list) return s;
      const next = pushUndo(s);
      return {
        ...next,
        board: {
          ...next.board,
          chapterSlotOrder: { ...next.board.chapterSlotOrder, [t.chapter]: moved },
        },
      };
    }
    case "beatGap": {
      if (p.kind === "library")
        return addCardToChapterStack(s, p.card, t.slot, t.position, t.chapter);
      if (p.kind !== "beat" || p.chapter !== t.chapter) return s;
      const list = beatOrderOf(s, t.chapter);
      const from = list.findIndex((e) => e.slotIdx === p.slot && e.stackIdx === p.stack);
      const to = list.findIndex((e) => e.slotIdx === t.slot && e.stackIdx >= t.position);
      const moved = moveWithin(list, from, to < 0 ? list.length : to);
      if (moved === list) return s;
      const next = pushUndo(s);
      return {
        ...next,
        board: {
          ...next.board,
          chapterBeatOrder: { ...next.board.chapterBeatOrder, [t.chapter]: moved },
        },
      };
    }
    case "slotCard": {
      const rec = recs.find((r) => r.name === t.chapter);
      if (!rec) return s;
      const pos = rec.orderedSlots.indexOf(t.slot);
      if (p.kind === "chapterCard" && p.chapter === t.chapter)
        return dropNow(
          s,
          { kind: "cardGap", chapter: t.chapter, position: pos + (t.after ? 1 : 0) },
          p,
        );
      if (p.kind === "shelf") return tagSlotChapter(s, p.slot, t.chapter, zoneOf(s, t.chapter));
      if (p.kind === "library")
        return addCardToChapter(s, p.card, t.chapter, pos + (t.after ? 1 : 0));
      if (p.kind === "board") return placeAndTag(s, drop, t.slot, t.chapter);
      return retagged(s, p, t.chapter) ?? s;
    }
    case "beatItem": {
      if (p.kind === "beat" && p.chapter === t.chapter)
        return dropNow(
          s,
          {
            kind: "beatGap",
            chapter: t.chapter,
            slot: t.slot,
            position: t.stack + (t.after ? 1 : 0),
          },
          p,
        );
      if (p.kind === "library")
        return addCardToChapterStack(s, p.card, t.slot, t.stack + (t.after ? 1 : 0), t.chapter);
      if (p.kind === "chapterCard" && p.chapter === t.chapter)
        return dropNow(s, { kind: "slotCard", chapter: t.chapter, slot: t.slot, after: true }, p);
      return retagged(s, p, t.chapter) ?? s;
    }
  }
}

/** The ordered beat list of a chapter: listed entries first, then the rest in slot and stack order. */
export function beatOrderOf(s: PlannerState, chapter: string, known?: ChapterRecord) {
  const b = s.board;
  const rec = known ?? chapterRecords(b, {}).find((r) => r.name === chapter);
  if (!rec) return [];
  const all: { slotIdx: number; stackIdx: number }[] = [];
  for (const slot of rec.orderedSlots)
    (b.stacks[slot] ?? []).forEach((c, k) => {
      const tag = b.stackChapterTags[slot]?.[k];
      if (c && !b.stackChapterExclude[slot]?.[k] && (!tag || tag === chapter))
        all.push({ slotIdx: slot, stackIdx: k });
    });
  const key = (e: { slotIdx: number; stackIdx: number }) => `${e.slotIdx}.${e.stackIdx}`;
  const listed = (b.chapterBeatOrder[chapter] ?? []).filter((e) =>
    all.some((a) => key(a) === key(e)),
  );
  return [...listed, ...all.filter((a) => !listed.some((e) => key(e) === key(a)))];
}

/** One drop of the Chapters view; a refused drop returns the same state. */
export const chapterDrop = boardOp(dropNow);

/** "+ Make its own chapter": a stacked shelf slot becomes a new chapter. One undo step. */
export const makeOwnChapter = boardOp((s: PlannerState, slot: number) => {
  if (slot < 0 || slot >= s.board.slots.length || s.board.slotChapterTags[slot]) return s;
  const name = newChapterName(s.board);
  const next = pushUndo(s);
  const board = addChapterToOrder(withField(next.board, "slotChapterTags", slot, name), name, slot);
  return { ...next, board };
});

/** A zone end's add tile: a new chapter in that zone, with a blank card or none. One undo step. */
export const addChapterToZone = boardOp(
  (s: PlannerState, zone: string, zoneIndex: number, end: number, card: Card | null) => {
    const names = chapterNamesInOrder(s.board);
    const name = newChapterName(s.board);
    const last = zoneIndex === s.board.actZones.length - 1;
    let next = card ? addCardToChapter(s, card, name, null, zone) : pushUndo(s);
    const order = chapterNamesInOrder(next.board).filter((n) => n !== name);
    order.splice(Math.min(end, names.length), 0, name);
    const actZoneBoundaries = last
      ? next.board.actZoneBoundaries
      : next.board.actZoneBoundaries.map((x, i) => (i >= zoneIndex ? x + 1 : x));
    next = {
      ...next,
      chapterActMap: { ...next.chapterActMap, [name]: zone },
      board: { ...next.board, chapterOrder: order, actZoneBoundaries },
    };
    return next;
  },
);
