import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { mirrorsSettled } from "@/project/workingCopy";
import { PlannerRoute } from "@/planner/screen/PlannerRoute";
import { HARBOUR_FILE, harbourProjectText } from "@/planner/screen/testing/harbourProject";
import { dateDaysAgo } from "@/story/model/entryDates";

const FILE = HARBOUR_FILE;
// The engines load on first use.
const LAZY = { timeout: 8000 };
let t: TestShell;
beforeEach(() => {
  t = useTestShell();
  const { shell } = t;
  shell.dirs.add("/docs");
  shell.files.set(FILE, harbourProjectText("5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11"));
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
  });
});
afterEach(async () => {
  cleanup();
  await mirrorsSettled();
  t.restore();
  delete window.__TALEWRIGHT__;
  vi.useRealTimers();
});

const menu = (name: string) => act(() => void window.dispatchEvent(new CustomEvent(name)));
const saved = () => JSON.parse(t.shell.files.get(FILE)!);
const click = (text: string | RegExp) => fireEvent.click(screen.getByText(text));

async function open() {
  render(<PlannerRoute />);
  await waitFor(() => expect(document.querySelector("[data-track-lane]")).toBeTruthy());
}

async function addName(button: string, placeholder: string, name: string) {
  click(button);
  const field = screen.getByPlaceholderText(placeholder);
  fireEvent.change(field, { target: { value: `  ${name} ` } });
  fireEvent.keyDown(field, { key: "Enter" });
}

describe("character and location engines on the planner page", () => {
  it("adds a character with a dated, linked fact, renames it, adds a location, and saves them", async () => {
    await open();
    menu("native-char-profiles");
    await waitFor(() => expect(screen.getByText("Character Engine")).toBeTruthy(), LAZY);
    await addName("+ Add Character", "Character name…", "Ines Calder");
    await waitFor(() => expect(document.querySelector('[data-char="Ines Calder"]')).toBeTruthy());
    fireEvent.click(document.querySelector('[data-char="Ines Calder"]')!);
    fireEvent.click(screen.getByRole("tab", { name: "Facts" }));
    click("+ Add Fact");
    const area = screen.getByPlaceholderText("Add a fact…");
    fireEvent.change(area, { target: { value: "Keeps the harbour ledger" } });
    fireEvent.keyDown(area, { key: "Enter" });
    click("Keeps the harbour ledger");
    const select = document.querySelector<HTMLSelectElement>(".qx-link-scene")!;
    fireEvent.change(select, { target: { value: "1.p" } });
    fireEvent.click(document.querySelector(".qx-date-button")!);
    click("1 year ago");
    fireEvent.click(screen.getByTitle("Click to rename"));
    const rename = document.querySelector<HTMLInputElement>(".qx-rename")!;
    fireEvent.change(rename, { target: { value: "Ines Marlow" } });
    fireEvent.keyDown(rename, { key: "Enter" });

    menu("native-view-locations");
    await waitFor(() => expect(screen.getByText("Location Engine")).toBeTruthy(), LAZY);
    await addName("+ Add Location", "Location name…", "Harbour Inn");
    await waitFor(() =>
      expect(document.querySelector('[data-location="Harbour Inn"]')).toBeTruthy(),
    );
    fireEvent.click(document.querySelector('[data-location="Harbour Inn"]')!);
    const entry = screen.getByPlaceholderText("Why does this place exist in the story?…");
    fireEvent.change(entry, { target: { value: "Where the smugglers meet" } });
    fireEvent.keyDown(entry, { key: "Enter" });

    menu("native-file-save");
    await waitFor(() => expect(saved().charFacts?.["Ines Marlow"]).toBeTruthy());
    const doc = saved();
    expect(doc.charFacts["Ines Calder"]).toBeUndefined();
    expect(doc.charFacts["Ines Marlow"][0]).toMatchObject({
      category: "personality",
      text: "Keeps the harbour ledger",
      date: dateDaysAgo(365),
      sceneRefs: [1],
    });
    expect(doc.planners[0].slotDateValues[1]).toBe(dateDaysAgo(365));
    expect(doc.locationProfiles["Harbour Inn"].entries[0]).toMatchObject({
      field: "purpose",
      text: "Where the smugglers meet",
    });
  }, 30000);

  it("asks before a rename onto a used name, then merges; deletes with the question; undoes a removal", async () => {
    await open();
    menu("native-char-profiles");
    await waitFor(() => expect(screen.getByText("Character Engine")).toBeTruthy(), LAZY);
    await addName("+ Add Character", "Character name…", "Ana");
    await addName("+ Add Character", "Character name…", "Bo");
    fireEvent.click(document.querySelector('[data-char="Ana"]')!);
    const tryRename = () => {
      fireEvent.click(screen.getByTitle("Click to rename"));
      const f = document.querySelector<HTMLInputElement>(".qx-rename")!;
      fireEvent.change(f, { target: { value: "Bo" } });
      fireEvent.keyDown(f, { key: "Enter" });
    };
    tryRename();
    expect(screen.getByText("“Bo” already exists. Merge “Ana” into it?")).toBeTruthy();
    click("Cancel");
    expect(document.querySelector('[data-char="Ana"]')).toBeNull(); // the profile still shows
    fireEvent.click(screen.getByText("All characters"));
    expect(document.querySelector('[data-char="Ana"]')).toBeTruthy();
    fireEvent.click(document.querySelector('[data-char="Ana"]')!);
    tryRename();
    click("Merge");
    fireEvent.click(screen.getByText("All characters"));
    expect(document.querySelector('[data-char="Ana"]')).toBeNull();

    fireEvent.click(document.querySelector('[data-char="Bo"]')!);
    fireEvent.click(screen.getByRole("tab", { name: "Facts" }));
    click("+ Add Fact");
    fireEvent.change(screen.getByPlaceholderText("Add a fact…"), { target: { value: "Tall" } });
    click("+ Add Fact Entry");
    vi.useFakeTimers();
    click("Tall");
    click("Remove");
    click("Confirm delete");
    expect(screen.queryByText("Tall")).toBeNull();
    expect(screen.getByText("Fact removed")).toBeTruthy();
    act(() => void vi.advanceTimersByTime(5900));
    click("Undo");
    expect(screen.getByText("Tall")).toBeTruthy();
    act(() => void vi.advanceTimersByTime(7000));
    expect(screen.queryByText("Fact removed")).toBeNull();
    vi.useRealTimers();

    click("Remove Character");
    expect(
      screen.getByText(
        "This will permanently remove the character and all attached data: 1 fact, notes, photo, scene links, and any references in PP/SQ/KN items. This cannot be undone.",
      ),
    ).toBeTruthy();
    click("Permanently Delete");
    await waitFor(() => expect(document.querySelector('[data-char="Bo"]')).toBeNull());
  }, 30000);
});
