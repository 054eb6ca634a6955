// Leaving the planner route for another page and coming back keeps the open file: its path, its
// unsaved state, its lock, and one autosave tick and one lock refresh.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { mirrorsSettled } from "@/project/workingCopy";
import { PlannerRoute } from "@/planner/screen/PlannerRoute";
import { AUTOSAVE_TICK_MS } from "./persistence";
import { LOCK_REFRESH_MS } from "./pathWatch";
import { DIRTY_RESET_MS } from "./persistenceCore";
import { HARBOUR_FILE, harbourProjectText } from "@/planner/screen/testing/harbourProject";

const FILE = HARBOUR_FILE;
const BOARD = "6e1d2b5f-8a4c-4d3b-8f72-1c9e3a5b0d22";
const projectText = harbourProjectText(BOARD);

let t: TestShell;
/** Live intervals by delay. */
let live: Map<unknown, number>;
beforeEach(() => {
  t = useTestShell();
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
    "plugin:deep-link|get_current": () => [`file://${FILE}`],
    "plugin:dialog|save": () => "/docs/Elsewhere.tlwp",
  });
  live = new Map();
  const set = globalThis.setInterval;
  const clear = globalThis.clearInterval;
  vi.spyOn(globalThis, "setInterval").mockImplementation(((fn: () => void, ms?: number) => {
    const id = set(fn, ms);
    live.set(id, ms ?? 0);
    return id;
  }) as typeof setInterval);
  vi.spyOn(globalThis, "clearInterval").mockImplementation((id) => {
    live.delete(id);
    clear(id);
  });
});
afterEach(async () => {
  cleanup();
  vi.restoreAllMocks();
  await mirrorsSettled();
  t.restore();
  delete window.__TALEWRIGHT__;
});

const fields = () =>
  document.querySelectorAll<HTMLTextAreaElement>('[data-track-lane] [aria-label="Scene title"]');
const titles = () => [...fields()].map((f) => f.value);
const calls = (name: string) => t.shell.calls.filter((c) => c.name === name).length;
const intervals = (ms: number) => [...live.values()].filter((v) => v === ms).length;
const menu = (name: string) => act(() => void window.dispatchEvent(new CustomEvent(name)));

describe("the planner route mounted again in the same run", () => {
  it("resumes the open file: same path, still unsaved, lock kept, Save writes there", async () => {
    const first = render(<PlannerRoute />);
    await waitFor(() => expect(titles()[0]).toBe("Opening"));
    // The load's own state changes have settled before the writer types.
    await act(() => new Promise((r) => setTimeout(r, DIRTY_RESET_MS + 50)));
    fireEvent.change(fields()[1], { target: { value: "Midnight at the docks" } });
    expect(intervals(AUTOSAVE_TICK_MS)).toBe(1);
    expect(intervals(LOCK_REFRESH_MS)).toBe(1);

    first.unmount();
    // Away from the planner the lock is still held and refreshed; autosave waits for the page.
    expect(intervals(LOCK_REFRESH_MS)).toBe(1);
    expect(intervals(AUTOSAVE_TICK_MS)).toBe(0);

    render(<PlannerRoute />);
    await waitFor(() => expect(titles()[1]).toBe("Midnight at the docks"));
    await waitFor(() => expect(document.title).toBe("Harbour.tlwp — Talewright"));
    // The file handed over at start is not opened again over the unsaved edit.
    expect(calls("plugin:deep-link|get_current")).toBe(1);
    expect(calls("project_lock_acquire")).toBe(1);
    expect(calls("project_lock_release")).toBe(0);
    expect(intervals(AUTOSAVE_TICK_MS)).toBe(1);
    expect(intervals(LOCK_REFRESH_MS)).toBe(1);

    // Still unsaved: closing asks first.
    menu("native-file-close");
    await waitFor(() => expect(screen.getByText(/has unsaved changes/)).toBeTruthy());
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));

    // Ctrl+S on the desktop reaches the page as the File menu's Save.
    menu("native-file-save");
    await waitFor(() =>
      expect(JSON.parse(t.shell.files.get(FILE)!).planners[0].titles).toEqual([
        "Opening",
        "Midnight at the docks",
        null,
      ]),
    );
    expect(calls("plugin:dialog|save")).toBe(0);
    expect(t.shell.files.has("/docs/Elsewhere.tlwp")).toBe(false);

    // Saved, so Close Project closes at once; the next mount shows the welcome screen.
    menu("native-file-close");
    await waitFor(() => expect(screen.getByText("Welcome to Talewright")).toBeTruthy());
    cleanup();
    render(<PlannerRoute />);
    await waitFor(() => expect(screen.getByText("Welcome to Talewright")).toBeTruthy());
    expect(document.title).toBe("Talewright");
    expect(calls("project_lock_acquire")).toBe(1);
    expect(intervals(LOCK_REFRESH_MS)).toBe(0);
  });
});
