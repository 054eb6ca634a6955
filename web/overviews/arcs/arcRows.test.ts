import { describe, expect, it } from "vitest";
import {
  emptyStoryRecords as emptyStory,
  type PlantPayoff,
  type StoryQuestion,
} from "@/story/model/records";
import {
  actSegments,
  arcEndpoints,
  buildArcCells,
  buildArcRows,
  filterArcRows,
  heatCells,
  type ArcRow,
} from "./arcRows";
import { debtStats, loadStats } from "./arcStats";

const q = (over: Partial<StoryQuestion>): StoryQuestion => ({
  id: "q",
  type: "mystery",
  status: "open",
  text: "Who took it?",
  raisedAt: null,
  stages: [],
  answeredAt: null,
  ...over,
});
const pl = (over: Partial<PlantPayoff>): PlantPayoff => ({
  id: "p",
  type: "object",
  status: "open",
  name: "The gun",
  plantedAt: null,
  appearances: [],
  payoffAt: null,
  ...over,
});
const rows = (qs: StoryQuestion[], ps: PlantPayoff[] = [], pos = new Map()) =>
  buildArcRows({ storyQuestions: qs, plantPayoffs: ps, knowledgeItems: [] }, pos);

describe("buildArcCells and arcEndpoints", () => {
  it.each<[string, Partial<StoryQuestion>, string[], [number | null, number | null]]>([
    [
      "start equal to end is one cell",
      { raisedAt: 2, answeredAt: 2 },
      ["2.-1 Raised · Answered"],
      [2, 2],
    ],
    ["middles only start at the first step", { stages: [5, 3] }, ["3.-1 ", "5.-1 "], [3, null]],
    [
      "a middle on the start adds nothing",
      { raisedAt: 1, stages: [1, 4], answeredAt: 6 },
      ["1.-1 Raised", "4.-1 ", "6.-1 Answered"],
      [1, 6],
    ],
    [
      "a stacked start sorts after its slot card",
      { raisedAt: 2, stackIdx: 0, stages: [2] },
      ["2.-1 ", "2.0 Raised"],
      [2, null],
    ],
    ["no position at all", {}, [], [null, null]],
  ])("%s", (_, over, cells, [start, end]) => {
    const [row] = rows([q(over)]);
    expect(row.cells.map((c) => `${c.slotIdx}.${c.stackIdx ?? -1} ${c.roleLabel}`)).toEqual(cells);
    const e = arcEndpoints(row);
    expect([e.startSlot, e.endSlot]).toEqual([start, end]);
  });

  it("follows uids, falls back for stale ones and drops unplaceable middles", () => {
    const pos = new Map([["moved", { slotIdx: 7, stackIdx: 1 }]]);
    const [row] = rows(
      [
        q({
          cardUid: "moved",
          raisedAt: 0,
          stageCardUids: ["gone", "gone2"],
          stages: [3],
          endCardUid: "stale",
          answeredAt: 9,
        }),
      ],
      [],
      pos,
    );
    expect(row.cells.map((c) => [c.slotIdx, c.stackIdx, c.role])).toEqual([
      [3, null, "mid"],
      [7, 1, "start"],
      [9, null, "end"],
    ]);
    expect([row.startPlaced, row.endPlaced, row.typeLabel, row.typeColor]).toEqual([
      true,
      true,
      "mystery",
      "#f59e0b",
    ]);
  });

  it("keeps a green type colour on the start", () => {
    const cells = buildArcCells(
      { slotIdx: 0, stackIdx: null },
      [],
      { slotIdx: 3, stackIdx: null },
      "Introduced",
      "Active",
      "Resolved",
      "#22c55e",
    );
    expect(arcEndpoints({ cells }).startCell?.roleLabel).toBe("Introduced");
  });
});

