import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createFixture, settle, type Fixture } from "./testing/persistenceFixture";

let fx: Fixture;
beforeEach(() => {
  fx = createFixture();
});
afterEach(() => fx.restore());

const openAt = (path: string) => fx.p.store.set({ filePath: path, fileName: "Story.tlwp" });

describe("the dirty flag", () => {
  const parts = () => ({
    boards: {},
    board: {},
    charProfiles: {},
    cmmState: {},
    charRelTree: {},
    storyDateZones: [],
    chapterActMap: {},
  });

  it.each([
    "boards",
    "board",
    "charProfiles",
    "cmmState",
    "charRelTree",
    "storyDateZones",
    "chapterActMap",
  ])("a change of %s marks the project dirty", (key) => {
    const base = parts();
    fx.p.watchProject(base, true);
    expect(fx.p.store.get().dirty).toBe(false);
    fx.p.watchProject({ ...base, [key]: {} }, true);
    expect(fx.p.store.get().dirty).toBe(true);
  });

  it("ignores changes while the project is not ready or is closed", () => {
    const base = parts();
    fx.p.watchProject(base, false);
    fx.p.watchProject({ ...base, board: {} }, false);
    expect(fx.p.store.get().dirty).toBe(false);
    fx.p.store.set({ closed: true });
    fx.p.watchProject({ ...base, board: [] }, true);
    expect(fx.p.store.get().dirty).toBe(false);
  });

  it("an edit in the same millisecond as the save's stamp still keeps the project dirty", async () => {
    openAt("/docs/Story.tlwp");
    const frozen = vi.spyOn(Date, "now").mockReturnValue(1_000_000);
    fx.p.markDirty();
    fx.holdWrites = true;
    const saving = fx.p.saveProject();
    await settle();
    fx.p.markDirty();
    fx.release();
    await saving;
    frozen.mockRestore();
    expect(fx.p.store.get().dirty).toBe(true);
  });

  it("an edit made while a save runs keeps the project dirty", async () => {
    openAt("/docs/Story.tlwp");
    fx.p.markDirty();
    fx.holdWrites = true;
    const saving = fx.p.saveProject();
    await settle();
    fx.p.markDirty();
    fx.release();
    await saving;
    expect(fx.p.store.get().dirty).toBe(true);
    expect(fx.p.store.get().saveStatus).toBe("saved");
  });
});

describe("Save", () => {
  it("takes an untagged backup with the spacing, writes atomically and lists the file", async () => {
    openAt("/docs/Story.tlwp");
    fx.p.markDirty();
    await fx.p.saveProject();
    expect(fx.backups).toEqual([
      expect.objectContaining({
        source: "/docs/Story.tlwp",
        keep: 10,
        tag: null,
        minGapMs: 1200000,
      }),
    ]);
    expect(JSON.parse(fx.shell.files.get("/docs/Story.tlwp")!).planners[0].notes).toEqual(["v1"]);
    expect(fx.shell.files.get("/docs/Story.tlwp")).toContain('\n  "version": 1');
    const s = fx.p.store.get();
    expect([s.dirty, s.saveStatus, s.lastSaveKind]).toEqual([false, "saved", "manual"]);
    expect(s.recentFiles[0]).toMatchObject({ path: "/docs/Story.tlwp", name: "Story.tlwp" });
  });

  it("a project never saved goes to Save As; cancelling leaves it dirty", async () => {
    fx.p.markDirty();
    await fx.p.saveProject();
    expect(fx.shell.calls.some((c) => c.name === "plugin:dialog|save")).toBe(true);
    expect(fx.writes).toEqual([]);
    expect(fx.p.store.get().dirty).toBe(true);
  });

  it("a failed write shows the failure and opens Save As", async () => {
    openAt("/docs/Story.tlwp");
    fx.shell.failures.set("save_file_atomic", "disk full");
    await fx.p.saveProject();
    expect(fx.p.store.get().saveStatus).toBe("failed");
    expect(fx.shell.calls.filter((c) => c.name === "plugin:dialog|save")).toHaveLength(1);
  });
});

