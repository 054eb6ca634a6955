import { describe, expect, it } from "vitest";
import type { CmmLink, CmmState, MotivationEntry } from "@/story/model/records";
import {
  connectionSceneSpec,
  dropEntryFromLinks,
  linkChars,
  makeConnection,
  movePill,
  reactionSceneSpec,
  saveReaction,
  deleteReaction,
  selectionNeed,
  selectMoreText,
  updateLink,
  visibleColumns,
  type ColumnQuery,
} from "./matrixModel";

const e = (id: string, type: string, text = id): MotivationEntry => ({ id, type, text });
const profiles = {
  Ada: [e("a1", "what", "the crown"), e("a2", "fear")],
  Bo: [e("b1", "what"), e("b2", "need"), e("b3", "fear"), e("b4", "lie")],
  Cy: [],
  Dee: [e("d1", "ghosts")],
};
const link = (id: string, ...cells: [string, string][]): CmmLink => ({
  id,
  linkType: "clash",
  name: "",
  notes: "",
  isWritten: false,
  entries: cells.map(([char, entryId]) => ({ char, entryId, type: "what" })),
});
const base: ColumnQuery = {
  chars: ["Dee", "Cy", "Bo", "Ada"],
  groupChars: null,
  hidden: [],
  filter: "all",
  sort: "az",
  profiles,
  links: [link("l1", ["Dee", "d1"], ["Ada", "a1"]), link("l2", ["Dee", "d1"], ["Bo", "b1"])],
  sceneChars: [["Cy"], null, ["Bo", "Cy"]],
};

describe("matrix columns", () => {
  it.each<[Partial<ColumnQuery>, string[]]>([
    [{}, ["Ada", "Bo", "Cy", "Dee"]],
    [{ filter: "content" }, ["Ada", "Bo", "Dee"]],
    // Bo holds one of each core type, so it does not need work.
    [{ filter: "needswork" }, ["Ada", "Cy", "Dee"]],
    [{ filter: "inscenes" }, ["Bo", "Cy"]],
    [{ sort: "connections" }, ["Dee", "Ada", "Bo", "Cy"]],
    [{ sort: "developed" }, ["Bo", "Ada", "Dee", "Cy"]],
    [{ hidden: ["Ada"], groupChars: ["Ada", "Cy"] }, ["Cy"]],
  ])("%j", (q, want) => expect(visibleColumns({ ...base, ...q })).toEqual(want));
});

describe("selection", () => {
  it("two cells of one character still ask for one more character", () => {
    const two = [
      { char: "Ada", type: "what", entryId: "a1" },
      { char: "Ada", type: "fear", entryId: "a2" },
    ];
    expect(selectionNeed(two)).toBe(1);
    expect(selectMoreText(selectionNeed(two))).toBe("Select 1 more character");
    expect(selectMoreText(selectionNeed([]))).toBe("Select 2 more characters");
    expect(selectionNeed([...two, { char: "Bo", type: "what", entryId: "b1" }])).toBe(0);
  });

  it("pills move before or after the target", () => {
    expect(movePill(["a", "b", "c"], "a", "c", true)).toEqual(["b", "c", "a"]);
    expect(movePill(["a", "b", "c"], "c", "a", false)).toEqual(["c", "a", "b"]);
  });
});

