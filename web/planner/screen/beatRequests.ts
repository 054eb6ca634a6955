// Beat writer requests built from the board state: the page's own opener for navigation, split
// view and status, with setters that write back into the slot's or the stack's lists.
import { stackBeatRequest } from "@/cards/stack/beatRequest";
import { slotStyle } from "@/planner/model/boardState";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { DraftStatus } from "@/writer/format/draftStatus";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";
import { setSceneMotivations } from "@/planner/model/sceneMotivations";

export type PlannerEdit = (op: (p: PlannerState) => PlannerState) => void;

type Req = BeatWriterRequest;

function chapterLists(p: PlannerState) {
  const b = p.board;
  const tags = b.slotChapterTags.filter((t): t is string => !!t);
  return {
    allChapterNames: [...b.chapterOrder, ...tags.filter((t) => !b.chapterOrder.includes(t))],
    usedChapterTagNames: [...new Set(tags)],
    chapterColorMap: b.chapterColorMap,
    actZones: b.actZones,
  };
}

/** The request of beat (slot, stack): stack −1 is the slot's own card; null when no card is there. */
export function buildBeatRequest(
  p: PlannerState,
  edit: PlannerEdit,
  slot: number,
  stack: number,
): Req | null {
  const b = p.board;
  const card = b.slots[slot];
  if (!card) return null;
  const motivations = (b.slotCharMotivations[slot] ?? null) as Req["slotMotivations"];
  const onMotivationsChange = (m: Record<string, unknown[]>) =>
    edit((s) => setSceneMotivations(s, slot, m).state);
  if (stack >= 0) {
    const tech = b.stacks[slot]?.[stack];
    if (!tech) return null;
    const at = <T>(rows: ((T | null)[] | null)[]) => rows[slot]?.[stack] ?? null;
    const set = (name: Parameters<typeof setStackField>[1]) => (v: unknown) =>
      edit((s) => setStackField(s, name, slot, stack, v as never));
    return stackBeatRequest({
      ...chapterLists(p),
      tech,
      slotIndex: slot,
      stackIndex: stack,
      title: at(b.stackTitles),
      onTitleChange: (t) => set("stackTitles")(t || null),
      note: at(b.stackNotes) ?? "",
      onNoteChange: set("stackNotes"),
      cardMode: at(b.stackModes) ?? "writing",
      onCardModeChange: set("stackModes"),
      actLabel: at(b.stackActTags),
      onActTagChange: set("stackActTags"),
      chapterTag: at(b.stackChapterTags),
      onChapterTagChange: set("stackChapterTags"),
      chars: at(b.stackChars) ?? [],
      onCharsChange: (l) => set("stackChars")(l.length ? l : null),
      location: at(b.stackLocations),
      onLocationChange: set("stackLocations"),
      wordCountTarget: at(b.stackWordCounts),
      onWordCountTargetChange: set("stackWordCounts"),
      slotMotivations: motivations,
      onMotivationsChange,
      beatStyle: slotStyle(b, slot, stack),
    });
  }
  const set =
    <K extends Parameters<typeof setSlotField>[1]>(name: K) =>
    (v: Parameters<typeof setSlotField<K>>[3]) =>
      edit((s) => setSlotField(s, name, slot, v));
  return {
    ...chapterLists(p),
    note: b.slotNotes[slot] ?? "",
    onNoteChange: (t) => set("slotNotes")(t),
    title: b.slotTitles[slot] || card.name || "Scene Notes",
    onTitleChange: (t) => set("slotTitles")(t || null),
    synopsis: b.slotSynopses[slot] ?? null,
    onSynopsisChange: (t) => set("slotSynopses")(t.trim() ? t : null),
    cardMode: b.slotModes[slot] ?? "writing",
    onCardModeChange: (m) => set("slotModes")(m),
    techName: card.name ?? null,
    techId: card.id ?? null,
    slotIdx: slot,
    stackIdx: -1,
    cardUid: card.uid ?? null,
    actLabel: b.slotActTags[slot] ?? null,
    onActTagChange: (n) => set("slotActTags")(n),
    chapterTag: b.slotChapterTags[slot] ?? null,
    onChapterTagChange: (n) => set("slotChapterTags")(n),
    chars: b.slotChars[slot] ?? [],
    onCharsChange: (l) => set("slotChars")(l.length ? l : null),
    location: b.slotLocations[slot] ?? null,
    onLocationChange: (n) => set("slotLocations")(n),
    purpose: b.slotPurposes[slot] ?? null,
    onPurposeChange: (v) =>
      set("slotPurposes")({
        goal: v.goal ?? "",
        conflict: v.conflict ?? "",
        outcome: v.outcome ?? "",
      }),
    slotMotivations: motivations,
    onMotivationsChange,
    wordCountTarget: b.slotWordCounts[slot] ?? null,
    onWordCountTargetChange: (n) => set("slotWordCounts")(n),
    beatStyle: slotStyle(b, slot),
  };
}

/** The open beat's draft status (the stack's for a stacked card). */
export function beatStatusOf(p: PlannerState, r: Pick<Req, "slotIdx" | "stackIdx">): DraftStatus {
  const slot = r.slotIdx;
  if (typeof slot !== "number") return null;
  const k = r.stackIdx;
  const v =
    typeof k === "number" && k >= 0 ? p.board.stackStatuses[slot]?.[k] : p.board.slotStatuses[slot];
  return (v ?? null) as DraftStatus;
}

export function setBeatStatus(
  edit: PlannerEdit,
  r: Pick<Req, "slotIdx" | "stackIdx">,
  status: DraftStatus,
): void {
  const slot = r.slotIdx;
  if (typeof slot !== "number") return;
  const k = r.stackIdx;
  if (typeof k === "number" && k >= 0)
    edit((s) => setStackField(s, "stackStatuses", slot, k, status));
  else edit((s) => setSlotField(s, "slotStatuses", slot, status));
}
