// The Story Bible as Markdown files, one per section and per character and location.
import {
  actRanges,
  bibleActName,
  bibleNoteText,
  bibleSceneRef,
  bibleStackedCards,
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
  NOTE_CATEGORY_LABELS,
  openNotes,
  openStems,
  PLANT_STATUS_LABELS,
  QUESTION_TYPE_LABELS,
  slotTitle,
  statusDone,
  sumWords,
  uniqueSlugs,
} from "./model";
import { linkEntries } from "@/story/model/records";
import type { BibleOptions, StoryBibleData } from "./types";

const q = (s: string) => JSON.stringify(s);
const quote = (text: string, prefix = "> ") => text.split("\n").map((l) => prefix + l);
const tick = (label: string) => (label ? ` \`${label}\`` : "");
const grouped = (n: number) => n.toLocaleString();

function overview(d: StoryBibleData): string[] {
  const titled = d.slotTitles.filter((t) => t?.trim()).length;
  const acts = d.actMarkers.length + 1;
  const words = sumWords(
    d,
    Array.from({ length: d.slotCount }, (_, i) => i),
  );
  const out = [
    "---",
    `title: ${q(d.storyName)}`,
    `generated: ${q(d.generatedAt)}`,
    "---",
    `# ${d.storyName}`,
  ];
  out.push(
    `**Scenes:** ${titled} of ${d.slotCount}  `,
    `**Structure:** ${acts} ${acts === 1 ? "act" : "acts"}  `,
  );
  if (words > 0) out.push(`**Words written:** ${grouped(words)}  `);
  if (d.actLabels?.length) {
    out.push("## Act Structure");
    for (const [label, first, last] of actRanges(d))
      out.push(`- **${label}** — scenes ${first}–${last}`);
  }
  if (d.plannerNotes.trim()) out.push("## Notes", d.plannerNotes.trim());
  return out.filter((l) => l.trim() !== "");
}

function chapters(d: StoryBibleData): string[] {
  const out = ["# Chapter Outline", ""];
  d.chapterOrder.forEach((chapter, n) => {
    const slots = chapterSlots(d, chapter);
    out.push(`## ${n + 1}. ${chapter}`);
    const words = sumWords(d, slots);
    if (words > 0) out.push(`*${grouped(words)} words*`);
    for (const i of slots) {
      const st = d.slotStatuses[i];
      const mark = statusDone(st) ? " ✓" : st ? " …" : "";
      out.push(`- **${slotTitle(d, i)}**${mark}`);
      for (const t of d.stackTitles[i] ?? []) if (t?.trim()) out.push(`  - ${t.trim()}`);
    }
    out.push("");
  });
  return out;
}

function scenes(d: StoryBibleData, o: BibleOptions): string[] {
  const out = ["# Scene Outline", ""];
  let act: string | null = null;
  let k = 0;
  for (const i of filteredSlots(d, o)) {
    const name = bibleActName(d, i);
    if (name !== act) {
      act = name;
      k = 0;
      out.push(`## ${name}`, "");
    }
    k++;
    out.push(`### ${k}. ${slotTitle(d, i)}${tick(bibleStatusLabel(d.slotStatuses[i]))}`);
    const meta = [
      d.slotPovChars[i] ? `**POV:** ${d.slotPovChars[i]}` : "",
      d.slotLocations[i] ? `**Location:** ${d.slotLocations[i]}` : "",
      d.slotChars[i]?.length ? `**Characters:** ${d.slotChars[i]!.join(", ")}` : "",
    ].filter(Boolean);
    if (meta.length) out.push(meta.join("  |  "));
    const syn = (d.slotSynopses[i] ?? "").trim();
    if (syn) out.push("", syn);
    const note = bibleNoteText(d.slotNotes[i]);
    if (note) out.push("", ...quote(note));
    const stacks = bibleStackedCards(d, i);
    if (stacks.length) out.push("");
    for (const s of stacks) {
      out.push(
        `  - **${s.title}**${tick(bibleStatusLabel(s.status))}${s.pov ? ` (POV: ${s.pov})` : ""}`,
      );
      if (s.note) out.push(...quote(s.note, "    > "));
    }
    out.push("");
  }
  return out;
}

