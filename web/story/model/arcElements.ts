// The three story-thread kinds share one shape: start, middle steps and end on cards.
import type {
  ArcElement,
  ArcKind,
  ArcNote,
  KnowledgeItem,
  PlantPayoff,
  StoryQuestion,
} from "./records";
import { endIsLocal, fillUid, homeOnActive, type CardLocator, type SlotFn } from "./cardLocator";

interface KindKeys {
  start: string;
  mid: string;
  midStacks: string;
  end: string;
  endStack: string;
}

export const ARC_KEYS: Record<ArcKind, KindKeys> = {
  sq: {
    start: "raisedAt",
    mid: "stages",
    midStacks: "stageStacks",
    end: "answeredAt",
    endStack: "answeredStackIdx",
  },
  pp: {
    start: "plantedAt",
    mid: "appearances",
    midStacks: "appearanceStacks",
    end: "payoffAt",
    endStack: "payoffStackIdx",
  },
  kn: {
    start: "raisedAt",
    mid: "stages",
    midStacks: "stageStacks",
    end: "resolvedAt",
    endStack: "resolvedStackIdx",
  },
};

export type ArcListOf<K extends ArcKind> = K extends "sq"
  ? StoryQuestion[]
  : K extends "pp"
    ? PlantPayoff[]
    : KnowledgeItem[];

/** Uniform view of one element's ends. */
export interface ArcEnds {
  start: number | null;
  startStack: number | null;
  startUid: string | null;
  mids: number[];
  midStacks: (number | null)[] | null;
  midUids: (string | null)[] | null;
  end: number | null;
  endStack: number | null;
  endUid: string | null;
}

type Loose = Record<string, unknown>;

export function arcEnds(kind: ArcKind, el: ArcElement): ArcEnds {
  const k = ARC_KEYS[kind];
  const e = el as unknown as Loose;
  return {
    start: (e[k.start] as number | null | undefined) ?? null,
    startStack: el.stackIdx ?? null,
    startUid: el.cardUid ?? null,
    mids: Array.isArray(e[k.mid]) ? (e[k.mid] as number[]) : [],
    midStacks: (e[k.midStacks] as (number | null)[] | null | undefined) ?? null,
    midUids: el.stageCardUids ?? null,
    end: (e[k.end] as number | null | undefined) ?? null,
    endStack: (e[k.endStack] as number | null | undefined) ?? null,
    endUid: el.endCardUid ?? null,
  };
}

/**
 * Whether an element kept for the active board has its start or end at slot `i` with a card of
 * the active board (or none), or a middle step there.
 */
export function arcTouchesSlot(
  kind: ArcKind,
  el: ArcElement,
  i: number,
  activeId: string,
  loc: CardLocator,
): boolean {
  const e = arcEnds(kind, el);
  if (!homeOnActive(el.plannerIds, activeId)) return false;
  return (
    (e.start === i && endIsLocal(e.startUid, loc, true)) ||
    (e.end === i && endIsLocal(e.endUid, loc, true)) ||
    e.mids.includes(i)
  );
}

/** A copy of the element with the given ends written back under its kind's keys. */
export function withArcEnds<T extends ArcElement>(kind: ArcKind, el: T, ends: Partial<ArcEnds>): T {
  const k = ARC_KEYS[kind];
  const out = { ...el } as unknown as Loose;
  if ("start" in ends) out[k.start] = ends.start;
  if ("startStack" in ends) out.stackIdx = ends.startStack;
  if ("startUid" in ends) out.cardUid = ends.startUid;
  if ("mids" in ends) out[k.mid] = ends.mids;
  if ("midStacks" in ends) out[k.midStacks] = ends.midStacks;
  if ("midUids" in ends)
    out.stageCardUids = ends.midUids && ends.midUids.length ? ends.midUids : null;
  if ("end" in ends) out[k.end] = ends.end;
  if ("endStack" in ends) out[k.endStack] = ends.endStack;
  if ("endUid" in ends) out.endCardUid = ends.endUid;
  return out as unknown as T;
}

