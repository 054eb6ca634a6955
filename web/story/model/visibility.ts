// Which thread elements a board and a card show.
import type { KnowledgeItem, PlantPayoff, StoryQuestion, ArcElement, ArcKind } from "./records";
import { arcEnds } from "./arcElements";

export interface BoardNames {
  activeId: string;
  slotTitles: readonly (string | null)[];
  slotPovChars: readonly (string | null)[];
}

// Every card of a board asks for the same lists: the last answer for each element list is kept
// while the board's names and the list are the same arrays (records are replaced, never changed).
interface VisibleMemo {
  activeId: string;
  slotTitles: BoardNames["slotTitles"];
  slotPovChars: BoardNames["slotPovChars"];
  shown: ArcElement[];
}
const visibleMemo = new WeakMap<readonly ArcElement[], VisibleMemo>();

/** The elements a board shows; the same array again while nothing it depends on was replaced. */
export function elementsVisibleOnBoard<T extends ArcElement>(
  elements: T[],
  board: BoardNames,
): T[] {
  const hit = visibleMemo.get(elements);
  if (
    hit &&
    hit.activeId === board.activeId &&
    hit.slotTitles === board.slotTitles &&
    hit.slotPovChars === board.slotPovChars
  )
    return hit.shown as T[];
  const shown = visibleOn(elements, board);
  const { activeId, slotTitles, slotPovChars } = board;
  visibleMemo.set(elements, { activeId, slotTitles, slotPovChars, shown });
  return shown;
}

function visibleOn<T extends ArcElement>(elements: T[], board: BoardNames): T[] {
  const names = new Set<string>();
  for (const t of board.slotTitles) if (t) names.add(t);
  for (const p of board.slotPovChars) if (p) names.add(p);
  return elements.filter((el) => {
    const ids = el.plannerIds;
    if (!ids || ids.length === 0 || ids.includes(board.activeId)) return true;
    return names.size > 0 && (el.charNames ?? []).some((c) => names.has(c));
  });
}

export interface AtCard {
  sq: StoryQuestion[];
  pp: PlantPayoff[];
  kn: KnowledgeItem[];
}

export interface CardContext {
  uidAt(slot: number, stack: number | null): string | null;
  slotTitle(slot: number): string | null;
  slotPov(slot: number): string | null;
}

function onCard(
  kind: ArcKind,
  el: ArcElement,
  slot: number,
  stack: number | null,
  uid: string | null,
) {
  const e = arcEnds(kind, el);
  if (uid) return e.startUid === uid || e.endUid === uid || (e.midUids ?? []).includes(uid);
  if ((e.startStack ?? null) !== stack) return false;
  return e.start === slot || e.end === slot || e.mids.includes(slot);
}

/** Key "p:<slot>" for a main card, "s:<slot>:<stack>" for a stacked card; visible lists given. */
export function elementsAtCard(key: string, visible: AtCard, ctx: CardContext): AtCard {
  const empty: AtCard = { sq: [], pp: [], kn: [] };
  let slot: number;
  let stack: number | null = null;
  let m = /^p:(\d+)$/.exec(key);
  if (m) slot = Number(m[1]);
  else {
    m = /^s:(\d+):(\d+)$/.exec(key);
    if (!m) return empty;
    slot = Number(m[1]);
    stack = Number(m[2]);
  }
  const uid = ctx.uidAt(slot, stack);
  const names = stack == null ? [ctx.slotTitle(slot), ctx.slotPov(slot)].filter(Boolean) : [];
  const byName = (el: ArcElement) => names.some((n) => (el.charNames ?? []).includes(n as string));
  return {
    sq: visible.sq.filter((el) => onCard("sq", el, slot, stack, uid) || byName(el)),
    pp: visible.pp.filter((el) => onCard("pp", el, slot, stack, uid) || byName(el)),
    kn: visible.kn.filter((el) => onCard("kn", el, slot, stack, uid)),
  };
}
