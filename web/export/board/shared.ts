// Pieces every board export shares: act labels, the file stem, note and status texts, dates.
import { noteToParas, paraText } from "@/export/compile/paragraphs";
import { readNoteList } from "@/cards/stack/noteListEncoding";
import { DRAFT_LABELS, isDraftStage, normStatus, statusIsDone } from "@/writer/format";
import type { Card } from "@/cards/model";

/** The card kind whose note holds a list instead of text. */
export const NOTE_LIST_CARD_ID = -9;
export const isNoteListCard = (c: Card | null | undefined) => c?.id === NOTE_LIST_CARD_ID;

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];

/** One label per act: the stored ones when their count fits, else names by the act count. */
export function actPartLabels(
  stored: readonly string[] | null | undefined,
  acts: number,
): string[] {
  if (stored && stored.length === acts) return [...stored];
  if (acts <= 1) return ["Story"];
  if (acts === 2) return ["Beginning", "End"];
  if (acts === 3) return ["Beginning", "Middle", "End"];
  return Array.from({ length: acts }, (_, i) => `Act ${ROMAN[i] ?? i + 1}`);
}

// Longest suffix a board export adds to its stem ("_all_threads.opml").
const LONGEST_SUFFIX = "_all_threads.opml".length;

/**
 * The name with every character but a–z, A–Z and 0–9 as "_", cut so that the file name with
 * any export suffix stays within the 255 bytes a file name may have.
 */
export function exportFileStem(name: string | null | undefined): string {
  const stem = (name ?? "").replace(/[^a-zA-Z0-9]/gu, "_");
  return stem.slice(0, 255 - LONGEST_SUFFIX);
}

/** The note's paragraphs as plain text, an empty line between them. */
export function exportNoteText(note: string | null | undefined): string {
  if (readNoteList(note)) return "";
  return noteToParas(note).map(paraText).join("\n\n").trim();
}

/** "Done", a draft's label, "In progress" or the value itself; " ✓" when marked done. */
export function exportStatusLabel(status: string | null | undefined): string {
  const n = normStatus(status);
  if (!n) return "";
  if (n === "done") return "Done";
  const done = statusIsDone(status);
  const label = isDraftStage(n) ? DRAFT_LABELS[n] : n === "wip" ? "In progress" : n;
  return done ? `${label} ✓` : label;
}

export const NOTE_LIST_LABELS: Readonly<Record<string, string>> = {
  bullet: "Bullet List",
  check: "Checklist",
  num: "Numbered List",
  scene: "Scene Requirements",
  research: "Research",
  cont: "Continuity",
};

/** A Note/List card's list as a label, item lines and a progress line; null when no list. */
export function noteListText(
  note: string | null | undefined,
): { label: string; items: string[]; progress: string | null } | null {
  const list = readNoteList(note);
  if (!list) return null;
  const items: string[] = [];
  let filled = 0;
  let checked = 0;
  list.i.forEach((it, k) => {
    if (!it.x.trim()) return;
    filled++;
    if (it.c) checked++;
    if (list.t === "num") items.push(`${k + 1}. ${it.x}`);
    else if (list.t === "bullet") items.push(`• ${it.x}`);
    else items.push(`${it.c ? "☑" : "☐"} ${it.x}`);
  });
  const counted = list.t !== "bullet" && list.t !== "num" && filled > 0;
  return {
    label: NOTE_LIST_LABELS[list.t] ?? list.t,
    items,
    progress: counted ? `Progress: ${checked}/${filled}` : null,
  };
}

/** Day, full month name and year in British English: "1 March 2026". */
export function exportDate(now: Date): string {
  return now.toLocaleDateString("en-GB", { day: "numeric", month: "long", year: "numeric" });
}

export const twoDigit = (index: number) => String(index + 1).padStart(2, "0");

/** The label of a stacked card: its title, else its card's name and number, else "Sub-card <n>". */
export function stackLabel(s: { title: string | null; slot: Card | null }, n: number): string {
  if (s.title != null && s.title !== "") return s.title;
  if (s.slot) return `${s.slot.name} [${s.slot.techniqueNumber}]`;
  return `Sub-card ${n}`;
}
