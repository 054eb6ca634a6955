import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setBridgeBackend } from "./bridgeBackend";
import * as bridge from "./desktopBridge";
import { createMemoryShell, type MemoryShell } from "./memoryBackend";

let shell: MemoryShell;
let restore: () => void;
let errors: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  shell = createMemoryShell("/data/app");
  restore = setBridgeBackend(shell.invoke);
  errors = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  restore();
  errors.mockRestore();
});

const lastCall = (name: string) => [...shell.calls].reverse().find((c) => c.name === name)?.args;

describe("project files and native commands", () => {
  it("saves through the dialog with the project filter and returns name and path", async () => {
    shell.dirs.add("/home/writer/Documents");
    shell.dialogAnswers.push("/home/writer/Documents/My Novel.tlwp");
    const saved = await bridge.nativeSaveFile("{}", "/home/writer/Documents/Untitled.tlwp");
    expect(saved).toEqual({ name: "My Novel.tlwp", path: "/home/writer/Documents/My Novel.tlwp" });
    expect(shell.files.get("/home/writer/Documents/My Novel.tlwp")).toBe("{}");
    expect(lastCall("plugin:dialog|save")).toMatchObject({
      filters: [{ name: "Talewright Project", extensions: ["tlwp"] }],
    });
    expect(await bridge.nativeSaveFile("{}", "x.tlwp")).toBeNull(); // cancelled
  });

  it("offers a bare file name in the open project's folder; without one the shell decides", async () => {
    const suggested = async () => {
      await bridge.nativeSaveTextFile("x", "Harbour.docx", "Word", ["docx"]);
      return (lastCall("plugin:dialog|save") as { defaultPath: string }).defaultPath;
    };
    bridge.setOpenProjectPath("/home/writer/Novels/Harbour.tlwp");
    expect(await suggested()).toBe("/home/writer/Novels/Harbour.docx");
    await bridge.nativePickSavePath("/elsewhere/Copy.tlwp");
    expect(lastCall("plugin:dialog|save")).toMatchObject({ defaultPath: "/elsewhere/Copy.tlwp" });
    bridge.setOpenProjectPath(null);
    expect(await suggested()).toBe("Harbour.docx");
  });

  it("reports a text export as saved only once it is written", async () => {
    shell.dirs.add("/home/writer/Documents");
    shell.dialogAnswers.push("/home/writer/Documents/Beat.md");
    expect(await bridge.nativeSaveTextFile("# Beat", "Beat.md", "Markdown", ["md"])).toEqual({
      status: "written",
      path: "/home/writer/Documents/Beat.md",
    });
    expect(shell.files.get("/home/writer/Documents/Beat.md")).toBe("# Beat");
    expect(await bridge.nativeSaveTextFile("# Beat", "Beat.md", "Markdown", ["md"])).toEqual({
      status: "cancelled",
    });
    shell.dialogAnswers.push("/home/writer/Documents/Beat.md");
    shell.failures.set("plugin:fs|write_text_file", "disk full");
    const failed = await bridge.nativeSaveTextFile("# Beat", "Beat.md", "Markdown", ["md"]);
    expect(failed).toMatchObject({ status: "failed" });
    expect((failed as { reason: string }).reason).toContain("disk full");
  });

  it("treats any open-dialog answer other than one path as cancelled", async () => {
    shell.dialogAnswers.push(["/a.tlwp", "/b.tlwp"]);
    expect(await bridge.nativeOpenFile()).toBeNull();
    shell.files.set("/a.tlwp", '{"version":1}');
    shell.dialogAnswers.push("/a.tlwp");
    expect(await bridge.nativeOpenFile()).toEqual({
      name: "a.tlwp",
      path: "/a.tlwp",
      content: '{"version":1}',
    });
  });

  it("refuses a file whose size alone proves it too large, without reading it", async () => {
    shell.files.set("/big.tlwp", "x");
    shell.commands = {};
    const realInvoke = shell.invoke;
    setBridgeBackend(async (name, args) =>
      name === "plugin:fs|stat"
        ? { size: 400 * 1_048_576, isFile: true, isDirectory: false }
        : realInvoke(name, args),
    );
    const r = await bridge.nativeReadFileAtPath("/big.tlwp");
    expect(r).toEqual({ name: "big.tlwp", content: "", tooLargeBytes: 400 * 1_048_576 });
    expect(shell.calls.some((c) => c.name === "plugin:fs|read_text_file")).toBe(false);
  });

  it("maps write, backup, list, summary and delete onto the native commands", async () => {
    shell.commands = {
      save_file_atomic: () => null,
      rotate_tlwp_backup: () => true,
      list_backups: () => [{ path: "/b/1", ts_ms: 5, tag: null, label: "L", bytes: 9 }],
      backups_summary: () => [{ stem: "N", count: 2, bytes: 10, newest_ts_ms: 7 }],
      delete_project_backups: () => 3,
    };
    expect(await bridge.nativeWriteToPath("text", "/p/N.tlwp")).toBe(true);
    expect(lastCall("save_file_atomic")).toEqual({ path: "/p/N.tlwp", content: "text" });
    // A text in parts: one message each, in order, the last marked; one part is a whole text.
    const before = shell.calls.length;
    expect(await bridge.nativeWriteToPath(["a", "b", "c"], "/p/N.tlwp")).toBe(true);
    expect(shell.calls.slice(before).map((c) => c.args)).toEqual([
      { path: "/p/N.tlwp", content: "a", part: 0, last: false },
      { path: "/p/N.tlwp", content: "b", part: 1, last: false },
      { path: "/p/N.tlwp", content: "c", part: 2, last: true },
    ]);
    expect(await bridge.nativeWriteToPath(["whole"], "/p/N.tlwp")).toBe(true);
    expect(lastCall("save_file_atomic")).toEqual({ path: "/p/N.tlwp", content: "whole" });

    expect(await bridge.nativeRotateTlwpBackup("/p/N.tlwp")).toBe(true);
    expect(lastCall("rotate_tlwp_backup")).toEqual({
      source: "/p/N.tlwp",
      keep: 10,
      tag: null,
      label: null,
      minGapMs: null,
      content: null,
    });
    await bridge.nativeRotateTlwpBackup("/p/N.tlwp", { keep: 0, tag: "", minGapMs: 0 });
    expect(lastCall("rotate_tlwp_backup")).toMatchObject({
      keep: 0,
      tag: "",
      minGapMs: 0,
      label: null,
    });

    expect(await bridge.nativeListBackups("/a/My Novel.TLWP")).toEqual([
      { path: "/b/1", ts: 5, tag: null, label: "L", bytes: 9 },
    ]);
    expect(lastCall("list_backups")).toEqual({ stem: "My Novel" });
    await bridge.nativeListBackups("/a/Notes.txt");
    expect(lastCall("list_backups")).toEqual({ stem: "Notes.txt" });

    expect(await bridge.nativeBackupsSummary()).toEqual([
      { stem: "N", count: 2, bytes: 10, newestTs: 7 },
    ]);
    expect(await bridge.nativeDeleteProjectBackups("N")).toBe(3);
  });

  it("turns every failure into its neutral value with the fixed log prefix", async () => {
    shell.commands = {
      save_file_atomic: () => {
        throw "refused: this command only handles .tlwp project files";
      },
    };
    expect(await bridge.nativeWriteToPath("t", "/p/N.txt")).toBe(false);
    expect(errors).toHaveBeenCalledWith(
      "Native write to path error:",
      "refused: this command only handles .tlwp project files",
    );
    expect(await bridge.nativeRotateTlwpBackup("/p")).toBe(false);
    expect(await bridge.nativeListBackups("/p.tlwp")).toEqual([]);
    expect(await bridge.nativeBackupsSummary()).toEqual([]);
    expect(await bridge.nativeDeleteProjectBackups("p")).toBe(0);
    expect(await bridge.nativeProjectLockAcquire("/p.tlwp")).toEqual({
      heldByOther: false,
      holderPid: 0,
    });
    expect(errors).toHaveBeenCalledWith("project lock acquire:", expect.anything());
    errors.mockClear();
    await bridge.nativeProjectLockRefresh("/p.tlwp");
    await bridge.nativeProjectLockRelease("/p.tlwp");
    expect(await bridge.nativePathExists("/nowhere")).toBe(false);
    expect(await bridge.nativeFileModifiedMs("/nowhere")).toBeNull();
    expect(errors).not.toHaveBeenCalled();
  });

  it("reads the lock answer's snake_case fields", async () => {
    shell.commands = { project_lock_acquire: () => ({ held_by_other: true, holder_pid: 4242 }) };
    expect(await bridge.nativeProjectLockAcquire("/p.tlwp")).toEqual({
      heldByOther: true,
      holderPid: 4242,
    });
    shell.commands = { project_lock_acquire: () => ({ held_by_other: false }) };
    expect(await bridge.nativeProjectLockAcquire("/p.tlwp")).toEqual({
      heldByOther: false,
      holderPid: 0,
    });
  });

  it("refuses backup stems that could leave the backup folder", async () => {
    shell.commands = { delete_project_backups: () => 99 };
    for (const stem of ["../x", "a/b", "..", "a\\b"]) {
      expect(await bridge.nativeDeleteProjectBackups(stem)).toBe(0);
    }
    expect(shell.calls.some((c) => c.name === "delete_project_backups")).toBe(false);
  });
});

