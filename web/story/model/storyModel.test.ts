import { describe, expect, it } from "vitest";
import type { CardLocator } from "./cardLocator";
import { projectArcForFile, remapSlotKeyedMap, syncArcList } from "./arcElements";
import { elementsAtCard, elementsVisibleOnBoard } from "./visibility";
import {
  emptyStoryRecords,
  linkEntries,
  relationshipChars,
  type PlantPayoff,
  type CmmLink,
} from "./records";
import { renameCharacterInRecords } from "./rename";
import { storyQuestion } from "./testing/storyFixtures";

// Board: slot s holds card "c<s>"; slot 2 has stacked cards "c2.0", "c2.1".
const loc: CardLocator = {
  activeId: "A",
  posOf: (u) => {
    const m = /^c(\d+)(?:\.(\d+))?$/.exec(u);
    return m ? { slotIdx: Number(m[1]), stackIdx: m[2] == null ? null : Number(m[2]) } : undefined;
  },
  uidAt: (slot, stack) =>
    slot == null ? null : stack == null || stack < 0 ? `c${slot}` : `c${slot}.${stack}`,
  foreign: (u) => u.startsWith("other-"),
};

describe("thread positions", () => {
  it("re-derives positions from uids and keeps other boards' middles", () => {
    const [out] = syncArcList(
      "sq",
      [
        storyQuestion({
          raisedAt: 0,
          cardUid: "c2.1",
          stages: [9, 4],
          stageCardUids: ["other-1", "c5"],
        }),
      ],
      loc,
    );
    expect(out).toMatchObject({ raisedAt: 2, stackIdx: 1, stages: [9, 5] });
  });

  it("leaves a list untouched (same identity) when nothing changes", () => {
    const list = [storyQuestion({ raisedAt: 3, cardUid: "c3" })];
    expect(syncArcList("sq", list, loc)).toBe(list);
  });

  it("projects positions for the project file from the uids", () => {
    const pp: PlantPayoff = {
      id: "p",
      name: "gun",
      type: "object",
      status: "open",
      plantedAt: 0,
      cardUid: "c1",
      appearances: [7],
      stageCardUids: ["c2.0"],
      payoffAt: 0,
      endCardUid: "c3",
    };
    expect(projectArcForFile("pp", pp, loc)).toMatchObject({
      plantedAt: 1,
      appearances: [2],
      appearanceStacks: [0],
      payoffAt: 3,
      payoffStackIdx: null,
    });
  });

  it("re-keys arc notes and drops vanished ones", () => {
    expect(remapSlotKeyedMap({ "1": "a", "3": "b" }, (s) => (s === 1 ? null : s + 1))).toEqual({
      "4": "b",
    });
    expect(remapSlotKeyedMap({ "1": "a" }, () => null)).toBeUndefined();
  });
});

describe("which elements a card shows", () => {
  const board = { activeId: "A", slotTitles: ["Ann", null], slotPovChars: [null, null] };
  it("visibility by board list, else by a name on the board", () => {
    const els = [
      storyQuestion({ id: "all", plannerIds: [] }),
      storyQuestion({ id: "mine", plannerIds: ["A"] }),
      storyQuestion({ id: "theirs", plannerIds: ["B"] }),
      storyQuestion({ id: "named", plannerIds: ["B"], charNames: ["Ann"] }),
    ];
    expect(elementsVisibleOnBoard(els, board).map((e) => e.id)).toEqual(["all", "mine", "named"]);
  });

  it("the kept answer is given again only while the board's names are the same", () => {
    const els = [
      storyQuestion({ id: "mine", plannerIds: ["A"] }),
      storyQuestion({ id: "named", plannerIds: ["B"], charNames: ["Ann"] }),
    ];
    const first = elementsVisibleOnBoard(els, board);
    expect(elementsVisibleOnBoard(els, { ...board })).toBe(first);
    const ids = (b: typeof board) => elementsVisibleOnBoard(els, b).map((e) => e.id);
    expect(ids({ ...board, slotTitles: ["Bo", null] })).toEqual(["mine"]);
    expect(ids({ ...board, activeId: "B" })).toEqual(["named"]);
    expect(ids({ ...board, activeId: "C", slotPovChars: [null, null] })).toEqual(["named"]);
    expect(ids({ activeId: "C", slotTitles: [null], slotPovChars: [null] })).toEqual([]);
  });

  it("a card shows elements by uid, a slot's main card also by title", () => {
    const ctx = {
      uidAt: loc.uidAt as (s: number, k: number | null) => string | null,
      slotTitle: (s: number) => board.slotTitles[s] ?? null,
      slotPov: () => null,
    };
    const visible = {
      sq: [
        storyQuestion({ id: "on", cardUid: "c1" }),
        storyQuestion({ id: "named", charNames: ["Ann"] }),
      ],
      pp: [],
      kn: [],
    };
    expect(elementsAtCard("p:1", visible, ctx).sq.map((e) => e.id)).toEqual(["on"]);
    expect(elementsAtCard("p:0", visible, ctx).sq.map((e) => e.id)).toEqual(["named"]);
    expect(elementsAtCard("s:2:1", visible, ctx).sq).toEqual([]);
    expect(elementsAtCard("x", visible, ctx)).toEqual({ sq: [], pp: [], kn: [] });
  });
});

describe("older record forms", () => {
  it("reads two-sided matrix links and pair relationships", () => {
    const link = {
      id: "l",
      linkType: "clash",
      name: "",
      notes: "",
      isWritten: false,
      charA: "A",
      typeA: "what",
      entryIdA: "1",
      charB: "B",
      typeB: "fear",
    } as unknown as CmmLink;
    expect(linkEntries(link)).toEqual([{ char: "A", type: "what", entryId: "1" }]);
    expect(
      relationshipChars({ id: "r", chars: [], label: "", type: "other", charA: "A", charB: "B" }),
    ).toEqual(["A", "B"]);
  });

  it("renaming reaches the matrix, the map and the order lists", () => {
    const r = renameCharacterInRecords(
      {
        ...emptyStoryRecords(),
        charPillOrder: ["Ann"],
        cmmState: {
          groups: [{ id: "g", name: "G", chars: ["Ann"] }],
          links: [
            {
              id: "l",
              linkType: "clash",
              name: "",
              notes: "",
              isWritten: false,
              entries: [{ char: "Ann", type: "what", entryId: "1" }],
            },
          ],
        },
        charRelTree: {
          relationships: [{ id: "r", chars: ["Ann", "Bo"], label: "", type: "other" }],
          charTitles: { Ann: "the bold" },
          nodePositions: {},
          clusters: [],
        },
      },
      "Ann",
      "Di",
      false,
    );
    if (r.status !== "done") throw new Error(r.status);
    expect(r.value.charPillOrder).toEqual(["Di"]);
    expect(r.value.cmmState.groups[0].chars).toEqual(["Di"]);
    expect(r.value.cmmState.links[0].entries[0].char).toBe("Di");
    expect(r.value.charRelTree.relationships[0].chars).toEqual(["Di", "Bo"]);
    expect(r.value.charRelTree.charTitles).toEqual({ Di: "the bold" });
  });
});
