// A board whose every registry field holds a value naming its field and card, so tests can see
// that values travel with their cards; plus a checker that compares two states by card uid.
import type { Board, Card } from "../external";
import { BLANK_SCENE_CARD } from "../external";
import type { PlannerState } from "../boardTypes";
import { createPlannerState } from "../boards";
import { SLOT_FIELD_REGISTRY, SLOT_STACK_PAIRS, type SlotFieldName } from "../slotFieldRegistry";
import { cardPositionByUid } from "../boardState";
import { emptyStoryRecords, type StoryRecords } from "@/story/model/records";

export const card = (uid: string, id = -1): Card => ({ ...BLANK_SCENE_CARD, id, uid });

export interface FixtureOptions {
  /** Stack length per slot (missing = 0). */
  stacks?: number[];
  /** Slots left empty (no card, every field at its fill). */
  empty?: number[];
  titles?: Record<number, string>;
  boardId?: string;
  otherBoards?: Board[];
  story?: Partial<StoryRecords>;
}

/** Slot i's card has uid "u<i>", stacked card k of slot i "u<i>.<k>"; field values likewise. */
export function fixtureState(n: number, o: FixtureOptions = {}): PlannerState {
  const id = o.boardId ?? "board-a";
  const titles = Array.from({ length: n }, (_, i) => o.titles?.[i] ?? null);
  if (!Object.keys(o.titles ?? {}).length) titles[0] = "Track 1";
  const record: Board = { id, name: "A", slotIds: new Array(n).fill(null), chapterTitles: titles };
  const s = createPlannerState([record, ...(o.otherBoards ?? [])], id, {
    ...emptyStoryRecords(),
    ...o.story,
  });
  const b = { ...s.board } as unknown as Record<string, unknown[]>;
  const empty = new Set(o.empty ?? []);
  const len = (i: number) => (empty.has(i) ? 0 : (o.stacks?.[i] ?? 0));
  for (const f of SLOT_FIELD_REGISTRY) {
    if (f.name === "chapterTitles") continue;
    b[f.name] = Array.from({ length: n }, (_, i) => {
      if (f.perStack)
        return len(i) ? Array.from({ length: len(i) }, (_, k) => `${f.name}:${i}.${k}`) : null;
      return empty.has(i) ? f.fill : `${f.name}:${i}`;
    });
  }
  const board = b as unknown as PlannerState["board"];
  board.slots = Array.from({ length: n }, (_, i) => (empty.has(i) ? null : card(`u${i}`)));
  board.stacks = Array.from({ length: n }, (_, i) =>
    len(i) ? Array.from({ length: len(i) }, (_, k) => card(`u${i}.${k}`)) : null,
  );
  board.chapterTitles = titles;
  return { ...s, board };
}

/** A four-slot board "board-b" to sit beside the fixture; its cards' uids are "b0" to "b3". */
export const boardB = (o: Partial<Board> = {}): Board => ({
  id: "board-b",
  name: "B",
  slotIds: [-1, -1, -1, -1],
  slotUids: ["b0", "b1", "b2", "b3"],
  chapterTitles: ["Track 1", null, null, null],
  ...o,
});

/** Where a uid started: "s" for a slot card at slot, or a stacked card (slot, k). */
function origin(uid: string): { slot: number; k: number | null } | null {
  const m = /^u(\d+)(?:\.(\d+))?$/.exec(uid);
  return m ? { slot: Number(m[1]), k: m[2] == null ? null : Number(m[2]) } : null;
}

const pairOfStack = (g: SlotFieldName) => SLOT_STACK_PAIRS.find(([, st]) => st === g)?.[0];

/**
 * Every value a card carried must sit at the card's new place: same-role fields all of them, and
 * across a slot/stack move every paired field. Returns the mismatches.
 */
export function fieldsFollowCards(
  after: PlannerState,
  opts: { skip?: SlotFieldName[] } = {},
): string[] {
  const bad: string[] = [];
  const b = after.board as unknown as Record<string, unknown[]>;
  const skip = new Set<SlotFieldName>(["chapterTitles", ...(opts.skip ?? [])]);
  for (const [uid, pos] of cardPositionByUid(after.board)) {
    const o = origin(uid);
    if (!o) continue;
    const tag = (f: string) => (o.k == null ? `${f}:${o.slot}` : `${f}:${o.slot}.${o.k}`);
    for (const f of SLOT_FIELD_REGISTRY) {
      if (skip.has(f.name)) continue;
      if (pos.stackIdx == null && !f.perStack) {
        const v = b[f.name][pos.slotIdx];
        if (o.k == null) {
          if (v !== tag(f.name)) bad.push(`${uid} ${f.name}=${String(v)}`);
        } else {
          const pair = SLOT_STACK_PAIRS.find(([sl]) => sl === f.name);
          if (pair && v !== tag(pair[1])) bad.push(`${uid} ${f.name}=${String(v)}`);
        }
      } else if (pos.stackIdx != null && f.perStack) {
        const v = (b[f.name][pos.slotIdx] as unknown[] | null)?.[pos.stackIdx];
        if (o.k != null) {
          if (v !== tag(f.name)) bad.push(`${uid} ${f.name}=${String(v)}`);
        } else {
          const sl = pairOfStack(f.name);
          const want = sl ? tag(sl) : f.fill;
          if (v !== want) bad.push(`${uid} ${f.name}=${String(v)}`);
        }
      }
    }
  }
  return bad;
}

/** Every registry array, the cards and the stacks have the board's slot count. */
export function lengthsAgree(s: PlannerState): string[] {
  const n = s.board.slots.length;
  const bad: string[] = [];
  if (s.board.stacks.length !== n) bad.push(`stacks ${s.board.stacks.length}`);
  for (const f of SLOT_FIELD_REGISTRY) {
    const a = (s.board as unknown as Record<string, unknown[]>)[f.name];
    if (a.length !== n) bad.push(`${f.name} ${a.length}`);
    if (f.perStack)
      a.forEach((entry, i) => {
        const len = s.board.stacks[i]?.length ?? 0;
        const l = Array.isArray(entry) ? entry.length : 0;
        if (l !== len) bad.push(`${f.name}[${i}] ${l}≠${len}`);
      });
  }
  return bad;
}
