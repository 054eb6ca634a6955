import { describe, expect, it } from "vitest";
import { archiveRequests, archiveSummary, NO_POWER, type ArchiveState } from "./archiveQuery";
import { currentArea, topBarTitle } from "./atlasTables";
import { areaCountLine, filterArea, type AreaCard } from "./areaFilters";
import { cutDescription, groupProblems, type ClinicProblemItem } from "./clinicGroups";
import { groupFavourites, packRows } from "./favouritesPacking";
import { SCENE_GOALS, SEA_QUESTIONS } from "./goals";
import { sidebarThumb } from "./sidebarThumb";
import {
  filterStage,
  stageCountLine,
  tierCounts,
  tierFallback,
  type StageTechnique,
} from "./stageFilters";
import { buildDeck, deckProgress, parseSeen, shuffle, stepNext } from "./studyDeck";

const tech = (id: number, over: Partial<StageTechnique>): StageTechnique => ({
  id,
  name: `T${id}`,
  techniqueNumber: String(id),
  definition: "",
  categoryName: "Hooks",
  lensName: "Structural Forces",
  ...over,
});

describe("the goal and question tables", () => {
  it("give twelve goals per stage and the questions per area", () => {
    expect(Object.values(SCENE_GOALS).map((g) => g.length)).toEqual([12, 12, 12, 12]);
    expect(
      Object.fromEntries(Object.entries(SEA_QUESTIONS).map(([k, v]) => [k, v.length])),
    ).toEqual({ surface: 6, current: 6, depths: 5, abyss: 5 });
  });
});

describe("stage filters", () => {
  const list = [
    tech(1, { difficultyTier: "Beginner", lensName: "Reader Experience", name: "Cliff" }),
    tech(2, { difficultyTier: "Beginner", lensName: "Scene Function", categoryName: "Pacing" }),
    tech(3, {
      difficultyTier: "Advanced",
      lensName: "Structural Forces",
      definition: "A cliff edge",
    }),
  ];
  const base = { tier: "All", goals: [], search: "" };
  const goal = (...lenses: string[]) => ({ label: lenses.join("+"), emoji: "", lenses });
  it.each([
    ["nothing set", base, [1, 2, 3], "3 techniques"],
    ["a category", { ...base, category: "Pacing" }, [2], "1 technique in Pacing"],
    ["a tier", { ...base, tier: "Advanced" }, [3], "1 technique · Advanced"],
    [
      "goals admit the union of their lenses",
      { ...base, goals: [goal("Reader Experience"), goal("Scene Function", "Reader Experience")] },
      [1, 2],
      "2 techniques · Solutions",
    ],
    [
      "search in name and definition",
      { ...base, search: " CLIFF " },
      [1, 3],
      "2 techniques · “CLIFF”",
    ],
    [
      "another stage's category",
      { ...base, category: "Elsewhere" },
      [],
      "0 techniques in Elsewhere",
    ],
  ])("%s", (_, f, ids, line) => {
    const out = filterStage(list, f);
    expect(out.map((t) => t.id)).toEqual(ids);
    expect(stageCountLine(out.length, f)).toBe(line);
  });

  it("offers the first other tier that has techniques in the stage", () => {
    const counts = tierCounts(list, null);
    expect(counts).toEqual({ All: 3, Beginner: 2, Intermediate: 0, Advanced: 1 });
    expect(tierFallback("Advanced", counts)?.label).toBe("Try Beginner (2) →");
    expect(tierFallback("Beginner", counts)?.label).toBe("Try Advanced (1) →");
    expect(tierFallback("Beginner", { All: 2, Beginner: 2 })).toBeNull();
    expect(tierFallback("All", counts)).toBeNull();
    expect(tierCounts(list, { All: 9, Beginner: 7 }).Beginner).toBe(7);
  });
});

describe("area filters", () => {
  const card = (id: number, over: Partial<AreaCard>): AreaCard => ({
    id,
    cardNum: String(id),
    title: `C${id}`,
    subtitle: "",
    definition: "",
    lensName: "Power",
    level: "Anchor",
    intensity: "Latent",
    ...over,
  });
  const list = [
    card(1, { thinker: "Ada Moreau" }),
    card(2, { lensName: "Attachment", level: "Terminal" }),
    card(3, { lensName: "Social Mechanics" }),
  ];
  const base = { level: "All", questions: [], search: "" };
  it.each([
    ["the lens query", { ...base, lens: "Attachment" }, [2], "1 card"],
    ["a level", { ...base, level: "Terminal" }, [2], "1 card · Breaking Point"],
    [
      "questions",
      { ...base, questions: [{ label: "", emoji: "", lenses: ["Social Mechanics", "Power"] }] },
      [1, 3],
      "2 cards · filtered",
    ],
    ["a thinker's name", { ...base, search: "moreau" }, [1], "1 card · “moreau”"],
  ])("%s", (_, f, ids, line) => {
    const out = filterArea(list, f);
    expect(out.map((c) => c.id)).toEqual(ids);
    expect(areaCountLine(out.length, f)).toBe(line);
  });
});

