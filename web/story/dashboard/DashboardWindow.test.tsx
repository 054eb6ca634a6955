import { act, fireEvent, render, renderHook, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { DashboardWindow } from "./DashboardWindow";
import { buildStateMessage, DASHBOARD_CHANNEL } from "./dashboardMessages";
import { useDashboardChannel } from "./useDashboardChannel";

// The planner's end, as a second channel of the same name.
const planner = new BroadcastChannel(DASHBOARD_CHANNEL);
afterEach(() => void (planner.onmessage = null));

const snapshot = () => {
  const s = fixtureState(2);
  return buildStateMessage({
    ...s,
    projectId: "p-1",
    board: {
      ...s.board,
      slotWordCounts: [null, null],
      stackWordCounts: [null, null],
      targetWordCount: null,
    },
    story: { ...s.story, extraChars: ["Ada"] },
  });
};

describe("the dashboard window", () => {
  it("waits, asks for the state, then mirrors it and sends a target back with the project's id", async () => {
    const heard: Record<string, unknown>[] = [];
    planner.onmessage = (e) => heard.push(e.data);
    render(<DashboardWindow />);
    expect(screen.getByText("Waiting for main window…")).toBeTruthy();
    expect(
      screen.getByText("Open this dashboard from the Talewright planner to connect."),
    ).toBeTruthy();
    expect(document.documentElement.getAttribute("data-dashboard")).toBe("true");
    await waitFor(() => expect(heard).toContainEqual({ type: "request-state" }));

    act(() => planner.postMessage(snapshot()));
    await screen.findByText("Connected");
    expect(screen.getByTestId("word-count-panel")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Novel" }));
    await waitFor(() =>
      expect(heard).toContainEqual(
        expect.objectContaining({ type: "wc-target", value: 90000, ns: "p-1" }),
      ),
    );
  });

  it("sends a pending edit at once when the page hides; a snapshot undoes it only once it holds it", async () => {
    const heard: Record<string, unknown>[] = [];
    planner.onmessage = (e) => heard.push(e.data);
    const { result } = renderHook(() => useDashboardChannel());
    act(() => planner.postMessage(snapshot()));
    await waitFor(() => expect(result.current.connected).toBe(true));
    const notes = { type: "char-notes", name: "Ada", notes: "Left the mill." } as const;
    act(() =>
      result.current.send(
        notes,
        (d) => ({ ...d, charNotes: { Ada: notes.notes } }),
        "char-notes-Ada",
      ),
    );
    expect(result.current.data.charNotes).toEqual({ Ada: "Left the mill." });
    expect(heard.some((m) => m.type === "char-notes")).toBe(false);
    act(() => void window.dispatchEvent(new Event("pagehide")));
    await waitFor(() =>
      expect(heard).toContainEqual(expect.objectContaining({ ...notes, ns: "p-1" })),
    );
    const seq = heard.find((m) => m.type === "char-notes")?.seq as number;
    // A snapshot sent before the planner had the edit crosses it: the edit stays.
    act(() => planner.postMessage({ ...snapshot(), ack: seq - 1 }));
    await waitFor(() => expect(result.current.snapshots).toBe(2));
    expect(result.current.data.charNotes).toEqual({ Ada: "Left the mill." });
    // One that acknowledges it is the planner's word.
    act(() => planner.postMessage({ ...snapshot(), ack: seq }));
    await waitFor(() => expect(result.current.data.charNotes).toEqual({}));
  });
});
