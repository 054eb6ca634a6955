// The beat filter: which scenes and stacked cards ("beats") of the active board match the chosen
// characters, locations, statuses, acts, colours and story threads; and the smaller search over
// the Orphan Scenes lane and the Chapters view's shelf.
import type { BoardState } from "./boardTypes";
import type { StoryRecords } from "@/story/model/records";
import { homeOnActive } from "@/story/model/cardLocator";
import { chapterNamesInOrder } from "./chapterTagging";
import {
  CHAPTER_PALETTE,
  DRAFT_COLORS,
  DRAFT_LABELS,
  DRAFT_STAGES,
  normStatus,
  notePlainText,
  parseColorSpec,
} from "@/writer/format";

export type ArcFilterKind = "plant" | "question" | "knowledge";

/** Held by the planner screen, never saved; emptied whenever a project is put in place or closed. */
export interface BeatFilterState {
  selChars: string[];
  locationFilter: string | null;
  selLocations: string[];
  selStatuses: string[];
  selActs: string[];
  selColors: string[];
  selArc: ArcFilterKind[];
}

export const EMPTY_BEAT_FILTER: BeatFilterState = {
  selChars: [],
  locationFilter: null,
  selLocations: [],
  selStatuses: [],
  selActs: [],
  selColors: [],
  selArc: [],
};

export type FilterSet =
  "selChars" | "selLocations" | "selStatuses" | "selActs" | "selColors" | "selArc";

export interface FilterOption {
  key: string;
  label: string;
  color: string;
}

export const STATUS_FILTER_OPTIONS: readonly FilterOption[] = [
  { key: "none", label: "None", color: "#94a3b8" },
  { key: "research", label: "Research", color: "#b61010" },
  { key: "wip", label: "WIP", color: "#94a3b8" },
  ...DRAFT_STAGES.map((s) => ({ key: s, label: DRAFT_LABELS[s], color: DRAFT_COLORS[s] })),
  { key: "done", label: "Done", color: "#22c55e" },
];

export const ARC_FILTER_KINDS: readonly (FilterOption & { key: ArcFilterKind })[] = [
  { key: "plant", label: "Plants & Payoffs", color: "#0d9488" },
  { key: "question", label: "Story Question", color: "#f59e0b" },
  { key: "knowledge", label: "Knowledge", color: "#a86e2d" },
];

export const filtersActive = (f: BeatFilterState) =>
  f.selChars.length > 0 ||
  f.locationFilter != null ||
  f.selLocations.length > 0 ||
  f.selStatuses.length > 0 ||
  f.selActs.length > 0 ||
  f.selColors.length > 0 ||
  f.selArc.length > 0;

/** The toolbar badge: every selection, the focused location counting one. */
export const activeFilterCount = (f: BeatFilterState) =>
  f.selChars.length +
  (f.locationFilter != null ? 1 : 0) +
  f.selLocations.length +
  f.selStatuses.length +
  f.selActs.length +
  f.selColors.length +
  f.selArc.length;

/** Adds the value to one criterion, or takes it out when it is there. */
export function toggleFilter(f: BeatFilterState, set: FilterSet, value: string): BeatFilterState {
  const list = f[set] as string[];
  const next = list.includes(value) ? list.filter((v) => v !== value) : [...list, value];
  return { ...f, [set]: next };
}

export const clearFilter = (f: BeatFilterState, set: FilterSet): BeatFilterState => ({
  ...f,
  [set]: [],
});

/** The location panel's single focused location, toggled. */
export const toggleLocationFocus = (f: BeatFilterState, name: string): BeatFilterState => ({
  ...f,
  locationFilter: f.locationFilter === name ? null : name,
});

/** A beat's colour key: its own colour label, else its chapter's colour as a strip. */
export function colorFilterKey(
  colorLabel: string | null | undefined,
  chapter: string | null | undefined,
  b: Pick<BoardState, "chapterColorMap" | "chapterOrder" | "slotChapterTags">,
): string | null {
  const spec = parseColorSpec(colorLabel);
  if (spec) return `${spec.mode === "fill" ? "fill" : "strip"}:${spec.hex}`;
  if (!chapter) return null;
  const own = b.chapterColorMap[chapter];
  if (own) return `strip:${own}`;
  const i = Math.max(0, chapterNamesInOrder(b as BoardState).indexOf(chapter));
  return `strip:${CHAPTER_PALETTE[i % CHAPTER_PALETTE.length]}`;
}

