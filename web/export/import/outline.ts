// Outlines written elsewhere, as chapters and their scenes: a Markdown file's headings or an
// OPML outline. Pure: the text in, the slots out; refusals are thrown with their message.
import { ImportRefusal, MAX_IMPORT_PARTS, PartCounter, TOO_MANY_PARTS } from "../importLimits";
import { childElements, parseXml } from "./xmlDocument";

export interface OutlineBeat {
  title: string;
  note: string;
  prose: string;
}
export interface OutlineSlot extends OutlineBeat {
  beats: OutlineBeat[];
}
export interface OutlineNode {
  level: number;
  title: string;
  prose: string;
}
export interface Outline {
  storyName: string;
  slots: OutlineSlot[];
}

export const NO_HEADINGS =
  "No headings found. Compile with # for chapter folders and ## for scenes.";
export const OPML_PARSE_ERROR =
  "Could not parse the OPML file — it may be corrupted or not valid XML.";
export const NO_BODY = "Invalid OPML: no <body> element found.";
export const NO_CONTENT = "No content found in the file.";

const HEADING = /^(#{1,6})\s+(.*)$/;

/** A story name from a file name: extension off, "_" as spaces. */
export function storyNameOf(fileName: string, extension: RegExp): string {
  return fileName.replace(extension, "").replace(/_/g, " ").trim() || "Imported Story";
}

export const isMarkdownName = (name: string) => /\.(md|markdown)$/i.test(name);

/** The headings of a Markdown text with the prose under each; CR LF and lone CR read as LF. */
export function markdownNodes(text: string): OutlineNode[] {
  const nodes: { level: number; title: string; lines: string[] }[] = [];
  for (const line of text.replace(/\r\n?/g, "\n").split("\n")) {
    const m = HEADING.exec(line);
    if (m) {
      if (nodes.length >= MAX_IMPORT_PARTS) throw new ImportRefusal(TOO_MANY_PARTS);
      nodes.push({ level: m[1].length, title: m[2].replace(/\s+#+\s*$/, "").trim(), lines: [] });
    } else if (nodes.length) nodes[nodes.length - 1].lines.push(line);
  }
  return nodes.map((n) => ({ level: n.level, title: n.title, prose: n.lines.join("\n").trim() }));
}

const slotOf = (n: OutlineNode): OutlineSlot => ({
  title: n.title,
  note: n.prose,
  prose: n.prose,
  beats: [],
});

/** Chapters and scenes from the heading levels: scenes are the deepest level with prose. */
export function markdownSlots(nodes: OutlineNode[]): OutlineSlot[] {
  const levels = [...new Set(nodes.map((n) => n.level))].sort((a, b) => a - b);
  const withProse = nodes.filter((n) => n.prose);
  const d = withProse.length
    ? Math.max(...withProse.map((n) => n.level))
    : levels[levels.length - 1];
  const above = levels.filter((l) => l < d);
  const p = above.length ? above[above.length - 1] : null;
  const kept = nodes.filter((n) => n.level >= (p ?? d));
  const slots: OutlineSlot[] = [];
  if (p !== null) {
    for (const n of kept) {
      if (n.level === p) slots.push(slotOf(n));
      else if (n.level === d) {
        if (!slots.length) slots.push({ title: "", note: "", prose: "", beats: [] });
        slots[slots.length - 1].beats.push({ title: n.title, note: n.prose, prose: n.prose });
      }
    }
    return slots;
  }
  const some = kept.some((n) => n.prose);
  const someNot = kept.some((n) => !n.prose);
  if (some && someNot) {
    for (const n of kept) {
      if (!n.prose) slots.push({ title: n.title, note: "", prose: "", beats: [] });
      else if (slots.length)
        slots[slots.length - 1].beats.push({ title: n.title, note: n.prose, prose: n.prose });
      else slots.push(slotOf(n));
    }
    return slots;
  }
  return kept.map(slotOf);
}

export function readMarkdownOutline(fileName: string, text: string): Outline {
  const nodes = markdownNodes(text);
  if (!nodes.length) throw new ImportRefusal(NO_HEADINGS);
  return {
    storyName: storyNameOf(fileName, /\.(md|markdown)$/i),
    slots: markdownSlots(nodes),
  };
}

const outlinesOf = (el: Element) => childElements(el, "outline");

/** The outline level that holds the slots: a single wrapper is skipped, folders are walked. */
export function pickOutlineLevel(list: Element[]): Element[] {
  let level = list;
  for (;;) {
    if (
      !level.length ||
      level.some((o) => {
        const kids = outlinesOf(o);
        return kids.length > 0 && kids.every((k) => outlinesOf(k).length === 0);
      })
    )
      return level;
    const next = level.length === 1 ? outlinesOf(level[0]) : level.flatMap(outlinesOf);
    if (!next.length) return level;
    level = next;
  }
}

/** Every outline counted and its depth checked before anything is built from it. */
function checkOutlineTree(body: Element) {
  const counter = new PartCounter();
  const stack: [Element, number][] = outlinesOf(body).map((o) => [o, 1]);
  while (stack.length) {
    const [o, depth] = stack.pop()!;
    counter.add(depth);
    for (const k of outlinesOf(o)) stack.push([k, depth + 1]);
  }
}

const attr = (el: Element, name: string) => (el.getAttribute(name) ?? "").trim();

export function readOpmlOutline(fileName: string, text: string): Outline {
  const doc = parseXml(text, OPML_PARSE_ERROR);
  const root = doc.documentElement;
  const head = childElements(root, "head")[0];
  const title = head ? childElements(head, "title")[0]?.textContent?.trim() : "";
  const storyName = title || storyNameOf(fileName, /\.(opml|xml)$/i);
  const body = childElements(root, "body")[0];
  if (!body) throw new ImportRefusal(NO_BODY);
  checkOutlineTree(body);
  const slots = pickOutlineLevel(outlinesOf(body)).map((o) => ({
    title: attr(o, "text"),
    note: attr(o, "_note"),
    prose: "",
    beats: outlinesOf(o).map((b) => ({
      title: attr(b, "text"),
      note: attr(b, "_note"),
      prose: "",
    })),
  }));
  return { storyName, slots };
}

/** Either kind of outline file, by its name. */
export function readOutline(fileName: string, text: string): Outline {
  const outline = isMarkdownName(fileName)
    ? readMarkdownOutline(fileName, text)
    : readOpmlOutline(fileName, text);
  if (!outline.slots.length) throw new ImportRefusal(NO_CONTENT);
  return outline;
}
