// A Scrivener project's binder: the items of its `.scrivx` index as a tree, the role each
// top-level group is given first, where its chapters probably sit, and its chapters and scenes
// flattened into board entries.
import { ImportRefusal, PartCounter } from "../importLimits";
import { rtfToHtml } from "./rtf";
import { childElements, parseXml } from "./xmlDocument";

export interface BinderNode {
  uuid: string;
  type: string;
  title: string;
  icon: string | null;
  html: string;
  children: BinderNode[];
}

export type BinderRole = "manuscript" | "excluded" | "other";
export interface BinderGroup {
  node: BinderNode;
  role: BinderRole;
}
export interface FlatEntry {
  title: string;
  html: string;
  beats: { title: string; html: string }[];
}

export const SCRIVX_PARSE_ERROR = "Could not parse the Scrivener .scrivx file.";
export const NO_BINDER = "No <Binder> found in the .scrivx file.";

/** Texts by item folder, looked up only by own keys: "__proto__" or "../x" find nothing. */
export type RtfByUuid = Readonly<Record<string, string>>;
const rtfOf = (texts: RtfByUuid, uuid: string) =>
  uuid && Object.prototype.hasOwnProperty.call(texts, uuid) ? texts[uuid] : "";

/** The binder of a `.scrivx` text, every item counted and its nesting checked. */
export function readBinder(scrivxXml: string, texts: RtfByUuid): BinderNode[] {
  const doc = parseXml(scrivxXml, SCRIVX_PARSE_ERROR);
  const binder = doc.getElementsByTagName("Binder")[0];
  if (!binder) throw new ImportRefusal(NO_BINDER);
  const counter = new PartCounter();
  const read = (el: Element, depth: number): BinderNode => {
    counter.add(depth);
    const uuid = (el.getAttribute("UUID") ?? el.getAttribute("ID") ?? "").trim();
    const title = childElements(el, "Title")[0]?.textContent?.trim() || "(untitled)";
    const meta = childElements(el, "MetaData")[0];
    const icon = meta
      ? (childElements(meta, "IconFileName")[0]?.textContent?.trim() ?? null)
      : null;
    const kids = childElements(el, "Children")[0];
    return {
      uuid,
      type: el.getAttribute("Type") ?? "",
      title,
      icon,
      html: rtfToHtml(rtfOf(texts, uuid)),
      children: kids ? childElements(kids, "BinderItem").map((k) => read(k, depth + 1)) : [],
    };
  };
  return childElements(binder, "BinderItem").map((el) => read(el, 1));
}

const OTHER_TITLES =
  /^(characters|cast|people|dramatis|places|location|locations|setting|settings|world)/;
const SKIPPED_TITLES = /^(front matter|template sheet|template sheets|template|templates)/;

export function guessBinderRole(node: BinderNode): BinderRole {
  const icon = (node.icon ?? "").toLowerCase();
  const title = node.title.toLowerCase();
  if (node.type === "DraftFolder") return "manuscript";
  if (node.type === "TrashFolder" || node.type === "ResearchFolder") return "excluded";
  if (icon.includes("characters") || icon.includes("locations") || OTHER_TITLES.test(title))
    return "other";
  if (
    icon.includes("front matter") ||
    SKIPPED_TITLES.test(title) ||
    (node.type === "Text" && node.children.length === 0)
  )
    return "excluded";
  return "other";
}

/** The deepest level at which a node has children (the root's children are level 1). */
export function binderMaxDepth(root: BinderNode): number {
  let max = 0;
  const walk = (n: BinderNode, level: number) => {
    if (n.children.length && level > max) max = level;
    n.children.forEach((k) => walk(k, level + 1));
  };
  root.children.forEach((k) => walk(k, 1));
  return max;
}

/** The level with most folders that hold documents directly; 1 for shallow groups. */
export function suggestChapterDepth(root: BinderNode): number {
  if (binderMaxDepth(root) <= 1) return 1;
  const counts = new Map<number, number>();
  const walk = (n: BinderNode, level: number) => {
    if (n.children.length && n.children.some((k) => !k.children.length))
      counts.set(level, (counts.get(level) ?? 0) + 1);
    n.children.forEach((k) => walk(k, level + 1));
  };
  root.children.forEach((k) => walk(k, 1));
  let best = 1;
  let bestCount = -1;
  for (const [level, n] of [...counts].sort((a, b) => a[0] - b[0]))
    if (n > bestCount) [best, bestCount] = [level, n];
  return best;
}

/** Folders at exactly `depth` below the root: the chapters of "Auto (by depth)". */
export function chaptersAtDepth(root: BinderNode, depth: number): string[] {
  const out: string[] = [];
  const walk = (n: BinderNode, level: number) => {
    if (level === depth && n.children.length) out.push(n.uuid);
    if (level < depth) n.children.forEach((k) => walk(k, level + 1));
  };
  root.children.forEach((k) => walk(k, 1));
  return out;
}

const leavesOf = (n: BinderNode): BinderNode[] =>
  n.children.length ? n.children.flatMap(leavesOf) : [n];

/** Chapters become entries with every leaf below them as beats; other leaves stand alone. */
export function flattenBinderGroup(root: BinderNode, chapters: ReadonlySet<string>): FlatEntry[] {
  const out: FlatEntry[] = [];
  const walk = (n: BinderNode) => {
    if (n.children.length && chapters.has(n.uuid)) {
      out.push({
        title: n.title,
        html: n.html,
        beats: n.children.flatMap(leavesOf).map((l) => ({ title: l.title, html: l.html })),
      });
    } else if (!n.children.length) out.push({ title: n.title, html: n.html, beats: [] });
    else n.children.forEach(walk);
  };
  root.children.forEach(walk);
  return out;
}

/** "<c> chapters, <s> scenes" of a group's entries. */
export function entryCounts(entries: FlatEntry[]): { chapters: number; scenes: number } {
  return {
    chapters: entries.filter((e) => e.beats.length).length,
    scenes: entries.reduce((n, e) => n + (e.beats.length || 1), 0),
  };
}