const beatColorKey = (b: BoardState, s: number, p: number) =>
  p < 0
    ? colorFilterKey(b.slotColors[s], b.slotChapterTags[s], b)
    : colorFilterKey(b.stackColors[s]?.[p], b.stackChapterTags[s]?.[p], b);

/** Colour options: every key in use, slot cards first, each followed by its stacked cards. */
export function colorOptions(b: BoardState): string[] {
  const out: string[] = [];
  const add = (k: string | null) => k && !out.includes(k) && out.push(k);
  b.slots.forEach((c, s) => {
    if (c) add(beatColorKey(b, s, -1));
    (b.stacks[s] ?? []).forEach((sc, p) => sc && add(beatColorKey(b, s, p)));
  });
  return out;
}

/** Act boundaries of the board: each act label with the slot range it covers. */
export function actRanges(
  b: Pick<BoardState, "actMarkers" | "actLabels" | "slots">,
): { label: string; from: number; to: number }[] {
  const n = b.slots.length;
  const bounds = [0, ...b.actMarkers.filter((m) => m > 0 && m < n), n];
  const out: { label: string; from: number; to: number }[] = [];
  for (let i = 0; i + 1 < bounds.length; i++) {
    const label = b.actLabels?.[i]?.trim();
    if (label) out.push({ label, from: bounds[i], to: bounds[i + 1] });
  }
  return out;
}

/** Act options: the board's act labels, then the act tags of its slots, without repeats. */
export function actOptions(b: BoardState): string[] {
  const out: string[] = [];
  const add = (a: string | null | undefined) => {
    const t = a?.trim();
    if (t && !out.includes(t)) out.push(t);
  };
  for (const l of b.actLabels ?? []) add(l);
  for (const t of b.slotActTags) add(t);
  return out;
}

type ThreadRecords = Pick<StoryRecords, "storyQuestions" | "plantPayoffs" | "knowledgeItems">;

/** Slots each kind of story thread of the active board touches; dropped threads leave none. */
export function threadSlots(
  story: ThreadRecords,
  activeId: string,
): Record<ArcFilterKind, Set<number>> {
  const out: Record<ArcFilterKind, Set<number>> = {
    plant: new Set(),
    question: new Set(),
    knowledge: new Set(),
  };
  const add = (kind: ArcFilterKind, xs: (number | null | undefined)[]) => {
    for (const x of xs) if (typeof x === "number" && x >= 0) out[kind].add(x);
  };
  const live = (el: { status: string; plannerIds?: string[] | null }) =>
    el.status !== "dropped" && homeOnActive(el.plannerIds, activeId);
  for (const p of story.plantPayoffs)
    if (live(p)) add("plant", [p.plantedAt, p.payoffAt, ...(p.appearances ?? [])]);
  for (const q of story.storyQuestions)
    if (live(q)) add("question", [q.raisedAt, q.answeredAt, ...(q.stages ?? [])]);
  for (const k of story.knowledgeItems)
    if (live(k)) add("knowledge", [k.raisedAt, k.resolvedAt, ...(k.stages ?? [])]);
  return out;
}

/** A beat's status key: "research" in research mode, else its stage, "none" without one. */
function statusKey(mode: string | null | undefined, status: string | null | undefined): string {
  if (mode === "research") return "research";
  return normStatus(status) ?? "none";
}

export interface BeatMatch {
  active: boolean;
  /** The slot's own card at −1, else the stacked card at that position. */
  beat: (slot: number, stack: number) => boolean;
  slot: (slot: number) => boolean;
  /** While active, the slots that match; null while nothing is filtered. */
  filteredSlots: Set<number> | null;
  /** While active, the slots with a matching stacked card: the board shows them fanned. */
  slotsWithMatchingStack: Set<number>;
  matchCount: number;
  total: number;
}