describe("the save queue", () => {
  it("a manual Save waits for an autosave in flight and its newer text lands last", async () => {
    openAt("/docs/Story.tlwp");
    fx.p.markDirty();
    fx.holdWrites = true;
    const auto = fx.p.autosaveNow();
    await settle();
    fx.page.version = 2;
    fx.p.markDirty();
    const manual = fx.p.saveProject();
    await settle();
    // Only the autosave's write has reached the shell.
    expect(fx.shell.calls.filter((c) => c.name === "save_file_atomic")).toHaveLength(1);
    fx.holdWrites = false;
    fx.release();
    await Promise.all([auto, manual]);
    expect(fx.writes.map((w) => JSON.parse(w.content).planners[0].notes[0])).toEqual(["v1", "v2"]);
    expect(JSON.parse(fx.shell.files.get("/docs/Story.tlwp")!).planners[0].notes).toEqual(["v2"]);
    expect(fx.p.store.get().dirty).toBe(false);
  });

  it("an autosave does not start while a save is queued or running", async () => {
    openAt("/docs/Story.tlwp");
    fx.p.markDirty();
    fx.holdWrites = true;
    const manual = fx.p.saveProject();
    await settle();
    await fx.p.autosaveNow();
    fx.release();
    await manual;
    expect(fx.writes).toHaveLength(1);
  });
});

describe("Save As", () => {
  it("to a path the shell refuses says why and leaves the project on its file", async () => {
    openAt("/docs/Story.tlwp");
    fx.shell.dialogAnswers.push("/locked/Story copy.tlwp");
    fx.shell.failures.set("save_file_atomic", "Permission denied (os error 13)");
    const done = fx.p.saveProjectAs();
    await settle();
    fx.p.confirmSaveCopy([]);
    expect(await done).toBe(false);
    expect(fx.page.alerts).toEqual(["Save failed: Permission denied (os error 13)."]);
    expect(fx.p.store.get().filePath).toBe("/docs/Story.tlwp");
  });

  it("writes the whole project to the new path and adopts it", async () => {
    fx.p.markDirty();
    fx.shell.dialogAnswers.push("/docs/New.tlwp");
    const done = fx.p.saveProjectAs();
    await settle();
    expect(fx.p.store.get().saveCopyFileName).toBe("New.tlwp");
    fx.p.confirmSaveCopy([]);
    expect(await done).toBe(true);
    const s = fx.p.store.get();
    expect([s.filePath, s.fileName, s.openedBackupPath, s.dirty]).toEqual([
      "/docs/New.tlwp",
      "New.tlwp",
      "/docs/New.tlwp",
      false,
    ]);
  });

  it("a copy with groups removed goes beside the project, which keeps its path and dirty flag", async () => {
    openAt("/docs/Story.tlwp");
    fx.p.markDirty();
    fx.shell.dialogAnswers.push("/docs/Share.tlwp");
    const done = fx.p.saveProjectAs();
    await settle();
    fx.p.confirmSaveCopy(["photos"]);
    expect(await done).toBe(false);
    expect(JSON.parse(fx.shell.files.get("/docs/Share.tlwp")!).sharedCopy.removed).toEqual([
      "photos",
    ]);
    expect(fx.p.store.get()).toMatchObject({ filePath: "/docs/Story.tlwp", dirty: true });
  });

  it("refuses a copy with groups removed over the open file itself", async () => {
    openAt("/docs/Story.tlwp");
    fx.shell.files.set("/docs/Story.tlwp", "original");
    fx.shell.dialogAnswers.push("/docs/Story.tlwp");
    const done = fx.p.saveProjectAs();
    await settle();
    fx.p.confirmSaveCopy(["notes"]);
    expect(await done).toBe(false);
    expect(fx.shell.files.get("/docs/Story.tlwp")).toBe("original");
    expect(fx.page.alerts).toHaveLength(1);
  });

  it("cancelling the copy dialog writes nothing", async () => {
    fx.shell.dialogAnswers.push("/docs/New.tlwp");
    const done = fx.p.saveProjectAs();
    await settle();
    fx.p.cancelSaveCopy();
    expect(await done).toBe(false);
    expect(fx.writes).toEqual([]);
  });

  it.each([
    ["Notes: 1/2", "Notes 12.tlwp"],
    ["???", "My Story.tlwp"],
  ])("suggests a safe name for a first board named %s", async (name, suggested) => {
    const { suggestedBaseName } = await import("./fileNames");
    expect(`${suggestedBaseName(name)}.tlwp`).toBe(suggested);
  });
});

