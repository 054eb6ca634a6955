// The margin notes of the annotated copy: which sticky notes and story threads sit beside which
// compiled beat, and the notes tagged in a paragraph's prose.
import {
  BW_KN_TYPE_CONFIGS,
  noteActionMeta,
  NOTE_CATEGORIES,
  noteAnchoredOn,
  PP_TYPE_META,
  SQ_TYPE_META,
} from "@/writer/format";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import type { CompileChapter } from "./types";

export interface MarginNote {
  side: "left" | "right";
  type: string;
  kind: string;
  meta: string;
  title: string;
  arc: string;
  arcColor: string | null;
  where: string;
  done: boolean;
  tagged: boolean;
}

export interface ThreadSet {
  notes: StickyNote[];
  questions: StoryQuestion[];
  plants: PlantPayoff[];
  knowledge: KnowledgeItem[];
}

type Pos = { slot: number; stack: number | null };
type BeatAt = { slot: number; stack: number | null };

/** Where the compiled beats of every slot are, and the chapter each slot is read in. */
export class BeatPlaces {
  private bySlot = new Map<number, (number | null)[]>();
  private names = new Map<number, string>();
  constructor(chapters: CompileChapter[]) {
    for (const c of chapters)
      for (const b of c.beats) {
        const list = this.bySlot.get(b.slotIdx) ?? [];
        list.push(b.stackIdx);
        this.bySlot.set(b.slotIdx, list);
        if (c.name !== null) this.names.set(b.slotIdx, c.name);
      }
  }
  /** The beat a position lands on: its own when compiled, else the slot's first. */
  land(p: Pos): BeatAt | null {
    const list = this.bySlot.get(p.slot);
    if (!list?.length) return null;
    const stack = list.includes(p.stack) ? p.stack : list[0];
    return { slot: p.slot, stack };
  }
  /** The beat's place among its slot's compiled beats. */
  order(b: BeatAt): number {
    return this.bySlot.get(b.slot)?.indexOf(b.stack) ?? -1;
  }
  first(slot: number): BeatAt | null {
    const list = this.bySlot.get(slot);
    return list?.length ? { slot, stack: list[0] } : null;
  }
  placeName(slot: number): string {
    return this.names.get(slot) ?? `scene ${slot + 1}`;
  }
}

const same = (a: BeatAt | null, b: BeatAt) => !!a && a.slot === b.slot && a.stack === b.stack;
const label = (rows: readonly { type: string; label: string }[], v: string) =>
  rows.find((r) => r.type === v)?.label ?? v;
const joinDot = (...parts: (string | null | undefined | false)[]) =>
  parts.filter(Boolean).join(" · ");

function stickyKind(n: StickyNote): string {
  if (n.stem) return "STEM";
  const a = noteActionMeta(n.action ?? null);
  return a ? a.label.toUpperCase() : "NOTE";
}

export function stickyMargin(n: StickyNote, titleFallback = ""): MarginNote {
  const cat = NOTE_CATEGORIES.find((c) => c.id === n.category)?.label;
  return {
    side: "left",
    type: n.stem ? "stem" : "note",
    kind: stickyKind(n),
    meta: joinDot(cat, n.important && "Important"),
    title: n.text || titleFallback,
    arc: "",
    arcColor: null,
    where: "",
    done: !!n.done,
    tagged: false,
  };
}

type Thread =
  | { t: "sq"; e: StoryQuestion }
  | { t: "plant"; e: PlantPayoff }
  | { t: "knowledge"; e: KnowledgeItem };

function positions(th: Thread): { start: Pos | null; stages: Pos[]; end: Pos | null } {
  const at = (slot: number | null | undefined, stack: number | null | undefined) =>
    slot === null || slot === undefined ? null : { slot, stack: stack ?? null };
  const many = (slots: number[] | undefined, stacks: (number | null)[] | null | undefined) =>
    (slots ?? []).map((s, i) => ({ slot: s, stack: stacks?.[i] ?? null }));
  if (th.t === "sq")
    return {
      start: at(th.e.raisedAt, th.e.stackIdx),
      stages: many(th.e.stages, th.e.stageStacks),
      end: at(th.e.answeredAt, th.e.answeredStackIdx),
    };
  if (th.t === "plant")
    return {
      start: at(th.e.plantedAt, th.e.stackIdx),
      stages: many(th.e.appearances, th.e.appearanceStacks),
      end: at(th.e.payoffAt, th.e.payoffStackIdx),
    };
  return {
    start: at(th.e.raisedAt, th.e.stackIdx),
    stages: many(th.e.stages, th.e.stageStacks),
    end: at(th.e.resolvedAt, th.e.resolvedStackIdx),
  };
}

