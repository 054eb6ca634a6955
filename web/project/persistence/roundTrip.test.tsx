// Nothing a project file carries is lost on the way through the program. A file in which every
// key of the document and every field of a board holds its own non-default value is opened and
// saved along the four roads a writer takes; each saved file must equal it key by key.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ComponentType } from "react";
import fixture from "@/project/testing/everyKeyProject.json";
import { fileDifferences } from "@/project/testing/fileDifferences.mjs";
import { PROJECT_FILE_KEYS } from "@/project/projectFileTypes";
import { BOARD_FIELD_KEYS } from "@/project/boardRecord";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { mirrorsSettled } from "@/project/workingCopy/mirrorFiles";

const FILE = "/docs/Every key.tlwp";
const SAVE_AS = "/docs/After restart.tlwp";
const [A, B] = fixture.planners.map((b) => b.id);

type Doc = Record<string, unknown>;
type Page = {
  lib: typeof import("@testing-library/react");
  Route: typeof import("@/planner/screen/PlannerRoute").PlannerRoute;
  boards: typeof import("@/planner/screen/projectHost");
};

/**
 * What a save may change, each for its reason:
 * - `savedAt`: the time of building, new at every save;
 * - unknown top-level keys: the loader ignores them and the builder writes only its own keys.
 */
const RECOMPUTED = new Set(["savedAt", "futureTopLevelKey"]);
/** A project restored after a restart has no open file: its Save is a Save As, which writes
 * without the collaboration fields of the file it came from. */
const FILE_ONLY = new Set(["collaborator", "baseSnapshot"]);

let t: TestShell;
let handOver: string[];
let grab: { update?: (f: (m: never) => never) => void };

/** A page load of the program: the modules start afresh, storage and app-data files stay. */
async function startProgram(): Promise<Page> {
  vi.resetModules();
  const lib = await import("@testing-library/react");
  const { PlannerRoute } = await import("@/planner/screen/PlannerRoute");
  const boards = await import("@/planner/screen/projectHost");
  return { lib, Route: PlannerRoute, boards };
}

beforeEach(() => {
  t = useTestShell();
  const { shell } = t;
  shell.dirs.add("/docs");
  shell.files.set(FILE, JSON.stringify(fixture, null, 2));
  handOver = [`file://${FILE}`];
  window.__TALEWRIGHT__ = { invoke: shell.invoke };
  Object.assign(shell.commands, {
    save_file_atomic: (a: Record<string, unknown>) =>
      void shell.files.set(String(a.path), String(a.content)),
    rotate_tlwp_backup: () => true,
    project_lock_acquire: () => ({ held_by_other: false, holder_pid: 0 }),
    project_lock_refresh: () => null,
    project_lock_release: () => null,
    "plugin:window|intercept_close": () => null,
    "plugin:deep-link|get_current": () => handOver,
  });
  grab = {};
});
afterEach(async () => {
  await mirrorsSettled();
  t.restore();
  delete window.__TALEWRIGHT__;
});

const Grab: ComponentType<{ update: (f: (m: never) => never) => void }> = ({ update }) => {
  grab.update = update;
  return null;
};

function mount(page: Page) {
  return page.lib.render(<page.Route mounts={{ Overlays: Grab as never }} />);
}

const boardShown = (page: Page, title: string) =>
  page.lib.waitFor(() =>
    expect(
      [...document.querySelectorAll<HTMLTextAreaElement>('[aria-label="Scene title"]')].map(
        (f) => f.value,
      ),
    ).toContain(title),
  );

/** Lets the background reads (beat versions, mirror files) finish. */
const settle = async (page: Page) => {
  await page.lib.act(() => new Promise((r) => setTimeout(r, 30)));
  await mirrorsSettled();
};

async function saveTo(page: Page, path: string): Promise<Doc> {
  const before = t.shell.files.get(path);
  if (path === SAVE_AS) t.shell.dialogAnswers.push(SAVE_AS);
  await page.lib.act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
  if (path === SAVE_AS) {
    const confirm = await page.lib.screen.findByRole("button", { name: "Save" });
    page.lib.fireEvent.click(confirm);
  }
  await page.lib.waitFor(() => expect(t.shell.files.get(path)).not.toBe(before));
  return JSON.parse(t.shell.files.get(path)!) as Doc;
}

const differences = (saved: Doc, skip: ReadonlySet<string> = new Set()) =>
  fileDifferences(saved, fixture, new Set([...RECOMPUTED, ...skip]));

describe("a project file through the program", () => {
  it("the fixture sets every key of the file and every field of a board", () => {
    for (const k of [...PROJECT_FILE_KEYS, "collaborator", "baseSnapshot"])
      expect(fixture, k).toHaveProperty(k);
    for (const b of fixture.planners)
      for (const f of BOARD_FIELD_KEYS) expect(b[f as keyof typeof b], f).not.toBeNull();
  });

  it("open and save; leave the planner and come back, save; restart, restore, save", async () => {
    let page = await startProgram();
    let view = mount(page);
    await boardShown(page, "Title a0");
    await settle(page);
    const found: Record<string, string[]> = {};
    found.open = differences(await saveTo(page, FILE));

    // Another page of the program, then the planner again: the working copy brings it back.
    view.unmount();
    view = mount(page);
    await boardShown(page, "Title a0");
    await settle(page);
    found.back = differences(await saveTo(page, FILE));

    // Quit and start again: the start screen first, then the planner restores the project.
    view.unmount();
    handOver = [];
    page = await startProgram();
    view = mount(page);
    await page.lib.screen.findByText("Welcome to Talewright");
    view.unmount();
    view = mount(page);
    await boardShown(page, "Title a0");
    await settle(page);
    found.restart = differences(await saveTo(page, SAVE_AS), FILE_ONLY);
    view.unmount();
    expect(found).toEqual({ open: [], back: [], restart: [] });
  }, 30000);

  it("open, switch to the other board and back, save", async () => {
    const page = await startProgram();
    const view = mount(page);
    await boardShown(page, "Title a0");
    await settle(page);
    for (const id of [B, A]) {
      page.lib.act(() => grab.update!(((m: never) => page.boards.showBoard(m, id)) as never));
      await boardShown(page, id === A ? "Title a0" : "Title b0");
    }
    await settle(page);
    expect(differences(await saveTo(page, FILE))).toEqual([]);
    view.unmount();
  }, 30000);
});