describe("autosave timing", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("saves three to four seconds after the last edit, then hides the indicator", async () => {
    vi.setSystemTime(100000);
    fx.p.start();
    openAt("/docs/Story.tlwp");
    await vi.advanceTimersByTimeAsync(0);
    fx.p.markDirty();
    await vi.advanceTimersByTimeAsync(2500);
    expect(fx.writes).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1500);
    expect(fx.writes).toHaveLength(1);
    expect(fx.p.store.get()).toMatchObject({
      saveStatus: "saved",
      lastSaveKind: "auto",
      dirty: false,
    });
    expect(fx.p.store.get().indicatorVisible).toBe(true);
    await vi.advanceTimersByTimeAsync(2600);
    expect(fx.p.store.get().indicatorVisible).toBe(false);
  });

  it("keeps a writer who never pauses saved at the interval", async () => {
    vi.setSystemTime(100000);
    fx.p.start();
    fx.p.store.set({ autosave: { enabled: true, intervalMin: 5, backupSpacingMin: 20 } });
    openAt("/docs/Story.tlwp");
    await vi.advanceTimersByTimeAsync(0);
    for (let t = 0; t < 5 * 60 - 2; t += 2) {
      fx.p.markDirty();
      await vi.advanceTimersByTimeAsync(2000);
    }
    expect(fx.writes).toHaveLength(0);
    fx.p.markDirty();
    await vi.advanceTimersByTimeAsync(3000);
    expect(fx.writes).toHaveLength(1);
  });

  it("does nothing while autosave is off", async () => {
    fx.p.start();
    openAt("/docs/Story.tlwp");
    await vi.advanceTimersByTimeAsync(0);
    fx.p.setAutosave("0");
    fx.p.markDirty();
    await vi.advanceTimersByTimeAsync(10000);
    expect(fx.writes).toHaveLength(0);
    expect(fx.shell.calls).toContainEqual({
      name: "set_autosave_menu",
      args: { active: "autosave-off" },
    });
  });

  it("skips autosave while the page may not autosave, and a manual Save still writes", async () => {
    fx.restore();
    let allowed = false;
    fx = createFixture({ mayAutosave: () => allowed });
    fx.p.start();
    openAt("/docs/Story.tlwp");
    await vi.advanceTimersByTimeAsync(0);
    fx.p.markDirty();
    await vi.advanceTimersByTimeAsync(10000);
    expect(fx.writes).toHaveLength(0);
    expect(fx.p.store.get().dirty).toBe(true);
    await fx.p.saveProject();
    expect(fx.writes).toHaveLength(1);
    allowed = true;
    fx.p.markDirty();
    await vi.advanceTimersByTimeAsync(4000);
    expect(fx.writes).toHaveLength(2);
  });

  it("a failed autosave stays amber and tries again on the next tick", async () => {
    fx.p.start();
    openAt("/docs/Story.tlwp");
    fx.shell.failures.set("save_file_atomic", "disk full");
    fx.p.markDirty();
    await vi.advanceTimersByTimeAsync(4000);
    expect(fx.p.store.get()).toMatchObject({
      saveStatus: "failed",
      dirty: true,
      indicatorVisible: true,
    });
    fx.shell.failures.delete("save_file_atomic");
    await vi.advanceTimersByTimeAsync(1000);
    expect(fx.p.store.get()).toMatchObject({ saveStatus: "saved", dirty: false });
  });
});
