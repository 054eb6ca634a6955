// The arcs overview's rows: every story question, plant and knowledge item of the project as a
// row of cells against the active board's slots, with the filters and act segments its views use.
import type {
  ArcKind,
  ArcNote,
  KnowledgeItem,
  PlantPayoff,
  StoryQuestion,
} from "@/story/model/records";

export type ArcsView = "matrix" | "timeframes" | "heatmap" | "debt" | "load";

export const NEUTRAL_ROLE = "rgba(238,240,248,0.55)";
export const END_COLOR = "#22c55e";

export interface BeatPos {
  slotIdx: number;
  stackIdx: number | null;
}

export interface ArcCell extends BeatPos {
  roleLabel: string;
  roleColor: string;
  endsHere: boolean;
  /** How the cell was built; tells the start, the end and the middle steps apart. */
  role: "start" | "end" | "mid";
}

export interface ArcRow {
  kind: ArcKind;
  id: string;
  name: string;
  typeLabel: string;
  typeColor: string;
  status: string;
  chars: string[];
  arcNotes: Record<string, ArcNote>;
  cells: ArcCell[];
  startLabel: string;
  midLabel: string;
  endLabel: string;
  startPlaced: boolean;
  endPlaced: boolean;
}

export interface ArcType {
  type: string;
  label: string;
  color: string;
}
export type ArcTypeTables = Partial<Record<ArcKind, readonly ArcType[]>>;

const CLOSED = new Set(["paid-off", "answered", "resolved", "dropped"]);
export const isClosedArcStatus = (status: string) => CLOSED.has(status);

export type UidPositions = ReadonlyMap<string, BeatPos>;

/** One end: the card's current position by uid, else the stored slot and stack. */
export function resolveEnd(
  uid: string | null | undefined,
  slot: number | null | undefined,
  stack: number | null | undefined,
  pos: UidPositions,
): BeatPos | null {
  const known = uid ? pos.get(uid) : undefined;
  if (known) return known;
  if (slot != null) return { slotIdx: slot, stackIdx: stack ?? null };
  return null;
}

/** The middle steps: by uid with the same-index slot as fallback, else the stored slots. */
export function resolveMiddles(
  uids: readonly (string | null)[] | null | undefined,
  slots: readonly number[],
  pos: UidPositions,
): BeatPos[] {
  if (uids && uids.length) {
    const out: BeatPos[] = [];
    uids.forEach((u, i) => {
      const r = resolveEnd(u, slots[i], null, pos);
      if (r) out.push(r);
    });
    return out;
  }
  return slots.map((s) => ({ slotIdx: s, stackIdx: null }));
}

const key = (p: BeatPos) => `${p.slotIdx}.${p.stackIdx ?? -1}`;

export function buildArcCells(
  start: BeatPos | null,
  middles: readonly BeatPos[],
  end: BeatPos | null,
  startLabel: string,
  middleLabel: string,
  endLabel: string,
  typeColor: string,
): ArcCell[] {
  void middleLabel; // middle cells carry no role label of their own
  const seen = new Set<string>();
  const cells: ArcCell[] = [];
  if (start) {
    seen.add(key(start));
    const same = !!end && key(end) === key(start);
    cells.push({
      ...start,
      roleLabel: same ? `${startLabel} · ${endLabel}` : startLabel,
      roleColor: typeColor,
      endsHere: same,
      role: "start",
    });
  }
  if (end && !seen.has(key(end))) {
    seen.add(key(end));
    cells.push({ ...end, roleLabel: endLabel, roleColor: END_COLOR, endsHere: false, role: "end" });
  }
  for (const m of middles) {
    if (seen.has(key(m))) continue;
    seen.add(key(m));
    cells.push({ ...m, roleLabel: "", roleColor: NEUTRAL_ROLE, endsHere: false, role: "mid" });
  }
  return cells.sort((a, b) => a.slotIdx - b.slotIdx || (a.stackIdx ?? -1) - (b.stackIdx ?? -1));
}

export interface ArcEndpoints {
  startCell: ArcCell | null;
  endCell: ArcCell | null;
  middles: ArcCell[];
  startSlot: number | null;
  endSlot: number | null;
}

export function arcEndpoints(row: Pick<ArcRow, "cells">): ArcEndpoints {
  const startCell = row.cells.find((c) => c.role === "start") ?? null;
  const endCell =
    row.cells.find((c) => c.role === "end") ?? (startCell?.endsHere ? startCell : null);
  const middles = row.cells.filter((c) => c.role === "mid");
  const startSlot = startCell
    ? startCell.slotIdx
    : row.cells.length
      ? Math.min(...row.cells.map((c) => c.slotIdx))
      : null;
  return { startCell, endCell, middles, startSlot, endSlot: endCell?.slotIdx ?? null };
}

interface KindRules<T> {
  kind: ArcKind;
  name: (el: T) => string;
  fallbackName: string;
  fallbackColor: string;
  start: (el: T) => [string | null | undefined, number | null, number | null | undefined];
  middles: (el: T) => [(string | null)[] | null | undefined, number[]];
  end: (el: T) => [string | null | undefined, number | null];
  cellLabels: [string, string, string];
  rowLabels: [string, string, string];
}

