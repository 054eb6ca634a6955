// Importing revisions from Word on the planner page: the review code is loaded when the import
// starts; the open project changes only after the forced Save As of the apply step.
import type { ComponentType } from "react";
import type { ExportSnapshot } from "@/export/compile/snapshots";
import type { EditorialChangesDialogProps } from "@/export/review/EditorialChangesDialog";
import type { AcceptedBeat, BeatPosition, ReviewBoard } from "@/export/review";
import type { Board } from "@/project/boardRecord";
import type { PlannerState } from "@/planner/model/boardTypes";
import { nativeOpenDocxFile } from "@/project/bridge/desktopBridge";
import type { PageStore } from "./pageStore";
import { showBoard } from "./projectHost";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";

export interface WordReviewOpen {
  Dialog: ComponentType<EditorialChangesDialogProps>;
  props: Omit<EditorialChangesDialogProps, "onClose" | "isDark" | "onApply">;
  positions: Map<string, BeatPosition>;
}

export interface WordReviewDeps {
  store: PageStore;
  exportSnapshots(): readonly unknown[];
  /** True only when the project moved to the new file. */
  saveProjectAs(): Promise<boolean>;
  markDirty(): void;
  autosaveNow(): Promise<void>;
  alert(message: string): void;
}

const loadReview = () => import("@/export/review");

const activeBoard = (p: PlannerState): ReviewBoard => ({
  slotNotes: p.board.slotNotes,
  stackNotes: p.board.stackNotes,
  slotStatuses: p.board.slotStatuses,
  stackStatuses: p.board.stackStatuses,
  slotTitles: p.board.slotTitles,
  stackTitles: p.board.stackTitles,
});
const recordBoard = (b: Board): ReviewBoard => ({
  id: b.id,
  slotNotes: b.notes ?? [],
  stackNotes: b.stackNotes ?? [],
  slotStatuses: b.statuses ?? [],
  stackStatuses: b.stackStatuses ?? [],
  slotTitles: b.titles ?? [],
  stackTitles: b.stackTitles ?? [],
});

export function createWordReview(deps: WordReviewDeps) {
  let open: WordReviewOpen | null = null;
  const listeners = new Set<() => void>();
  const set = (next: WordReviewOpen | null) => {
    open = next;
    listeners.forEach((f) => f());
  };

  /** File ▸ Import Revisions from Word… */
  const importWord = async () => {
    const mod = await loadReview();
    const file = await nativeOpenDocxFile(mod.MAX_DOCX_BYTES);
    if (!file) return;
    const p = deps.store.get().planner;
    if (!p) return;
    const boards = [
      activeBoard(p),
      ...p.boards.filter((b) => b.id !== p.activeId).map(recordBoard),
    ];
    const out = await mod.readReturnedDocument(
      file,
      deps.exportSnapshots() as ExportSnapshot[],
      boards,
    );
    if (!out.ok) return deps.alert(out.message);
    set({
      Dialog: mod.EditorialChangesDialog,
      props: { review: out.review, beats: out.beats, gapMode: out.gapMode },
      positions: out.positions,
    });
  };

  /** Writes the accepted scenes into a new file; false when the project did not move. */
  const applyEditorialPass = async (accepted: AcceptedBeat[]): Promise<boolean> => {
    const now = open;
    if (!accepted.length || !now) return true;
    const mod = await loadReview();
    if (!(await deps.saveProjectAs())) {
      deps.alert(mod.NOT_MOVED);
      return false;
    }
    const { store } = deps;
    const noteOf = (pos: BeatPosition) => {
      const p = store.get().planner!;
      const b = pos.boardId
        ? recordBoard(p.boards.find((x) => x.id === pos.boardId)!)
        : activeBoard(p);
      return (
        (pos.stackIdx === null
          ? b.slotNotes[pos.slotIdx]
          : b.stackNotes[pos.slotIdx]?.[pos.stackIdx]) ?? ""
      );
    };
    const writes = await mod.editorialWrites(accepted, now.positions, noteOf);
    // A beat on another board makes that board active before its card is written.
    for (const boardId of new Set(writes.map((w) => w.pos.boardId))) {
      if (boardId) store.update((m) => showBoard(m, boardId));
      let p = store.get().planner;
      if (!p) continue;
      for (const { pos, noteHtml, stage } of writes.filter((w) => w.pos.boardId === boardId)) {
        if (pos.stackIdx === null) {
          p = setSlotField(p, "slotNotes", pos.slotIdx, noteHtml);
          if (stage) p = setSlotField(p, "slotStatuses", pos.slotIdx, stage);
        } else {
          p = setStackField(p, "stackNotes", pos.slotIdx, pos.stackIdx, noteHtml);
          if (stage) p = setStackField(p, "stackStatuses", pos.slotIdx, pos.stackIdx, stage);
        }
      }
      const next = p;
      store.update((m) => (m.planner ? { ...m, planner: next } : m));
    }
    deps.markDirty();
    await deps.autosaveNow();
    return true;
  };

  return {
    importWord,
    applyEditorialPass,
    close: () => set(null),
    get: () => open,
    subscribe: (f: () => void) => {
      listeners.add(f);
      return () => void listeners.delete(f);
    },
  };
}

export type WordReview = ReturnType<typeof createWordReview>;
