import { describe, expect, it } from "vitest";
import { createCore } from "./persistenceCore";
import type { PersistenceHost } from "./persistenceHost";
import { pageView } from "./usePersistence";

describe("the state the page renders", () => {
  const setup = () => {
    const core = createCore({} as PersistenceHost, () => 1000);
    return { core, view: pageView(core.store.get) };
  };

  it("keeps its snapshot while only the writer's typing moves the change stamp", () => {
    const { core, view } = setup();
    const first = view();
    core.onEditActivity();
    core.onEditActivity();
    expect(core.store.get().lastChangeAt).toBeGreaterThan(first.lastChangeAt);
    expect(view()).toBe(first);
  });

  it.each([
    [
      "an edit that makes the project unsaved",
      (c: ReturnType<typeof createCore>) => c.noteChange(),
    ],
    ["a save status", (c: ReturnType<typeof createCore>) => c.setStatus("saving")],
    ["the indicator", (c: ReturnType<typeof createCore>) => c.showSaveIndicator(true)],
  ])("follows %s at once, with the store's own state", (_what, change) => {
    const { core, view } = setup();
    view();
    core.onEditActivity();
    change(core);
    expect(view()).toBe(core.store.get());
  });
});
