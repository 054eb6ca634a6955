// The stage, chapter and act props of board cards, wired to the board operations.
import type { PlannerState } from "@/planner/model/boardTypes";
import {
  chapterNamesInOrder,
  setSlotChapter,
  setStackChapter,
  usedChapterTags,
} from "@/planner/model/chapterTagging";
import { addActZone, setCardAct } from "@/planner/model/actZones";
import type { PlannerEdit } from "./beatRequests";
import { setStackField } from "./stackEdits";
import { setSlotField } from "./slotEdits";
import { stackChapterOf } from "./stackCardOps";
import { askChapterConflict } from "./dialogs/chapterConflict";

export type ChapterConflict = (
  name: string,
  apply: (name: string) => void,
  at: { slotIdx: number; stackIdx?: number; title: string | null },
) => void;

type ChapterChoices = {
  allChapterNames: string[];
  usedChapterTagNames: string[];
  chapterColorMap: PlannerState["board"]["chapterColorMap"];
};
// Worked out once per board record: every card of the board offers the same choices.
const choicesOfBoard = new WeakMap<PlannerState["board"], ChapterChoices>();

/** Chapter choices every card of the active board offers. */
export function chapterChoices(p: PlannerState): ChapterChoices {
  const b = p.board;
  const hit = choicesOfBoard.get(b);
  if (hit) return hit;
  const choices = {
    allChapterNames: chapterNamesInOrder(b),
    usedChapterTagNames: usedChapterTags(b),
    chapterColorMap: b.chapterColorMap,
  };
  choicesOfBoard.set(b, choices);
  return choices;
}

/** A slot card's chapter and act: the chapter setter of the card, act changes with undo. */
export function slotTagProps(
  p: PlannerState,
  edit: PlannerEdit,
  slot: number,
  onChapterConflict?: ChapterConflict,
) {
  const b = p.board;
  const own = b.slotActTags[slot] ?? null;
  const chapter = b.slotChapterTags[slot] ?? null;
  const inheritedAct = !own && chapter ? (p.chapterActMap[chapter] ?? null) : null;
  return {
    ...chapterChoices(p),
    chapterTag: chapter,
    onChapterTagChange: (n: string | null) => edit((s) => setSlotChapter(s, slot, n)),
    onChapterConflict: onChapterConflict ?? askChapterConflict,
    actTag: own ?? inheritedAct,
    actInherited: !own && !!inheritedAct,
    actZones: b.actZones,
    onActTagChange: (a: string | null) => edit((s) => setCardAct(s, slot, null, a)),
    onAddActZone: (a: string) => edit((s) => addActZone(s, a)),
  };
}

/** A stacked card's stage, chapter (its own, else the slot's) and act (its own, else the slot's). */
export function stackTagProps(
  p: PlannerState,
  edit: PlannerEdit,
  slot: number,
  k: number,
  onChapterConflict?: ChapterConflict,
) {
  const b = p.board;
  const own = b.stackActTags[slot]?.[k] ?? null;
  const slotAct = b.slotActTags[slot] ?? null;
  return {
    ...chapterChoices(p),
    onSetStatus: (st: string | null) => edit((s) => setStackField(s, "stackStatuses", slot, k, st)),
    chapterTag: stackChapterOf(b, slot, k),
    onChapterTagChange: (n: string | null) => edit((s) => setStackChapter(s, slot, k, n)),
    onChapterConflict: onChapterConflict ?? askChapterConflict,
    actTag: own ?? slotAct,
    actInherited: !own && !!slotAct,
    actZones: b.actZones,
    onActTagChange: (a: string | null) => edit((s) => setCardAct(s, slot, k, a)),
    onAddActZone: (a: string) => edit((s) => addActZone(s, a)),
  };
}

/** The stack pop-up's stage and chapter pills: entry −1 is the slot card. */
export function pileTagProps(
  p: PlannerState,
  edit: PlannerEdit,
  slot: number,
  onChapterConflict?: ChapterConflict,
) {
  const b = p.board;
  return {
    ...chapterChoices(p),
    onSetStatus: (i: number, st: string | null) =>
      edit((s) =>
        i < 0
          ? setSlotField(s, "slotStatuses", slot, st)
          : setStackField(s, "stackStatuses", slot, i, st),
      ),
    chapterOf: (i: number) =>
      i < 0 ? (b.slotChapterTags[slot] ?? null) : stackChapterOf(b, slot, i),
    onChapterTagChange: (i: number, n: string | null) =>
      edit((s) => (i < 0 ? setSlotChapter(s, slot, n) : setStackChapter(s, slot, i, n))),
    onChapterConflict: onChapterConflict ?? askChapterConflict,
  };
}