/** Re-keys a map keyed by decimal slot indices; dropped keys vanish, an empty result is absent. */
export function remapSlotKeyedMap<V>(
  map: Record<string, V> | undefined | null,
  f: (slot: number) => number | null,
): Record<string, V> | undefined {
  if (!map) return undefined;
  const out: Record<string, V> = {};
  let any = false;
  for (const [key, v] of Object.entries(map)) {
    const n = f(Number(key));
    if (n == null || n < 0 || !Number.isFinite(n)) continue;
    out[String(n)] = v;
    any = true;
  }
  return any ? out : undefined;
}

function sameList<T>(
  a: readonly T[] | null | undefined,
  b: readonly T[] | null | undefined,
): boolean {
  if (a === b) return true;
  if (!a || !b || a.length !== b.length) return false;
  return a.every((x, i) => x === b[i]);
}

function setArcNotes<T extends ArcElement>(el: T, notes: Record<string, ArcNote> | undefined): T {
  const out = { ...el };
  if (notes) out.arcNotes = notes;
  else delete out.arcNotes;
  return out;
}

/**
 * Carries one list of thread elements through a slot map of the active board. Only ends that lie on
 * the active board move; ends on another board's cards stay as they are.
 */
export function remapArcList<T extends ArcElement>(
  kind: ArcKind,
  list: T[],
  f: SlotFn,
  loc: CardLocator,
  homeOf: (el: T) => boolean = (el) => homeOnActive(el.plannerIds, loc.activeId),
): T[] {
  let changed = false;
  const out = list.map((el) => {
    const home = homeOf(el);
    const e = arcEnds(kind, el);
    const patch: Partial<ArcEnds> = {};
    if (e.start != null && endIsLocal(e.startUid, loc, home)) {
      const n = f(e.start);
      if (n !== e.start) patch.start = n;
      if (n == null) patch.startUid = null;
    }
    if (e.end != null && endIsLocal(e.endUid, loc, home)) {
      const n = f(e.end);
      if (n !== e.end) patch.end = n;
      if (n == null) patch.endUid = null;
    }
    if (e.mids.length) {
      const aligned = (xs: unknown[] | null) => !!xs && xs.length === e.mids.length;
      const mids: number[] = [];
      const stacks: (number | null)[] = [];
      const uids: (string | null)[] = [];
      e.mids.forEach((m, i) => {
        const uid = aligned(e.midUids) ? e.midUids![i] : null;
        const n = endIsLocal(uid, loc, home) ? f(m) : m;
        if (n == null) return;
        mids.push(n);
        if (aligned(e.midStacks)) stacks.push(e.midStacks![i]);
        if (aligned(e.midUids)) uids.push(uid);
      });
      if (!sameList(mids, e.mids)) {
        patch.mids = mids;
        if (aligned(e.midStacks)) patch.midStacks = stacks;
        if (aligned(e.midUids)) patch.midUids = uids;
      }
    }
    let next = Object.keys(patch).length ? withArcEnds(kind, el, patch) : el;
    if (el.arcNotes && home && endIsLocal(e.startUid, loc, home)) {
      const notes = remapSlotKeyedMap(el.arcNotes, f);
      const before = Object.keys(el.arcNotes).join(",");
      if (Object.keys(notes ?? {}).join(",") !== before) next = setArcNotes(next, notes);
    }
    if (next !== el) changed = true;
    return next;
  });
  return changed ? out : list;
}

