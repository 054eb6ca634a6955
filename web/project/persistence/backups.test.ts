import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { INVALID_FILE_MESSAGE } from "../projectLoad";
import { formatBackupSize, orderBackups, spacingText, staleStems } from "./backupsModel";
import { MSG } from "./messages";
import { createFixture, projectText, settle, type Fixture } from "./testing/persistenceFixture";

let fx: Fixture;
beforeEach(() => {
  fx = createFixture();
});
afterEach(() => fx.restore());

const entry = (path: string, tag: string | null = null) => ({
  path,
  ts: 1,
  tag,
  label: null,
  bytes: 10,
});

describe("opening a backup as a new project", () => {
  it("installs it unsaved, without a path, under the restored name", async () => {
    fx.shell.files.set("/data/b1.tlwp", projectText("old"));
    fx.p.store.set({ filePath: "/docs/Story.tlwp", fileName: "Story.tlwp" });
    await fx.p.browseBackups();
    fx.p.openBackupAsNew(entry("/data/b1.tlwp"));
    await settle(60);
    expect(fx.p.store.get()).toMatchObject({
      filePath: null,
      fileName: "Story (restored).tlwp",
      dirty: true,
      backupsDialog: null,
    });
  });

  it("a refused backup leaves the open project attached to its own path", async () => {
    fx.shell.files.set("/data/bad.tlwp", "{ damaged");
    fx.p.store.set({ filePath: "/docs/Story.tlwp", fileName: "Story.tlwp" });
    await fx.p.browseBackups();
    fx.p.openBackupAsNew(entry("/data/bad.tlwp"));
    await settle(60);
    expect(fx.page.alerts).toEqual([INVALID_FILE_MESSAGE]);
    expect(fx.p.store.get()).toMatchObject({
      filePath: "/docs/Story.tlwp",
      fileName: "Story.tlwp",
    });
  });

  it("a damaged file with backups offers recovery instead of the plain refusal", async () => {
    fx.shell.commands.list_backups = () => [
      { path: "/data/x", ts_ms: 5, tag: "opened", label: null, bytes: 1 },
    ];
    fx.shell.files.set("/docs/Broken.tlwp", "{");
    fx.shell.dialogAnswers.push("/docs/Broken.tlwp");
    await fx.p.pickAndOpenProject();
    expect(fx.page.alerts).toEqual([]);
    expect(fx.p.store.get().backupsDialog).toMatchObject({
      mode: "recovery",
      filename: "Broken.tlwp",
    });
  });
});

describe("tagged backups before destructive edits", () => {
  it("copies the project in memory, then runs the edit", async () => {
    fx.p.store.set({ filePath: "/docs/Story.tlwp" });
    let cleared = false;
    expect(await fx.p.runAfterTaggedBackup("clear-track", "Act One", () => (cleared = true))).toBe(
      true,
    );
    expect(cleared).toBe(true);
    expect(fx.backups[0]).toMatchObject({ tag: "clear-track", label: "Act One", keep: 3 });
    expect(JSON.parse(String(fx.backups[0].content)).planners[0].notes).toEqual(["v1"]);
  });

  it("clears nothing and says so when the copy cannot be written", async () => {
    fx.p.store.set({ filePath: "/docs/Story.tlwp" });
    fx.shell.commands.rotate_tlwp_backup = () => false;
    let cleared = false;
    expect(await fx.p.runAfterTaggedBackup("clear-all", null, () => (cleared = true))).toBe(false);
    expect(cleared).toBe(false);
    expect(fx.page.alerts).toEqual([MSG.taggedBackupFailed]);
  });

  it("runs the edit at once for a project without a file", async () => {
    let cleared = false;
    await fx.p.runAfterTaggedBackup("clear-all", null, () => (cleared = true));
    expect(cleared).toBe(true);
    expect(fx.backups).toEqual([]);
  });
});

describe("removing backups", () => {
  const old = Date.now() - 100 * 86400000;
  beforeEach(() => {
    fx.shell.commands.backups_summary = () => [
      { stem: "Story", count: 2, bytes: 10, newest_ts_ms: old },
      { stem: "Old", count: 3, bytes: 10, newest_ts_ms: old },
      { stem: "New", count: 1, bytes: 10, newest_ts_ms: Date.now() },
    ];
  });
  const deleted = () =>
    fx.shell.calls.filter((c) => c.name === "delete_project_backups").map((c) => c.args.stem);

  it("deletes only after the writer confirms, and never the open project's", async () => {
    fx.p.store.set({ filePath: "/docs/Story.tlwp", fileName: "Story.tlwp" });
    await fx.p.browseBackups();
    await fx.p.toggleManage();
    fx.p.askRemoveStale();
    expect(deleted()).toEqual([]);
    fx.p.cancelRemove();
    await fx.p.confirmRemove();
    expect(deleted()).toEqual([]);
    fx.p.askRemoveStale();
    await fx.p.confirmRemove();
    expect(deleted()).toEqual(["Old"]);
    fx.p.askRemoveStem("Story");
    expect(fx.p.store.get().removeConfirm).toBeNull();
  });
});

describe("dialog rules", () => {
  it.each([
    [1500, "1 KB"],
    [300, "1 KB"],
    [1572864, "1.5 MB"],
  ])("%d bytes show as %s", (bytes, text) => expect(formatBackupSize(bytes)).toBe(text));

  it("puts the newest As-opened copy first", () => {
    const list = [entry("a"), entry("b", "opened"), entry("c", "opened")];
    expect(orderBackups(list).map((e) => e.path)).toEqual(["b", "a", "c"]);
  });

  it("words the spacing and finds stale projects other than the open one", () => {
    expect([spacingText(30), spacingText(60)]).toEqual(["30 minutes", "an hour"]);
    const rows = [
      { stem: "A", count: 1, bytes: 1, newestTs: 0 },
      { stem: "B", count: 1, bytes: 1, newestTs: 0 },
    ];
    expect(staleStems(rows, "A", 7776000001)).toEqual(["B"]);
  });
});
