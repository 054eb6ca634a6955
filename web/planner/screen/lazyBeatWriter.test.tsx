import { afterEach, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { PlannerPage } from "./PlannerPage";
import { createPageStore } from "./pageStore";
import { WRITER_PRELOAD_MS } from "./lazyBeatWriter";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

it("the writer's code comes a moment after a project opens, so the first beat opens at once", async () => {
  vi.useFakeTimers();
  render(<PlannerPage store={createPageStore()} />);
  fireEvent.click(screen.getByRole("button", { name: /New Project/ }));
  const lane = () => document.querySelector('[data-track-lane="Track 1"]') as HTMLElement;
  fireEvent.click(within(lane()).getByTitle("Add blank scene card — ready to fill in"));

  act(() => void vi.advanceTimersByTime(WRITER_PRELOAD_MS));
  await vi.dynamicImportSettled();
  await act(async () => {});

  // No wait between the click and the writer: its code is already here.
  fireEvent.click(within(lane()).getByRole("button", { name: "Open Beat Writer" }));
  expect(screen.getByTestId("beat-writer")).toBeTruthy();
});