const SQ: KindRules<StoryQuestion> = {
  kind: "sq",
  name: (q) => q.text,
  fallbackName: "Untitled question",
  fallbackColor: "#f59e0b",
  start: (q) => [q.cardUid, q.raisedAt, q.stackIdx],
  middles: (q) => [q.stageCardUids, q.stages ?? []],
  end: (q) => [q.endCardUid, q.answeredAt],
  cellLabels: ["Raised", "Active", "Answered"],
  rowLabels: ["Raised", "Active", "Answered"],
};
const PP: KindRules<PlantPayoff> = {
  kind: "pp",
  name: (p) => p.name,
  fallbackName: "Untitled plant",
  fallbackColor: "#0d9488",
  start: (p) => [p.cardUid, p.plantedAt, p.stackIdx],
  middles: (p) => [p.stageCardUids, p.appearances ?? []],
  end: (p) => [p.endCardUid, p.payoffAt],
  cellLabels: ["Planted", "Appears", "Paid Off"],
  rowLabels: ["Plant", "Appears", "Payoff"],
};
const KN: KindRules<KnowledgeItem> = {
  kind: "kn",
  name: (k) => k.name,
  fallbackName: "Untitled knowledge",
  fallbackColor: "#3b82f6",
  start: (k) => [k.cardUid, k.raisedAt, k.stackIdx],
  middles: (k) => [k.stageCardUids, k.stages ?? []],
  end: (k) => [k.endCardUid, k.resolvedAt],
  cellLabels: ["Introduced", "Active", "Resolved"],
  rowLabels: ["Introduced", "Active", "Resolved"],
};

function rowOf<T extends StoryQuestion | PlantPayoff | KnowledgeItem>(
  rules: KindRules<T>,
  el: T,
  pos: UidPositions,
  types: readonly ArcType[] | undefined,
): ArcRow {
  const t = types?.find((x) => x.type === el.type);
  const typeColor = t?.color ?? rules.fallbackColor;
  const [su, ss, sk] = rules.start(el);
  const [mu, ms] = rules.middles(el);
  const [eu, es] = rules.end(el);
  const start = resolveEnd(su, ss, sk, pos);
  const end = resolveEnd(eu, es, null, pos);
  const [c0, c1, c2] = rules.cellLabels;
  return {
    kind: rules.kind,
    id: el.id,
    name: rules.name(el) || rules.fallbackName,
    typeLabel: t?.label ?? el.type,
    typeColor,
    status: el.status,
    chars: el.charNames ?? [],
    arcNotes: el.arcNotes ?? {},
    cells: buildArcCells(start, resolveMiddles(mu, ms, pos), end, c0, c1, c2, typeColor),
    startLabel: rules.rowLabels[0],
    midLabel: rules.rowLabels[1],
    endLabel: rules.rowLabels[2],
    startPlaced: ss != null,
    endPlaced: es != null,
  };
}

export interface ArcSources {
  storyQuestions: readonly StoryQuestion[];
  plantPayoffs: readonly PlantPayoff[];
  knowledgeItems: readonly KnowledgeItem[];
}

/** Every row, questions first, then plants, then knowledge items, each in stored order. */
export function buildArcRows(
  src: ArcSources,
  pos: UidPositions,
  types: ArcTypeTables = {},
): ArcRow[] {
  return [
    ...src.storyQuestions.map((q) => rowOf(SQ, q, pos, types.sq)),
    ...src.plantPayoffs.map((p) => rowOf(PP, p, pos, types.pp)),
    ...src.knowledgeItems.map((k) => rowOf(KN, k, pos, types.kn)),
  ];
}

export type StatusFilter = "all" | "open" | "closed";

export interface ArcFilters {
  kinds: Record<ArcKind, boolean>;
  chars: string[];
  status: StatusFilter;
  search: string;
}

export function filterArcRows(rows: readonly ArcRow[], f: ArcFilters): ArcRow[] {
  const q = f.search.trim().toLowerCase();
  return rows.filter(
    (r) =>
      f.kinds[r.kind] &&
      (!f.chars.length || r.chars.some((c) => f.chars.includes(c))) &&
      (f.status === "all" || (f.status === "closed") === isClosedArcStatus(r.status)) &&
      (!q || r.name.toLowerCase().includes(q)),
  );
}

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"];

export interface ActSegment {
  start: number;
  end: number;
  label: string;
}

/** Acts from the markers strictly inside the board, each named by its label or "Act <roman>". */
export function actSegments(
  actMarkers: readonly number[],
  actLabels: readonly (string | null)[] | null | undefined,
  n: number,
): ActSegment[] {
  const bounds = [0, ...actMarkers.filter((m) => m > 0 && m < n), n];
  const out: ActSegment[] = [];
  for (let i = 0; i + 1 < bounds.length; i++) {
    const own = actLabels?.[i];
    out.push({
      start: bounds[i],
      end: bounds[i + 1],
      label: own ? own : `Act ${ROMAN[i] ?? String(i + 1)}`,
    });
  }
  return out;
}

export interface HeatCell extends BeatPos {
  color: string | null;
  role: string;
  roleColor: string;
  note: string;
}

/** Per slot the heatmap cell of a row: the last cell at the slot, then arc notes without a cell. */
export function heatCells(row: Pick<ArcRow, "cells" | "arcNotes">): Map<number, HeatCell> {
  const out = new Map<number, HeatCell>();
  for (const c of row.cells) {
    const n = row.arcNotes[String(c.slotIdx)];
    out.set(c.slotIdx, {
      slotIdx: c.slotIdx,
      stackIdx: c.stackIdx,
      color: n?.color ?? null,
      role: c.roleLabel || "Active",
      roleColor: c.roleLabel ? c.roleColor : NEUTRAL_ROLE,
      note: n?.note ?? "",
    });
  }
  for (const [k, n] of Object.entries(row.arcNotes)) {
    const s = Number(k);
    if (!Number.isInteger(s) || out.has(s)) continue;
    out.set(s, {
      slotIdx: s,
      stackIdx: null,
      color: n.color ?? null,
      role: "Active",
      roleColor: NEUTRAL_ROLE,
      note: n.note ?? "",
    });
  }
  return out;
}