function character(d: StoryBibleData, name: string): string[] {
  const out = ["---", `character: ${q(name)}`, "---", "", `# ${name}`, ""];
  const bio = d.charBios[name] ?? {};
  const fields = BIO_FIELDS.filter((f) => bio[f]?.trim());
  for (const f of fields) out.push(`**${capitalise(f)}:** ${bio[f].trim()}  `);
  if (fields.length) out.push("");
  const notes = (d.charNotes[name] ?? "").trim();
  if (notes) out.push("## Notes", "", notes, "");
  const motives = d.charProfiles[name] ?? [];
  if (motives.length) {
    out.push("## Motivations", "");
    for (const m of motives)
      out.push(`**${labelOf(MOTIVATION_TYPE_LABELS, m.type)}:** ${m.text}`, "");
  }
  const entries = (
    title: string,
    list: { category: string; text: string; date?: string | null }[],
  ) => {
    if (!list.length) return;
    out.push(`## ${title}`, "");
    for (const e of list)
      out.push(`- **${e.category}:** ${e.text}${e.date ? ` *(${e.date})*` : ""}`);
    out.push("");
  };
  entries("Facts", d.charFacts[name] ?? []);
  entries("Backstory", d.charBackstory[name] ?? []);
  const seen = Array.from({ length: d.slotCount }, (_, i) => i).filter(
    (i) => d.slotChars[i]?.includes(name) || d.stackChars[i]?.some((c) => c?.includes(name)),
  );
  if (seen.length) {
    out.push("## Scene Appearances", "");
    for (const i of seen)
      out.push(`- Scene ${i + 1}: ${(d.slotTitles[i] ?? "").trim() || "(untitled)"}`);
  }
  return out;
}

function location(d: StoryBibleData, name: string): string[] {
  const out = ["---", `location: ${q(name)}`, "---", "", `# ${name}`, ""];
  const p = d.locationProfiles[name];
  if (!p) return [...out, "*No profile data.*"];
  if (p.notes?.trim()) out.push(p.notes.trim(), "");
  for (const [field, list] of groupBy(p.entries ?? [], (e) => e.field)) {
    out.push(`## ${labelOf(LOCATION_FIELD_LABELS, field)}`, "");
    for (const e of list) out.push(`- ${e.text}`);
    out.push("");
  }
  return out;
}

function questions(d: StoryBibleData, o: BibleOptions): string[] {
  const list = filterElements(d.storyQuestions, o);
  const out = ["# Story Questions", ""];
  if (!list.length) return [...out, "*No story questions.*"];
  for (const [type, group] of groupBy(list, (x) => x.type, [
    "central",
    "subplot",
    "character",
    "theme",
  ])) {
    out.push(`## ${labelOf(QUESTION_TYPE_LABELS, type)}`, "");
    for (const x of group) {
      const status =
        x.status === "answered" ? "Answered" : x.status === "dropped" ? "Dropped" : "Open";
      out.push(`### ${x.text}`, "", `**Status:** ${status}  `);
      if (x.raisedAt != null) out.push(`**Raised:** ${bibleSceneRef(d, x.raisedAt)}  `);
      if (x.answeredAt != null) out.push(`**Answered:** ${bibleSceneRef(d, x.answeredAt)}  `);
      if (x.notes?.trim()) out.push("", x.notes.trim());
      out.push("");
    }
  }
  return out;
}

function plants(d: StoryBibleData, o: BibleOptions): string[] {
  const list = filterElements(d.plantPayoffs, o);
  const out = ["# Plants & Payoffs", ""];
  if (!list.length) return [...out, "*No plants or payoffs.*"];
  for (const [status, group] of groupBy(list, (x) => x.status, ["open", "paid-off", "dropped"])) {
    out.push(`## ${labelOf(PLANT_STATUS_LABELS, status)}`, "");
    for (const x of group) {
      out.push(
        `### ${x.name}`,
        "",
        `**Type:** ${x.type}  `,
        `**Planted:** ${bibleSceneRef(d, x.plantedAt)}  `,
      );
      out.push(`**Paid off:** ${bibleSceneRef(d, x.payoffAt)}  `);
      if (x.notes?.trim()) out.push("", x.notes.trim());
      out.push("");
    }
  }
  return out;
}

