// What a thread panel lists: the filters, the status groups and the character sub-groups.
import type { ArcElement, KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { timedId } from "@/story/model/records";

export interface ThreadFilters {
  type: string;
  status: string;
  chars: readonly string[];
}

export const NO_FILTERS: ThreadFilters = { type: "all", status: "all", chars: [] };

export function passesFilters(el: ArcElement, f: ThreadFilters): boolean {
  if (f.type !== "all" && el.type !== f.type) return false;
  if (f.status !== "all" && el.status !== f.status) return false;
  return !f.chars.length || (el.charNames ?? []).some((c) => f.chars.includes(c));
}

/** The elements of each status, in stored order; statuses without elements are left out. */
export function statusGroups<T extends ArcElement>(
  list: readonly T[],
  statuses: readonly string[],
): { status: string; items: T[] }[] {
  return statuses
    .map((status) => ({ status, items: list.filter((el) => el.status === status) }))
    .filter((g) => g.items.length > 0);
}

export const UNASSIGNED = "Unassigned";

export interface CharacterSplit<T> {
  plain: T[];
  /** Every element of the character type, counted once. */
  charCount: number;
  byChar: { name: string; items: T[] }[];
}

/**
 * Elements of other types first; character elements under each of their characters (in order of
 * first appearance), those without characters under "Unassigned" where the first of them stands.
 */
export function splitByCharacter<T extends ArcElement>(list: readonly T[]): CharacterSplit<T> {
  const plain = list.filter((el) => el.type !== "character");
  const chars = list.filter((el) => el.type === "character");
  const groups = new Map<string, T[]>();
  for (const el of chars) {
    const names = el.charNames?.length ? el.charNames : [UNASSIGNED];
    for (const n of names) {
      if (!groups.has(n)) groups.set(n, []);
      groups.get(n)!.push(el);
    }
  }
  return {
    plain,
    charCount: chars.length,
    byChar: [...groups].map(([name, items]) => ({ name, items })),
  };
}

const uuid = () =>
  typeof crypto !== "undefined" && "randomUUID" in crypto
    ? crypto.randomUUID()
    : `${Date.now().toString(16)}-${Math.random().toString(16).slice(2)}`;
const boardsOf = (activeId?: string | null) => (activeId ? [activeId] : []);

export function newQuestion(activeId?: string | null): StoryQuestion {
  return {
    id: timedId("sq"),
    text: "",
    type: "central",
    status: "open",
    raisedAt: null,
    answeredAt: null,
    notes: "",
    stages: [],
    plannerIds: boardsOf(activeId),
  };
}

export function newPlant(activeId?: string | null): PlantPayoff {
  return {
    id: uuid(),
    name: "",
    type: "object",
    status: "open",
    plantedAt: null,
    appearances: [],
    payoffAt: null,
    notes: "",
    plannerIds: boardsOf(activeId),
  };
}

export function newKnowledge(activeId?: string | null): KnowledgeItem {
  return {
    id: uuid(),
    name: "",
    type: "reveal",
    status: "open",
    raisedAt: null,
    stages: [],
    resolvedAt: null,
    notes: "",
    plannerIds: boardsOf(activeId),
  };
}
