// The build steps that wrap tagged phrases of the example stories in beat markers and fill in
// arc notes. They run once when the story data loads; inconsistent data stops the load.
import type { Board } from "@/project/boardRecord";
import type { ArcElement } from "@/story/model/records";
import {
  ARC_TEMP_COLORS,
  escapeHtml,
  isHtmlNote,
  markerInkCss,
  plainTextParagraphs,
} from "@/writer/format";
import type { DemoArcNotes, DemoStory, DemoTag } from "./demoTypes";

export const DEMO_MARKER_LABELS: Readonly<Record<string, string>> = {
  note: "Note",
  stem: "Stem",
  sq: "Story Question",
  plant: "Plant",
  knowledge: "Knowledge",
  fact: "Fact",
  backstory: "Backstory",
  motivation: "Motivation",
};

/** Arc-note slots run 0 … 39: the arc matrix's widest board. */
export const ARC_NOTE_SLOTS = 40;

// Escaped as the note sanitiser writes HTML back, so a built note reads back unchanged: text
// keeps its quotes, attribute values (always in double quotes) keep their apostrophes.
const escapeText = (t: string) =>
  escapeHtml(t)
    .replace(/&apos;/g, "'")
    .replace(/&quot;/g, '"');
const escapeAttr = (t: string) => escapeHtml(t).replace(/&apos;/g, "'");

/**
 * The beat-marker span around a phrase. Phrase and attribute values are escaped, so an "&" or a
 * quote in story data cannot break the beat's HTML.
 */
export function demoMarkerSpan(e: DemoTag): string {
  const type = escapeAttr(e.type);
  const id = escapeAttr(e.noteId);
  const label = escapeAttr(e.label ?? DEMO_MARKER_LABELS[e.type] ?? e.type);
  const color = escapeAttr(e.color ?? markerInkCss(e.type));
  return (
    `<span class="beat-marker bm-${type}" data-bm-type="${type}" data-bm-id="${id}" ` +
    `data-bm-label="${label}" data-bm-color="${color}" data-bm-iid="bm-${id}">` +
    `${escapeText(e.phrase)}</span>`
  );
}

const countOf = (text: string, phrase: string) => text.split(phrase).length - 1;

/** The phrase as it stands in HTML text: an HTML note holds "&" as "&amp;". */
const inHtml = escapeText;

function checkMarkup(step: string, phrase: string) {
  if (phrase.includes("<") || phrase.includes(">"))
    throw new Error(`${step}: phrase contains markup: ${phrase.slice(0, 50)}`);
}

/** Replaces the one occurrence of `find` in `text`, or names what went wrong. */
function replaceOnce(text: string, find: string, span: string, where: string, phrase: string) {
  const n = countOf(text, find);
  if (n === 0) throw new Error(`${where} phrase not found: ${phrase.slice(0, 60)}`);
  if (n > 1) throw new Error(`${where} phrase found ${n} times: ${phrase.slice(0, 60)}`);
  const at = text.indexOf(find);
  return text.slice(0, at) + span + text.slice(at + find.length);
}

/** Wraps each entry's phrase in the note of the stacked card at (slot, beat). */
export function tagDemoBeatPhrases(board: Board, entries: readonly DemoTag[]): void {
  const notes = board.stackNotes ?? [];
  for (const e of entries) {
    const beat = e.beat ?? 0;
    const where = `tagDemoBeatPhrases: ${board.id} ${e.slot}.${beat}`;
    const note = notes[e.slot]?.[beat];
    if (typeof note !== "string") throw new Error(`${where} has no prose`);
    checkMarkup("tagDemoBeatPhrases", e.phrase);
    const html = isHtmlNote(note);
    const find = html ? inHtml(e.phrase) : e.phrase;
    const span = demoMarkerSpan(e);
    notes[e.slot]![beat] = html
      ? replaceOnce(note, find, span, where, e.phrase)
      : toParagraphs([note], [{ e, span }], where)[0];
  }
}

interface Pending {
  e: DemoTag;
  span: string;
}