/** The one matcher the board views, the dialog and the manuscript read. */
export function beatFilterMatch(
  b: BoardState,
  story: ThreadRecords,
  activeId: string,
  f: BeatFilterState,
): BeatMatch {
  const active = filtersActive(f);
  const threads = f.selArc.length ? threadSlots(story, activeId) : null;
  const acts = actRanges(b).filter((r) => f.selActs.includes(r.label));
  const chars = new Set(f.selChars);
  const beat = (s: number, p: number): boolean => {
    if (f.selActs.length) {
      const tag = b.slotActTags[s];
      const inTag = !!tag && f.selActs.includes(tag);
      if (!inTag && !acts.some((r) => s >= r.from && s < r.to)) return false;
    }
    if (threads && !f.selArc.some((k) => threads[k].has(s))) return false;
    const own = p < 0;
    if (chars.size) {
      const list = (own ? b.slotChars[s] : b.stackChars[s]?.[p]) ?? [];
      if (!list.some((c) => chars.has(c))) return false;
    }
    const loc = (own ? b.slotLocations[s] : b.stackLocations[s]?.[p]) ?? null;
    if (f.locationFilter != null && loc !== f.locationFilter) return false;
    if (f.selLocations.length && (loc == null || !f.selLocations.includes(loc))) return false;
    if (f.selStatuses.length) {
      const key = own
        ? statusKey(b.slotModes[s], b.slotStatuses[s])
        : statusKey(b.stackModes[s]?.[p], b.stackStatuses[s]?.[p]);
      if (!f.selStatuses.includes(key)) return false;
    }
    if (f.selColors.length) {
      const key = beatColorKey(b, s, p);
      if (!key || !f.selColors.includes(key)) return false;
    }
    return true;
  };
  const stackMatches = (s: number) => (b.stacks[s] ?? []).some((c, k) => !!c && beat(s, k));
  const slot = (s: number) => (!!b.slots[s] && beat(s, -1)) || stackMatches(s);
  let total = 0;
  const filteredSlots = active ? new Set<number>() : null;
  const slotsWithMatchingStack = new Set<number>();
  b.slots.forEach((c, s) => {
    if (c) total++;
    if (!active || (!c && !(b.stacks[s] ?? []).length)) return;
    if (slot(s)) filteredSlots!.add(s);
    if (stackMatches(s)) slotsWithMatchingStack.add(s);
  });
  return {
    active,
    beat: active ? beat : () => true,
    slot: active ? slot : () => true,
    filteredSlots,
    slotsWithMatchingStack,
    matchCount: filteredSlots ? filteredSlots.size : total,
    total,
  };
}

// The orphan-scene filter.

export type OrphanMenu = "act" | "character" | "location";

export interface OrphanFilterState {
  search: string;
  act: string | null;
  character: string | null;
  location: string | null;
  menu: OrphanMenu | null;
  recentFirst: boolean;
}

export const EMPTY_ORPHAN_FILTER: OrphanFilterState = {
  search: "",
  act: null,
  character: null,
  location: null,
  menu: null,
  recentFirst: false,
};

export const orphanFilterSet = (f: OrphanFilterState) =>
  !!f.search.trim() || f.act != null || f.character != null || f.location != null;

/** The act menu's options: Act 1 to 3, then every act tag of the board. */
export function orphanActOptions(b: BoardState): string[] {
  const out = ["Act 1", "Act 2", "Act 3"];
  for (const t of b.slotActTags) if (t && !out.includes(t)) out.push(t);
  return out;
}

const escapeRe = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** Whether an orphan slot passes the bar's act, character, location and search. */
export function orphanSlotPasses(b: BoardState, f: OrphanFilterState, s: number): boolean {
  const title = b.slotTitles[s] ?? "";
  const text = notePlainText(b.slotNotes[s]);
  const chars = b.slotChars[s] ?? [];
  const loc = b.slotLocations[s] ?? "";
  if (f.act != null && b.slotActTags[s] !== f.act) return false;
  if (f.character != null && !chars.includes(f.character)) {
    const first = f.character.trim().split(/\s+/)[0] ?? "";
    const word = new RegExp(`(^|[^\\p{L}\\p{N}_])${escapeRe(first)}($|[^\\p{L}\\p{N}_])`, "iu");
    if (!first || !(word.test(title) || word.test(text))) return false;
  }
  if (f.location != null && loc !== f.location) return false;
  const q = f.search.trim().toLowerCase();
  if (q && ![title, text, chars.join(" "), loc].join("  ").toLowerCase().includes(q)) return false;
  return true;
}
