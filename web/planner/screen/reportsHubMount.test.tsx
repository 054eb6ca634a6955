import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useTestShell, type TestShell } from "@/project/workingCopy/testShell";
import { mirrorsSettled } from "@/project/workingCopy";
import { PlannerRoute } from "./PlannerRoute";
import { HARBOUR_FILE, harbourProjectText } from "./testing/harbourProject";

let t: TestShell;
let opened: number;
beforeEach(() => {
  t = useTestShell();
  opened = 0;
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
    open_file_with_default_app: () => void opened++,
  });
});
afterEach(async () => {
  cleanup();
  await mirrorsSettled();
  t.restore();
  delete window.__TALEWRIGHT__;
});

const menu = (name: string, detail?: string) =>
  act(() => void window.dispatchEvent(new CustomEvent(name, { detail })));

describe("the reports hub on the planner page", () => {
  it("opens on the menu's view, prints through the bridge and closes on Escape", async () => {
    render(<PlannerRoute />);
    await waitFor(() => expect(document.querySelector("[data-track-lane]")).not.toBeNull());
    menu("native-open-reports", "reader-debt");
    // The hub's code loads the first time it opens, which can take a while on a busy machine.
    const hub = await screen.findByRole("dialog", { name: "Story Reports" }, { timeout: 20000 });
    expect(hub.querySelector("h2")?.textContent).toBe("Reader Debt");
    expect(screen.getByTestId("hub-summary").textContent).toBe("3 scenes · 3 acts · 0 characters");
    // Reader Debt has nothing to show on this board, so its info box opens by itself.
    expect(hub.querySelector("[data-info-open]")?.getAttribute("data-info-open")).toBe("true");

    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save as PDF" })));
    await waitFor(() => expect(opened).toBe(1));
    const printed = [...t.shell.files].find(([path]) => path.endsWith("/print-export.html"));
    expect(printed?.[1]).toContain("<title>Harbour — Reader Debt</title>");
    expect(screen.queryByRole("alert")).toBeNull();

    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(screen.queryByRole("dialog", { name: "Story Reports" })).toBeNull());
    menu("native-open-reports", "no-such-view");
    expect(
      (
        await screen.findByRole("dialog", { name: "Story Reports" }, { timeout: 20000 })
      ).querySelector("h2")?.textContent,
    ).toBe("Story Health");
  });
});
