// The Story Bible as a self-printing HTML document.
import { escapeHtml as esc } from "@/writer/format";
import { PRINT_ON_LOAD_SCRIPT } from "@/export/printScript";
import { linkEntries } from "@/story/model/records";
import {
  actRanges,
  bibleActName,
  bibleNoteText,
  bibleSceneRef,
  bibleStackedCards,
  bibleStatusClass,
  bibleStatusLabel,
  BIO_FIELDS,
  capitalise,
  chapterSlots,
  chosenChars,
  chosenLocations,
  filterElements,
  filteredSlots,
  groupBy,
  labelOf,
  LINK_TYPE_LABELS,
  LOCATION_FIELD_LABELS,
  MOTIVATION_TYPE_LABELS,
  openNotes,
  openStems,
  PLANT_STATUS_LABELS,
  QUESTION_TYPE_LABELS,
  slotTitle,
  sumWords,
} from "./model";
import { STORY_BIBLE_CSS } from "./printCss";
import type { BibleOptions, BibleSection, StoryBibleData } from "./types";

const br = (text: string) => esc(text).replace(/\n/g, "<br>");
const tag = (status: string | null | undefined) => {
  const label = bibleStatusLabel(status);
  return label ? `<span class="tag ${bibleStatusClass(status)}">${esc(label)}</span>` : "";
};
const section = (title: string, body: string, noBreak = false) =>
  `<section><h2${noBreak ? ' class="no-break"' : ""}>${esc(title)}</h2>${body}</section>`;
const table = (head: string[], rows: string[]) =>
  `<table><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join("")}</tr></thead><tbody>${rows.join("")}</tbody></table>`;
const row = (cells: string[]) => `<tr>${cells.map((c) => `<td>${c}</td>`).join("")}</tr>`;
const notesRow = (notes: string | undefined, span: number) =>
  notes?.trim() ? `<tr><td colspan="${span}"><em>${br(notes.trim())}</em></td></tr>` : "";
const empty = (text: string) => `<p><em>${esc(text)}</em></p>`;

function overview(d: StoryBibleData): string {
  const words = sumWords(
    d,
    Array.from({ length: d.slotCount }, (_, i) => i),
  );
  const stats: [string, string][] = [
    ["Scenes", String(d.slotTitles.filter((t) => t?.trim()).length)],
    ["Acts", String(d.actMarkers.length + 1)],
    ...(words > 0 ? ([["Words Written", words.toLocaleString()]] as [string, string][]) : []),
    ["Characters", String(d.allChars.length)],
  ];
  let html = `<div class="stats">${stats.map(([l, v]) => `<div class="stat"><b>${esc(v)}</b>${esc(l)}</div>`).join("")}</div>`;
  if (d.actLabels?.length)
    html +=
      "<h3>Act Structure</h3>" +
      table(
        ["Act", "Range"],
        actRanges(d).map(([l, a, b]) => row([esc(l), `Scenes ${a}–${b}`])),
      );
  if (d.plannerNotes.trim())
    html += `<h3>Notes</h3><div class="note">${br(d.plannerNotes.trim())}</div>`;
  return section("Story Overview", html, true);
}

function chapters(d: StoryBibleData): string {
  const body = d.chapterOrder.map((chapter, n) => {
    const slots = chapterSlots(d, chapter);
    const words = sumWords(d, slots);
    const items = slots.map((i) => {
      const subs = (d.stackTitles[i] ?? []).filter((t) => t?.trim());
      return `<li>${esc(slotTitle(d, i))}${tag(d.slotStatuses[i])}${subs.length ? `<ul class="stacked">${subs.map((t) => `<li>${esc(t!.trim())}</li>`).join("")}</ul>` : ""}</li>`;
    });
    return `<h3>${n + 1}. ${esc(chapter)}</h3>${words > 0 ? `<p class="meta">${words.toLocaleString()} words</p>` : ""}<ul>${items.join("")}</ul>`;
  });
  return section("Chapter Outline", body.join(""));
}

