// Act zones of the active board: rename, delete, add, and the act tag of one card.
import type { BoardState, PlannerState } from "./boardTypes";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { withField } from "./boardEdit";
import { padArray } from "./boardState";

/** Every chapter name the active board uses: its order and its slot and stack tags. */
export function boardChapterNames(b: BoardState): Set<string> {
  const out = new Set<string>(b.chapterOrder);
  for (const t of b.slotChapterTags) if (t) out.add(t);
  for (const l of b.stackChapterTags) for (const t of l ?? []) if (t) out.add(t);
  return out;
}

/**
 * Rewrites an act name on the active board: its slot and stack act tags, and the project-wide
 * chapter-to-act entries of this board's chapters only, so other boards keep their acts.
 */
function rewriteAct(s: PlannerState, from: string, to: string): PlannerState {
  const b = s.board;
  const mine = boardChapterNames(b);
  const chapterActMap = { ...s.chapterActMap };
  for (const [c, a] of Object.entries(chapterActMap))
    if (a === from && mine.has(c)) chapterActMap[c] = to;
  const slotActTags = b.slotActTags.map((t) => (t === from ? to : t));
  const stackActTags = b.stackActTags.map((l) => (l ? l.map((t) => (t === from ? to : t)) : l));
  return { ...s, chapterActMap, board: { ...b, slotActTags, stackActTags } };
}

/** `text` made unique among the names, by " 2", " 3" … */
function uniqueAmong(text: string, names: readonly string[]): string {
  if (!names.includes(text)) return text;
  for (let n = 2; ; n++) if (!names.includes(`${text} ${n}`)) return `${text} ${n}`;
}

/**
 * Renames act zone k. Returns the name used (made unique among the other zones), or the old name
 * when nothing changed (blank text, no such zone, same name). No undo step.
 */
export function renameActZone(
  s: PlannerState,
  k: number,
  text: string,
): { state: PlannerState; name: string } {
  const zones = s.board.actZones;
  const old = zones[k];
  const t = text.trim();
  if (old == null) return { state: s, name: "" };
  if (!t || t === old) return { state: s, name: old };
  const name = uniqueAmong(
    t,
    zones.filter((_, i) => i !== k),
  );
  if (name === old) return { state: s, name: old };
  const next = rewriteAct(s, old, name);
  const actZones = zones.slice();
  actZones[k] = name;
  return { state: { ...next, board: { ...next.board, actZones } }, name };
}

/** Deletes a zone; its chapters and scenes move to `into`. One undo step. */
export const deleteActZone = boardOp((s: PlannerState, zone: string, into: string) => {
  if (!zone || !into || zone === into || !s.board.actZones.includes(zone)) return s;
  const next = rewriteAct(pushUndo(s), zone, into);
  const b = next.board;
  return {
    ...next,
    board: {
      ...b,
      actZones: b.actZones.filter((z) => z !== zone),
      actZoneBoundaries: b.actZoneBoundaries.slice(0, -1),
    },
  };
});

export const MAX_ACT_ZONES = 6;

/**
 * "+ Act": appends "Act <zones + 1>" and pads the boundaries with the chapter count up to one
 * entry less than the zones. One undo step; nothing at six zones.
 */
export const addNumberedActZone = boardOp((s: PlannerState, chapterCount: number) => {
  const zones = s.board.actZones;
  if (zones.length >= MAX_ACT_ZONES) return s;
  const next = pushUndo(s);
  const actZones = [...zones, `Act ${zones.length + 1}`];
  const actZoneBoundaries = padArray(
    next.board.actZoneBoundaries,
    actZones.length - 1,
    chapterCount,
  );
  return { ...next, board: { ...next.board, actZones, actZoneBoundaries } };
});

/** A custom act named on a card joins the zones unless present. No undo step. */
export function addActZone(s: PlannerState, name: string): PlannerState {
  const t = name.trim();
  if (!t || s.board.actZones.includes(t)) return s;
  return { ...s, board: { ...s.board, actZones: [...s.board.actZones, t] } };
}

/** A card's act tag (stack −1 or null: the slot card); one undo step. */
export const setCardAct = boardOp(
  (s: PlannerState, slot: number, stack: number | null, act: string | null): PlannerState => {
    const b = s.board;
    const cur = stack == null || stack < 0 ? b.slotActTags[slot] : b.stackActTags[slot]?.[stack];
    if ((cur ?? null) === act) return s;
    const next = pushUndo(s);
    if (stack == null || stack < 0)
      return { ...next, board: withField(next.board, "slotActTags", slot, act) };
    const len = b.stacks[slot]?.length ?? 0;
    const row = padArray(b.stackActTags[slot] ?? [], len, null);
    row[stack] = act;
    return { ...next, board: withField(next.board, "stackActTags", slot, row) };
  },
);
