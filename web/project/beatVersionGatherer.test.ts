import { describe, expect, it } from "vitest";
import { createBeatVersionGatherer } from "./beatVersionGatherer";
import type { Board } from "./boardRecord";
import type { StoredBeatVersion } from "./projectFileTypes";

const marker = (id: string) => `<span data-beat-id="${id}"></span><p>text</p>`;
const boardWith = (...ids: string[]): Board => ({
  id: "b",
  name: "B",
  slotIds: ids.map(() => -1),
  notes: ids.map(marker),
});
const version = (id: string): StoredBeatVersion[] => [{ ts: 1, label: id, html: `<p>${id}</p>` }];

describe("gathering the stored versions of referenced beats", () => {
  it("reads each beat once, and a read overtaken by another project is dropped", async () => {
    const asked: string[] = [];
    const pending = new Map<string, () => void>();
    const g = createBeatVersionGatherer(
      (id) =>
        new Promise((resolve) => {
          asked.push(id);
          pending.set(id, () => resolve(id === "empty" ? [] : version(id)));
        }),
    );
    /** Answers every read asked for so far, then lets the next one start. */
    const answer = async () => {
      for (const resolve of pending.values()) resolve();
      pending.clear();
      await new Promise((r) => setTimeout(r, 0));
    };
    g.track([boardWith("one", "empty")]);
    await answer();
    await answer();
    expect(g.kept()).toEqual({ one: version("one") });

    // The same beats again read nothing; a new beat only itself.
    g.track([boardWith("empty", "one")]);
    g.track([boardWith("one", "two")]);
    expect(asked).toEqual(["empty", "one", "two"]);
    g.reset();
    await answer();
    expect(g.kept()).toEqual({});
  });
});