describe("favourites packing", () => {
  const cards = (cat: string, stage: string, n: number, from: number) =>
    Array.from({ length: n }, (_, i) => ({ id: from + i, categoryName: cat, storyStage: stage }));
  const rows = (list: ReturnType<typeof cards>) =>
    packRows(groupFavourites(list)).map((r) => r.map((g) => g.category));
  it.each([
    [
      "fills a row with later groups of its stage",
      [
        ...cards("A", "Development", 3, 0),
        ...cards("B", "Development", 4, 10),
        ...cards("C", "Development", 2, 20),
        ...cards("D", "Structure", 1, 30),
      ],
      [["A", "C"], ["B"], ["D"]],
    ],
    [
      "a large group stands alone",
      [...cards("A", "Development", 7, 0), ...cards("B", "Development", 1, 10)],
      [["A"], ["B"]],
    ],
    [
      "sorts by stage, then name",
      [
        ...cards("Z", "Polishing", 1, 0),
        ...cards("Y", "Development", 1, 10),
        ...cards("X", "Development", 1, 20),
      ],
      [["X", "Y"], ["Z"]],
    ],
  ])("%s", (_, list, expected) => expect(rows(list)).toEqual(expected));
});

describe("clinic grouping", () => {
  const p = (slug: string, groupName: string, groupOrder: number): ClinicProblemItem => ({
    slug,
    title: slug,
    description: "",
    groupName,
    groupOrder,
    techniqueCount: 1,
  });
  it("orders groups by groupOrder and keeps arrival order within", () => {
    const out = groupProblems([p("a", "Late", 2), p("b", "Early", 1), p("c", "Late", 2)]);
    expect(out.map((g) => [g.name, g.problems.map((x) => x.slug)])).toEqual([
      ["Early", ["b"]],
      ["Late", ["a", "c"]],
    ]);
  });
  it.each([
    [150, 150],
    [151, 153],
  ])("a description of %i characters shows %i", (n, shown) => {
    const out = cutDescription("x".repeat(n));
    expect(out.length).toBe(shown);
    expect(out.endsWith("...")).toBe(n > 150);
  });
});

describe("study deck", () => {
  const seeded = (seed: number) => () => ((seed = (seed * 16807) % 2147483647) - 1) / 2147483646;
  const ids = [1, 2, 3, 4, 5].map((id) => ({
    id,
    storyStage: id < 4 ? "Development" : "Polishing",
  }));
  it("deals only unseen cards of the stage, every one once", () => {
    const deck = buildDeck(ids, "Development", new Set([2]), seeded(7));
    expect([...deck].sort()).toEqual([1, 3]);
    expect(buildDeck(ids, "All", new Set(), seeded(7))).toEqual(
      buildDeck(ids, "All", new Set(), seeded(7)),
    );
    expect([...shuffle([1, 2, 3, 4, 5, 6], seeded(3))].sort()).toEqual([1, 2, 3, 4, 5, 6]);
  });
  it("never steps past the last card", () => {
    expect(stepNext(0, 3)).toEqual({ position: 1, seenIndex: 0 });
    expect(stepNext(2, 3)).toBeNull();
    expect(deckProgress(1, 3)).toEqual({ remaining: 2, percent: 33 });
  });
  it.each([[null], ["not json"], ['{"a":1}'], ['[1,"x",2]']])("reads the seen list %s", (raw) => {
    expect([...parseSeen(raw)]).toEqual(raw === '[1,"x",2]' ? [1, 2] : []);
  });
});

describe("sidebar thumb", () => {
  it.each([
    [0, 500, 500, null],
    [0, 501, 500, null],
    [0, 1000, 500, { height: 250, top: 0 }],
    [500, 1000, 500, { height: 250, top: 250 }],
    [0, 100000, 500, { height: 40, top: 0 }],
  ])("scrollTop %i of %i in %i", (top, sh, ch, expected) =>
    expect(sidebarThumb(top, sh, ch)).toEqual(expected),
  );
});

describe("library top bar title", () => {
  it.each([
    ["/archive", undefined, "Index"],
    ["/clinic", undefined, "The Clinic"],
    ["/clinic/", undefined, "The Clinic"],
    ["/names", "Own", "Own"],
    ["/archived", undefined, "Talewright"],
    ["/guide", undefined, "Talewright"],
  ])("%s with title %s reads %s", (path, title, expected) =>
    expect(topBarTitle(path, title)).toBe(expected),
  );
  it("highlights nothing outside the navigation", () => expect(currentArea("/help")).toBeNull());
});

describe("index requests", () => {
  const state = (over: Partial<ArchiveState>): ArchiveState => ({
    filter: { kind: "category", id: 7, name: "Hooks & Bait" },
    search: "",
    page: 1,
    level: "All",
    power: NO_POWER,
    ...over,
  });
  it.each([
    [
      "a category with power filters",
      state({ power: { ...NO_POWER, minSuspense: 3, pacingDelta: "Static" }, page: 2 }),
      {
        techniques: "/api/techniques?categoryId=7&page=2&limit=20&minSuspense=3&pacingDelta=Static",
      },
      "41 techniques in Hooks & Bait",
    ],
    [
      "a search ignores the filter and encodes the text",
      state({ search: " a&b=c ", power: { ...NO_POWER, minLogic: 2 } }),
      {
        techniques: "/api/techniques?search=a%26b%3Dc&page=1&limit=20",
        psych: "/api/psych-cards/search?search=a%26b%3Dc&page=1&limit=20",
      },
      '20 techniques · 1 psychology card matching "a&b=c"',
    ],
    [
      "an area with a level",
      state({
        filter: { kind: "area", slug: "depths", label: "Depths", color: "" },
        level: "Terminal",
      }),
      { psych: "/api/psych-cards/search?area=depths&level=Terminal&page=1&limit=20" },
      "41 cards · Breaking Point",
    ],
  ])("%s", (_, s, requests, summary) => {
    expect(archiveRequests(s)).toEqual(requests);
    expect(archiveSummary(s, { techniques: 20, psych: 1 }, 41)).toBe(summary);
  });
});
