// The plain-text planning report of one board or of every board.
import { SPEED_GLYPH, tensionWord, type Card } from "@/cards/model";
import {
  actPartLabels,
  exportDate,
  exportFileStem,
  exportNoteText,
  exportStatusLabel,
  isNoteListCard,
  noteListText,
  stackLabel,
  twoDigit,
} from "./shared";
import type { ExportBoard, ExportFile, ExportScene } from "./types";

const rule = (ch: string, n = 60) => ch.repeat(n);

function sdtLines(card: Card, indent: string): string[] {
  const out: string[] = [];
  if (card.pacingDelta && SPEED_GLYPH[card.pacingDelta])
    out.push(`${indent}Speed:      ${SPEED_GLYPH[card.pacingDelta]} ${card.pacingDelta}`);
  if (card.cognitiveLoad) out.push(`${indent}Demand:     ${card.cognitiveLoad}`);
  const t = tensionWord(card.powerSuspense);
  if (t) out.push(`${indent}Tension:    ${t}`);
  return out;
}

type NoteList = NonNullable<ReturnType<typeof noteListText>>;

const listLines = (list: NoteList, indent: string): string[] => [
  ...list.items.map((l) => indent + l),
  ...(list.progress ? [indent + list.progress] : []),
];

/** One scene's block, with its act banner when an act begins at it. */
export function sceneTextBlock(s: ExportScene, markers: readonly number[], labels: string[]) {
  const out: string[] = [];
  const banner = (label: string) => out.push(rule("═"), label.toUpperCase(), rule("═"), "");
  if (s.index === 0) banner(labels[0]);
  const k = markers.indexOf(s.index);
  if (k >= 0 && s.index !== 0) {
    out.push("");
    banner(labels[k + 1] ?? `Part ${k + 2}`);
  }
  out.push(`SCENE ${twoDigit(s.index)}${s.title ? ` — ${s.title}` : ""}`);
  const card = s.slot;
  if (!card && !s.title) {
    out.push("— empty —", "", rule("─", 40), "");
    return out;
  }
  const isList = isNoteListCard(card);
  if (card && !isList) {
    out.push(`Technique:  ${card.name} [${card.techniqueNumber}]`);
    out.push(`Category:   ${card.categoryName}`);
    out.push(...sdtLines(card, ""));
  } else if (!card) out.push("[No technique assigned]");
  if (!isList) {
    if (s.status) out.push(`Status:     ${s.status}`);
    if (s.location) out.push(`Location:   ${s.location}`);
    if (s.chars.length) out.push(`Characters: ${s.chars.join(", ")}`);
    const p = s.purpose;
    if (p && (p.goal || p.conflict || p.outcome)) {
      out.push("", "Scene Purpose:");
      if (p.goal) out.push(`  Goal:     ${p.goal}`);
      if (p.conflict) out.push(`  Conflict: ${p.conflict}`);
      if (p.outcome) out.push(`  Outcome:  ${p.outcome}`);
    }
  }
  const list = isList ? noteListText(s.note) : null;
  const note = exportNoteText(s.note);
  if (list) out.push("", `${list.label}:`, ...listLines(list, "  "));
  else if (note) out.push("", "Synopsis:", note);
  if (s.stacks.length) {
    out.push("", "Stacked Techniques:");
    s.stacks.forEach((st, i) => {
      out.push(`  ${i + 1}. ${stackLabel(st, i + 1)}`);
      const c = st.slot;
      const stList = isNoteListCard(c);
      if (c && !stList) out.push(`     Category:   ${c.categoryName}`, ...sdtLines(c, "     "));
      if (!stList) {
        const status = exportStatusLabel(st.status);
        if (status) out.push(`     Status:     ${status}`);
        if (st.location) out.push(`     Location:   ${st.location}`);
        if (st.chars.length) out.push(`     Characters: ${st.chars.join(", ")}`);
      }
      const stListText = stList ? noteListText(st.note) : null;
      if (stListText) out.push(...listLines(stListText, "     "));
      else {
        const text = exportNoteText(st.note);
        if (text) {
          const [first, ...rest] = text.split("\n");
          out.push(`     Notes:      ${first}`, ...rest.map((l) => (l ? " ".repeat(17) + l : "")));
        }
      }
    });
  }
  out.push("", rule("─", 40), "");
  return out;
}

function scenesText(b: ExportBoard): string[] {
  const labels = actPartLabels(b.actLabels, b.actMarkers.length + 1);
  return b.scenes.flatMap((s) => sceneTextBlock(s, b.actMarkers, labels));
}

const lines = (list: string[]) => list.map((l) => `${l}\n`).join("");

/** "<stem>_arc.txt": the active board's report. */
export function exportText(b: ExportBoard, now: Date): ExportFile {
  const out = [b.name.toUpperCase(), `Story Arc Export · ${exportDate(now)}`, rule("─"), ""];
  if (b.notes.trim()) out.push("Story Notes:", b.notes.trim(), "", rule("─"), "");
  out.push(...scenesText(b));
  return { fileName: `${exportFileStem(b.name)}_arc.txt`, text: lines(out) };
}

/** "<stem>_all_threads.txt": every board, each under its own thread banner. */
export function exportTextAll(boards: ExportBoard[], projectName: string, now: Date): ExportFile {
  const out = [
    projectName.toUpperCase(),
    `Full Project Export · ${exportDate(now)}`,
    rule("═"),
    "",
  ];
  boards.forEach((b, i) => {
    out.push(rule("█"), `THREAD ${i + 1}: ${b.name.toUpperCase()}`, rule("█"), "");
    if (b.notes.trim()) out.push("Thread Notes:", b.notes.trim(), "", rule("─"), "");
    out.push(...scenesText(b));
  });
  return { fileName: `${exportFileStem(projectName)}_all_threads.txt`, text: lines(out) };
}
