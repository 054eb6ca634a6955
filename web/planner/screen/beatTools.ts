// What the beat writer's tools read from the board and write back: the board's sticky notes,
// story dates, the beat's story questions and plants, new story elements placed at the beat,
// character facts and backstory, and the stack's texts for the stack export.
import type { SceneContextPanelProps } from "@/writer/notes/SceneContextPanel";
import type { PlannerState, StickyNote } from "@/planner/model/boardTypes";
import { noteVisibleOn, replaceBoardNotes } from "@/planner/model/stickyNotes";
import { allChars, allLocations } from "@/planner/model/storyOps";
import type { StoryQuestion, PlantPayoff, KnowledgeItem } from "@/story/model/records";
import { PP_TYPE_META, SQ_TYPE_META, BW_KN_TYPE_CONFIGS } from "@/writer/format/vocabulary";
import type { MarkerItem } from "@/writer/tools/editorRanges";
import type { BeatAt, CharEntry, WriterNote, WriterToolProps } from "@/writer/tools/toolProps";
import type { PlannerEdit } from "./beatRequests";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";
import { openThreadPath } from "@/story/host/threadPage";

const newId = (p: string) => `${p}-${Date.now()}-${Math.random().toString(36).slice(2, 6)}`;
const colorOf = (meta: readonly { type: string; color: string }[], t: string) =>
  meta.find((m) => m.type === t)?.color ?? meta[0].color;
const cut = (t: string) => (t.length > 70 ? `${t.slice(0, 70)}…` : t);

// Stored records come from files of every age: a missing list or name must not break the writer.
const label = (t: unknown) => cut(typeof t === "string" ? t : "");
const touches = (slot: number, ends: unknown[], list: unknown) =>
  ends.includes(slot) || (Array.isArray(list) && list.includes(slot));

/** The questions and plants that name the slot: not dropped, raised, staged or ended there. */
export function markerItemsForSlot(
  p: PlannerState,
  slot: number,
): { sqs: MarkerItem[]; plants: MarkerItem[] } {
  const st = p.story;
  const sqs = (st.storyQuestions ?? [])
    .filter((q) => q.status !== "dropped" && touches(slot, [q.raisedAt, q.answeredAt], q.stages))
    .map((q) => ({
      id: q.id,
      label: label(q.text),
      color: colorOf(SQ_TYPE_META, q.type),
      subtype: q.type,
    }));
  const plants = (st.plantPayoffs ?? [])
    .filter(
      (q) => q.status !== "dropped" && touches(slot, [q.plantedAt, q.payoffAt], q.appearances),
    )
    .map((q) => ({
      id: q.id,
      label: label(q.name ?? (q as { text?: string }).text),
      color: colorOf(PP_TYPE_META, q.type),
      subtype: q.type,
    }));
  return { sqs, plants };
}

const stackOf = (at: BeatAt) => (at.stackIdx != null && at.stackIdx >= 0 ? at.stackIdx : null);

