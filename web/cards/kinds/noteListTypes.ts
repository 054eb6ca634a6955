// The Note/List card's list types and the edits that switch between them.
import {
  readNoteList,
  writeNoteList,
  type NoteListCardContent,
  type NoteListItem,
} from "@/cards/stack/noteListEncoding";

export interface ListTypeInfo {
  t: string;
  label: string;
  hint: string;
  footer: string;
  mark: "text" | "bullet" | "check" | "number";
}

export const LIST_TYPES: readonly ListTypeInfo[] = [
  { t: "note", label: "Note", hint: "Free-form text", footer: "Note", mark: "text" },
  {
    t: "bullet",
    label: "Bullet points",
    hint: "Free-form list",
    footer: "Bullets",
    mark: "bullet",
  },
  {
    t: "check",
    label: "Checkboxes",
    hint: "Track completion",
    footer: "Checkboxes",
    mark: "check",
  },
  { t: "num", label: "Numbered", hint: "Ordered sequence", footer: "Numbered", mark: "number" },
  {
    t: "scene",
    label: "Scene Requirements",
    hint: "Pre-built checklist",
    footer: "Scene Req.",
    mark: "check",
  },
  { t: "research", label: "Research", hint: "Items to look up", footer: "Research", mark: "check" },
  { t: "cont", label: "Continuity", hint: "Things to verify", footer: "Continuity", mark: "check" },
];

export const SCENE_REQUIREMENTS = [
  "Goal established",
  "Conflict introduced",
  "Stakes clear",
  "Setting grounded",
  "Character voice distinct",
  "Scene advances plot or character",
] as const;

export const listTypeInfo = (t: string): ListTypeInfo =>
  LIST_TYPES.find((x) => x.t === t) ?? LIST_TYPES[1];

/** The list a note holds; plain text (an older free note) is kept as the first item. */
export function noteListOrText(note: string | null | undefined): {
  content: NoteListCardContent | null;
  plainText: string | null;
} {
  const content = readNoteList(note);
  if (content) return { content, plainText: null };
  return { content: null, plainText: note && note.trim() ? note : null };
}

/** Whether choosing `t` would throw text away, so the card asks first (field edits have no undo). */
export function switchLosesText(note: string | null | undefined, t: string): boolean {
  if (t !== "note") return false;
  const { content } = noteListOrText(note);
  if (!content || content.t === "note") return false;
  return content.i.filter((i) => i.x.trim()).length > (content.i[0]?.x.trim() ? 1 : 0);
}

/** The note after choosing list type `t`. */
export function chooseListType(note: string | null | undefined, t: string): string {
  const { content, plainText } = noteListOrText(note);
  const items: NoteListItem[] =
    content?.i ?? (plainText !== null ? [{ x: plainText, c: false }] : []);
  if (t === "note") {
    // A note keeps the first item's text; the other items go (the card asked before).
    return writeNoteList("note", [{ x: items[0]?.x ?? "", c: false }]);
  }
  if (t === "scene" && items.length === 0)
    return writeNoteList(
      "scene",
      SCENE_REQUIREMENTS.map((x) => ({ x, c: false })),
    );
  return writeNoteList(t, items.length ? items : [{ x: "", c: false }]);
}

/** The footer count: "2 / 6" on the check-box types, "5 items" on bullets and numbers. */
export function listCount(content: NoteListCardContent): string | null {
  const info = listTypeInfo(content.t);
  if (info.mark === "check") return `${content.i.filter((i) => i.c).length} / ${content.i.length}`;
  if (info.mark === "bullet" || info.mark === "number")
    return `${content.i.length} ${content.i.length === 1 ? "item" : "items"}`;
  return null;
}

/** Moves item `from` to the position of item `to`. */
export function moveItem<T>(list: readonly T[], from: number, to: number): T[] {
  const next = [...list];
  const [it] = next.splice(from, 1);
  next.splice(to, 0, it);
  return next;
}