describe("app-data JSON files", () => {
  it("creates the missing directory and succeeds on the second write", async () => {
    expect(await bridge.nativeWriteJson("qx-settings-v1.json", { a: 1 })).toBe(true);
    expect(shell.files.get("/data/app/qx-settings-v1.json")).toBe('{"a":1}');
    expect(shell.calls.filter((c) => c.name === "plugin:fs|write_text_file")).toHaveLength(2);
    expect(errors).not.toHaveBeenCalled();
    expect(await bridge.nativeReadJson("qx-settings-v1.json")).toEqual({ a: 1 });
  });

  it("reads missing and damaged files alike as null, silently", async () => {
    shell.dirs.add("/data/app");
    shell.files.set("/data/app/bad.json", "{not json");
    expect(await bridge.nativeReadJson("bad.json")).toBeNull();
    expect(await bridge.nativeReadJson("missing.json")).toBeNull();
    await bridge.nativeRemoveFile("missing.json");
    expect(errors).not.toHaveBeenCalled();
  });

  it.each(["../escape.json", "a/b.json", "..", "x\\y.json", "", "a..b.json"])(
    "refuses the file name %j for every app-data operation",
    async (name) => {
      shell.dirs.add("/data/app");
      shell.files.set("/data/escape.json", "{}");
      expect(await bridge.nativeWriteJson(name, { evil: true })).toBe(false);
      await bridge.nativeRemoveFile(name);
      expect(await bridge.nativeReadJson(name)).toBeNull();
      expect(shell.files.get("/data/escape.json")).toBe("{}");
      expect([...shell.files.keys()]).toEqual(["/data/escape.json"]);
      expect(errors).toHaveBeenCalled();
    },
  );

  it("logs a failed path lookup", async () => {
    shell.failures.set("plugin:path|resolve_directory", "no dir");
    expect(await bridge.nativeWriteJson("a.json", 1)).toBe(false);
    expect(errors).toHaveBeenCalledWith("Native write json error:", "no dir");
    await bridge.nativeRemoveFile("a.json");
    expect(errors).toHaveBeenCalledWith("Native remove file error:", "no dir");
  });
});

