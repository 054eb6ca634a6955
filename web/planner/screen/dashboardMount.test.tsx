import { act, render, waitFor } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import type { PlannerState } from "@/planner/model/boardTypes";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { DASHBOARD_CHANNEL } from "@/story/dashboard/dashboardMessages";
import type { PlannerHostProps } from "./PlannerPage";
import { withDashboardSync } from "./dashboardMount";
import { initialScreenState, type PageModel } from "./screenState";

const project = (): PlannerState => {
  const s = fixtureState(2);
  return {
    ...s,
    projectId: "p-1",
    board: {
      ...s.board,
      slotWordCounts: [null, null],
      stackWordCounts: [null, null],
      targetWordCount: null,
    },
  };
};

describe("the planner's end of the dashboard channel", () => {
  it("answers a request with one snapshot, applies the dashboard's edits and ignores another project's", async () => {
    const dashboard = new BroadcastChannel(DASHBOARD_CHANNEL);
    const heard: Record<string, unknown>[] = [];
    dashboard.onmessage = (e) => heard.push(e.data);
    let model: PageModel = { planner: project(), screen: initialScreenState() };
    const { SidePanels } = withDashboardSync();
    function Host() {
      const [m, setM] = useState(model);
      model = m;
      const host = { model: m, update: (f: (x: PageModel) => PageModel) => setM(f), actions: {} };
      return SidePanels ? <SidePanels {...(host as unknown as PlannerHostProps)} /> : null;
    }
    const view = render(<Host />);
    await waitFor(() => expect(heard.filter((m) => m.type === "state")).toHaveLength(1));
    expect(heard[0]).toMatchObject({ type: "state", ns: "p-1", targetWordCount: null });

    act(() => dashboard.postMessage({ type: "wc-target", value: 1234, ns: "p-2" }));
    act(() => dashboard.postMessage({ type: "wc-target", value: 90000, ns: "p-1", seq: 7 }));
    await waitFor(() => expect(model.planner?.board.targetWordCount).toBe(90000));
    await waitFor(() =>
      // The snapshot says which of the dashboard's edits it holds.
      expect(heard.at(-1)).toMatchObject({ type: "state", targetWordCount: 90000, ack: 7 }),
    );

    heard.length = 0;
    act(() => dashboard.postMessage({ type: "request-state" }));
    await waitFor(() => expect(heard).toHaveLength(1));
    expect(heard[0]).toMatchObject({ type: "state", targetWordCount: 90000 });
    view.unmount();
    dashboard.close();
  });
});
