// The motivation matrix's pure logic: visible columns, connections, reactions and the scenes
// they turn into.
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import { BW_MOTIV_CATS } from "@/writer/format/vocabulary";
import {
  linkEntries,
  timedId,
  type CmmLink,
  type CmmLinkEntry,
  type CmmState,
  type FocusItem,
  type MotivationEntry,
} from "@/story/model/records";

export interface LinkTypeRow {
  linkType: string;
  label: string;
  color: string;
  tint: string;
  description: string;
}

export const LINK_TYPES: readonly LinkTypeRow[] = [
  [
    "clash",
    "Clash",
    "#ef4444",
    "rgba(239,68,68,0.10)",
    "Direct opposition — confrontation or avoidance",
  ],
  [
    "complement",
    "Complement",
    "#22c55e",
    "rgba(34,197,94,0.10)",
    "Unexpected alignment — unlikely common ground",
  ],
  [
    "mirror",
    "Mirror",
    "#8b5cf6",
    "rgba(139,92,246,0.10)",
    "Reflects the same truth — mutual exposure",
  ],
  [
    "trigger",
    "Trigger",
    "#f59e0b",
    "rgba(245,158,11,0.10)",
    "One awakens the other — catalytic force",
  ],
].map(([linkType, label, color, tint, description]) => ({
  linkType,
  label,
  color,
  tint,
  description,
}));

export const linkTypeRow = (t: string): LinkTypeRow =>
  LINK_TYPES.find((r) => r.linkType === t) ?? LINK_TYPES[0];

export const CORE_MOTIVATION_TYPES = ["what", "need", "fear", "lie"] as const;

export const motivationLabel = (type: string): string =>
  (BW_MOTIV_CATS.find((c) => c.type === type) ?? BW_MOTIV_CATS[0]).label;

export type CharFilter = "content" | "all" | "needswork" | "inscenes";
export type CharSort = "az" | "connections" | "developed";
export type Profiles = Record<string, MotivationEntry[]>;

const own = (o: object, k: string) => Object.prototype.hasOwnProperty.call(o, k);
/** A character's entries; names that are not own keys (e.g. "constructor") have none. */
export const entriesOf = (p: Profiles, name: string): MotivationEntry[] =>
  own(p, name) && Array.isArray(p[name]) ? p[name] : [];

/** The distinct characters of a link, in entry order. */
export const linkChars = (link: CmmLink): string[] => [
  ...new Set(linkEntries(link).map((e) => e.char)),
];

export const connectionCount = (links: readonly CmmLink[], name: string): number =>
  links.filter((l) => linkEntries(l).some((e) => e.char === name)).length;

export interface ColumnQuery {
  chars: readonly string[];
  groupChars: readonly string[] | null;
  hidden: readonly string[];
  filter: CharFilter;
  sort: CharSort;
  profiles: Profiles;
  links: readonly CmmLink[];
  sceneChars: readonly (readonly string[] | null | undefined)[];
}

/** The grid's columns: the group (or everyone), without hidden or filtered names, sorted. */
export function visibleColumns(q: ColumnQuery): string[] {
  const inScenes = new Set(q.sceneChars.flatMap((l) => l ?? []));
  const keep = (n: string) => {
    const list = entriesOf(q.profiles, n);
    if (q.filter === "content") return list.length > 0;
    if (q.filter === "needswork")
      return CORE_MOTIVATION_TYPES.some((t) => !list.some((e) => e.type === t));
    if (q.filter === "inscenes") return inScenes.has(n);
    return true;
  };
  const base = q.groupChars ?? q.chars;
  const cols = base.filter((n) => !q.hidden.includes(n) && keep(n));
  const byName = (a: string, b: string) => a.localeCompare(b);
  const most = (f: (n: string) => number) => (a: string, b: string) => f(b) - f(a) || byName(a, b);
  if (q.sort === "az") return cols.sort(byName);
  if (q.sort === "connections") return cols.sort(most((n) => connectionCount(q.links, n)));
  return cols.sort(most((n) => entriesOf(q.profiles, n).length));
}

/** What the header asks for: "Make Connection", or how many more characters are needed. */
export function selectionNeed(cells: readonly CmmLinkEntry[]): number {
  return Math.max(0, 2 - new Set(cells.map((c) => c.char)).size);
}

export const selectMoreText = (k: number) => `Select ${k} more character${k === 1 ? "" : "s"}`;

export function toggleCell(cells: readonly CmmLinkEntry[], cell: CmmLinkEntry): CmmLinkEntry[] {
  const same = (c: CmmLinkEntry) => c.char === cell.char && c.entryId === cell.entryId;
  return cells.some(same) ? cells.filter((c) => !same(c)) : [...cells, cell];
}

/** The state with a new link at the front, in the given group (none when null). */
export function makeConnection(
  s: CmmState,
  cells: readonly CmmLinkEntry[],
  linkType: string,
  groupId: string | null,
  id = timedId(),
): { state: CmmState; link: CmmLink } {
  const link: CmmLink = {
    id,
    ...(groupId ? { groupId } : {}),
    entries: cells.map((c) => ({ char: c.char, type: c.type, entryId: c.entryId })),
    linkType,
    name: "",
    notes: "",
    isWritten: false,
  };
  return { state: { ...s, links: [link, ...s.links] }, link };
}