describe("filters, acts and heat cells", () => {
  const all = rows(
    [q({ id: "a", status: "answered", charNames: ["Ana"] }), q({ id: "b", text: "" })],
    [pl({ id: "c", status: "dropped" })],
  );
  const f = {
    kinds: { sq: true, pp: true, kn: true },
    chars: [] as string[],
    status: "all" as const,
    search: "",
  };
  it.each<[string, Partial<typeof f>, string[]]>([
    ["everything", {}, ["a", "b", "c"]],
    ["open only", { status: "open" as never }, ["b"]],
    ["closed only", { status: "closed" as never }, ["a", "c"]],
    ["by character", { chars: ["Ana"] }, ["a"]],
    ["by name, with the fallback name", { search: " untitled " }, ["b"]],
    ["no kinds", { kinds: { sq: false, pp: false, kn: false } }, []],
  ])("%s", (_, over, ids) => {
    expect(filterArcRows(all, { ...f, ...over }).map((r) => r.id)).toEqual(ids);
  });

  it("names acts by label or Roman numeral", () => {
    expect(actSegments([0, 3, 20, 6], ["", "Middle"], 10)).toEqual([
      { start: 0, end: 3, label: "Act I" },
      { start: 3, end: 6, label: "Middle" },
      { start: 6, end: 10, label: "Act III" },
    ]);
  });

  it("takes the last cell of a slot and adds arc notes without cells", () => {
    const [row] = rows([
      q({
        raisedAt: 1,
        stackIdx: 0,
        stages: [1],
        arcNotes: { "1": { note: "hm", color: "#dc2626" }, "4": { note: "", color: null } },
      }),
    ]);
    expect([...heatCells(row).values()]).toEqual([
      {
        slotIdx: 1,
        stackIdx: 0,
        color: "#dc2626",
        role: "Raised",
        roleColor: "#f59e0b",
        note: "hm",
      },
      {
        slotIdx: 4,
        stackIdx: null,
        color: null,
        role: "Active",
        roleColor: "rgba(238,240,248,0.55)",
        note: "",
      },
    ]);
  });
});

describe("debt and load", () => {
  const mk = (over: Partial<StoryQuestion>[]): ArcRow[] =>
    rows(over.map((o, i) => q({ id: `q${i}`, ...o })));
  it("counts a start-equals-end thread as ended and live for one scene", () => {
    const r = mk([{ raisedAt: 2, answeredAt: 2 }]);
    expect(debtStats(r, 4).open).toEqual([0, 0, 0, 0]);
    const l = loadStats(r, 4, []);
    expect([l.live, l.pay]).toEqual([
      [0, 0, 1, 0],
      [0, 0, 1, 0],
    ]);
  });

  it("lists open unended and dropped threads as owed; ties name the earlier scene", () => {
    const d = debtStats(
      mk([
        { raisedAt: 3, status: "answered" },
        { raisedAt: 1, answeredAt: 2 },
        { raisedAt: 0, status: "dropped", answeredAt: 1 },
        { raisedAt: 3 },
      ]),
      5,
    );
    expect(d.open).toEqual([1, 1, 0, 2, 2]);
    expect([d.peak, d.peakAt, d.endDebt, d.dropped]).toEqual([2, 3, 2, 1]);
    expect(d.danglers.map((x) => [x.row.id, x.dropped])).toEqual([
      ["q2", true],
      ["q3", false],
    ]);
  });

  it("takes the final act from floor(0.66 n) without markers, and the earlier thin stretch", () => {
    const r = mk([
      { raisedAt: 0, answeredAt: 8 },
      { raisedAt: 0, answeredAt: 7 },
      { raisedAt: 2, answeredAt: 2 },
    ]);
    const l = loadStats(r, 10, []);
    expect([l.finaleFrom, l.finalePayoffs]).toEqual([6, 2]);
    expect(l.live).toEqual([2, 2, 3, 2, 2, 2, 2, 2, 1, 0]);
    expect(l.thinnest).toEqual({ start: 8, end: 9, len: 2 });
    expect(loadStats(r, 10, [0, 8]).finaleFrom).toBe(8);
    const two = loadStats(
      mk([
        { raisedAt: 4, answeredAt: 5 },
        { raisedAt: 4, answeredAt: 5 },
      ]),
      10,
      [],
    );
    expect([two.thinnest, two.busiestAt]).toEqual([{ start: 0, end: 3, len: 4 }, 4]);
  });

  it("gives no scenes and no rows zeros", () => {
    const d = debtStats([], 0);
    expect([d.open, d.peak, d.endDebt]).toEqual([[0], 0, 0]);
    expect(loadStats([], 0, []).thinnest.len).toBe(0);
  });
});

describe("arc inputs", () => {
  it("takes acts from chapter tags when two acts are tagged", async () => {
    const { arcActs, withArcNote } = await import("./arcInputs");
    const b = { slotChapterTags: ["A", "A", "B", null, "C"], actMarkers: [9], actLabels: ["X"] };
    expect(arcActs(b, { A: "One", B: "One", C: "Two" })).toEqual({
      actMarkers: [4],
      actLabels: ["One", "Two"],
    });
    expect(arcActs(b, { A: "One" })).toEqual({ actMarkers: [9], actLabels: ["X"] });
    const story = {
      ...emptyStory(),
      storyQuestions: [q({ arcNotes: { "2": { note: "a", color: null } } })],
    };
    const cleared = withArcNote(story, "sq", "q", 2, null);
    expect("arcNotes" in cleared.storyQuestions[0]).toBe(false);
    expect(
      withArcNote(cleared, "sq", "q", 3, { note: "b", color: "#dc2626" }).storyQuestions[0]
        .arcNotes,
    ).toEqual({
      "3": { note: "b", color: "#dc2626" },
    });
  });
});