function scenes(d: StoryBibleData, o: BibleOptions): string {
  let act: string | null = null;
  let k = 0;
  const parts: string[] = [];
  for (const i of filteredSlots(d, o)) {
    const name = bibleActName(d, i);
    if (name !== act) {
      act = name;
      k = 0;
      parts.push(`<h3>${esc(name)}</h3>`);
    }
    k++;
    parts.push(`<h4 class="beat">${k}. ${esc(slotTitle(d, i))}${tag(d.slotStatuses[i])}</h4>`);
    const meta = [
      d.slotPovChars[i] ? `POV: ${d.slotPovChars[i]}` : "",
      d.slotLocations[i] ? `Location: ${d.slotLocations[i]}` : "",
      d.slotChars[i]?.length ? `Characters: ${d.slotChars[i]!.join(", ")}` : "",
    ].filter(Boolean);
    if (meta.length) parts.push(`<p class="meta">${esc(meta.join(" · "))}</p>`);
    if (d.slotSynopses[i]?.trim()) parts.push(`<p>${br(d.slotSynopses[i]!.trim())}</p>`);
    const note = bibleNoteText(d.slotNotes[i]);
    if (note) parts.push(`<blockquote>${br(note)}</blockquote>`);
    const stacks = bibleStackedCards(d, i);
    if (stacks.length)
      parts.push(
        `<ul class="stacked">${stacks.map((s) => `<li>${esc(s.title)}${tag(s.status)}${s.note ? `<br><em>${br(s.note)}</em>` : ""}</li>`).join("")}</ul>`,
      );
  }
  return section("Scene Outline", parts.join(""));
}

function character(d: StoryBibleData, name: string): string {
  const bio = d.charBios[name] ?? {};
  const fields = BIO_FIELDS.filter((f) => bio[f]?.trim());
  let html = fields.length
    ? `<table><tbody>${fields.map((f) => `<tr><th>${capitalise(f)}</th><td>${esc(bio[f].trim())}</td></tr>`).join("")}</tbody></table>`
    : "";
  const notes = (d.charNotes[name] ?? "").trim();
  if (notes) html += `<div class="note">${br(notes)}</div>`;
  const motives = d.charProfiles[name] ?? [];
  if (motives.length)
    html += `<h3>Motivations</h3><ul>${motives.map((m) => `<li><b>${esc(labelOf(MOTIVATION_TYPE_LABELS, m.type))}:</b> ${br(m.text)}</li>`).join("")}</ul>`;
  const entries = (
    title: string,
    list: { category: string; text: string; date?: string | null }[],
  ) =>
    list.length
      ? `<h3>${title}</h3><ul>${list.map((e) => `<li><b>${esc(e.category)}:</b> ${br(e.text)}${e.date ? ` (${esc(e.date)})` : ""}</li>`).join("")}</ul>`
      : "";
  html +=
    entries("Facts", d.charFacts[name] ?? []) + entries("Backstory", d.charBackstory[name] ?? []);
  return section(name, html);
}

function location(d: StoryBibleData, name: string): string {
  const p = d.locationProfiles[name];
  if (!p) return section(name, empty("No profile data."));
  let html = p.notes?.trim() ? `<div class="note">${br(p.notes.trim())}</div>` : "";
  for (const [field, list] of groupBy(p.entries ?? [], (e) => e.field))
    html += `<h3>${esc(labelOf(LOCATION_FIELD_LABELS, field))}</h3><ul>${list.map((e) => `<li>${br(e.text)}</li>`).join("")}</ul>`;
  return section(name, html);
}

function questions(d: StoryBibleData, o: BibleOptions): string {
  const list = filterElements(d.storyQuestions, o);
  if (!list.length) return section("Story Questions", empty("No story questions."));
  const html = groupBy(list, (x) => x.type)
    .map(
      ([type, group]) =>
        `<h3>${esc(labelOf(QUESTION_TYPE_LABELS, type))}</h3>` +
        table(
          ["Question", "Status", "Raised", "Answered"],
          group.map(
            (x) =>
              row([
                esc(x.text),
                esc(x.status),
                esc(bibleSceneRef(d, x.raisedAt)),
                esc(bibleSceneRef(d, x.answeredAt)),
              ]) + notesRow(x.notes, 4),
          ),
        ),
    )
    .join("");
  return section("Story Questions", html);
}