describe("other dialogs and print export", () => {
  it("round-trips bytes through the binary save and the Word open", async () => {
    shell.dialogAnswers.push("/out/x.docx", "/out/x.docx");
    shell.dirs.add("/out");
    const bytes = new Uint8Array([0, 1, 2, 250, 255]);
    expect(await bridge.nativeSaveBinaryFile(bytes, "x.docx", "Word document", ["docx"])).toEqual({
      status: "written",
      path: "/out/x.docx",
    });
    const opened = await bridge.nativeOpenDocxFile();
    expect(opened?.name).toBe("x.docx");
    expect([...(opened?.bytes ?? [])]).toEqual([...bytes]);
  });

  it("tells a cancelled binary save from a failed one, with the failure's reason", async () => {
    shell.dialogAnswers.push(null as unknown as string);
    expect(
      await bridge.nativeSaveBinaryFile(new Uint8Array(1), "x.epub", "EPUB", ["epub"]),
    ).toEqual({ status: "cancelled" });
    shell.dialogAnswers.push("/out/x.epub");
    shell.failures.set("plugin:fs|write_file", "disk full");
    const r = await bridge.nativeSaveBinaryFile(new Uint8Array(1), "x.epub", "EPUB", ["epub"]);
    expect(r).toEqual({ status: "failed", reason: "disk full" });
  });

  it("writes print-export.html into the app-data directory and opens it", async () => {
    shell.dirs.add("/data/app");
    shell.commands = { open_file_with_default_app: () => null };
    expect(await bridge.nativeExportHtmlAndPrint("<html></html>", "ignored")).toBe(true);
    expect(shell.files.get("/data/app/print-export.html")).toBe("<html></html>");
    expect(lastCall("open_file_with_default_app")).toEqual({});
  });

  it("reports a print hand-over whose opener fails", async () => {
    shell.dirs.add("/data/app");
    shell.commands = {
      open_file_with_default_app: () => {
        throw new Error("no opener");
      },
    };
    expect(await bridge.nativeExportHtmlAndPrint("<html></html>", "report")).toBe(false);
  });

  const LIMITS = { fileBytes: 100, totalBytes: 150, parts: 10 };
  const U1 = "0a1b2c3d-0000-4000-8000-000000000001";
  const U2 = "0a1b2c3d-0000-4000-8000-000000000002";
  function scrivPackage(items: Record<string, string | null>) {
    const pkg = "/w/Novel.scriv";
    for (const d of ["/w", pkg, `${pkg}/Files`, `${pkg}/Files/Data`]) shell.dirs.add(d);
    for (const [name, rtf] of Object.entries(items)) {
      shell.dirs.add(`${pkg}/Files/Data/${name}`);
      if (rtf !== null) shell.files.set(`${pkg}/Files/Data/${name}/content.rtf`, rtf);
    }
    shell.files.set(`${pkg}/Novel.SCRIVX`, "<ScrivenerProject/>");
    shell.dialogAnswers.push(pkg);
  }

  it("reads a Scrivener package: texts by UUID folder, other folder names never", async () => {
    scrivPackage({
      [U1]: "{\\rtf1 one}",
      [U2]: null,
      ["__proto__"]: "{x}",
      "..": "{z}",
      U1: "{y}",
    });
    const pkg = await bridge.nativeReadScrivPackage(LIMITS);
    expect(pkg).toMatchObject({ name: "Novel", scrivxXml: "<ScrivenerProject/>" });
    expect({ ...pkg!.rtfByUuid }).toEqual({ [U1]: "{\\rtf1 one}" });
    expect(Object.getPrototypeOf(pkg!.rtfByUuid)).toBeNull();
    expect(lastCall("plugin:fs|read_text_file")).toMatchObject({ maxBytes: 100 });
  });

  it.each([
    ["one text over its limit", { [U1]: "x".repeat(101) }, 101],
    ["the texts together over theirs", { [U1]: "x".repeat(90), [U2]: "y".repeat(90) }, 180],
  ])("stops at %s", async (_, items, bytes) => {
    scrivPackage(items);
    await expect(bridge.nativeReadScrivPackage(LIMITS)).rejects.toMatchObject({
      reason: "too-large",
      bytes,
    });
  });

  it("stops at too many item folders, and answers an outline file too large by its size", async () => {
    scrivPackage(
      Object.fromEntries(
        Array.from({ length: 11 }, (_, i) => [`${U1.slice(0, -2)}${10 + i}`, null]),
      ),
    );
    await expect(bridge.nativeReadScrivPackage(LIMITS)).rejects.toMatchObject({
      reason: "too-many",
    });
    shell.files.set("/w/big.opml", "x".repeat(101));
    shell.dialogAnswers.push("/w/big.opml");
    expect(await bridge.nativeOpenScrivenerFile(LIMITS)).toEqual({
      name: "big.opml",
      content: "",
      tooLargeBytes: 101,
    });
  });

  it("fails with the quoted message for a package without a project index", async () => {
    shell.dirs.add("/w");
    shell.dirs.add("/w/Empty.scriv");
    shell.dialogAnswers.push("/w/Empty.scriv");
    await expect(bridge.nativeReadScrivPackage(LIMITS)).rejects.toThrow(
      "That doesn't look like a Scrivener project — no .scrivx file found inside.",
    );
  });
});

