import { describe, expect, it, vi } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { OwnedRecord } from "@/project/boardRecord";
import type { ExportSnapshot } from "@/export/compile/snapshots";
import { createSaveReviewExport, type ReviewExportDeps } from "./reviewExport";

const snap = (exportId: string): ExportSnapshot => ({ exportId, at: "", title: "", beats: [] });

function setup(over: Partial<ReviewExportDeps> = {}) {
  let planner: PlannerState = fixtureState(3);
  let list: OwnedRecord[] = ["a", "b", "c"].map((exportId) => ({ exportId }));
  let dirty = false;
  const deps: ReviewExportDeps = {
    getPlanner: () => planner,
    setPlanner: (p) => void (planner = p),
    snapshots: () => list,
    setSnapshots: (l) => void (list = l),
    commitPending: vi.fn(),
    filePath: () => "/docs/x.tlwp",
    isDirty: () => dirty,
    saveInFlight: () => false,
    markDirty: () => void (dirty = true),
    autosaveNow: async () => void (dirty = false),
    settle: async () => {},
    ...over,
  };
  const ids = () => list.map((s) => (s as { exportId: string }).exportId);
  return {
    deps,
    api: createSaveReviewExport(deps),
    ids,
    planner: () => planner,
    setDirtyStuck: () => (deps.autosaveNow = async () => {}),
  };
}

describe("saveReviewExport", () => {
  it("writes the mints into the board, keeps three snapshots and saves", async () => {
    const s = setup();
    const mints = [
      { slotIdx: 1, stackIdx: null, html: "<p>one</p>" },
      { slotIdx: 0, stackIdx: 0, html: "<p>two</p>" },
    ];
    expect(await s.api.saveReviewExport(mints, snap("new"))).toBe("saved");
    expect(s.planner().board.slotNotes[1]).toBe("<p>one</p>");
    expect(s.planner().board.stackNotes[0]?.[0]).toBe("<p>two</p>");
    expect(s.ids()).toEqual(["new", "a", "b"]);
    expect(s.deps.commitPending).toHaveBeenCalled();
  });

  it("answers no-target without a file and failed when the save leaves it unsaved", async () => {
    expect(await setup({ filePath: () => null }).api.saveReviewExport([], snap("n"))).toBe(
      "no-target",
    );
    const stuck = setup();
    stuck.setDirtyStuck();
    expect(await stuck.api.saveReviewExport([], snap("n"))).toBe("failed");
    const lost = setup({ setPlanner: () => {} });
    expect(
      await lost.api.saveReviewExport(
        [{ slotIdx: 0, stackIdx: null, html: "<p>x</p>" }],
        snap("n"),
      ),
    ).toBe("failed");
  });

  it("taking an abandoned export out brings back the snapshot it pushed off", async () => {
    const s = setup();
    await s.api.saveReviewExport([], snap("new"));
    s.api.dropExportSnapshot("new");
    expect(s.ids()).toEqual(["a", "b", "c"]);
    await s.api.saveReviewExport([], snap("kept"));
    s.api.keepExportSnapshot("kept");
    expect(s.ids()).toEqual(["kept", "a", "b"]);
  });
});
