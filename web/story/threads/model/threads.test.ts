import { describe, expect, it } from "vitest";
import type { KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { sceneKey, sceneOptions, SCENE_OPTION_CAP } from "./scenePicker";
import {
  brightness,
  chartPath,
  chartWidth,
  pathSteps,
  stepCardColors,
  stepPoint,
} from "./pathChain";
import { passesFilters, splitByCharacter, statusGroups, NO_FILTERS } from "./threadList";
import {
  addMid,
  applyBuiltStep,
  arcNoteOf,
  boardOn,
  cycleQuestionStatus,
  midChips,
  midExcludes,
  removeMid,
  setArcNote,
  setEnd,
  setStart,
  toggleBoard,
} from "./threadEdits";
import { orphanSpecFor } from "./kinds";
import { setEndpointFromCard, toggleStageFromCard } from "./cardSteps";

const q = (o: Partial<StoryQuestion> = {}): StoryQuestion => ({
  id: "q",
  text: "Will she sail?",
  type: "central",
  status: "open",
  raisedAt: null,
  answeredAt: null,
  stages: [],
  notes: "",
  ...o,
});
const pl = (o: Partial<PlantPayoff> = {}): PlantPayoff => ({
  id: "p",
  name: "The gun",
  type: "object",
  status: "open",
  plantedAt: null,
  payoffAt: null,
  appearances: [],
  ...o,
});
const kn = (o: Partial<KnowledgeItem> = {}): KnowledgeItem => ({
  id: "k",
  name: "The will",
  type: "reveal",
  status: "open",
  raisedAt: null,
  stages: [],
  resolvedAt: null,
  ...o,
});

describe("scene select options", () => {
  const src = {
    slotTitles: [null, "Storm", null, null, null, null, null],
    stackTitles: [null, ["Wake", null], null, null, null, null, null],
    nonNullMask: [true, true, false, true, true, true, true],
  };
  it.each([
    ["untitled slot", "6", "Scene 07"],
    ["titled slot", "1", "Storm"],
    ["titled stacked card", "1.0", "↳ Wake"],
    ["untitled stacked card", "1.1", "↳ Stack 3"],
  ])("labels a %s", (_, key, label) => {
    expect(sceneOptions(src, null, null).find((o) => o.key === key)?.label).toBe(label);
  });

  it("offers filled slots only, leaves out excluded keys and keys stacked cards with a dot", () => {
    const keys = sceneOptions(src, null, null, ["4", "1.1"]).map((o) => o.key);
    expect(keys).toEqual(["0", "1", "1.0", "3", "5", "6"]);
    expect([sceneKey(4, 0), sceneKey(4, null)]).toEqual(["4.0", "4"]);
  });

  it("a current value outside the list comes first, labelled as usual", () => {
    const opts = sceneOptions(src, 2, null);
    expect(opts[0]).toEqual({ key: "2", label: "Scene 03", stacked: false });
    expect(sceneOptions(src, 1, 1, ["1.1"])[0].label).toBe("↳ Stack 3");
  });

  it("stops adding slots at the cap but keeps the stacked cards of the slot that reached it", () => {
    const n = 3000;
    const big = {
      slotTitles: new Array(n).fill(null),
      stackCounts: Array.from({ length: n }, (_, i) => (i === SCENE_OPTION_CAP - 1 ? 2 : 0)),
    };
    const opts = sceneOptions(big, 2500, null);
    expect(opts.length).toBe(SCENE_OPTION_CAP + 3);
    expect(opts[0].key).toBe("2500");
    expect(opts.slice(-2).map((o) => o.key)).toEqual(["1999.0", "1999.1"]);
  });
});

describe("path steps", () => {
  it("a question raised and answered in one slot shows both ends; a plant shows one step", () => {
    expect(pathSteps("sq", q({ raisedAt: 2, answeredAt: 2, stages: [2] }))).toEqual([
      { role: "start", slot: 2 },
      { role: "end", slot: 2 },
    ]);
    expect(pathSteps("pp", pl({ plantedAt: 2, payoffAt: 2, appearances: [2] }))).toEqual([
      { role: "start", slot: 2 },
    ]);
  });

  it("sorts a question's middles and keeps duplicates; plants and knowledge merge by slot", () => {
    expect(pathSteps("sq", q({ stages: [7, 3, 3] })).map((s) => s.slot)).toEqual([3, 3, 7]);
    expect(pathSteps("kn", kn({ raisedAt: 5, stages: [1, 5, 9], resolvedAt: 9 }))).toEqual([
      { role: "mid", slot: 1 },
      { role: "start", slot: 5 },
      { role: "end", slot: 9 },
    ]);
  });

  it("places the chart: width, guide heights and the curve", () => {
    expect([chartWidth(1), chartWidth(5), chartWidth(0)]).toEqual([400, 1048, 400]);
    expect(stepPoint(0, 3, null)).toEqual({ x: 100, y: 28 });
    expect(stepPoint(2, 3, [0, 0, 0, 1])).toEqual({ x: 524, y: 5 });
    expect(stepPoint(1, 0, [0])).toEqual({ x: 312, y: 51 });
    expect(chartPath([{ x: 100, y: 28 }])).toBe("");
    expect(
      chartPath([
        { x: 100, y: 28 },
        { x: 412, y: 5 },
      ]),
    ).toBe("M 100 28 C 204 28, 308 5, 412 5");
  });

  it.each([
    ["fill:#000000", "#000000", true],
    ["fill:#8d8d8d", "#8d8d8d", false],
    ["fill:#8c8c8c", "#8c8c8c", true],
    ["accent:#000000", "#fff", false],
    ["#123456", "#fff", false],
    ["fill:red;background:url(x)", "#fff", false],
    [null, "#fff", false],
  ])("a card coloured %s has the face %s (dark %s)", (spec, background, dark) => {
    expect(stepCardColors(spec)).toEqual({ background, dark });
  });

  it("brightness weighs the channels", () => {
    expect([brightness("#ffffff"), brightness("#00ff00"), brightness("nope")]).toEqual([
      255,
      149.685,
      null,
    ]);
  });
});

describe("panel lists", () => {
  const list = [
    q({ id: "a", type: "character", charNames: ["Ada", "Ben"] }),
    q({ id: "b", type: "central", status: "answered" }),
    q({ id: "c", type: "character" }),
    q({ id: "d", type: "character", charNames: ["Ben"], status: "dropped" }),
  ];
  it("filters by type, status and character", () => {
    const ids = (f: Partial<typeof NO_FILTERS>) =>
      list.filter((el) => passesFilters(el, { ...NO_FILTERS, ...f })).map((el) => el.id);
    expect(ids({})).toEqual(["a", "b", "c", "d"]);
    expect(ids({ type: "character" })).toEqual(["a", "c", "d"]);
    expect(ids({ status: "answered" })).toEqual(["b"]);
    expect(ids({ chars: ["Ada"] })).toEqual(["a"]);
    expect(ids({ chars: ["Ben"], status: "open" })).toEqual(["a"]);
  });

  it("groups by status, then character questions under each of their names and Unassigned", () => {
    expect(statusGroups(list, ["open", "answered", "dropped"]).map((g) => g.items.length)).toEqual([
      2, 1, 1,
    ]);
    const split = splitByCharacter(list);
    expect(split.plain.map((e) => e.id)).toEqual(["b"]);
    expect(split.charCount).toBe(3);
    expect(split.byChar.map((g) => [g.name, g.items.map((e) => e.id)])).toEqual([
      ["Ada", ["a"]],
      ["Ben", ["a", "d"]],
      ["Unassigned", ["c"]],
    ]);
  });

  it("never switches the last board off", () => {
    const all = ["A", "B"];
    expect(toggleBoard(["A"], "A", all)).toEqual(["A", "B"]);
    expect(toggleBoard([], "A", all)).toEqual(["B"]);
    expect(toggleBoard(["B"], "A", all)).toEqual(["B", "A"]);
    expect([boardOn([], "A"), boardOn(["B"], "A"), boardOn(undefined, "B")]).toEqual([
      true,
      false,
      true,
    ]);
  });

  it("cycles a question's status open → answered → dropped → open", () => {
    expect(["open", "answered", "dropped"].map(cycleQuestionStatus)).toEqual([
      "answered",
      "dropped",
      "open",
    ]);
  });
});

describe("editing steps", () => {
  const uidAt = (s: number, k: number | null) => (k == null ? `u${s}` : `u${s}.${k}`);
  const pos = new Map([
    ["u1", { slotIdx: 1, stackIdx: null }],
    ["u1.0", { slotIdx: 1, stackIdx: 0 }],
    ["u4", { slotIdx: 4, stackIdx: null }],
  ]);
  it("sets and clears the start and the end with their cards", () => {
    const a = setStart("sq", q(), 1, 0, uidAt);
    expect([a.raisedAt, a.stackIdx, a.cardUid]).toEqual([1, 0, "u1.0"]);
    const b = setStart("sq", a, null, null, uidAt);
    expect([b.raisedAt, b.stackIdx, b.cardUid]).toEqual([null, null, null]);
    const c = setEnd("pp", pl(), 4, null, uidAt);
    expect([c.payoffAt, c.endCardUid]).toEqual([4, "u4"]);
  });

  it("adds a middle once per position, lists chips in board order and removes them", () => {
    let el = q({ raisedAt: 4, cardUid: "u4" });
    el = addMid("sq", el, 1, 0, uidAt, pos);
    el = addMid("sq", el, 1, null, uidAt, pos);
    el = addMid("sq", el, 1, 0, uidAt, pos);
    expect([el.stages, el.stageCardUids]).toEqual([
      [1, 1],
      ["u1.0", "u1"],
    ]);
    expect(midChips("sq", el, pos).map((c) => c.key)).toEqual(["1", "1.0"]);
    expect(midExcludes("sq", el, pos)).toEqual(["1", "1.0", "4"]);
    el = removeMid("sq", el, 0);
    el = removeMid("sq", el, 0);
    expect([el.stages, el.stageCardUids]).toEqual([[], null]);
  });

  it.each([
    ["sq", q(), "start", "RAISED: Will she sail?", "[Story Question: Will she sail?]"],
    [
      "sq",
      q({ text: "  " }),
      "end",
      "ANSWERED: Untitled question",
      "[Story Question: Untitled question]",
    ],
    ["pp", pl(), "mid", "APPEARS: The gun", "[Plant & Payoff: The gun]"],
    ["pp", pl(), "end", "PAYOFF: The gun", "[Plant & Payoff: The gun]"],
    [
      "kn",
      kn({ name: "" }),
      "start",
      "INTRODUCED: Untitled knowledge",
      "[Knowledge: Untitled knowledge]",
    ],
    ["kn", kn(), "mid", "ACTIVE: The will", "[Knowledge: The will]"],
  ] as const)("+ scene for a %s %s names the scene", (kind, el, role, name, noteTag) => {
    const spec = orphanSpecFor(kind, el, role);
    expect([spec.name, spec.noteTag]).toEqual([name, noteTag]);
  });

  it("a built step takes the new slot; knowledge middles stay sorted", () => {
    const a = applyBuiltStep("sq", q({ stackIdx: 2 }), "start", 8, "u8");
    expect([a.raisedAt, a.stackIdx, a.cardUid]).toEqual([8, null, "u8"]);
    const b = applyBuiltStep("kn", kn({ stages: [9], stageCardUids: ["u9"] }), "mid", 3, "u3");
    expect([b.stages, b.stageCardUids]).toEqual([
      [3, 9],
      ["u3", "u9"],
    ]);
    const c = applyBuiltStep("pp", pl({ appearances: [9] }), "mid", 3, "u3");
    expect(c.appearances).toEqual([9, 3]);
    const d = applyBuiltStep("pp", pl(), "end", 3, "u3");
    expect([d.payoffAt, d.endCardUid]).toEqual([3, "u3"]);
  });

  it("keeps an arc note with a colour and no text, and removes it when both are gone", () => {
    expect(arcNoteOf("  ", "#22c55e")).toEqual({ note: "  ", color: "#22c55e" });
    expect(arcNoteOf(" ", null)).toBeNull();
    const el = setArcNote(q(), 3, { note: "Fear", color: null });
    expect(el.arcNotes).toEqual({ "3": { note: "Fear", color: null } });
    expect("arcNotes" in setArcNote(el, 3, null)).toBe(false);
  });
});

describe("steps written from cards", () => {
  const posOf = (u: string) => ({ u2: { slotIdx: 2 }, u5: { slotIdx: 5 } })[u];
  it("clearing a start keeps its stack position; clearing an end clears its card", () => {
    const a = setEndpointFromCard("sq", q(), "start", 2, 1, "u2.1");
    expect([a.raisedAt, a.stackIdx, a.cardUid]).toEqual([2, 1, "u2.1"]);
    const b = setEndpointFromCard("sq", a, "start", null, 1, null);
    expect([b.raisedAt, b.stackIdx, b.cardUid]).toEqual([null, 1, null]);
    const c = setEndpointFromCard("pp", pl({ stackIdx: 3 }), "end", 5, null, "u5");
    expect([c.payoffAt, c.endCardUid, c.stackIdx]).toEqual([5, "u5", 3]);
  });

  it("toggles by uid (middles follow the cards) or by slot without one", () => {
    let el = toggleStageFromCard("sq", q(), 5, "u5", posOf);
    el = toggleStageFromCard("sq", el, 2, "u2", posOf);
    expect([el.stages, el.stageCardUids]).toEqual([
      [5, 2],
      ["u5", "u2"],
    ]);
    el = toggleStageFromCard("sq", el, 5, "u5", posOf);
    el = toggleStageFromCard("sq", el, 2, "u2", posOf);
    expect([el.stages, el.stageCardUids]).toEqual([[], null]);
    const p = toggleStageFromCard("pp", pl({ appearances: [4] }), 4, null, posOf);
    expect(p.appearances).toEqual([]);
  });
});
