import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { CompositionTimelapse, type TimelapsePoint } from "./CompositionTimelapse";

afterEach(cleanup);

const days = (n: number, from = 1): TimelapsePoint[] =>
  Array.from({ length: n }, (_, k) => ({
    day: `2026-03-${String(from + k).padStart(2, "0")}`,
    total: (k + 1) * 100,
  }));

const slider = () => screen.getByLabelText("Day") as HTMLInputElement;

describe("the composition time-lapse", () => {
  it("survives its list of days getting shorter while a late frame is shown", () => {
    const view = render(<CompositionTimelapse points={days(30)} />);
    expect(screen.getByText("day 30 of 30")).toBeTruthy();
    view.rerender(<CompositionTimelapse points={days(3)} />);
    expect(screen.getByText("day 3 of 3")).toBeTruthy();
    expect(screen.getByText("300 words")).toBeTruthy();
    expect(slider().max).toBe("2");
    expect(slider().value).toBe("2");
  });

  it("goes back to the last day when the days change, even at the same count", () => {
    const view = render(<CompositionTimelapse points={days(5)} />);
    fireEvent.change(slider(), { target: { value: "1" } });
    expect(screen.getByText("day 2 of 5")).toBeTruthy();
    view.rerender(
      <CompositionTimelapse points={days(5, 10).map((p) => ({ ...p, total: p.total * 2 }))} />,
    );
    expect(screen.getByText("day 5 of 5")).toBeTruthy();
    expect(screen.getByText("1,000 words")).toBeTruthy();
  });

  it("falls back to the invitation when the days drop below two", () => {
    const view = render(<CompositionTimelapse points={days(4)} />);
    view.rerender(<CompositionTimelapse points={days(1)} />);
    expect(screen.getByText(/manuscript’s growth will replay/)).toBeTruthy();
    view.rerender(<CompositionTimelapse points={days(2)} />);
    expect(screen.getByText("day 2 of 2")).toBeTruthy();
  });
});
