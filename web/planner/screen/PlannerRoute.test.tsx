import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { BOARD_LIST_KEY, RECENTS_KEY } from "@/project/workingCopy/storageKeys";
import { mirrorsSettled } from "@/project/workingCopy";
import { PlannerRoute } from "./PlannerRoute";
import { HARBOUR_FILE, harbourProjectText } from "./testing/harbourProject";

const FILE = HARBOUR_FILE;
const BOARD = "5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11";
const projectText = harbourProjectText(BOARD);

let t: TestShell;
let handedOver: string[] | null;
beforeEach(() => {
  t = useTestShell();
  handedOver = null;
  const { shell } = t;
  shell.dirs.add("/docs");
  shell.files.set(FILE, projectText);
  window.__TALEWRIGHT__ = { invoke: shell.invoke };
  Object.assign(shell.commands, {
    save_file_atomic: (a: Record<string, unknown>) =>
      void shell.files.set(String(a.path), String(a.content)),
    rotate_tlwp_backup: () => true,
    project_lock_acquire: () => ({ held_by_other: false, holder_pid: 0 }),
    project_lock_refresh: () => null,
    project_lock_release: () => null,
    "plugin:window|intercept_close": () => null,
    "plugin:deep-link|get_current": () => handedOver,
  });
});
afterEach(async () => {
  cleanup();
  await mirrorsSettled();
  t.restore();
  delete window.__TALEWRIGHT__;
});

const titles = () =>
  [
    ...document.querySelectorAll<HTMLTextAreaElement>(
      '[data-track-lane] [aria-label="Scene title"]',
    ),
  ].map((f) => f.value);
const savedTitles = () => JSON.parse(t.shell.files.get(FILE)!).planners[0].titles;
const menu = (name: string) => act(() => void window.dispatchEvent(new CustomEvent(name)));

describe("PlannerRoute", () => {
  it("opens a file handed over at start and saves a title typed just before Save", async () => {
    handedOver = [`file://${FILE}`];
    render(<PlannerRoute />);
    await waitFor(() => expect(titles().slice(0, 3)).toEqual(["Opening", "", ""]));
    expect(document.title).toBe("Harbour.tlwp — Talewright");
    expect(t.shell.calls.map((c) => c.name)).toContain("project_lock_acquire");

    fireEvent.change(document.querySelectorAll('[data-track-lane] [aria-label="Scene title"]')[1], {
      target: { value: "Midnight at the docks" },
    });
    menu("native-file-save");
    await waitFor(() => expect(savedTitles()).toEqual(["Opening", "Midnight at the docks", null]));
    const doc = JSON.parse(t.shell.files.get(FILE)!);
    expect(doc.version).toBe(1);
    expect(doc.activeId).toBe(BOARD);
    await waitFor(() => expect(screen.getByText(/^Saved \d\d:\d\d$/)).toBeTruthy());
    // Opening the project made its board the most recent one.
    expect(JSON.parse(localStorage.getItem(RECENTS_KEY)!)).toEqual([BOARD]);
  });

  it("makes a new project from the dialog, writes it to the working copy and restores it on a later mount", async () => {
    const first = render(<PlannerRoute />);
    await waitFor(() => expect(screen.getByText("Welcome to Talewright")).toBeTruthy());
    menu("native-file-new");
    // The dialog loads when first opened.
    fireEvent.click(await screen.findByRole("button", { name: "Create Project" }));
    await waitFor(() => expect(titles().length).toBeGreaterThan(0));
    fireEvent.change(document.querySelector('[data-track-lane] [aria-label="Scene title"]')!, {
      target: { value: "Arrival" },
    });
    first.unmount();
    const stored = JSON.parse(localStorage.getItem(BOARD_LIST_KEY)!);
    expect(stored.planners[0].titles[0]).toBe("Arrival");

    // Coming back to the planner in the same run restores the working copy.
    render(<PlannerRoute />);
    await waitFor(() => expect(titles()[0]).toBe("Arrival"));
  });

  it("Close Project shows the welcome screen and clears the working copy's board list", async () => {
    handedOver = [`file://${FILE}`];
    render(<PlannerRoute />);
    await waitFor(() => expect(titles()[0]).toBe("Opening"));
    menu("native-file-close");
    await waitFor(() => expect(screen.getByText("Welcome to Talewright")).toBeTruthy());
    expect(localStorage.getItem(BOARD_LIST_KEY)).toBeNull();
    expect(document.title).toBe("Talewright");
  });

  // Both start on the welcome screen, after a Close Project left the working copy empty.
  it("the first welcome screen reads the recent files again: a deleted one, a changed one", async () => {
    const gone = "/docs/Gone.tlwp";
    // Listed before the file's modification time (the memory shell gives every file 1 s).
    const old = new Date(-2000).toISOString();
    const meta = { tracks: 1, chapters: 0, scenes: 9, words: 900 };
    t.putFile("qx-recent-files-v1.json", [
      { path: gone, name: "Gone.tlwp", savedAt: old, meta },
      { path: FILE, name: "Harbour.tlwp", savedAt: old, meta },
    ]);
    render(<PlannerRoute />);
    await waitFor(() => expect(screen.getByText("File not found")).toBeTruthy());
    // Harbour was changed since it was listed: its summary is its own again.
    await waitFor(() => expect(screen.getByText("3 scenes")).toBeTruthy());
    expect(screen.queryByText(/9 scenes/)).toBeNull();
  });

  it("a file handed over while another page shows opens on the return to the planner", async () => {
    const first = render(<PlannerRoute />);
    await waitFor(() => expect(screen.getByText("Welcome to Talewright")).toBeTruthy());
    first.unmount();
    act(() => {
      window.dispatchEvent(new CustomEvent("deep-link-open", { detail: [`file://${FILE}`] }));
    });
    render(<PlannerRoute />);
    await waitFor(() => expect(titles()[0]).toBe("Opening"));
  });
});