function knowledge(d: StoryBibleData, o: BibleOptions): string[] {
  const list = filterElements(d.knowledgeItems, o);
  const out = ["# Knowledge Items", ""];
  if (!list.length) return [...out, "*No knowledge items.*"];
  for (const x of list) {
    out.push(`### ${x.name}`, "", `**Type:** ${x.type}  `, `**Status:** ${x.status}  `);
    out.push(
      `**Introduced:** ${bibleSceneRef(d, x.raisedAt)}  `,
      `**Resolved:** ${bibleSceneRef(d, x.resolvedAt)}  `,
    );
    if (x.notes?.trim()) out.push("", x.notes.trim());
    out.push("");
  }
  return out;
}

function relationships(d: StoryBibleData): string[] {
  const { groups = [], links = [] } = d.cmmState ?? {};
  const out = ["# Character Relationships", ""];
  if (!groups.length && !links.length) return [...out, "*No relationships defined.*"];
  if (groups.length) {
    out.push("## Groups", "");
    for (const g of groups) out.push(`- **${g.name}:** ${g.chars.join(", ")}`);
    out.push("");
  }
  if (links.length) {
    out.push("## Connections", "");
    for (const l of links) {
      const chars = [...new Set(linkEntries(l).map((e) => e.char))];
      const type = labelOf(LINK_TYPE_LABELS, l.linkType);
      const what = l.name ? `${l.name} (${type})` : type;
      out.push(`### ${chars.length ? `${chars.join(" / ")} — ` : ""}${what}`, "");
      if (l.notes?.trim()) out.push(l.notes.trim(), "");
    }
  }
  return out;
}

const oneLine = (s: string) => s.replace(/\s*\n\s*/g, " ").trim();

function notes(d: StoryBibleData): string[] {
  const list = openNotes(d.stickyNotes);
  const out = ["# Project Notes", ""];
  if (!list.length) return [...out, "*No notes.*"];
  for (const [cat, group] of groupBy(list, (n) => n.category ?? "")) {
    if (cat) out.push(`## ${labelOf(NOTE_CATEGORY_LABELS, cat)}`, "");
    for (const n of group) out.push(`- ${oneLine(n.text)}`);
    out.push("");
  }
  return out;
}

function stems(d: StoryBibleData): string[] {
  const list = openStems(d.stickyNotes);
  const out = ["# Stems", ""];
  if (!list.length) return [...out, "*No stems.*"];
  for (const n of list) out.push(n.bloom ? `- **✽** ${oneLine(n.text)}` : `- ${oneLine(n.text)}`);
  return out;
}

const file = (lines: string[]) => `${lines.join("\n").replace(/\n+$/, "")}\n`;

/** The archive's files, in order, as [path, text]. */
export function storyBibleMarkdownFiles(d: StoryBibleData, o: BibleOptions): [string, string][] {
  const has = (id: BibleOptions["sections"][number]) => o.sections.includes(id);
  const out: [string, string][] = [];
  if (has("overview")) out.push(["00-overview.md", file(overview(d))]);
  if (has("chapters") && d.chapterOrder.length) out.push(["01-chapters.md", file(chapters(d))]);
  if (has("scenes")) out.push(["02-scenes.md", file(scenes(d, o))]);
  if (has("characters")) {
    const names = chosenChars(d, o);
    const slugs = uniqueSlugs(names);
    for (const n of names) out.push([`03-characters/${slugs.get(n)}.md`, file(character(d, n))]);
  }
  if (has("locations")) {
    const names = chosenLocations(d, o);
    const slugs = uniqueSlugs(names);
    for (const n of names) out.push([`04-locations/${slugs.get(n)}.md`, file(location(d, n))]);
  }
  if (has("story-questions")) out.push(["05-story-questions.md", file(questions(d, o))]);
  if (has("plants-payoffs")) out.push(["06-plants-payoffs.md", file(plants(d, o))]);
  if (has("knowledge")) out.push(["07-knowledge.md", file(knowledge(d, o))]);
  if (has("relationships")) out.push(["08-relationships.md", file(relationships(d))]);
  if (has("notes")) out.push(["09-notes.md", file(notes(d))], ["09b-stems.md", file(stems(d))]);
  return out;
}