/**
 * Plain paragraphs with the spans put in: each phrase must lie once over all paragraphs; the
 * text around it is escaped and every paragraph wrapped in "<p>".
 */
function toParagraphs(sources: string[], tags: Pending[], where: string): string[] {
  return sources.map((src) => {
    const paras = plainTextParagraphs(src);
    for (const t of tags) {
      const n = paras.reduce((sum, p) => sum + countOf(p, t.e.phrase), 0);
      if (n === 0) throw new Error(`${where} phrase not found: ${t.e.phrase.slice(0, 60)}`);
      if (n > 1) throw new Error(`${where} phrase found ${n} times: ${t.e.phrase.slice(0, 60)}`);
    }
    // Each paragraph as pieces: plain text (escaped at the end) and finished spans.
    const pieces = paras.map((p) => [{ text: p, html: false }]);
    for (const t of tags) {
      for (const list of pieces) {
        const i = list.findIndex((x) => !x.html && x.text.includes(t.e.phrase));
        if (i < 0) continue;
        const x = list[i];
        const at = x.text.indexOf(t.e.phrase);
        list.splice(
          i,
          1,
          { text: x.text.slice(0, at), html: false },
          { text: t.span, html: true },
          { text: x.text.slice(at + t.e.phrase.length), html: false },
        );
        break;
      }
    }
    return pieces
      .map((list) => `<p>${list.map((x) => (x.html ? x.text : escapeText(x.text))).join("")}</p>`)
      .join("\n");
  });
}

/** Wraps phrases in slot notes, the entries grouped by slot in order of first appearance. */
export function tagDemoPhrases(board: Board, entries: readonly DemoTag[]): void {
  const bySlot = new Map<number, DemoTag[]>();
  for (const e of entries) bySlot.set(e.slot, [...(bySlot.get(e.slot) ?? []), e]);
  const notes = board.notes ?? [];
  for (const [slot, tags] of bySlot) {
    const where = `tagDemoPhrases: ${board.id} slot ${slot}`;
    let note = notes[slot];
    if (typeof note !== "string") throw new Error(`${where} has no prose`);
    for (const e of tags) checkMarkup("tagDemoPhrases", e.phrase);
    if (note.trimStart().startsWith("<")) {
      for (const e of tags)
        note = replaceOnce(note, inHtml(e.phrase), demoMarkerSpan(e), where, e.phrase);
    } else {
      note = toParagraphs(
        [note],
        tags.map((e) => ({ e, span: demoMarkerSpan(e) })),
        where,
      )[0];
    }
    notes[slot] = note;
  }
}

/** Fills the arc notes of the story's questions, plants and knowledge items anew. */
export function applyArcNotesTo(
  stories: readonly DemoStory[],
  title: string,
  map: DemoArcNotes,
): void {
  const story = stories.find((s) => s.title === title);
  if (!story) throw new Error(`applyDemoArcNotes: no story titled ${title}`);
  const all: ArcElement[] = [
    ...story.storyQuestions,
    ...story.plantPayoffs,
    ...story.knowledgeItems,
  ];
  for (const [id, slots] of Object.entries(map)) {
    const el = all.find((x) => x.id === id);
    if (!el) throw new Error(`applyDemoArcNotes: ${title} has no element ${id}`);
    const out: NonNullable<ArcElement["arcNotes"]> = {};
    for (const [key, [temp, note]] of Object.entries(slots)) {
      const slot = Number(key);
      if (!Number.isInteger(slot) || slot < 0 || slot >= ARC_NOTE_SLOTS)
        throw new Error(`applyDemoArcNotes: ${id} slot ${key} out of range (${ARC_NOTE_SLOTS})`);
      if (!Number.isInteger(temp) || temp < 0 || temp >= ARC_TEMP_COLORS.length)
        throw new Error(`applyDemoArcNotes: ${id} slot ${key} temperature ${temp} out of range`);
      out[String(slot)] = { color: ARC_TEMP_COLORS[temp], note };
    }
    el.arcNotes = out;
  }
}
