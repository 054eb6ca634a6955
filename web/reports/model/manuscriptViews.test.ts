// Chapters, locations, chronology, draft progress and the draft comparison over small boards.
import { describe, expect, it } from "vitest";
import {
  chapterRows,
  chronology,
  chronologyInsights,
  chronologySpanText,
  locationInsights,
  locationSummary,
  singleUseNames,
  wordsInsights,
} from "./manuscript";
import { draftProgress, progressBlocker } from "./draftProgress";
import { compareVersions, readEarlierVersion } from "./comparison";
import { card, lines, model, plant } from "./testing/reportFixtures";

describe("chapters and words", () => {
  it("lists chapters by their member slots, or scenes without a slot order", () => {
    const m = model(4, { slotActualWordCounts: [10, 20, 30, null], actMarkers: [2] });
    const byChapter = model(4, {
      slotActualWordCounts: [10, 20, 30, null],
      actMarkers: [2],
      chapterOrder: ["One", "Two", "Gone"],
      chapterSlotOrder: { One: [0, 1], Two: [2, 3], Gone: [9] },
    });
    expect(chapterRows(byChapter)).toEqual([
      { name: "One", act: 1, status: null, slot: 0, words: 30 },
      { name: "Two", act: 2, status: null, slot: 2, words: 30 },
      { name: "Gone", act: 1, status: null, slot: null, words: 0 },
    ]);
    const bare = model(4, { chapterOrder: ["One"], chapterSlotOrder: {} });
    expect(chapterRows(bare).map((r) => r.name)).toEqual([
      "Scene 1",
      "Scene 2",
      "Scene 3",
      "Scene 4",
    ]);
    expect(chapterRows(m)).toHaveLength(4);
  });

  it.each([
    [90_000, "warn: Act II & Act III are unwritten. 50,000 remain against target."],
    [40_000, "warn: Act II & Act III are unwritten. Words remain against target."],
    [null, "warn: Act II & Act III are unwritten. Words remain against target."],
  ])("unwritten acts against a target of %s", (target, line) => {
    const m = model(3, {
      slotTitles: ["Open", "Mid", "End"],
      slotActualWordCounts: [30_000, null, null],
      stackActualWordCounts: [[10_000], null, null],
      actMarkers: [1, 2],
      targetWordCount: target,
    });
    expect(lines(wordsInsights(m))).toEqual([
      "info: Longest scene: “Open” at 40,000 words (100% of the book).",
      line,
      "good: Average written scene is 40,000 words. Shortest is “Open” at 40,000.",
    ]);
  });
});

describe("locations", () => {
  it("strips a leading The in the single-use tile and keeps full names in the insight", () => {
    const m = model(5, { slotLocations: ["The Mill", "Dock", "Dock", "The Inn", null] });
    const s = locationSummary(m.scenes);
    expect(s.list.map((l) => [l.name, l.slots.length])).toEqual([
      ["Dock", 2],
      ["The Mill", 1],
      ["The Inn", 1],
      ["Unspecified", 1],
    ]);
    expect(singleUseNames(s)).toBe("Mill · Inn");
    expect(lines(locationInsights(s, 5))).toEqual([
      "info: Dock carries 2 of 5 scenes (40%) — the book's centre of gravity.",
      "good: 2 single-use locations: The Mill, The Inn. High-impact settings, or candidates to merge.",
      "warn: 1 scene has no location set. Worth pinning down before drafting.",
    ]);
  });

  it("lets Unspecified lead when most scenes have none", () => {
    const s = locationSummary(model(3, { slotLocations: ["Dock", null, " "] }).scenes);
    expect(s.list[0]).toMatchObject({ name: "Unspecified", slots: [1, 2] });
    expect(s.unassigned).toBe(2);
  });
});

describe("chronology", () => {
  it("measures span, gap and the busiest day", () => {
    const m = model(4, {
      slotTitles: ["A", "B", "C", "D"],
      slotDateValues: ["2024-03-01", "2024-03-01", "2024-03-09", "soon"],
    });
    const c = chronology(m.scenes)!;
    expect([
      c.spanDays,
      c.busiest,
      c.gap,
      c.gapFrom?.title,
      c.gapTo?.title,
      c.linear,
      c.dated,
    ]).toEqual([8, 2, 8, "B", "C", true, 3]);
    expect(chronologySpanText(c)).toBe("1 Mar 2024 – 9 Mar 2024");
    expect(lines(chronologyInsights(c))).toEqual([
      "good: Reading order matches story order. The story runs straight through — no flashbacks detected.",
      "info: The clock spans 8 days across 3 dated scenes.",
      "warn: Largest jump: 8 days between “B” and “C”. Make sure the reader feels the elapsed time.",
    ]);
  });

  it("gives one day for a single date, sees a flashback and needs two dates", () => {
    const same = chronology(
      model(2, { slotDateValues: ["2024-01-02", "2024-01-02T10:00:00Z"] }).scenes,
    )!;
    expect([same.spanDays, same.gap, same.gapFrom]).toEqual([1, 0, null]);
    expect(chronologySpanText(same)).toBe("2 Jan 2024 – 2 Jan 2024");
    expect(chronologyInsights(same)).toHaveLength(2);
    const back = chronology(model(2, { slotDateValues: ["2024-05-01", "2024-01-01"] }).scenes)!;
    expect(back.linear).toBe(false);
    expect(chronology(model(2, { slotDateValues: ["2024-05-01", null] }).scenes)).toBeNull();
  });
});

