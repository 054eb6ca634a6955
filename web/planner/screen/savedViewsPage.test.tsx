// Saved views and custom templates through the planner route, with the in-memory desktop: a
// file's default view opens its board and layout, the keys open views, the views and the
// templates with cards survive a restart, and the project file carries them.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ComponentType } from "react";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { mirrorsSettled } from "@/project/workingCopy/mirrorFiles";
import type { PageModel } from "./screenState";

const FILE = "/docs/Views.tlwp";
const HARBOUR = "5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11";
const INLAND = "6e1d2b5f-8a4c-4d3b-8f72-1c9e3a5b0d22";
const P = HARBOUR;

const project = {
  version: 1,
  planners: [
    {
      id: HARBOUR,
      name: "Harbour",
      slotIds: [-1, -1, -1, -1],
      titles: ["Quay scene", null, "Smuggler scene", null],
      chapterTitles: ["Main Plot", null, "Subplot", null],
    },
    { id: INLAND, name: "Inland", slotIds: [-1, -1], titles: ["Farm scene", null] },
  ],
  activeId: INLAND,
  savedViews: [
    {
      id: "sv-1-aaaaa",
      name: "Harbour only",
      boardId: HARBOUR,
      boardName: "Harbour",
      tracks: {
        "Main Plot": { height: "full", hidden: false },
        Subplot: { height: "mini", hidden: true },
      },
      newTrackPolicy: "hide",
      createdAt: 1,
    },
    {
      id: "sv-2-bbbbb",
      name: "Inland",
      boardId: "gone",
      boardName: "Inland",
      tracks: {},
      newTrackPolicy: "show",
      createdAt: 2,
    },
  ],
  defaultViewId: "sv-1-aaaaa",
};

let t: TestShell;
let handOver: string[];
let grab: { update?: (f: (m: PageModel) => PageModel) => void };

type Page = {
  lib: typeof import("@testing-library/react");
  Route: typeof import("@/planner/screen/PlannerRoute").PlannerRoute;
};

async function startProgram(): Promise<Page> {
  vi.resetModules();
  const lib = await import("@testing-library/react");
  const { PlannerRoute } = await import("@/planner/screen/PlannerRoute");
  return { lib, Route: PlannerRoute };
}

const Grab: ComponentType<{ update: (f: (m: PageModel) => PageModel) => void }> = ({ update }) => {
  grab.update = update;
  return null;
};
const mount = (page: Page) => page.lib.render(<page.Route mounts={{ Overlays: Grab as never }} />);

/** The page model as it stands. */
function model(): PageModel {
  let m: PageModel | null = null;
  grab.update!((x) => ((m = x), x));
  return m!;
}

const titles = () =>
  [...document.querySelectorAll<HTMLTextAreaElement>('[aria-label="Scene title"]')].map(
    (f) => f.value,
  );
const shows = (page: Page, title: string) =>
  page.lib.waitFor(() => expect(titles()).toContain(title), { timeout: 5000 });

const settle = async (page: Page) => {
  await page.lib.act(() => new Promise((r) => setTimeout(r, 30)));
  await mirrorsSettled();
};

