import { act, cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { ArcProvider, useArcContext, type ArcContextValue } from "./ArcProvider";

afterEach(cleanup);

describe("card usage provider", () => {
  it("rebuilds after the boards are saved, and only when asked", () => {
    localStorage.setItem(
      "qx-planners-v1",
      JSON.stringify({ planners: [{ id: "b", name: "B", slotIds: [5] }] }),
    );
    let ctx: ArcContextValue | null = null;
    const Grab = () => {
      ctx = useArcContext();
      return null;
    };
    render(
      <ArcProvider>
        <Grab />
      </ArcProvider>,
    );
    expect(ctx!.getUsages(5)).toHaveLength(1);
    localStorage.setItem(
      "qx-planners-v1",
      JSON.stringify({ planners: [{ id: "b", name: "B", slotIds: [5, 5] }] }),
    );
    expect(ctx!.getUsages(5)).toHaveLength(1);
    act(() => {
      window.dispatchEvent(new Event("arc-updated"));
    });
    expect(ctx!.getUsages(5)).toHaveLength(2);
    expect(ctx!.getUsages(6)).toEqual([]);
  });
});
