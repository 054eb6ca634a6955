"use client";
// What the character and location engines receive to show and add the notes tagged with a name.
import type { PlannerState } from "@/planner/model/boardTypes";
import type { TaggedNotesSlot } from "@/story/characters/characterEngineProps";
import type { PageModel } from "@/planner/screen/screenState";
import {
  createTaggedNote,
  openNotesDrawerFiltered,
  openNotesDrawerOnNote,
  visibleNotes,
} from "./noteOps";
import { TaggedNotesStrip } from "./TaggedNotesStrip";

export function engineNoteProps(
  p: PlannerState,
  update: (f: (m: PageModel) => PageModel) => void,
  tag: "chars" | "locations",
) {
  const byName = (name: string): [string[], string[]] =>
    tag === "chars" ? [[name], []] : [[], [name]];
  const openNote = (id: string) => update((m) => openNotesDrawerOnNote(m, id));
  const view = (name: string) => update((m) => openNotesDrawerFiltered(m, ...byName(name)));
  return {
    stickyNotes: visibleNotes(p),
    onAddTaggedNote: (name: string) => update((m) => createTaggedNote(m, ...byName(name))),
    onOpenNote: (n: { id: string }) => openNote(n.id),
    ...(tag === "chars" ? { onViewNotesForChar: view } : { onViewNotesForLocation: view }),
    renderNotesStrip: (slot: TaggedNotesSlot) => (
      <TaggedNotesStrip
        notes={slot.notes}
        charColors={p.story.charColors}
        slotTitles={p.board.slotTitles}
        emptyHint={slot.emptyHint}
        onOpenNote={openNote}
        onViewAll={slot.onViewAll}
        onAddNote={slot.onAdd}
        hideViewAll={!slot.onViewAll}
      />
    ),
  };
}