const WORDS = {
  sq: { kind: "STORY QUESTION", start: "Raised here", end: "Answered here", later: "Answered in" },
  plant: {
    kind: "PLANT / PAY-OFF",
    start: "Planted here",
    end: "Pays off here",
    later: "Pays off in",
  },
  knowledge: {
    kind: "STORY KNOWLEDGE",
    start: "Introduced here",
    end: "Resolved here",
    later: "Resolved in",
  },
} as const;

function threadMeta(th: Thread): string {
  const rows = th.t === "sq" ? SQ_TYPE_META : th.t === "plant" ? PP_TYPE_META : BW_KN_TYPE_CONFIGS;
  return joinDot(label(rows, th.e.type), th.e.status);
}

function threadMargin(
  th: Thread,
  slot: number,
  where: string,
  withArc: boolean,
  titleFallback = "",
): MarginNote {
  const arcNote = withArc ? th.e.arcNotes?.[String(slot)] : undefined;
  return {
    side: "right",
    type: th.t,
    kind: WORDS[th.t].kind,
    meta: threadMeta(th),
    title: (th.t === "sq" ? th.e.text : th.e.name) || titleFallback,
    arc: arcNote?.note ?? "",
    arcColor: arcNote?.color ?? null,
    where,
    done: th.e.status !== "open",
    tagged: false,
  };
}

function threadWhere(th: Thread, here: BeatAt, places: BeatPlaces): string {
  const { start, end } = positions(th);
  const w = WORDS[th.t];
  const later = end ? `${w.later} ${places.placeName(end.slot)}` : "";
  if (start && same(places.land(start), here)) {
    if (th.t === "plant")
      return end ? `${w.start} · pays off in ${places.placeName(end.slot)}` : w.start;
    return w.start;
  }
  if (end && same(places.land(end), here)) return w.end;
  return later;
}

const threadsOf = (s: ThreadSet): Thread[] => [
  ...s.questions.map((e) => ({ t: "sq" as const, e })),
  ...s.plants.map((e) => ({ t: "plant" as const, e })),
  ...s.knowledge.map((e) => ({ t: "knowledge" as const, e })),
];

/** The notes that belong to a beat as a whole, in their order. */
export function sceneMarginNotes(
  beat: BeatAt,
  taggedIds: ReadonlySet<string>,
  set: ThreadSet,
  places: BeatPlaces,
  boardId: string,
  includeDone: boolean,
): MarginNote[] {
  const out: MarginNote[] = [];
  for (const n of set.notes) {
    if (taggedIds.has(n.id) || !noteAnchoredOn(n, boardId) || n.slotIndex !== beat.slot) continue;
    if (!same(places.land({ slot: beat.slot, stack: n.stackPos ?? null }), beat)) continue;
    if (n.done && !includeDone) continue;
    out.push(stickyMargin(n));
  }
  for (const th of threadsOf(set)) {
    if (taggedIds.has(th.e.id)) continue;
    if (th.e.status !== "open" && !includeDone) continue;
    const { start, stages, end } = positions(th);
    const hits = [start, ...stages, end]
      .filter((p): p is Pos => !!p && p.slot === beat.slot)
      .map((p) => places.land(p))
      .filter((b): b is BeatAt => !!b);
    const first = places.first(beat.slot);
    const hasArc = !!th.e.arcNotes?.[String(beat.slot)];
    let shown: boolean;
    let arcAt: BeatAt | null;
    if (hits.length) {
      shown = hits.some((h) => same(h, beat));
      // The arc note sits at the earliest compiled beat of the slot that the thread touches.
      arcAt = hits.reduce((a, h) => (places.order(h) < places.order(a) ? h : a));
    } else {
      shown = hasArc && same(first, beat);
      arcAt = first;
    }
    if (!shown) continue;
    out.push(threadMargin(th, beat.slot, threadWhere(th, beat, places), same(arcAt, beat)));
  }
  return out;
}

/** The margin note of one tagged passage, or null when its record is gone. */
export function taggedMarginNote(
  marker: { type: string; id: string; label: string },
  slot: number,
  set: ThreadSet,
  places: BeatPlaces,
): MarginNote | null {
  const { type, id, label: lbl } = marker;
  if (type === "note" || type === "stem") {
    const n = set.notes.find((x) => x.id === id);
    return n ? { ...stickyMargin(n, lbl), tagged: true } : null;
  }
  if (type === "sq" || type === "plant" || type === "knowledge") {
    const th = threadsOf(set).find((x) => x.t === type && x.e.id === id);
    if (!th) return null;
    const { end } = positions(th);
    const where = end ? `${WORDS[th.t].later} ${places.placeName(end.slot)}` : "";
    return { ...threadMargin(th, slot, where, true, lbl), tagged: true };
  }
  return {
    side: "right",
    type,
    kind: type === "motivation" ? "MOTIVATION" : type === "fact" ? "FACT" : "BACKSTORY",
    meta: "",
    title: lbl,
    arc: "",
    arcColor: null,
    where: "",
    done: false,
    tagged: true,
  };
}
