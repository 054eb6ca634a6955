// Moving a scene to another board's "Orphan Scenes" track.
import type { Board } from "./external";
import { storedCardId } from "./external";
import type { PlannerState, StickyNote } from "./boardTypes";
import { ORPHAN_TRACK, padArray } from "./boardState";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { SLOT_FIELD_REGISTRY, fieldByName } from "./slotFieldRegistry";
import { clearSlotAfterUndo } from "./slotOps";
import { copiedNoteId, isAnchoredHere } from "./stickyNotes";
import { insertFn, mapChapterBeatOrder, mapChapterSlotOrder, mapTrackKeys } from "./slotMap";
import { locatorOf, recordUids } from "./locator";
import { arcEnds, arcTouchesSlot, remapArcList, withArcEnds } from "@/story/model/arcElements";
import type { CardLocator } from "@/story/model/cardLocator";
import { timedId, type ArcElement, type ArcKind } from "@/story/model/records";

const arr = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** Where the target takes the scene: the end of its "Orphan Scenes" track, or a new such track at its end. */
function insertionPoint(target: Board): { r: number; newTrack: boolean } {
  const titles = arr(target.chapterTitles) as (string | null)[];
  const n = arr(target.slotIds).length;
  const o = titles.indexOf(ORPHAN_TRACK);
  if (o < 0) return { r: n, newTrack: true };
  let end = o + 1;
  while (end < n && titles[end] == null) end++;
  return { r: end, newTrack: false };
}

/** Locator that sees the target record as if it were the active board. */
function targetLocator(target: Board): CardLocator {
  const pos = new Map<string, { slotIdx: number; stackIdx: number | null }>();
  arr(target.slotUids).forEach(
    (u, i) => typeof u === "string" && pos.set(u, { slotIdx: i, stackIdx: null }),
  );
  arr(target.stackUids).forEach((l, i) =>
    arr(l).forEach((u, k) => typeof u === "string" && pos.set(u, { slotIdx: i, stackIdx: k })),
  );
  const uids = recordUids(target);
  return {
    activeId: target.id,
    posOf: (u) => pos.get(u),
    uidAt: () => null,
    foreign: (u) => !uids.has(u),
  };
}

/** Copy of a thread element for the target board: its ends at slot i become r there. */
function threadCopy<T extends ArcElement>(
  kind: ArcKind,
  el: T,
  i: number,
  r: number,
  uid: string | null,
  target: string,
): T {
  const e = arcEnds(kind, el);
  const stages = e.mids.filter((m) => m === i).map(() => r);
  const prefix = kind === "sq" ? "sq" : kind;
  const copy = withArcEnds(
    kind,
    { ...el, id: timedId(prefix), plannerIds: [target] },
    {
      start: e.start === i ? r : null,
      startStack: null,
      startUid: e.start === i ? uid : null,
      end: e.end === i ? r : null,
      endStack: null,
      endUid: e.end === i ? uid : null,
      mids: stages,
      midStacks: stages.length ? stages.map(() => null) : null,
      midUids: stages.length && uid ? stages.map(() => uid) : null,
    },
  );
  delete (copy as Partial<ArcElement>).arcNotes;
  return copy;
}

/**
 * Copies slot i into the target board and clears it here. The target gains copies of the threads
 * that touch the slot (its own threads stay); the originals keep their other anchors.
 */
export const moveSlotToBoard = boardOp((s: PlannerState, i: number, targetId: string) => {
  const target = s.boards.find((b) => b.id === targetId);
  if (!target || targetId === s.activeId) return s;
  const b = s.board;
  const loc = locatorOf(s);
  let next = pushUndo(s);
  const { r, newTrack } = insertionPoint(target);
  const n = arr(target.slotIds).length;
  const rec: Record<string, unknown> = { ...target };
  const put = (key: string, value: unknown, fill: unknown = null) => {
    const a = padArray(arr(rec[key]), n, fill);
    a.splice(r, 0, value);
    rec[key] = a;
  };
  const card = b.slots[i];
  const uid = card?.uid ?? null;
  put("slotIds", storedCardId(card));
  put("slotUids", uid);
  put("slotStacks", b.stacks[i]?.map((c) => storedCardId(c)) ?? null);
  put("stackUids", b.stacks[i]?.map((c) => c.uid ?? null) ?? null);
  for (const f of SLOT_FIELD_REGISTRY) {
    if (f.name === "chapterTitles") continue;
    const v = f.boardSpecific ? f.fill : ((b[f.name] as unknown[])[i] ?? f.fill);
    put(f.boardKey, v, fieldByName(f.name).fill);
  }
  put("chapterTitles", newTrack ? ORPHAN_TRACK : null);
  // Everything of the target at or after r moves down one place.
  const shift = insertFn(r);
  if (rec.chapterSlotOrder)
    rec.chapterSlotOrder = mapChapterSlotOrder(
      rec.chapterSlotOrder as Record<string, number[]>,
      shift,
    );
  if (rec.chapterBeatOrder)
    rec.chapterBeatOrder = mapChapterBeatOrder(rec.chapterBeatOrder as never, shift);
  if (rec.trackHeights)
    rec.trackHeights = mapTrackKeys(rec.trackHeights as Record<string, string>, shift);
  if (Array.isArray(rec.storyMarkers))
    rec.storyMarkers = (rec.storyMarkers as { position: number }[]).map((m) => ({
      ...m,
      position: shift(m.position),
    }));

  const tLoc = targetLocator(target);
  // Only threads pinned to the target's cards or listed for the target board move there.
  const shiftTarget = <T extends ArcElement>(kind: ArcKind, list: T[]) =>
    remapArcList(kind, list, shift, tLoc, (el) => !!el.plannerIds?.includes(targetId));
  const movedNotes: StickyNote[] = next.notes
    .filter((x) => isAnchoredHere(x, s.activeId) && x.slotIndex === i)
    .map((x) => ({
      ...x,
      id: copiedNoteId(),
      slotIndex: r,
      boardId: targetId,
      plannerIds: [targetId],
    }));
  const notes = next.notes.map((x) =>
    x.boardId === targetId && x.slotIndex != null && x.slotIndex >= r
      ? { ...x, slotIndex: x.slotIndex + 1 }
      : x,
  );
  rec.stickyNotes = [...notes.filter((x) => x.boardId === targetId), ...movedNotes];

  const touches = (kind: ArcKind, el: ArcElement) => arcTouchesSlot(kind, el, i, s.activeId, loc);
  const withCopies = <T extends ArcElement>(kind: ArcKind, list: T[]) => {
    const shifted = shiftTarget(kind, list);
    const copies = list
      .filter((el) => touches(kind, el))
      .map((el) => threadCopy(kind, el, i, r, uid, targetId));
    return copies.length ? [...shifted, ...copies] : shifted;
  };
  const story = {
    ...next.story,
    storyQuestions: withCopies("sq", next.story.storyQuestions),
    plantPayoffs: withCopies("pp", next.story.plantPayoffs),
    knowledgeItems: withCopies("kn", next.story.knowledgeItems),
  };
  const boards = next.boards.map((x) => (x.id === targetId ? (rec as unknown as Board) : x));
  next = { ...next, boards, story, notes: [...notes, ...movedNotes] };
  return clearSlotAfterUndo(next, i, false);
});
