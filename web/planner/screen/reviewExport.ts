// The hand-shake of a Word export: the minted beat ids go into the board, the snapshot into the
// project, and the project is saved, so the document may carry anchors that match both.
import type { BeatMint, ExportSnapshot } from "@/export/compile/snapshots";
import { withSnapshot } from "@/export/compile/snapshots";
import type { OwnedRecord } from "@/project/boardRecord";
import type { PlannerState } from "@/planner/model/boardTypes";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";

export type ReviewExportAnswer = "saved" | "failed" | "no-target";

export interface ReviewExportDeps {
  getPlanner(): PlannerState | null;
  setPlanner(next: PlannerState): void;
  snapshots(): OwnedRecord[];
  setSnapshots(list: OwnedRecord[]): void;
  /** Applies a held-back board-list write at once. */
  commitPending(): void;
  filePath(): string | null;
  isDirty(): boolean;
  saveInFlight(): boolean;
  markDirty(): void;
  autosaveNow(): Promise<void>;
  /** Waits for the page to draw (two frames in the page). */
  settle?(): Promise<void>;
}

const frames = () =>
  new Promise<void>((resolve) => {
    if (typeof requestAnimationFrame !== "function") return void setTimeout(resolve, 32);
    requestAnimationFrame(() => requestAnimationFrame(() => resolve()));
  });
const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

const noteAt = (p: PlannerState, m: BeatMint) =>
  m.stackIdx === null ? p.board.slotNotes[m.slotIdx] : p.board.stackNotes[m.slotIdx]?.[m.stackIdx];

export function createSaveReviewExport(deps: ReviewExportDeps) {
  // The list before each export's snapshot went in: taking it out again brings back the one
  // it pushed off the end.
  const before = new Map<string, OwnedRecord[]>();
  /** Never throws: "saved", "failed" (ids did not land, or the save left it unsaved) or "no-target". */
  const save = async (mints: BeatMint[], snapshot: ExportSnapshot): Promise<ReviewExportAnswer> => {
    try {
      let p = deps.getPlanner();
      if (!p) return "failed";
      for (const m of mints)
        p =
          m.stackIdx === null
            ? setSlotField(p, "slotNotes", m.slotIdx, m.html)
            : setStackField(p, "stackNotes", m.slotIdx, m.stackIdx, m.html);
      if (mints.length) deps.setPlanner(p);
      before.set(snapshot.exportId, deps.snapshots());
      deps.setSnapshots(withSnapshot(deps.snapshots(), snapshot as unknown as OwnedRecord));
      await (deps.settle ?? frames)();
      deps.commitPending();
      if (!deps.filePath()) return "no-target";
      const now = deps.getPlanner();
      if (!now || mints.some((m) => noteAt(now, m) !== m.html)) return "failed";
      deps.markDirty();
      // A save already running would make this one a no-op; let it finish first.
      for (let i = 0; i < 100 && deps.saveInFlight(); i++) await sleep(50);
      await deps.autosaveNow();
      return deps.isDirty() ? "failed" : "saved";
    } catch (err) {
      console.error("Review export save error:", err);
      return "failed";
    }
  };
  /** Takes a snapshot out again when its document was not written with anchors. */
  const drop = (exportId: string) => {
    const list = deps.snapshots();
    const prev = before.get(exportId);
    before.delete(exportId);
    const isIt = (s: OwnedRecord) => (s as { exportId?: unknown }).exportId === exportId;
    if (!list.some(isIt)) return;
    deps.setSnapshots(list[0] && isIt(list[0]) && prev ? prev : list.filter((s) => !isIt(s)));
  };
  /** The export's document was written with anchors: its snapshot stays for good. */
  const keep = (exportId: string) => void before.delete(exportId);
  return { saveReviewExport: save, dropExportSnapshot: drop, keepExportSnapshot: keep };
}
