import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { INVALID_FILE_MESSAGE } from "../projectLoad";
import { MSG } from "./messages";
import { createFixture, projectText, settle, type Fixture } from "./testing/persistenceFixture";

let fx: Fixture;
beforeEach(() => {
  fx = createFixture();
});
afterEach(() => fx.restore());

const openAt = (path: string) => fx.p.store.set({ filePath: path, fileName: "Story.tlwp" });

describe("Open", () => {
  it("loads the picked file, adopts its path and lists it", async () => {
    fx.shell.files.set("/docs/A.tlwp", projectText("hello"));
    fx.shell.dialogAnswers.push("/docs/A.tlwp");
    fx.p.openProject();
    await settle(60);
    expect(fx.page.installed).toEqual([{ path: "/docs/A.tlwp", name: "A.tlwp", notes: ["hello"] }]);
    expect(fx.p.store.get()).toMatchObject({
      filePath: "/docs/A.tlwp",
      fileName: "A.tlwp",
      isDemo: false,
    });
    expect(fx.p.store.get().recentFiles[0]).toMatchObject({
      path: "/docs/A.tlwp",
      meta: { scenes: 1, words: 1 },
    });
  });

  it("a refused file keeps the open project on its own path and dirty", async () => {
    vi.useFakeTimers();
    try {
      openAt("/docs/Story.tlwp");
      fx.p.markDirty();
      fx.p.store.set({ dirty: false });
      fx.shell.files.set("/docs/junk.tlwp", "not json");
      fx.shell.dialogAnswers.push("/docs/junk.tlwp");
      fx.p.markDirty();
      await fx.p.pickAndOpenProject();
      await vi.advanceTimersByTimeAsync(1000);
      expect(fx.page.alerts).toEqual([INVALID_FILE_MESSAGE]);
      expect(fx.p.store.get()).toMatchObject({ filePath: "/docs/Story.tlwp", dirty: true });
    } finally {
      vi.useRealTimers();
    }
  });

  it("asks first when the project has unsaved changes", async () => {
    fx.p.markDirty();
    fx.p.openProject();
    expect(fx.p.store.get()).toMatchObject({ unsavedDialogOpen: true, pendingIsClose: false });
    await fx.p.answerUnsaved("cancel");
    expect(fx.p.store.get()).toMatchObject({
      unsavedDialogOpen: false,
      pendingAction: null,
      dirty: true,
    });
    expect(fx.shell.calls.some((c) => c.name === "plugin:dialog|open")).toBe(false);
  });

  it("Save & Open with a cancelled Save As shows the dialog again with the same action", async () => {
    fx.p.markDirty();
    fx.p.openProject();
    const pending = fx.p.store.get().pendingAction;
    const answered = fx.p.answerUnsaved("save");
    await settle();
    fx.p.cancelSaveCopy();
    await answered;
    expect(fx.p.store.get()).toMatchObject({ unsavedDialogOpen: true, pendingAction: pending });
  });

  it("a recent file that no longer exists is removed from the list", async () => {
    fx.p.addRecentFile("/docs/Gone.tlwp", "Gone.tlwp");
    await fx.p.openRecentFile(fx.p.store.get().recentFiles[0]);
    expect(fx.page.alerts).toEqual([MSG.recentMissing]);
    expect(fx.p.store.get().recentFiles).toEqual([]);
  });
});

describe("files handed over by the system", () => {
  it("opens a file URL, decoded", async () => {
    fx.shell.dirs.add("/Users/a");
    fx.shell.files.set("/Users/a/My Story.tlwp", projectText("x"));
    fx.p.start();
    window.dispatchEvent(
      new CustomEvent("deep-link-open", { detail: ["file:///Users/a/My%20Story.tlwp"] }),
    );
    await settle(60);
    expect(fx.p.store.get().filePath).toBe("/Users/a/My Story.tlwp");
  });

  it("refuses a file that is not a project and asks before replacing unsaved work", async () => {
    fx.shell.files.set("/docs/notes.txt", projectText("x"));
    fx.p.openHandedOverFile("/docs/notes.txt");
    expect(fx.page.alerts).toEqual([MSG.handedOverNotProject]);
    fx.shell.files.set("/docs/B.tlwp", projectText("b"));
    fx.p.markDirty();
    fx.p.openHandedOverFile("/docs/B.tlwp");
    await settle(60);
    expect(fx.page.installed).toEqual([]);
    expect(fx.p.store.get().unsavedDialogOpen).toBe(true);
    await fx.p.answerUnsaved("discard");
    await settle(60);
    expect(fx.page.installed).toHaveLength(1);
  });
});

describe("Close Project and the window", () => {
  it("Close Project clears the path and closes the project; later edits do not make it dirty", async () => {
    openAt("/docs/Story.tlwp");
    await fx.p.closeProject();
    expect(fx.page.closed).toBe(1);
    expect(fx.p.store.get()).toMatchObject({ filePath: null, closed: true, dirty: false });
    fx.p.markDirty();
    expect(fx.p.store.get().dirty).toBe(false);
  });

  it("a clean window closes at once; a dirty one asks, and Save & Close saves first", async () => {
    const destroyed = () => fx.shell.calls.filter((c) => c.name === "plugin:window|destroy").length;
    await fx.p.onCloseRequested();
    expect(destroyed()).toBe(1);
    openAt("/docs/Story.tlwp");
    fx.p.markDirty();
    await fx.p.onCloseRequested();
    expect(fx.p.store.get().closeWindowDialogOpen).toBe(true);
    await fx.p.answerCloseWindow("save");
    expect(fx.writes).toHaveLength(1);
    expect(destroyed()).toBe(2);
  });
});

describe("the project lock", () => {
  it("takes the lock on the adopted path, shows a holder, refreshes and releases", async () => {
    vi.useFakeTimers();
    try {
      fx.shell.commands.project_lock_acquire = () => ({ held_by_other: true, holder_pid: 42 });
      fx.p.start();
      openAt("/docs/Story.tlwp");
      await vi.advanceTimersByTimeAsync(0);
      expect(fx.p.store.get().lockConflictPath).toBe("/docs/Story.tlwp");
      await vi.advanceTimersByTimeAsync(30000);
      const names = () => fx.shell.calls.map((c) => c.name);
      expect(names()).toContain("project_lock_refresh");
      expect(fx.backups).toContainEqual(expect.objectContaining({ tag: "opened", keep: 3 }));
      fx.shell.dialogAnswers.push(null);
      await fx.p.workOnSeparateCopy();
      expect(fx.p.store.get()).toMatchObject({ filePath: null, lockConflictPath: null });
      expect(fx.shell.calls).toContainEqual({
        name: "project_lock_release",
        args: { path: "/docs/Story.tlwp" },
      });
    } finally {
      vi.useRealTimers();
    }
  });
});
