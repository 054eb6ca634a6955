import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { mirrorsSettled } from "@/project/workingCopy";
import { PlannerRoute } from "./PlannerRoute";
import { HARBOUR_FILE, harbourProjectText } from "./testing/harbourProject";

let t: TestShell;
beforeEach(() => {
  t = useTestShell();
  const { shell } = t;
  shell.dirs.add("/docs");
  shell.files.set(HARBOUR_FILE, harbourProjectText("5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11"));
  window.__TALEWRIGHT__ = { invoke: shell.invoke };
  Object.assign(shell.commands, {
    project_lock_acquire: () => ({ held_by_other: false, holder_pid: 0 }),
    project_lock_refresh: () => null,
    project_lock_release: () => null,
    "plugin:window|intercept_close": () => null,
    "plugin:deep-link|get_current": () => [`file://${HARBOUR_FILE}`],
  });
});
afterEach(async () => {
  cleanup();
  await mirrorsSettled();
  t.restore();
  delete window.__TALEWRIGHT__;
});

const menu = (name: string) => act(() => void window.dispatchEvent(new CustomEvent(name)));
const slotCount = () => document.querySelectorAll("[data-slot]").length;

/** Opens Story Structures in the Chapters view and picks the Three-Act Structure. */
async function chooseThreeAct() {
  render(<PlannerRoute />);
  await waitFor(() => expect(document.querySelector("[data-track-lane]")).not.toBeNull());
  fireEvent.click(screen.getByRole("button", { name: "Chapters" }));
  menu("native-tmpl-structures");
  fireEvent.click(await screen.findByText("Three-Act Structure", undefined, { timeout: 5000 }));
  await screen.findByText("Arc only");
}

describe("the apply dialog in the Chapters view", () => {
  it("Arc only lays the stages over the board and switches the arc band on", async () => {
    localStorage.setItem("qx-arc-band-v1", "0");
    await chooseThreeAct();
    fireEvent.click(screen.getByText("Arc only"));
    await waitFor(() => expect(screen.queryByText("Arc only")).toBeNull());
    await waitFor(() => expect(localStorage.getItem("qx-arc-band-v1")).toBe("1"));
    fireEvent.click(screen.getByRole("button", { name: "Develop" }));
    // The three cells grow to one for each of the twelve stages.
    await waitFor(() => expect(slotCount()).toBe(12));
  });

  it("Loose beats appends one card per beat, titled with the beat", async () => {
    await chooseThreeAct();
    fireEvent.click(screen.getByText("Loose beats"));
    fireEvent.click(screen.getByRole("button", { name: "Develop" }));
    await waitFor(() => expect(slotCount()).toBe(3 + 12));
    expect(document.body.textContent).toContain("Opening Image");
  });
});
