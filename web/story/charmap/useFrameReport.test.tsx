import { describe, expect, it, vi } from "vitest";
import { act, renderHook } from "@testing-library/react";
import { useFrameReport } from "./useFrameReport";

describe("a drag's reports", () => {
  it("sends at most once per frame, the latest value, and at once on flush", () => {
    const frames: FrameRequestCallback[] = [];
    vi.spyOn(window, "requestAnimationFrame").mockImplementation((cb) => frames.push(cb));
    vi.spyOn(window, "cancelAnimationFrame").mockImplementation(() => frames.splice(0));
    const send = vi.fn();
    const { result } = renderHook(() => useFrameReport<number>(send));
    act(() => {
      for (let i = 1; i <= 30; i++) result.current.push(i);
    });
    expect(frames).toHaveLength(1);
    act(() => frames.shift()!(0));
    expect(send.mock.calls).toEqual([[30]]);
    act(() => {
      result.current.push(31);
      result.current.push(32);
      result.current.flush();
    });
    expect(send.mock.calls).toEqual([[30], [32]]);
    expect(frames).toHaveLength(0);
    act(() => result.current.flush());
    expect(send).toHaveBeenCalledTimes(2);
    vi.restoreAllMocks();
  });
});
