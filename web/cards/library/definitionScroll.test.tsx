import { act, fireEvent, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ScrollingDefinition } from "./ScrollingDefinition";
import { definitionScroll, scrollSeconds } from "./definitionScroll";

describe("definition scroll pace", () => {
  it.each([
    // overflow px, panel seconds clamp(px/25, 4, 16), page seconds max(2, min(px/50, 9))
    [5, 4, 2],
    [100, 4, 2],
    [150, 6, 3],
    [300, 12, 6],
    [600, 16, 9],
  ])(
    "an overflow of %i px scrolls in %f s on the panel and %f s on the pages",
    (px, panel, page) => {
      expect(scrollSeconds(px, "panel")).toBe(panel);
      expect(scrollSeconds(px, "page")).toBe(page);
    },
  );

  it("leaves a definition that fits alone, and fades the page's box at both ends only while moving", () => {
    expect(definitionScroll(4, true, "page")).toMatchObject({ scrolls: false, boxStyle: {} });
    const rest = definitionScroll(200, false, "page");
    const moving = definitionScroll(200, true, "page");
    expect(rest.boxStyle).toMatchObject({ "--qx-def-top": 1, "--qx-def-to": "55%" });
    expect(rest.textStyle).toEqual({
      transform: "translateY(0)",
      transition: "transform 0.6s ease-in-out",
    });
    expect(moving.boxStyle).toMatchObject({
      "--qx-def-top": 0,
      "--qx-def-from": "15%",
      "--qx-def-to": "85%",
    });
    expect(moving.textStyle).toEqual({
      transform: "translateY(-200px)",
      transition: "transform 4s linear",
    });
  });
});

describe("holding a finger on a page tile's definition", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    // The box is 100 px high and its text 300 px.
    vi.spyOn(HTMLElement.prototype, "scrollHeight", "get").mockReturnValue(300);
    vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockReturnValue(100);
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  const tile = () => {
    const onClick = vi.fn();
    const view = render(
      <div onClick={onClick}>
        <ScrollingDefinition text="A long definition" pace="page" />
      </div>,
    );
    const box = view.container.querySelector("[data-definition]") as HTMLElement;
    const text = box.firstElementChild as HTMLElement;
    return { onClick, box, text };
  };

  it("scrolls after 400 ms, and lifting then scrolls back without a tap", () => {
    const { onClick, box, text } = tile();
    fireEvent.touchStart(box);
    act(() => void vi.advanceTimersByTime(399));
    expect(text.style.transform).toBe("translateY(0)");
    act(() => void vi.advanceTimersByTime(1));
    expect(text.style.transform).toBe("translateY(-200px)");
    const lifted = fireEvent.touchEnd(box);
    expect(lifted).toBe(false); // the tap is cancelled
    expect(text.style.transform).toBe("translateY(0)");
    fireEvent.click(box);
    expect(onClick).toHaveBeenCalledTimes(1); // a later tap is a tap again
  });

  it.each([
    ["moving the finger", (box: HTMLElement) => fireEvent.touchMove(box)],
    ["lifting early", (box: HTMLElement) => fireEvent.touchEnd(box)],
  ])("%s cancels the hold", (_what, cancel) => {
    const { box, text } = tile();
    fireEvent.touchStart(box);
    act(() => void vi.advanceTimersByTime(200));
    cancel(box);
    act(() => void vi.advanceTimersByTime(1000));
    expect(text.style.transform).toBe("translateY(0)");
  });

  it("does not hold on the planner panel's tiles", () => {
    vi.spyOn(HTMLElement.prototype, "scrollHeight", "get").mockReturnValue(300);
    const view = render(<ScrollingDefinition text="A long definition" />);
    const box = view.container.querySelector("[data-definition]") as HTMLElement;
    fireEvent.touchStart(box);
    act(() => void vi.advanceTimersByTime(1000));
    expect((box.firstElementChild as HTMLElement).style.transform).toBe("translateY(0)");
  });
});
