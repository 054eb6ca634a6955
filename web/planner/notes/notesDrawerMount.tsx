"use client";
// Joins the Note Tray to the page: the active board's notes, the gap operations on their beats,
// the tray's seeded filters, and the board drag that turns a note into a scene.
import type { DragEvent } from "react";
import type { PlannerState, StickyNote } from "@/planner/model/boardTypes";
import { allChars, allLocations } from "@/planner/model/storyOps";
import {
  gapContext,
  gapFill,
  removeGap,
  removeNoteAnchor,
  relabelGap,
  replaceBoardNotes,
  resolveGap,
  unfillGap,
} from "@/planner/model/stickyNotes";
import type { NoteGapCallbacks } from "@/writer/notes/gapCallbacks";
import { NotesDrawer } from "./NotesDrawer";
import { setNoteEditId, visibleNotes, type NotesTrayState } from "./noteOps";

interface Model {
  planner: PlannerState | null;
  screen: { notesOpen: boolean; notesTray: NotesTrayState };
}

export interface NotesDrawerMountProps<M extends Model> {
  model: M;
  update: (f: (m: M) => M) => void;
  onNoteDragStart?: (e: DragEvent, text: string) => void;
  onNoteDragEnd?: () => void;
}

/** The gap operations of the page, read from and written to the latest planner state. */
export function pageGapCallbacks(
  read: () => PlannerState | null,
  edit: (op: (p: PlannerState) => PlannerState) => void,
): Required<NoteGapCallbacks> {
  const run = (op: (p: PlannerState, n: StickyNote) => PlannerState) => (n: StickyNote) =>
    edit((p) => op(p, n));
  return {
    getGapContext: (n) => {
      const p = read();
      return p ? gapContext(p, n) : null;
    },
    getGapFilledText: (n) => {
      const p = read();
      return p ? gapFill(p, n) : null;
    },
    onResolveGap: (n, text, all) => {
      let count = 0;
      edit((p) => {
        const r = resolveGap(p, n, text, all);
        count = r.count;
        return r.state;
      });
      return count;
    },
    onRemoveGap: run(removeGap),
    onRemoveAnchor: run(removeNoteAnchor),
    onUnfillGap: run(unfillGap),
    onRelabelGap: (n, label) => edit((p) => relabelGap(p, n, label)),
  };
}

export function PlannerNotesDrawer<M extends Model>({
  model,
  update,
  onNoteDragStart,
  onNoteDragEnd,
}: NotesDrawerMountProps<M>) {
  const p = model.planner;
  if (!p || !model.screen.notesOpen) return null;
  const tray = model.screen.notesTray;
  const edit = (op: (pl: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  let latest: PlannerState | null = p;
  const read = () => latest;
  const gaps = pageGapCallbacks(read, (op) =>
    edit((pl) => {
      latest = op(pl);
      return latest;
    }),
  );
  const b = p.board;
  return (
    <NotesDrawer
      notes={visibleNotes(p)}
      activeBoardId={p.activeId}
      boards={p.boards.map((x) => ({ id: x.id, name: x.name ?? "" }))}
      allChars={allChars(p)}
      allLocations={allLocations(p)}
      charColors={p.story.charColors}
      onChange={(list) => edit((pl) => replaceBoardNotes(pl, list))}
      onNoteDragStart={onNoteDragStart}
      onNoteDragEnd={onNoteDragEnd}
      noteEditId={tray.editId}
      setNoteEditId={(id) => update((m) => setNoteEditId(m, id))}
      slotTitles={b.slotTitles}
      stackTitles={b.stackTitles}
      filled={(i) => !!b.slots[i]}
      onClose={() => update((m) => ({ ...m, screen: { ...m.screen, notesOpen: false } }))}
      initialFilterChars={tray.chars}
      initialFilterLocs={tray.locations}
      seedTick={tray.seedTick}
      {...gaps}
    />
  );
}