describe("connections", () => {
  const empty: CmmState = { groups: [], links: [link("old", ["Ada", "a2"], ["Bo", "b3"])] };

  it("a new connection goes first, in the selected group, with the cells as entries", () => {
    const cells = [
      { char: "Ada", type: "what", entryId: "a1" },
      { char: "Bo", type: "what", entryId: "b1" },
    ];
    const { state, link: l } = makeConnection(empty, cells, "mirror", "grp-1", "n1");
    expect(state.links.map((x) => x.id)).toEqual(["n1", "old"]);
    expect(l).toEqual({
      id: "n1",
      groupId: "grp-1",
      entries: cells,
      linkType: "mirror",
      name: "",
      notes: "",
      isWritten: false,
    });
    expect("groupId" in makeConnection(empty, cells, "clash", null).link).toBe(false);
  });

  it("deleting an entry keeps a three-way connection and drops pairs that lose it", () => {
    const s: CmmState = {
      groups: [],
      links: [
        link("p1", ["Ada", "a1"], ["Bo", "b1"]),
        link("p2", ["Ada", "a1"], ["Dee", "d1"]),
        link("three", ["Ada", "a1"], ["Bo", "b2"], ["Dee", "d1"]),
        link("other", ["Ada", "a2"], ["Bo", "b1"]),
      ],
    };
    const out = dropEntryFromLinks(s, "Ada", "a1");
    expect(out.links.map((l) => l.id)).toEqual(["three", "other"]);
    expect(out.links[0].entries.map((x) => x.entryId)).toEqual(["b2", "d1"]);
    // Same id on another character is a different entry.
    expect(dropEntryFromLinks(s, "Cy", "a1")).toBe(s);
  });

  it("an older two-sided link is read, edited and cleared through its entries", () => {
    const old: CmmLink = {
      id: "o",
      linkType: "trigger",
      name: "",
      notes: "",
      isWritten: false,
      charA: "Ada",
      typeA: "what",
      entryIdA: "a1",
      charB: "Bo",
      typeB: "fear",
      entryIdB: "b3",
    } as unknown as CmmLink;
    expect(linkChars(old)).toEqual(["Ada", "Bo"]);
    const edited = updateLink({ groups: [], links: [old] }, "o", { name: "Showdown" }).links[0];
    expect(edited.entries).toHaveLength(2);
    expect(edited.charA).toBeUndefined();
    expect(edited.name).toBe("Showdown");
    expect(dropEntryFromLinks({ groups: [], links: [old] }, "Bo", "b3").links).toEqual([]);
  });

  it.each<[Partial<CmmLink>, string, string]>([
    [{}, "Ada & Bo", 'Ada (Wants): "the crown"\n\nBo (Fears): "fear"'],
    [
      { name: "Duel", notes: "  Who blinks?  " },
      "Who blinks?",
      '  Who blinks?  \n\nAda (Wants): "the crown"\n\nBo (Fears): "fear"',
    ],
  ])("orphan scene of a connection %j", (patch, name, premise) => {
    const l: CmmLink = {
      ...link("x", ["Ada", "a1"]),
      entries: [
        { char: "Ada", type: "what", entryId: "a1" },
        { char: "Bo", type: "fear", entryId: "gone" },
      ],
      ...patch,
    };
    expect(connectionSceneSpec(l, profiles)).toEqual({
      name,
      premise,
      chars: ["Ada", "Bo"],
      linkType: "clash",
    });
  });
});

describe("perceptions", () => {
  const target = { groupId: "all", focalChar: "Ada", focalType: "what", focalEntryId: "a1" };
  let n = 0;
  const id = () => `fr-${++n}`;

  it("the first reaction creates an item, the second joins it; deleting keeps the item", () => {
    const one = saveReaction({ groups: [], links: [] }, target, "Bo", " wants it too ", id);
    expect(one.focusItems).toEqual([
      { id: "fr-2", ...target, responses: [{ id: "fr-1", char: "Bo", text: "wants it too" }] },
    ]);
    const two = saveReaction(one, target, "Dee", "mocks it", id);
    expect(two.focusItems).toHaveLength(1);
    expect(two.focusItems![0].responses.map((r) => r.char)).toEqual(["Bo", "Dee"]);
    const other = saveReaction(two, { ...target, groupId: "grp-1" }, "Bo", "x", id);
    expect(other.focusItems).toHaveLength(2);
    expect(saveReaction(two, target, "Bo", "   ", id)).toBe(two);
    const left = deleteReaction(two, "fr-2", "fr-1").focusItems![0];
    expect(left.responses.map((r) => r.char)).toEqual(["Dee"]);
    const none = deleteReaction({ ...two, focusItems: [{ ...left }] }, "fr-2", "fr-3");
    expect(none.focusItems![0].responses).toEqual([]);
  });

  it("a reaction's orphan scene", () => {
    expect(reactionSceneSpec("Bo", "Ada", "facing-lie", "I am fine", "He laughs.")).toEqual({
      name: "Bo & Ada — Facing the Lie",
      premise: `Bo's perspective on Ada's facing the lie: "I am fine". He laughs.`,
      chars: ["Bo", "Ada"],
      linkType: "focus",
    });
  });
});
