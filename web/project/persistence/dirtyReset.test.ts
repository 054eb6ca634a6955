import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createCore, DIRTY_RESET_MS, DIRTY_SETTLE_CAP_MS } from "./persistenceCore";
import type { PersistenceHost } from "./persistenceHost";

describe("the unsaved flag after a load", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());
  const core = () => createCore({} as PersistenceHost, () => Date.now());

  it("waits for the load's own late changes, then clears", () => {
    const c = core();
    c.armDirtyReset();
    c.noteChange();
    vi.advanceTimersByTime(DIRTY_RESET_MS - 100);
    // A follow-up write of the load lands after the first quiet spell would have ended.
    c.noteChange();
    vi.advanceTimersByTime(DIRTY_RESET_MS - 100);
    expect(c.store.get().dirty).toBe(true);
    vi.advanceTimersByTime(100);
    expect(c.store.get().dirty).toBe(false);
  });

  it.each([
    [
      "a change after the settling time",
      (c: ReturnType<typeof core>) => void vi.advanceTimersByTime(DIRTY_SETTLE_CAP_MS),
    ],
    ["a change made while the writer types", (c: ReturnType<typeof core>) => c.onEditActivity()],
  ])("keeps %s unsaved", (_what, before) => {
    const c = core();
    c.armDirtyReset();
    before(c);
    c.noteChange();
    vi.advanceTimersByTime(DIRTY_SETTLE_CAP_MS * 2);
    expect(c.store.get().dirty).toBe(true);
  });
});
