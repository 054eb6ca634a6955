// Orders, link choices and labels of profile entry lists.
import type { SceneRefs } from "./records";

export type EntrySort = "timeline" | "grouped" | "alpha" | "used";

export const SORT_LABELS: readonly [EntrySort, string][] = [
  ["timeline", "Timeline"],
  ["grouped", "Grouped"],
  ["alpha", "A-Z"],
  ["used", "Used"],
];

type Sortable = SceneRefs & { text: string; date?: string | null };

function timeline<E extends Sortable>(list: readonly E[]): E[] {
  const dated = list
    .filter((e) => e.date)
    .sort((a, b) => (a.date! < b.date! ? -1 : a.date! > b.date! ? 1 : 0));
  return [...dated, ...list.filter((e) => !e.date)];
}

/**
 * Sorts an entry list. `groupOf` gives an entry's category or type; `order` is its table.
 * Motivations group without the date step (`datedGroups` false).
 */
export function sortEntries<E extends Sortable>(
  list: readonly E[],
  sort: EntrySort,
  groupOf: (e: E) => string,
  order: readonly string[],
  datedGroups = true,
): E[] {
  switch (sort) {
    case "timeline":
      return timeline(list);
    case "grouped": {
      const rank = (e: E) => {
        const i = order.indexOf(groupOf(e));
        return i < 0 ? order.length : i;
      };
      return (datedGroups ? timeline(list) : [...list]).sort((a, b) => rank(a) - rank(b));
    }
    case "alpha":
      return [...list].sort((a, b) => a.text.localeCompare(b.text));
    case "used":
      return [...list].sort((a, b) => (b.sceneRefs?.length ?? 0) - (a.sceneRefs?.length ?? 0));
  }
}

export const slotLabel = (titles: readonly (string | null)[], slot: number) =>
  titles[slot]?.trim() || `Scene ${slot + 1}`;

/** "Scene 07": the padded form the profile lists use for an untitled slot. */
export const paddedSlotLabel = (titles: readonly (string | null)[], slot: number) =>
  titles[slot]?.trim() || `Scene ${String(slot + 1).padStart(2, "0")}`;

export const stackLabel = (
  stackTitles: readonly ((string | null)[] | null)[] | undefined,
  slot: number,
  k: number,
) => stackTitles?.[slot]?.[k]?.trim() || `Stack ${k + 2}`;

export interface LinkOption {
  value: string;
  label: string;
}

/** Options of "+ Link scene": each filled slot's main card and stack cards not yet linked. */
export function linkSceneOptions(
  refs: SceneRefs,
  slotTitles: readonly (string | null)[],
  stackTitles: readonly ((string | null)[] | null)[] | undefined,
  nonNullMask: readonly boolean[] | undefined,
  stackCounts: readonly number[],
): LinkOption[] {
  const linked = new Set(
    (refs.sceneRefs ?? []).map((s, i) => {
      const k = refs.sceneRefStacks?.[i];
      return `${s}.${k == null ? "p" : k}`;
    }),
  );
  const out: LinkOption[] = [];
  for (let slot = 0; slot < slotTitles.length; slot++) {
    if (nonNullMask && !nonNullMask[slot]) continue;
    const main = `${slot}.p`;
    if (!linked.has(main)) out.push({ value: main, label: slotLabel(slotTitles, slot) });
    for (let k = 0; k < (stackCounts[slot] ?? 0); k++) {
      const v = `${slot}.${k}`;
      if (!linked.has(v)) out.push({ value: v, label: `↳ ${stackLabel(stackTitles, slot, k)}` });
    }
  }
  return out;
}

/** A "+ Link scene" value back to (slot, stack or null). */
export function parseLinkValue(v: string): { slot: number; stack: number | null } | null {
  const m = /^(\d+)\.(p|\d+)$/.exec(v);
  if (!m) return null;
  return { slot: +m[1], stack: m[2] === "p" ? null : +m[2] };
}

/** An entry with one more link, or with link i removed from every parallel list. */
export function addLink<E extends SceneRefs>(e: E, slot: number, stack: number | null): E {
  const n = e.sceneRefs?.length ?? 0;
  const stacks = e.sceneRefStacks ?? Array(n).fill(null);
  return { ...e, sceneRefs: [...(e.sceneRefs ?? []), slot], sceneRefStacks: [...stacks, stack] };
}

export function removeLink<E extends SceneRefs>(e: E, i: number): E {
  const drop = <T>(l: T[] | null | undefined) => (l ? l.filter((_, j) => j !== i) : l);
  return {
    ...e,
    sceneRefs: drop(e.sceneRefs),
    sceneRefStacks: drop(e.sceneRefStacks),
    sceneRefUids: drop(e.sceneRefUids),
  };
}

const count = (n: number, one: string, many: string) => ` ${n} ${n === 1 ? one : many},`;

/** The body of the question before a character is removed. */
export function characterDeleteText(motivations: number, facts: number, backstory: number): string {
  let s = "This will permanently remove the character and all attached data:";
  if (motivations) s += count(motivations, "motivation entry", "motivation entries");
  if (facts) s += count(facts, "fact", "facts");
  if (backstory) s += count(backstory, "backstory entry", "backstory entries");
  return `${s} notes, photo, scene links, and any references in PP/SQ/KN items. This cannot be undone.`;
}

export function locationDeleteText(entries: number, scenes: number): string {
  let s = "This will permanently remove the location and all attached data:";
  if (entries) s += count(entries, "profile entry", "profile entries");
  if (scenes) s += ` linked to ${scenes} ${scenes === 1 ? "scene" : "scenes"},`;
  return `${s} notes, photo, and scene links. This cannot be undone.`;
}
