// The kinds of change a returned copy can bring, their groups and what taking each one does.

export type ChangeKind =
  | "board-new"
  | "slot-added"
  | "slot-changed"
  | "board-structure"
  | "elements-moved"
  | "char-new"
  | "char-entries"
  | "char-bio"
  | "char-facts"
  | "char-backstory"
  | "char-notes"
  | "char-color"
  | "char-photo"
  | "loc-new"
  | "loc-entries"
  | "loc-notes"
  | "loc-photo"
  | "sq-new"
  | "sq-changed"
  | "pp-new"
  | "pp-changed"
  | "cmm-group-new"
  | "cmm-link-new"
  | "cmm-focus-new"
  | "rel-changed"
  | "ki-new"
  | "ki-changed"
  | "note-new"
  | "note-changed"
  | "timeline"
  | "chapter-act-map";

export type ChangeAction = "add" | "update" | "replace";

export interface MergeChangeItem {
  /** The item's position in its diff, as decimal text. */
  id: string;
  kind: ChangeKind;
  label: string;
  /** The board's name in the returned file. */
  board?: string;
  /** The board's id: two boards of one name never receive each other's changes. */
  boardId?: string;
  detail?: string;
  /** The character or location of a character or location kind. */
  subject?: string;
  affected?: string[];
}

export interface ChangeGroup {
  title: string;
  color: string;
  kinds: readonly ChangeKind[];
}

export const CHANGE_GROUPS: readonly ChangeGroup[] = [
  {
    title: "Boards",
    color: "#f59e0b",
    kinds: ["board-new", "slot-added", "slot-changed", "board-structure", "elements-moved"],
  },
  {
    title: "Characters",
    color: "#3b82f6",
    kinds: [
      "char-new",
      "char-entries",
      "char-bio",
      "char-facts",
      "char-backstory",
      "char-notes",
      "char-color",
      "char-photo",
    ],
  },
  {
    title: "Locations",
    color: "#10b981",
    kinds: ["loc-new", "loc-entries", "loc-notes", "loc-photo"],
  },
  {
    title: "Story Elements",
    color: "#8b5cf6",
    kinds: [
      "sq-new",
      "sq-changed",
      "pp-new",
      "pp-changed",
      "cmm-group-new",
      "cmm-link-new",
      "cmm-focus-new",
      "rel-changed",
      "ki-new",
      "ki-changed",
      "note-new",
      "note-changed",
    ],
  },
  { title: "Timeline & Structure", color: "#ef4444", kinds: ["timeline", "chapter-act-map"] },
];

const ADD: ChangeKind[] = [
  "board-new",
  "slot-added",
  "char-new",
  "char-entries",
  "char-facts",
  "char-backstory",
  "loc-new",
  "loc-entries",
  "sq-new",
  "pp-new",
  "cmm-group-new",
  "cmm-link-new",
  "cmm-focus-new",
  "ki-new",
  "note-new",
];
const UPDATE: ChangeKind[] = ["slot-changed", "elements-moved"];

export const changeAction = (kind: ChangeKind): ChangeAction =>
  ADD.includes(kind) ? "add" : UPDATE.includes(kind) ? "update" : "replace";

export const groupOfKind = (kind: ChangeKind): ChangeGroup =>
  CHANGE_GROUPS.find((g) => g.kinds.includes(kind))!;

export const BOARD_KINDS: readonly ChangeKind[] = [
  "board-new",
  "slot-added",
  "slot-changed",
  "board-structure",
];

/** Never listed: taken by themselves along with the board items that need them. */
export function hiddenItemIds(items: readonly MergeChangeItem[]): Set<string> {
  const withAdded = new Set(
    items.filter((i) => i.kind === "slot-added").map((i) => i.boardId ?? i.board),
  );
  return new Set(
    items
      .filter(
        (i) =>
          i.kind === "elements-moved" ||
          (i.kind === "board-structure" && withAdded.has(i.boardId ?? i.board)),
      )
      .map((i) => i.id),
  );
}
