import { describe, expect, it } from "vitest";
import { fixtureState } from "./testing/boardFixture";
import {
  mergeStoredSceneMotivations,
  sceneMotivations,
  setSceneMotivations,
} from "./sceneMotivations";
import type { MotivationEntry } from "@/story/model/records";

const entry = (id: string, refs: number[] = []): MotivationEntry => ({
  id,
  type: "what",
  text: id,
  sceneRefs: refs,
  sceneRefStacks: refs.map(() => null),
  sceneRefUids: refs.map(() => null),
});

describe("scene motivations", () => {
  const base = () =>
    fixtureState(4, {
      story: {
        charProfiles: {
          Ana: [entry("a1", [1]), entry("a2", [1, 2])],
          constructor: [entry("c1", [3])],
        },
      },
    });

  it("derives per slot from the profiles, names like constructor included", () => {
    const m = sceneMotivations(base());
    expect(Object.keys(m[1])).toEqual(["Ana"]);
    expect(m[1].Ana.map((e) => e.id)).toEqual(["a1", "a2"]);
    expect(m[3]["constructor"].map((e) => e.id)).toEqual(["c1"]);
    expect(Object.keys(m[0])).toEqual([]);
  });

  it("sets a scene's map and keeps the entries in step", () => {
    const s = base();
    const { state, changed } = setSceneMotivations(s, 1, {
      Ana: [entry("a2")],
      Bo: [entry("b1")],
    });
    expect(changed).toBe(true);
    const p = state.story.charProfiles;
    expect(p.Ana.find((e) => e.id === "a1")!.sceneRefs).toEqual([]);
    expect(p.Ana.find((e) => e.id === "a2")!.sceneRefs).toEqual([1, 2]);
    expect(p.Bo).toEqual([
      { ...entry("b1"), sceneRefs: [1], sceneRefStacks: [null], sceneRefUids: ["u1"] },
    ]);
    expect(p["constructor"].map((e) => e.sceneRefs)).toEqual([[3]]);
    expect(Object.keys(state.board.slotCharMotivations[1]!)).toEqual(["Ana", "Bo"]);
  });

  it("gives a listed entry the slot with the card's uid, and reports no change when in step", () => {
    const s = base();
    const r = setSceneMotivations(s, 2, { Ana: [entry("a2")] });
    expect(r.changed).toBe(false);
    const g = setSceneMotivations(s, 0, { Ana: [entry("a1"), entry("a2")] });
    const a1 = g.state.story.charProfiles.Ana[0];
    expect([a1.sceneRefs, a1.sceneRefUids]).toEqual([
      [1, 0],
      [null, "u0"],
    ]);
  });

  it("merges stored scene maps once after a load without dropping links", () => {
    const s = base();
    s.board.slotCharMotivations[2] = { Ana: [entry("a1")], Cy: [entry("c9")] };
    const p = mergeStoredSceneMotivations(s).story.charProfiles;
    expect(p.Ana[0].sceneRefs).toEqual([1, 2]);
    expect(p.Cy[0].sceneRefs).toEqual([2]);
    expect(mergeStoredSceneMotivations(base())).toEqual(base());
  });
});

describe("stored scene maps", () => {
  it("count in the derived view without changing the profiles", () => {
    const s = fixtureState(3, { story: { charProfiles: { Ana: [entry("a1", [0])] } } });
    s.board.slotCharMotivations[2] = { Ana: [entry("a1")], Cy: [entry("c9")] };
    const m = sceneMotivations(s);
    expect(m[2].Ana.map((e) => e.id)).toEqual(["a1"]);
    expect(m[2].Cy.map((e) => e.sceneRefs)).toEqual([[2]]);
    expect(s.story.charProfiles.Cy).toBeUndefined();
  });
});