export function beatToolProps(p: PlannerState, edit: PlannerEdit, slot: number): WriterToolProps {
  const b = p.board;
  const story = (f: (s: PlannerState["story"]) => Partial<PlannerState["story"]>) =>
    edit((s) => ({ ...s, story: { ...s.story, ...f(s.story) } }));
  const { sqs, plants } = markerItemsForSlot(p, slot);
  const uidAt = (at: BeatAt) => {
    const k = stackOf(at);
    return (
      (k == null ? b.slots[at.slotIdx ?? -1]?.uid : b.stacks[at.slotIdx ?? -1]?.[k]?.uid) ?? null
    );
  };
  return {
    stickyNotes: p.notes.filter((n) => noteVisibleOn(n, p.activeId)),
    onStickyNotesChange: (list: WriterNote[]) =>
      edit((s) => replaceBoardNotes(s, list as StickyNote[])),
    activeBoardId: p.activeId,
    slotDateValues: b.slotDateValues,
    stackDateValues: b.stackDateValues,
    onSlotDateValueChange: (i, v) => edit((s) => setSlotField(s, "slotDateValues", i, v)),
    onStackDateValueChange: (i, k, v) => edit((s) => setStackField(s, "stackDateValues", i, k, v)),
    markerSqs: sqs,
    markerPlants: plants,
    onCreateSq: (text, type, at) => {
      const q: StoryQuestion = {
        id: newId("sq"),
        text,
        type,
        status: "open",
        raisedAt: at.slotIdx,
        stackIdx: stackOf(at),
        cardUid: uidAt(at),
        stages: [],
        answeredAt: null,
        plannerIds: [p.activeId],
      };
      story((st) => ({ storyQuestions: [...st.storyQuestions, q] }));
      return { id: q.id, label: cut(text), color: colorOf(SQ_TYPE_META, type), subtype: type };
    },
    onCreatePlant: (name, type, at) => {
      const pp: PlantPayoff = {
        id: newId("pp"),
        name,
        type,
        status: "open",
        plantedAt: at.slotIdx,
        stackIdx: stackOf(at),
        cardUid: uidAt(at),
        appearances: [],
        payoffAt: null,
        plannerIds: [p.activeId],
      };
      story((st) => ({ plantPayoffs: [...st.plantPayoffs, pp] }));
      return { id: pp.id, label: cut(name), color: colorOf(PP_TYPE_META, type), subtype: type };
    },
    onCreateKnowledgeItem: (name, type, at) => {
      const kn: KnowledgeItem = {
        id: newId("kn"),
        name,
        type,
        status: "open",
        raisedAt: at.slotIdx,
        stackIdx: stackOf(at),
        cardUid: uidAt(at),
        stages: [],
        resolvedAt: null,
        plannerIds: [p.activeId],
      };
      story((st) => ({ knowledgeItems: [...st.knowledgeItems, kn] }));
      return {
        id: kn.id,
        label: cut(name),
        color: colorOf(BW_KN_TYPE_CONFIGS, type),
        subtype: type,
      };
    },
    charFacts: p.story.charFacts as Record<string, CharEntry[]>,
    charBackstory: p.story.charBackstory as Record<string, CharEntry[]>,
    onCharFactsChange: (name, list) =>
      story((st) => ({ charFacts: { ...st.charFacts, [name]: list } })),
    onCharBackstoryChange: (name, list) =>
      story((st) => ({ charBackstory: { ...st.charBackstory, [name]: list } })),
    allChars: allChars(p),
    allLocationNames: allLocations(p),
    charColors: p.story.charColors,
    stackEntries: [
      {
        note: b.slotNotes[slot],
        title: b.slotTitles[slot],
        technique: b.slots[slot]?.name ?? null,
        chars: b.slotChars[slot],
        location: b.slotLocations[slot],
        act: b.slotActTags[slot],
        chapter: b.slotChapterTags[slot],
      },
      ...(b.stacks[slot] ?? []).map((c, k) => ({
        note: b.stackNotes[slot]?.[k] ?? null,
        title: b.stackTitles[slot]?.[k],
        technique: c.name ?? null,
        chars: b.stackChars[slot]?.[k],
        location: b.stackLocations[slot]?.[k],
        act: b.stackActTags[slot]?.[k],
        chapter: b.stackChapterTags[slot]?.[k],
      })),
    ],
  };
}

/**
 * What the scene context panel lists, opens and raises of the scene's threads: its questions and
 * plants as rows whose "↗" opens the thread's path pop-up, and creation at the beat (slot, stack
 * position or null for the scene's card).
 */
export function contextThreadProps(
  p: PlannerState,
  edit: PlannerEdit,
  slot: number,
  stack: number | null,
): Partial<SceneContextPanelProps> {
  const { sqs, plants } = markerItemsForSlot(p, slot);
  const tools = beatToolProps(p, edit, slot);
  const at = { slotIdx: slot, stackIdx: stack };
  const asRow = (m: { id: string; label: string; subtype?: string | null }) => ({
    id: m.id,
    label: m.label,
    type: m.subtype ?? "",
  });
  return {
    markerSqs: sqs.map(asRow),
    markerPlants: plants.map(asRow),
    onCreateSq: (type, text) => void tools.onCreateSq?.(text, type, at),
    onCreatePlant: (type, name) => void tools.onCreatePlant?.(name, type, at),
    onOpenSq: (id) => edit((s) => openThreadPath(s, "sq", id)),
    onOpenPlant: (id) => edit((s) => openThreadPath(s, "pp", id)),
  };
}
