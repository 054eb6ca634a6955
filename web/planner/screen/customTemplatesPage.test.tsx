// Custom templates through the planner route, with the in-memory desktop: the board saved as a
// template with its cards keeps its board in a file of its own, the project file carries it
// whole, and after a restart the template adds its board; deleting it removes the file.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ComponentType } from "react";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import type { PageModel } from "./screenState";

const FILE = "/docs/Coast.tlwp";
const BOARD = "5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11";
const marker = '<span data-beat-id="beat-1" style="display:none"></span>';
const project = {
  version: 1,
  planners: [
    {
      id: BOARD,
      name: "Harbour",
      slotIds: [-1, -1, -1],
      slotUids: ["u0", "u1", "u2"],
      titles: ["Quay scene", null, "Storm scene"],
      notes: [`${marker}<p>Rain on the quay.</p>`, null, null],
      chapterTitles: ["Main Plot", null, null],
    },
  ],
  activeId: BOARD,
};

let t: TestShell;
let handOver: string[];
let grab: { update?: (f: (m: PageModel) => PageModel) => void };
type Page = {
  lib: typeof import("@testing-library/react");
  Route: typeof import("@/planner/screen/PlannerRoute").PlannerRoute;
  mirrorsSettled: () => Promise<void>;
};

async function startProgram(): Promise<Page> {
  vi.resetModules();
  const lib = await import("@testing-library/react");
  const { PlannerRoute } = await import("@/planner/screen/PlannerRoute");
  const { mirrorsSettled } = await import("@/project/workingCopy/mirrorFiles");
  return { lib, Route: PlannerRoute, mirrorsSettled };
}
const Grab: ComponentType<{ update: (f: (m: PageModel) => PageModel) => void }> = ({ update }) => {
  grab.update = update;
  return null;
};
const mount = (page: Page) => page.lib.render(<page.Route mounts={{ Overlays: Grab as never }} />);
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
const menu = (page: Page, name: string) =>
  page.lib.act(() => void window.dispatchEvent(new CustomEvent(name)));
const library = () =>
  JSON.parse(localStorage.getItem("qx-custom-templates-v1") ?? "[]") as Record<string, unknown>[];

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
afterEach(() => {
  t.restore();
  delete window.__TALEWRIGHT__;
});

describe("custom templates in the program", () => {
  it("saved with its cards, kept in its file and the project file, added as a board after a restart, deleted with its file", async () => {
    let page = await startProgram();
    let view = mount(page);
    await shows(page, "Quay scene");
    const { fireEvent, screen } = page.lib;

    menu(page, "native-tmpl-save");
    fireEvent.change(
      await screen.findByPlaceholderText("Template name…", undefined, { timeout: 5000 }),
      {
        target: { value: "  Coast  " },
      },
    );
    fireEvent.click(screen.getByLabelText("Include scene cards"));
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await page.mirrorsSettled();

    // The stored list goes without the board; the board is in the template's own file.
    const [saved] = library();
    expect(saved).toMatchObject({
      name: "Coast",
      slots: 3,
      beats: ["Quay scene", "", "Storm scene"],
      includesCards: true,
    });
    expect(saved).not.toHaveProperty("plannerData");
    const id = String(saved.id);
    const fileName = `qx-custom-template-${id}.json`;
    const board = JSON.parse(t.file(fileName) as string);
    expect(board).toMatchObject({ id: BOARD, titles: ["Quay scene", null, "Storm scene"] });

    // The project file carries the template with its board.
    await page.lib.act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
    await page.lib.waitFor(() =>
      expect(JSON.parse(t.shell.files.get(FILE)!).customTemplates).toHaveLength(1),
    );
    const inFile = JSON.parse(t.shell.files.get(FILE)!).customTemplates[0];
    expect(JSON.parse(inFile.plannerData)).toEqual(board);

    // Quit and start again; the template's board comes from its file.
    view.unmount();
    await page.mirrorsSettled();
    handOver = [];
    page = await startProgram();
    const first = mount(page);
    await page.lib.screen.findByText("Welcome to Talewright");
    first.unmount();
    view = mount(page);
    await shows(page, "Quay scene");
    menu(page, "native-tmpl-structures");
    fireEvent.click(
      await page.lib.screen.findByRole("tab", { name: "Custom (1)" }, { timeout: 5000 }),
    );
    fireEvent.click(page.lib.screen.getByRole("button", { name: "Use template" }));
    await page.lib.waitFor(() => expect(model().planner?.boards).toHaveLength(2));
    const p = model().planner!;
    expect(p.board.name).toBe("Coast");
    expect(p.activeId).toMatch(/^planner-\d+-[0-9a-z]{4}$/);
    await shows(page, "Storm scene");
    // A copy: fresh uids, and its beat text without the source's beat id.
    expect(p.board.slots.map((c) => c?.uid)).not.toContain("u0");
    expect(p.board.slotNotes[0]).toBe("<p>Rain on the quay.</p>");

    menu(page, "native-tmpl-structures");
    fireEvent.click(
      await page.lib.screen.findByRole("tab", { name: "Custom (1)" }, { timeout: 5000 }),
    );
    fireEvent.click(page.lib.screen.getByRole("button", { name: "✕ Delete" }));
    await page.mirrorsSettled();
    expect(library()).toEqual([]);
    expect(t.shell.files.has(`/data/app/${fileName}`)).toBe(false);
    view.unmount();
  }, 30000);
});