const TWO_SIDED = ["charA", "typeA", "entryIdA", "charB", "typeB", "entryIdB"] as const;

/** Replaces one link's fields; an older two-sided link is stored in the current form. */
export function updateLink(s: CmmState, id: string, patch: Partial<CmmLink>): CmmState {
  return {
    ...s,
    links: s.links.map((l) => {
      if (l.id !== id) return l;
      const next: CmmLink = { ...l, entries: linkEntries(l), ...patch };
      for (const k of TWO_SIDED) delete next[k];
      if (next.groupId === undefined) delete next.groupId;
      return next;
    }),
  };
}

export const removeLink = (s: CmmState, id: string): CmmState => ({
  ...s,
  links: s.links.filter((l) => l.id !== id),
});

/**
 * After a motivation entry is deleted: the entry leaves every connection holding it, and only
 * connections left with fewer than two entries go. A three-way connection keeps its other two.
 */
export function dropEntryFromLinks(s: CmmState, char: string, entryId: string): CmmState {
  const hit = (e: CmmLinkEntry) => e.char === char && e.entryId === entryId;
  if (!s.links.some((l) => linkEntries(l).some(hit))) return s;
  const links: CmmLink[] = [];
  for (const l of s.links) {
    const entries = linkEntries(l);
    if (!entries.some(hit)) {
      links.push(l);
      continue;
    }
    const left = entries.filter((e) => !hit(e));
    if (left.length < 2) continue;
    links.push(updateLink({ ...s, links: [l] }, l.id, { entries: left }).links[0]);
  }
  return { ...s, links };
}

/** The link's shown title: its name, else its notes, else its characters. */
export const linkTitle = (l: CmmLink): string => l.name || l.notes || linkChars(l).join(" & ");

const quoted = (t: string) => `"${t}"`;

export function connectionSceneSpec(link: CmmLink, profiles: Profiles): OrphanSceneSpec {
  const chars = linkChars(link);
  const lines = linkEntries(link).map((e) => {
    const found = entriesOf(profiles, e.char).find((m) => m.id === e.entryId);
    return `${e.char} (${motivationLabel(e.type)}): ${quoted(found ? found.text : e.type)}`;
  });
  return {
    name: link.notes.trim() || link.name || chars.join(" & "),
    premise: [link.notes, ...lines].filter((p) => p && p.trim()).join("\n\n"),
    chars,
    linkType: link.linkType,
  };
}

export const newGroup = (name: string, id = `grp-${Date.now()}`) => ({
  id,
  name: name.trim() || "New Group",
  chars: [] as string[],
});

export interface ReactionTarget {
  groupId: string;
  focalChar: string;
  focalType: string;
  focalEntryId: string;
}

export function findFocusItem(s: CmmState, t: ReactionTarget): FocusItem | undefined {
  return (s.focusItems ?? []).find(
    (f) =>
      f.groupId === t.groupId && f.focalChar === t.focalChar && f.focalEntryId === t.focalEntryId,
  );
}

/** Adds a reaction: joins the item of this group, character and entry, or starts one. */
export function saveReaction(
  s: CmmState,
  t: ReactionTarget,
  member: string,
  text: string,
  makeId = () => timedId("fr"),
): CmmState {
  const body = text.trim();
  if (!body) return s;
  const response = { id: makeId(), char: member, text: body };
  const items = s.focusItems ?? [];
  const found = findFocusItem(s, t);
  if (found)
    return {
      ...s,
      focusItems: items.map((f) =>
        f === found ? { ...f, responses: [...f.responses, response] } : f,
      ),
    };
  return { ...s, focusItems: [...items, { id: makeId(), ...t, responses: [response] }] };
}

export function deleteReaction(s: CmmState, itemId: string, responseId: string): CmmState {
  return {
    ...s,
    focusItems: (s.focusItems ?? []).map((f) =>
      f.id === itemId ? { ...f, responses: f.responses.filter((r) => r.id !== responseId) } : f,
    ),
  };
}

export function reactionSceneSpec(
  member: string,
  focal: string,
  type: string,
  entryText: string,
  reaction: string,
): OrphanSceneSpec {
  const label = motivationLabel(type);
  return {
    name: `${member} & ${focal} — ${label}`,
    premise: `${member}'s perspective on ${focal}'s ${label.toLowerCase()}: ${quoted(entryText)}. ${reaction}`,
    chars: [member, focal],
    linkType: "focus",
  };
}

/** Drags a pill before or after another by the pointer's horizontal half. */
export function movePill(order: readonly string[], name: string, target: string, after: boolean) {
  if (name === target) return [...order];
  const rest = order.filter((n) => n !== name);
  const at = rest.indexOf(target);
  if (at < 0) return [...order];
  rest.splice(after ? at + 1 : at, 0, name);
  return rest;
}