describe("draft progress", () => {
  it("takes the pace over the last seven days and the margin against the deadline", () => {
    const history: Record<string, number> = {};
    for (let d = 1; d <= 10; d++) history[`2024-01-${String(d).padStart(2, "0")}`] = d * 1000;
    const p = draftProgress(history, 50_000, "2024-02-09");
    expect([
      p.current,
      p.pace,
      p.remaining,
      p.daysLeft,
      p.paceFloor,
      p.daysNeeded,
      p.margin,
    ]).toEqual([10_000, 1000, 40_000, 30, 1334, 40, -10]);
  });

  it("uses short histories whole and counts at least one day left", () => {
    const p = draftProgress(
      { "2024-01-03": 900, "2024-01-01": 100, "2024-01-02": 500 },
      1000,
      "2023-12-01",
    );
    expect([p.points.map((x) => x.day), p.pace, p.daysLeft, p.daysNeeded]).toEqual([
      ["2024-01-01", "2024-01-02", "2024-01-03"],
      400,
      1,
      1,
    ]);
    const flat = draftProgress({ "2024-01-01": 100, "2024-01-02": 100 }, 1000, null);
    expect([flat.pace, flat.margin, flat.daysNeeded]).toEqual([0, null, null]);
  });

  it.each([
    [
      1,
      null,
      "Set a target word count and deadline (in the writing goals) to track burn-up here. Draft progress builds up once there are at least two days of writing history.",
    ],
    [3, 0, "Set a target word count and deadline (in the writing goals) to track burn-up here."],
    [1, 500, "Draft progress builds up once there are at least two days of writing history."],
    [2, 500, null],
  ])("with %d days and target %s", (days, target, msg) => {
    expect(progressBlocker(days, target)).toBe(msg);
  });
});

describe("draft comparison", () => {
  const boardRec = (id: string, titles: (string | null)[], notes: (string | null)[]) => ({
    id,
    name: "Harbour",
    slotIds: titles.map((_, k) => k + 1),
    titles,
    notes,
  });
  const fileOf = (boards: object[], extra: object = {}) =>
    JSON.stringify({ version: 1, planners: boards, ...extra });

  const current = () =>
    model(3, {
      boardId: "b2",
      slots: [card(1, "a"), card(2, "b"), card(3, "c")],
      slotTitles: ["The Ambush", " dock ", null],
      slotActualWordCounts: [3, 2, null],
      plantPayoffs: [plant({ status: "paid-off", plantedAt: 0 })],
    });

  it("matches keys by trimmed lower-cased title or slot index, on the board of the open board's id", () => {
    const text = fileOf(
      [
        boardRec("b1", ["Other"], ["one"]),
        boardRec("b2", ["Ambush", "Dock", null], ["one two three four", "a b", null]),
      ],
      { plantPayoffs: [{ id: "p", status: "open" }] },
    );
    const earlier = readEarlierVersion(text, "old.tlwp", "b2")!;
    expect(earlier.scenes.map((s) => [s.key, s.title, s.words])).toEqual([
      ["ambush", "Ambush", 4],
      ["dock", "Dock", 2],
      ["scene-2", "Untitled scene 3", 0],
    ]);
    const c = compareVersions(current(), earlier);
    expect(c.added.map((s) => s.title)).toEqual(["The Ambush"]);
    expect(c.removed.map((s) => s.title)).toEqual(["Ambush"]);
    expect([c.grew, c.wordDelta, c.threadsDelta, c.newlyResolved]).toEqual([[], -1, 0, 1]);
  });

  it("gives +0 against an unchanged copy whichever board is active, and reads a bare board", () => {
    const b = boardRec("b2", ["The Ambush", "dock", null], ["one two three", "x y", null]);
    const text = fileOf([boardRec("b1", ["Else"], [null]), b], {
      plantPayoffs: [{ id: "p", status: "paid-off" }],
    });
    const c = compareVersions(current(), readEarlierVersion(text, "copy.tlwp", "b2")!);
    expect([c.added, c.removed, c.grew, c.wordDelta, c.threadsDelta, c.newlyResolved]).toEqual([
      [],
      [],
      [],
      0,
      0,
      0,
    ]);
    const bare = readEarlierVersion(JSON.stringify(b), "bare.tlwp", "zz")!;
    expect(bare.scenes).toHaveLength(3);
    expect(readEarlierVersion(fileOf([b]), "first.tlwp", "none")!.scenes[0].title).toBe(
      "The Ambush",
    );
  });

  it("keeps one entry per shared key and orders changed lengths by size", () => {
    const m = model(3, { slotTitles: ["A", "a", "B"], slotActualWordCounts: [5, 9, 1] });
    const earlier = readEarlierVersion(
      JSON.stringify(boardRec("x", ["A", "B"], ["one", "one two three four five six"])),
      "e",
      "x",
    )!;
    const c = compareVersions(m, earlier);
    expect(c.grew.map((g) => [g.title, g.delta])).toEqual([
      ["a", 8],
      ["B", -5],
    ]);
  });

  it.each([
    ["not JSON", "{nope"],
    ["a list", "[1,2]"],
    ["a board without cards", JSON.stringify({ planners: [{ id: "x" }] })],
    ["a bare record without cards", JSON.stringify({ name: "x" })],
  ])("refuses %s", (_, text) => {
    expect(readEarlierVersion(text, "bad", "x")).toBeNull();
  });
});
