import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";
import { useState } from "react";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import type { BoardState } from "@/planner/model/boardTypes";
import { setBridgeBackend } from "../bridge/bridgeBackend";
import { createMemoryShell } from "../bridge/memoryBackend";
import { RECORD_DELAY_MS } from "./revisionHistory";
import { LiveRevisionHistoryPopover } from "./ui/RevisionHistoryPopover";
import { useRevisionHistory } from "./useRevisionHistory";

let restoreBackend: () => void;
beforeEach(() => {
  vi.useFakeTimers();
  restoreBackend = setBridgeBackend(createMemoryShell().invoke);
});
afterEach(() => {
  cleanup();
  restoreBackend();
  vi.useRealTimers();
});

const retitled = (b: BoardState, title: string): BoardState => ({
  ...b,
  slotTitles: [title, ...b.slotTitles.slice(1)],
});

describe("the revision history on the page", () => {
  it("records an outline change in the list shown, without drawing the page again", async () => {
    let pageRenders = 0;
    let setBoard: (b: BoardState) => void = () => {};
    const first = fixtureState(3).board;
    function Page() {
      pageRenders++;
      const [board, set] = useState(first);
      setBoard = set;
      const history = useRevisionHistory({ ready: true, projectId: "p1", board });
      return (
        <LiveRevisionHistoryPopover
          entries={history.entries}
          onRestore={() => {}}
          onClose={() => {}}
        />
      );
    }
    render(<Page />);
    await act(() => vi.advanceTimersByTimeAsync(RECORD_DELAY_MS + 10));
    expect(screen.getByText("Initial snapshot")).toBeTruthy();
    act(() => setBoard(retitled(first, "The storm")));
    const before = pageRenders;
    await act(() => vi.advanceTimersByTimeAsync(RECORD_DELAY_MS + 10));
    expect(screen.getByText("Edited title")).toBeTruthy();
    expect(pageRenders).toBe(before);
  });
});
