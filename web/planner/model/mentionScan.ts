// The scan of the board for characters named in a card's title or note but not tagged on it.
import type { PlannerState } from "./boardTypes";
import { pushUndo } from "./undo";
import { plainTextParagraphs } from "@/writer/format/noteText";

export interface MentionMatch {
  slotIdx: number;
  stackIdx: number | null;
}
export interface MentionResult {
  name: string;
  matches: MentionMatch[];
}

const escape = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** The first word of a name as a whole word, as written or in capitals; letters of any script count. */
export function mentionPattern(name: string): RegExp | null {
  const word = name.trim().split(/\s+/)[0];
  if (!word) return null;
  const forms = [...new Set([word, word.toUpperCase()])].map(escape).join("|");
  return new RegExp(`(?<![\\p{L}\\p{N}_])(?:${forms})(?![\\p{L}\\p{N}_])`, "u");
}

const text = (title: string | null | undefined, note: string | null | undefined) =>
  `${title ?? ""} ${plainTextParagraphs(note).join(" ")}`;

export function scanCharacterMentions(s: PlannerState, names: readonly string[]): MentionResult[] {
  const b = s.board;
  const out: MentionResult[] = [];
  for (const name of names) {
    const re = mentionPattern(name);
    if (!re) continue;
    const matches: MentionMatch[] = [];
    b.slots.forEach((card, slot) => {
      if (!card) return;
      if (
        !(b.slotChars[slot] ?? []).includes(name) &&
        re.test(text(b.slotTitles[slot], b.slotNotes[slot]))
      )
        matches.push({ slotIdx: slot, stackIdx: null });
      (b.stacks[slot] ?? []).forEach((_, k) => {
        const tagged = b.stackChars[slot]?.[k] ?? [];
        const t = text(b.stackTitles[slot]?.[k], b.stackNotes[slot]?.[k]);
        if (!tagged.includes(name) && re.test(t)) matches.push({ slotIdx: slot, stackIdx: k });
      });
    });
    if (matches.length) out.push({ name, matches });
  }
  return out.sort((a, z) => z.matches.length - a.matches.length);
}

/** Tags the chosen names on their matched cards, as one undo step; nothing chosen changes nothing. */
export function applyCharacterMentions(
  s: PlannerState,
  chosen: readonly MentionResult[],
): PlannerState {
  if (!chosen.length) return s;
  const next = pushUndo(s);
  const slotChars = [...next.board.slotChars];
  const stackChars = [...next.board.stackChars];
  for (const { name, matches } of chosen)
    for (const m of matches) {
      if (m.stackIdx == null) {
        const l = slotChars[m.slotIdx] ?? [];
        if (!l.includes(name)) slotChars[m.slotIdx] = [...l, name];
      } else {
        const row = [...(stackChars[m.slotIdx] ?? [])];
        while (row.length <= m.stackIdx) row.push(null);
        const l = row[m.stackIdx] ?? [];
        if (!l.includes(name)) row[m.stackIdx] = [...l, name];
        stackChars[m.slotIdx] = row;
      }
    }
  return { ...next, board: { ...next.board, slotChars, stackChars } };
}
