// The fields of a slot's scene card, wired to the slot setters; the Develop and Chapters views
// add their own look and actions.
import type { PlannerState } from "@/planner/model/boardTypes";
import { slotStyle } from "@/planner/model/boardState";
import { notesAtSlot } from "@/planner/model/stickyNotes";
import { replaceSlotCard } from "@/planner/model/slotOps";
import type { SceneCardProps } from "@/cards/scene/SceneCard";
import type { Card } from "@/cards/model";
import { setSlotField } from "./slotEdits";
import { slotTagProps, type ChapterConflict } from "./cardTagProps";
import type { PlannerEdit } from "./beatRequests";
import { cardThreadProps } from "@/story/host/threadPage";

export interface SlotCardContext {
  allChars?: string[];
  allLocationNames?: string[];
  charColors?: Record<string, string>;
  onChapterConflict?: ChapterConflict;
}

export function slotFieldProps(
  planner: PlannerState,
  edit: PlannerEdit,
  slot: number,
  ctx: SlotCardContext,
): SceneCardProps {
  const b = planner.board;
  const own = b.slotChars[slot] ?? [];
  const chars = [...own];
  for (const l of b.stackChars[slot] ?? [])
    for (const c of l ?? []) if (!chars.includes(c)) chars.push(c);
  const locs = [b.slotLocations[slot], ...(b.stackLocations[slot] ?? [])].filter(
    (x, i, a): x is string => !!x && a.indexOf(x) === i,
  );
  const threads = cardThreadProps(planner, edit, slot, null);
  const set =
    <K extends Parameters<typeof setSlotField>[1]>(name: K) =>
    (v: Parameters<typeof setSlotField<K>>[3]) =>
      edit((s) => setSlotField(s, name, slot, v));
  return {
    slot: b.slots[slot] ?? null,
    index: slot,
    slotIndex: slot,
    title: b.slotTitles[slot],
    onTitleChange: (t) => set("slotTitles")(t || null),
    note: b.slotNotes[slot],
    onNoteChange: (t) => set("slotNotes")(t),
    synopsis: b.slotSynopses[slot],
    onSynopsisChange: (t) => set("slotSynopses")(t.trim() ? t : null),
    beatDesc: b.slotBeatDescs[slot],
    status: b.slotStatuses[slot],
    onSetStatus: (st) => set("slotStatuses")(st),
    cardMode: b.slotModes[slot] ?? "writing",
    onCardModeChange: (m) => set("slotModes")(m),
    colorLabel: b.slotColors[slot],
    onColorChange: (c) => set("slotColors")(c),
    chars,
    primaryChars: own,
    onCharsChange: (list) => set("slotChars")(list.length ? list : null),
    povChar: b.slotPovChars[slot],
    onPovCharChange: (n) => set("slotPovChars")(n),
    location: b.slotLocations[slot],
    locations: locs,
    onLocationChange: (n) => set("slotLocations")(n),
    allChars: ctx.allChars,
    allLocationNames: ctx.allLocationNames,
    charColors: ctx.charColors,
    ...slotTagProps(planner, edit, slot, ctx.onChapterConflict),
    wordCount: b.slotWordCounts[slot],
    onWordCountChange: (n) => set("slotWordCounts")(n),
    stickyNoteCount: notesAtSlot(planner.notes, slot, planner.activeId).length,
    onSlotChange: (c: Card) => edit((s) => replaceSlotCard(s, slot, c)),
    beatStyle: slotStyle(b, slot),
    storyQuestions: threads.storyQuestions,
    plantPayoffs: threads.plantPayoffs,
    knowledgeItems: threads.knowledgeItems,
    threadProps: threads,
  };
}