/** Fills missing uids, then re-derives positions from the uids on the active board. */
export function syncArcList<T extends ArcElement>(kind: ArcKind, list: T[], loc: CardLocator): T[] {
  let changed = false;
  const out = list.map((el) => {
    const home = homeOnActive(el.plannerIds, loc.activeId);
    const e = arcEnds(kind, el);
    const startUid = fillUid(e.startUid, e.start, e.startStack, loc, home);
    const endUid = fillUid(e.endUid, e.end, e.endStack, loc, home);
    let midUids: (string | null)[] | null = e.midUids;
    if (
      e.mids.length &&
      (!e.midUids || e.midUids.length < e.mids.length || e.midUids.some((u) => !u))
    ) {
      midUids = e.mids.map((m, i) =>
        fillUid(e.midUids?.[i] ?? null, m, e.midStacks?.[i] ?? null, loc, home),
      );
      if (midUids.every((u) => u == null) && !e.midUids) midUids = null;
    }
    const patch: Partial<ArcEnds> = {};
    if (startUid !== e.startUid) patch.startUid = startUid;
    if (endUid !== e.endUid) patch.endUid = endUid;
    if (!sameList(midUids, e.midUids)) patch.midUids = midUids;

    const sp = startUid ? loc.posOf(startUid) : undefined;
    if (sp && (sp.slotIdx !== e.start || sp.stackIdx !== e.startStack)) {
      patch.start = sp.slotIdx;
      patch.startStack = sp.stackIdx;
    }
    const ep = endUid ? loc.posOf(endUid) : undefined;
    if (ep && ep.slotIdx !== e.end) patch.end = ep.slotIdx;
    if (midUids && midUids.some(Boolean)) {
      // The middle slots are those of the uids on the board; middles on another board's cards
      // keep their stored slots, and a card gone from every board drops its step.
      const mids: number[] = [];
      const stacks: (number | null)[] = [];
      midUids.forEach((u, i) => {
        const p = u ? loc.posOf(u) : undefined;
        if (p) {
          mids.push(p.slotIdx);
          stacks.push(p.stackIdx);
        } else if (u && loc.foreign(u) && i < e.mids.length) {
          mids.push(e.mids[i]);
          stacks.push(e.midStacks?.[i] ?? null);
        }
      });
      if (!sameList(mids, e.mids)) {
        patch.mids = mids;
        patch.midStacks = stacks;
      }
    }
    if (!Object.keys(patch).length) return el;
    changed = true;
    return withArcEnds(kind, el, patch);
  });
  return changed ? out : list;
}

/** Positions for the project file, taken from the uids on the active board where known. */
export function projectArcForFile<T extends ArcElement>(kind: ArcKind, el: T, loc: CardLocator): T {
  const e = arcEnds(kind, el);
  const sp = e.startUid ? loc.posOf(e.startUid) : undefined;
  const ep = e.endUid ? loc.posOf(e.endUid) : undefined;
  const patch: Partial<ArcEnds> = {};
  if (sp) {
    patch.start = sp.slotIdx;
    patch.startStack = sp.stackIdx;
  }
  if (ep) {
    patch.end = ep.slotIdx;
    patch.endStack = ep.stackIdx;
  }
  const onBoard = (e.midUids ?? []).map((u) => (u ? loc.posOf(u) : undefined)).filter(Boolean);
  if (onBoard.length) {
    patch.mids = onBoard.map((p) => p!.slotIdx);
    patch.midStacks = onBoard.map((p) => p!.stackIdx);
  } else {
    patch.midStacks =
      e.midStacks && e.midStacks.length
        ? e.midStacks
        : e.mids.length
          ? e.mids.map(() => null)
          : null;
  }
  if (patch.midStacks && patch.midStacks.length === 0) patch.midStacks = null;
  return withArcEnds(kind, el, patch);
}

/** Removes one slot from every local end: start/end become null, middles and arc notes drop it. */
export function dropSlotFromArcList<T extends ArcElement>(
  kind: ArcKind,
  list: T[],
  slot: number,
  loc: CardLocator,
): T[] {
  return remapArcList(kind, list, (s) => (s === slot ? null : s), loc);
}