beforeEach(() => {
  t = useTestShell();
  const { shell } = t;
  shell.dirs.add("/docs");
  shell.files.set(FILE, JSON.stringify(project));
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

/** Quits and starts again: the start screen, then the planner restores the working copy. */
async function restart(page: Page, view: { unmount(): void }) {
  view.unmount();
  await mirrorsSettled();
  handOver = [];
  const next = await startProgram();
  const first = mount(next);
  await next.lib.screen.findByText("Welcome to Talewright");
  first.unmount();
  return { page: next, view: mount(next) };
}

const storedViews = () => JSON.parse(localStorage.getItem(`qx-saved-views-v1-${P}`) ?? "null");

describe("saved views in the program", () => {
  it("the default view opens its board and layout; Ctrl+Super+2 opens the second; both survive a restart", async () => {
    let page = await startProgram();
    let view = mount(page);
    await shows(page, "Quay scene");
    expect(titles()).not.toContain("Smuggler scene");
    expect(model().planner?.activeId).toBe(HARBOUR);
    expect(model().screen.activeViewId).toBe("sv-1-aaaaa");

    // Super arrives as a key of its own, the digit with Ctrl only.
    const { fireEvent } = page.lib;
    fireEvent.keyDown(document.body, { key: "Super", code: "OSLeft" });
    fireEvent.keyDown(document.body, { key: "2", code: "Digit2", ctrlKey: true });
    fireEvent.keyUp(document.body, { key: "Super", code: "OSLeft" });
    await shows(page, "Farm scene");
    expect(model().planner?.activeId).toBe(INLAND);
    await settle(page);

    const file = { views: project.savedViews, defaultViewId: "sv-1-aaaaa" };
    expect(storedViews()).toEqual(file);
    expect(t.file(`qx-saved-views-v1-${P}.json`)).toEqual(file);

    ({ page, view } = await restart(page, view));
    await shows(page, "Quay scene");
    expect(titles()).not.toContain("Smuggler scene");
    expect(model().planner?.activeId).toBe(HARBOUR);
    view.unmount();
  }, 30000);

  it("saving, renaming, starring and deleting views writes key and file; a renamed track follows", async () => {
    // Modules of their own, joined to a shell of their own.
    vi.resetModules();
    t.restore();
    t = (await import("@/project/workingCopy/testShell")).useTestShell();
    const { mirrorsSettled } = await import("@/project/workingCopy/mirrorFiles");
    // A restored working copy: the board list, and the views only in the board records.
    localStorage.setItem(
      "qx-planners-v1",
      JSON.stringify({
        planners: [
          { ...project.planners[0], savedViews: [project.savedViews[0]] },
          project.planners[1],
        ],
        activeId: HARBOUR,
      }),
    );
    const { createPageStore } = await import("./pageStore");
    const { createProjectHost } = await import("./projectHost");
    const { createSavedViewOps } = await import("./savedViewOps");
    const { takeFirstMount } = await import("@/project/workingCopy/session");
    const { renameTrack } = await import("@/planner/model/tracks");
    takeFirstMount();
    const store = createPageStore();
    const dirty = vi.fn();
    const host = createProjectHost({ store, markDirty: dirty });
    const stop = host.watch();
    await host.restore();
    const ops = createSavedViewOps(store, host);
    const ids = () => ops.list().views.map((v) => (v as { id: string }).id);
    expect(ids()).toEqual(["sv-1-aaaaa"]);
    // No default was set, so the layout is the board's own: nothing hidden.
    expect(store.get().planner?.view.collapsedChapters).toEqual([]);

    ops.save("  Everything  ", "show");
    const added = ops.list().views[1] as Record<string, unknown>;
    expect(added).toMatchObject({ name: "Everything", boardId: HARBOUR, newTrackPolicy: "show" });
    expect(store.get().screen.activeViewId).toBe(added.id);
    expect(ops.modified()).toBe(false);
    store.update((m) => ({
      ...m,
      planner: { ...m.planner!, view: { ...m.planner!.view, collapsedChapters: [2] } },
    }));
    expect(ops.modified()).toBe(true);
    ops.update();
    expect(ops.modified()).toBe(false);

    ops.rename(String(added.id), "   ");
    ops.toggleDefault(String(added.id));
    ops.reorder(String(added.id), "sv-1-aaaaa");
    expect(ids()).toEqual([added.id, "sv-1-aaaaa"]);
    store.update((m) => ({ ...m, planner: renameTrack(m.planner!, 2, "Side Plot") }));
    await mirrorsSettled();
    const stored = { views: ops.list().views, defaultViewId: added.id };
    expect(storedViews()).toEqual(stored);
    expect(t.file(`qx-saved-views-v1-${P}.json`)).toEqual(stored);
    expect(Object.keys((stored.views[0] as { tracks: object }).tracks)).toEqual([
      "Main Plot",
      "Side Plot",
    ]);
    expect(Object.keys((stored.views[1] as { tracks: object }).tracks)).toEqual([
      "Main Plot",
      "Side Plot",
    ]);
    expect(dirty).toHaveBeenCalled();

    // Deleting the default and active view clears both.
    ops.remove(String(added.id));
    expect(ops.list()).toEqual({
      views: [expect.objectContaining({ id: "sv-1-aaaaa" })],
      defaultViewId: null,
    });
    expect(store.get().screen.activeViewId).toBeNull();
    stop();
  });
});