function plants(d: StoryBibleData, o: BibleOptions): string {
  const list = filterElements(d.plantPayoffs, o);
  if (!list.length) return section("Plants & Payoffs", empty("No plants or payoffs."));
  const html = groupBy(list, (x) => x.status)
    .map(
      ([status, group]) =>
        `<h3>${esc(labelOf(PLANT_STATUS_LABELS, status))}</h3>` +
        table(
          ["Name", "Type", "Planted", "Paid Off"],
          group.map(
            (x) =>
              row([
                esc(x.name),
                esc(x.type),
                esc(bibleSceneRef(d, x.plantedAt)),
                esc(bibleSceneRef(d, x.payoffAt)),
              ]) + notesRow(x.notes, 4),
          ),
        ),
    )
    .join("");
  return section("Plants & Payoffs", html);
}

function knowledge(d: StoryBibleData, o: BibleOptions): string {
  const list = filterElements(d.knowledgeItems, o);
  if (!list.length) return section("Knowledge Items", empty("No knowledge items."));
  return section(
    "Knowledge Items",
    table(
      ["Name", "Type", "Status", "Introduced", "Resolved"],
      list.map(
        (x) =>
          row([
            esc(x.name),
            esc(x.type),
            esc(x.status),
            esc(bibleSceneRef(d, x.raisedAt)),
            esc(bibleSceneRef(d, x.resolvedAt)),
          ]) + notesRow(x.notes, 5),
      ),
    ),
  );
}

function relationships(d: StoryBibleData): string {
  const { groups = [], links = [] } = d.cmmState ?? {};
  if (!groups.length && !links.length)
    return section("Character Relationships", empty("No relationships defined."));
  let html = "";
  if (groups.length)
    html += `<h3>Groups</h3><ul>${groups.map((g) => `<li><b>${esc(g.name)}</b>: ${esc(g.chars.join(", "))}</li>`).join("")}</ul>`;
  if (links.length)
    html +=
      "<h3>Connections</h3>" +
      table(
        ["Characters", "Type", "Notes"],
        links.map((l) => {
          const type = labelOf(LINK_TYPE_LABELS, l.linkType) + (l.name ? ` — ${l.name}` : "");
          const chars = [...new Set(linkEntries(l).map((e) => e.char))].join(", ");
          return row([esc(chars), esc(type), br(l.notes ?? "")]);
        }),
      );
  return section("Character Relationships", html);
}

function projectNotes(d: StoryBibleData): string {
  const list = openNotes(d.stickyNotes);
  const stems = openStems(d.stickyNotes);
  return section(
    "Project Notes",
    (list.length
      ? `<ul>${list.map((n) => `<li>${br(n.text)}</li>`).join("")}</ul>`
      : empty("No notes.")) +
      "<h3>Stems</h3>" +
      (stems.length
        ? `<ul>${stems.map((n) => `<li>${n.bloom ? "<b>✹</b> " : ""}${br(n.text)}</li>`).join("")}</ul>`
        : empty("No stems.")),
  );
}

/** The whole print document for the chosen sections and filters; fontCss embeds its fonts. */
export function storyBiblePrintHtml(d: StoryBibleData, o: BibleOptions, fontCss = ""): string {
  const has = (id: BibleSection) => o.sections.includes(id);
  const parts: string[] = [];
  if (has("overview")) parts.push(overview(d));
  if (has("chapters") && d.chapterOrder.length) parts.push(chapters(d));
  if (has("scenes")) parts.push(scenes(d, o));
  if (has("characters")) for (const c of chosenChars(d, o)) parts.push(character(d, c));
  if (has("locations")) for (const l of chosenLocations(d, o)) parts.push(location(d, l));
  if (has("story-questions")) parts.push(questions(d, o));
  if (has("plants-payoffs")) parts.push(plants(d, o));
  if (has("knowledge")) parts.push(knowledge(d, o));
  if (has("relationships")) parts.push(relationships(d));
  if (has("notes")) parts.push(projectNotes(d));
  const title = `${d.storyName} — Story Bible`;
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>${esc(title)}</title>
<style>${fontCss}${STORY_BIBLE_CSS}</style></head><body>
<div class="cover"><h1>${esc(d.storyName)}</h1><div class="sub">Story Bible</div><div class="date">Generated ${esc(d.generatedAt)}</div></div>
${parts.join("\n")}
${PRINT_ON_LOAD_SCRIPT}
</body></html>
`;
}