describe("windows", () => {
  it("creates the guide once and brings the existing one forward afterwards", async () => {
    await bridge.openGuideWindow();
    expect(lastCall("plugin:webview|create_webview_window")).toMatchObject({
      label: "guide",
      url: "/guide",
      title: "How-to Guide",
      width: 1000,
      height: 900,
    });
    shell.calls.length = 0;
    await bridge.openGuideWindow();
    expect(shell.calls.map((c) => c.name)).toEqual([
      "plugin:window|unminimize",
      "plugin:window|show",
      "plugin:window|set_focus",
    ]);
  });

  it("opens the dashboard dark and logs a creation failure", async () => {
    await bridge.nativeOpenDashboard();
    expect(lastCall("plugin:webview|create_webview_window")).toMatchObject({
      label: "dashboard",
      url: "/planner/dashboard",
      title: "Talewright — Dashboard",
      width: 1600,
      height: 900,
      minWidth: 900,
      minHeight: 600,
      backgroundColor: "#0D1117",
    });
    expect(lastCall("plugin:window|set_theme")).toEqual({ label: "dashboard", theme: "dark" });
    shell.windows.delete("dashboard");
    shell.failures.set("plugin:webview|create_webview_window", "denied");
    await bridge.nativeOpenDashboard();
    expect(errors).toHaveBeenCalledWith("Native open dashboard error:", "denied");
  });
});
