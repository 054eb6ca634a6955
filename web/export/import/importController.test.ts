import { readFileSync } from "node:fs";
import path from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { createMemoryShell, type MemoryShell } from "@/project/bridge/memoryBackend";
import type { Board } from "@/project/boardRecord";
import { TOO_MANY_PARTS, tooLargeToImport } from "../importLimits";
import { createImportController, SCRIVENER_UNREADABLE } from "./importController";
import { NO_HEADINGS, OPML_PARSE_ERROR } from "./outline";

const fixture = (name: string) => readFileSync(path.join(__dirname, "fixtures", name), "utf8");

let shell: MemoryShell;
let restore: () => void;
beforeEach(() => {
  shell = createMemoryShell("/data/app");
  restore = setBridgeBackend(shell.invoke);
  localStorage.clear();
});
afterEach(() => restore());

function controller() {
  const installed: Board[][] = [];
  const alerts: string[] = [];
  const c = createImportController({
    installImportedProject: async (boards) => {
      installed.push(boards);
      // The old project's stores go on the way: its versions must not survive the import.
      expect(localStorage.getItem("kw:snap:9:x")).not.toBeNull();
    },
    alert: (m) => alerts.push(m),
    storage: () => localStorage,
  });
  return { c, installed, alerts };
}

describe("outline import", () => {
  it("installs one board and writes the Imported versions after the install", async () => {
    localStorage.setItem("kw:snap:9:x", "[]");
    const { c, installed, alerts } = controller();
    await c.importOutlineFile("The_Harbour.md", fixture("chapters.md"));
    expect(alerts).toEqual([]);
    expect(installed).toHaveLength(1);
    expect(installed[0][0]).toMatchObject({
      name: "The Harbour",
      titles: ["The Harbour", "The Lamp"],
    });
    expect(localStorage.getItem("kw:snap:9:x")).toBeNull();
    const v = JSON.parse(localStorage.getItem("kw:snap:0:0")!);
    expect(v).toEqual([
      {
        ts: expect.any(Number),
        label: "Imported",
        html: "<p>Nell steps off the ferry. The gulls are loud.</p><p>She looks for the keeper.</p>",
      },
    ]);
  });

  it.each([
    ["no headings", "a.md", "prose", NO_HEADINGS],
    ["nested entities", "e.opml", fixture("entities.opml"), OPML_PARSE_ERROR],
  ])("refuses %s with an alert and installs nothing", async (_, name, text, message) => {
    const { c, installed, alerts } = controller();
    await c.importOutlineFile(name, text);
    expect(alerts).toEqual([message]);
    expect(installed).toEqual([]);
  });

  it("refuses a file too large from its size", async () => {
    shell.dirs.add("/w");
    shell.files.set("/w/big.opml", "x");
    shell.dialogAnswers.push("/w/big.opml");
    const invoke = shell.invoke;
    restore();
    restore = setBridgeBackend(async (name, args) => {
      if (name === "plugin:fs|read_text_file") throw "too large: 209715200";
      return invoke(name, args);
    });
    const { c, installed, alerts } = controller();
    await c.openOutlineImport();
    expect(alerts).toEqual([tooLargeToImport(209715200)]);
    expect(alerts[0]).toBe("That file is too large to import (200.0 MB).");
    expect(installed).toEqual([]);
  });
});

describe("Scrivener import", () => {
  it.each([
    [
      "a package without an index",
      [],
      "That doesn't look like a Scrivener project — no .scrivx file found inside.",
    ],
    ["too many item folders", Array.from({ length: 50_001 }, (_, i) => `${i}`), TOO_MANY_PARTS],
  ])("alerts for %s", async (_, folders, message) => {
    const pkg = "/w/Novel.scriv";
    for (const d of ["/w", pkg, `${pkg}/Files`, `${pkg}/Files/Data`]) shell.dirs.add(d);
    if (folders.length) shell.files.set(`${pkg}/Novel.scrivx`, "<ScrivenerProject/>");
    for (const f of folders) shell.dirs.add(`${pkg}/Files/Data/${f}`);
    shell.dialogAnswers.push(pkg);
    const { c, alerts } = controller();
    await c.importScrivenerPackage();
    expect(alerts).toEqual([message]);
    expect(c.get()).toEqual({ overlay: null, scrivener: null });
  });

  it("opens the dialog with guessed roles, then builds the boards", async () => {
    const pkg = "/w/Lighthouse.scriv";
    for (const d of ["/w", pkg]) shell.dirs.add(d);
    shell.files.set(`${pkg}/Lighthouse.scrivx`, fixture("Lighthouse.scriv/Lighthouse.scrivx"));
    shell.dialogAnswers.push(pkg);
    const { c, installed, alerts } = controller();
    localStorage.setItem("kw:snap:9:x", "[]");
    await c.importScrivenerPackage();
    expect(alerts).toEqual([]);
    const s = c.get().scrivener!;
    expect(s.storyName).toBe("Lighthouse");
    expect(s.groups.map((g) => g.role)).toEqual([
      "manuscript",
      "excluded",
      "excluded",
      "other",
      "excluded",
    ]);
    vi.useFakeTimers();
    const done = c.buildProjectFromScrivener({
      boards: [{ name: "Manuscript", groups: [{ node: s.groups[0].node, chapterUuids: [] }] }],
    });
    await vi.runAllTimersAsync();
    await done;
    vi.useRealTimers();
    expect(installed[0].map((b) => b.name)).toEqual(["Manuscript"]);
    expect(c.get().overlay).toBeNull();
    expect(SCRIVENER_UNREADABLE).toBe("Could not read that Scrivener project.");
  });
});
