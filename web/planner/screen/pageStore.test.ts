import { describe, expect, it } from "vitest";
import { createPageStore } from "./pageStore";

describe("the page store", () => {
  it("announces a change and a redraw, but not a screen copied unchanged", () => {
    const store = createPageStore();
    const seen: string[] = [];
    store.subscribe((next, prev) => seen.push(next.screen === prev.screen ? "redraw" : "screen"));
    store.update((m) => ({ ...m, screen: { ...m.screen } }));
    store.update((m) => ({ ...m, screen: { ...m.screen, boardLoading: m.screen.boardLoading } }));
    store.update((m) => m);
    expect(seen).toEqual([]);
    store.update((m) => ({ ...m }));
    store.update((m) => ({ ...m, screen: { ...m.screen, fileName: "Novel.tlwp" } }));
    expect(seen).toEqual(["redraw", "screen"]);
    expect(store.get().screen.fileName).toBe("Novel.tlwp");
  });
});
