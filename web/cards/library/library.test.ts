// @vitest-environment node
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Card } from "@/cards/model/card";
import { mergeFavouriteOrder, moveInOrder } from "./favouriteOrder";
import {
  createLibrarySearch,
  matchingAlias,
  templateResults,
  toolCardMatches,
} from "./librarySearch";
import { inTrackCards } from "./inTrack";
import { DeckCache, loadTechniqueDeck } from "./deckLoading";
import { previewTarget } from "./cardPreview";
import { dotColumn, powerSegments, sdtRows } from "./sdtLevels";
import { bulletLines, chainSteps, psychView, techniqueView } from "./records";
import { glossaryLeft, glossaryTop, psychTerm, techniqueTerm } from "./glossary";
import type { CardDeck } from "@/cards/model/cardDecks";

const card = (id: number, name = `Card ${id}`): Card => ({
  id,
  name,
  techniqueNumber: `T-${id}`,
  categoryName: "Plot Mechanics",
  lensColor: "#f97316",
  pacingDelta: null,
  cognitiveLoad: null,
  powerSuspense: null,
  definition: "",
});

describe("favourite order", () => {
  it.each([
    { order: [5, 9, 2], favs: [2, 5, 7], want: [5, 2, 7] },
    { order: [], favs: [3, 1], want: [3, 1] },
    { order: [4, 4, 1], favs: [1, 4], want: [4, 1] },
    { order: [8], favs: [], want: [] },
  ])("$order with $favs gives $want", ({ order, favs, want }) => {
    expect(mergeFavouriteOrder(order, new Set(favs))).toEqual(want);
  });

  it("moves a dragged id to the place of the one under it", () => {
    expect(moveInOrder([1, 2, 3, 4], 4, 2)).toEqual([1, 4, 2, 3]);
    expect(moveInOrder([1, 2, 3, 4], 1, 3)).toEqual([2, 3, 1, 4]);
    expect(moveInOrder([1, 2], 9, 1)).toEqual([1, 2]);
  });
});

describe("search rows", () => {
  const templates = [
    { name: "Three Act Structure", category: "structure", slots: 9 },
    { name: "Heist Stack", category: "stack", slots: 5, genres: ["Thriller"] },
    { name: "Quiet Act", category: "stack", slots: 3 },
    ...Array.from({ length: 6 }, (_, i) => ({ name: `Act ${i}`, category: "structure", slots: i })),
  ];

  it("offers the first five templates whose name holds the text, with their subtitles", () => {
    const got = templateResults(templates, "  ACT ");
    expect(got.map((r) => r.name)).toEqual([
      "Three Act Structure",
      "Quiet Act",
      "Act 0",
      "Act 1",
      "Act 2",
    ]);
    expect(got[0].subtitle).toBe("9 beats");
    expect(got[1].subtitle).toBe(" · 3 beats");
    expect(templateResults(templates, "heist")[0]).toMatchObject({
      kind: "stack",
      subtitle: "Thriller · 5 beats",
    });
    expect(templateResults(templates, "   ")).toEqual([]);
  });

  it.each([
    ["tim", ["Time Craft"]],
    ["CARD", ["Photo Card"]],
    ["blank", []],
    ["", []],
    ["o", ["Photo Card", "Note/List"]],
  ])("tool cards for %j are %j", (text, names) => {
    expect(toolCardMatches(text).map((c) => c.name)).toEqual(names);
  });

  it.each([
    [["Chekhov's Gun", "Setup and Payoff"], "payoff", "Setup and Payoff"],
    [["Chekhov's Gun"], "mirror", null],
    [null, "x", null],
    [["A", 3, "Abc"], "b", "Abc"],
  ])("the alias line of %j for %j is %j", (aliases, text, want) => {
    expect(matchingAlias(aliases, text)).toBe(want);
  });
});

describe("In Track", () => {
  it("lists each catalogue id once, in board order, with the first slot's title", () => {
    const board = {
      slots: [card(7), null, { ...card(-1) }, card(7), card(-100005)],
      stacks: [[card(3), card(7)], null, [card(9)], null, null],
      slotTitles: ["Opening", null, "  ", "Later", "Psych"],
    };
    const got = inTrackCards(board);
    expect(got.map((c) => [c.id, c.sceneTitle])).toEqual([
      [7, "Opening"],
      [3, "Opening"],
      [9, null],
      [-100005, "Psych"],
    ]);
  });

  it("leaves out placeholders of cards that did not load", () => {
    const ph = { ...card(12), placeholder: { reason: "unresolved" as const, storedId: 12 } };
    expect(inTrackCards({ slots: [ph], stacks: [null] })).toEqual([]);
  });
});

describe("decks", () => {
  const okFetch = (failing: Set<number>) =>
    vi.fn(async (url: string) => {
      const id = Number(url.split("/").pop());
      if (failing.has(id)) return { ok: false, status: 500, json: async () => null };
      return {
        ok: true,
        json: async () => ({ data: { id, name: `T${id}`, pacingDelta: "Static" } }),
      };
    });

  it("drops a failing id, is not cached as complete and fetches the missing one again", async () => {
    const failing = new Set([2]);
    const fetch = okFetch(failing);
    const cache = new Map<number, Card>();
    const deck: CardDeck = {
      kind: "starter",
      id: "d",
      name: "D",
      emoji: "",
      description: "",
      ids: [1, 2, 3],
    };
    const decks = new DeckCache();
    const first = await decks.open(deck, { fetch, cache });
    expect(first.kind === "technique" && first.cards.map((c) => c.id)).toEqual([1, 3]);
    expect(decks.cached(deck)).toBe(false);
    failing.clear();
    fetch.mockClear();
    const second = await decks.open(deck, { fetch, cache });
    expect(second.kind === "technique" && second.cards.map((c) => c.id)).toEqual([1, 2, 3]);
    expect(fetch.mock.calls.map((c) => c[0])).toEqual(["/api/techniques/2"]);
    expect(decks.cached(deck)).toBe(true);
    fetch.mockClear();
    await decks.open(deck, { fetch, cache });
    expect(fetch).not.toHaveBeenCalled();
  });

  it("sorts psychology records into the deck's order and caches them as cards", async () => {
    const cache = new Map<number, Card>();
    const deck: CardDeck = {
      kind: "psych",
      id: "p",
      name: "P",
      emoji: "",
      description: "",
      psychIds: [5, 1],
    };
    const decks = new DeckCache();
    const r = await decks.open(deck, {
      cache,
      fetchRecords: async () => [
        { id: 1, title: "One" },
        { id: 5, title: "Five" },
      ],
    });
    expect(r.kind === "psych" && r.records.map((x) => x.title)).toEqual(["Five", "One"]);
    expect(cache.get(-100005)?.name).toBe("Five");
    expect(decks.cached(deck)).toBe(true);
  });

  it("takes cached cards without asking", async () => {
    const fetch = okFetch(new Set());
    const cache = new Map([[4, card(4)]]);
    expect((await loadTechniqueDeck([4], { fetch, cache })).complete).toBe(true);
    expect(fetch).not.toHaveBeenCalled();
  });
});

describe("card preview", () => {
  it.each([
    [12, { kind: "technique", id: 12 }],
    [-100001, { kind: "psych", psychId: 1 }],
    [-100189, { kind: "psych", psychId: 189 }],
    [-8, { kind: "technique", id: -8 }],
  ])("id %d opens %j", (id, want) => {
    expect(previewTarget(id)).toEqual(want);
  });
});

describe("Speed, Demand and Tension", () => {
  it("explains each non-zero step with its level text", () => {
    expect(sdtRows(3, 0, 1).map((r) => [r.name, r.label, r.description])).toEqual([
      ["Speed", "Acceleration", "Drives the story forward — raises urgency and shortens beats"],
      ["Tension", "Low", "Minimal tension — grounds rather than pressurises the scene"],
    ]);
    expect(sdtRows(2, 2, 2).map((r) => r.label)).toEqual(["Static", "Medium", "Medium"]);
    expect(sdtRows(1, 3, 3).map((r) => r.label)).toEqual(["Deceleration", "High", "High"]);
    expect(sdtRows(0, 0, 0)).toEqual([]);
    expect(sdtRows(7, -1, 2.5)).toEqual([]);
  });

  it.each([
    [null, null],
    [0, 0],
    [3, 3],
    [5, 5],
    [8, 5],
    [10, 5],
  ])("a power of %j lights %j segments", (power, lit) => {
    expect(powerSegments(power)).toBe(lit);
  });

  it.each([
    [0, [false, false, false]],
    [1, [false, false, true]],
    [2, [false, true, true]],
    [3, [true, true, true]],
  ] as const)("step %d fills the dots %j, top first", (step, dots) => {
    expect(dotColumn(step)).toEqual(dots);
  });
});

describe("records as text", () => {
  it("keeps catalogue texts plain and colours safe", () => {
    const t = techniqueView({
      id: "4",
      name: "<b>Bold</b>",
      lensColor: "red;background:url(x)",
      relatedTechniques: [{ id: 2, name: "Two" }, { id: "x" }, null],
      aliases: ["a", 5, ""],
      powerLogic: "9",
    });
    expect(t).toMatchObject({ id: 4, name: "<b>Bold</b>", lensColor: null, powerLogic: null });
    expect(t.relatedTechniques).toEqual([{ id: 2, name: "Two" }]);
    expect(t.aliases).toEqual(["a", "5"]);
    const p = psychView({
      id: 3,
      whenToUse: "One text",
      distortion: ["x", ""],
      lensColor: "#0369a1",
    });
    expect(p).toMatchObject({
      whenToUse: ["One text"],
      distortion: ["x"],
      lensColor: "#0369a1",
      generates: [],
    });
  });

  it("splits chains and bullet lines", () => {
    expect(chainSteps(" a | b|| c ")).toEqual(["a", "b", "c"]);
    expect(bulletLines("one line")).toBeNull();
    expect(bulletLines("first\n\n second ")).toEqual(["first", "second"]);
  });
});

describe("glossary placement", () => {
  it("goes right of the row unless less than 330 px remain, and stays inside the window", () => {
    expect(glossaryLeft({ left: 100, right: 500 }, 1000)).toBe(510);
    expect(glossaryLeft({ left: 600, right: 700 }, 1000)).toBe(270);
    expect(glossaryLeft({ left: 200, right: 700 }, 1000)).toBe(8);
    expect(glossaryTop(900, 200, 1000)).toBe(792);
    expect(glossaryTop(-20, 100, 1000)).toBe(8);
  });

  it("describes a technique by number and category, a psychology card by number, lens and subtitle", () => {
    expect(
      techniqueTerm(
        {
          id: 4,
          name: "Cliffhanger",
          techniqueNumber: "T-004",
          categoryName: "Hooks",
          aliases: ["Hook", 3],
        },
        "#f00",
      ),
    ).toEqual({
      kind: "technique",
      id: 4,
      name: "Cliffhanger",
      sub: "T-004 · Hooks",
      lead: "",
      aliases: ["Hook"],
      color: "#f00",
    });
    expect(
      psychTerm(
        { id: "7", title: "Shame", cardNum: "P-0007", subtitle: "Being wrong", lensName: "" },
        "#00f",
      ),
    ).toEqual({
      kind: "psych",
      id: 7,
      name: "Shame",
      sub: "P-0007",
      lead: "Being wrong",
      aliases: [],
      color: "#00f",
    });
  });
});

describe("search timing", () => {
  afterEach(() => vi.useRealTimers());

  it("sends one pair for three keystrokes within 250 ms and drops a late answer", async () => {
    vi.useFakeTimers();
    const answers: string[] = [];
    const resolvers: ((v: { techniques: Record<string, unknown>[]; psych: [] }) => void)[] = [];
    const search = vi.fn(
      (text: string) =>
        new Promise<{ techniques: Record<string, unknown>[]; psych: [] }>((res) =>
          resolvers.push(res),
        ),
    );
    const searching: boolean[] = [];
    const s = createLibrarySearch({
      search,
      onSearching: (on) => searching.push(on),
      onAnswer: (a) => answers.push(`${a.text}:${a.techniques.map((t) => t.name).join(",")}`),
    });
    s.setText("t");
    await vi.advanceTimersByTimeAsync(100);
    s.setText("ti");
    await vi.advanceTimersByTimeAsync(100);
    s.setText("tim");
    await vi.advanceTimersByTimeAsync(249);
    expect(search).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(search.mock.calls).toEqual([["tim"]]);

    // A newer text goes out before the first answer arrives: the old one never shows.
    s.setText("time");
    await vi.advanceTimersByTimeAsync(250);
    expect(search).toHaveBeenCalledTimes(2);
    resolvers[1]({ techniques: [{ name: "Time Craft" }], psych: [] });
    await vi.advanceTimersByTimeAsync(0);
    resolvers[0]({ techniques: [{ name: "Stale" }], psych: [] });
    await vi.advanceTimersByTimeAsync(0);
    expect(answers).toEqual(["time:Time Craft"]);
    expect(searching.at(-1)).toBe(false);
  });

  it("clears at once on a blank text and cancels the pending search", async () => {
    vi.useFakeTimers();
    const search = vi.fn(async () => ({ techniques: [{ name: "x" }], psych: [] }));
    const answers: number[] = [];
    const s = createLibrarySearch({
      search,
      onSearching: () => {},
      onAnswer: (a) => answers.push(a.techniques.length),
    });
    s.setText("abc");
    s.setText("  ");
    await vi.advanceTimersByTimeAsync(500);
    expect(search).not.toHaveBeenCalled();
    expect(answers).toEqual([0]);
  });

  it("empties both lists when the search fails", async () => {
    vi.useFakeTimers();
    const answers: number[] = [];
    const s = createLibrarySearch({
      search: async () => {
        throw new Error("down");
      },
      onSearching: () => {},
      onAnswer: (a) => answers.push(a.techniques.length + a.psych.length),
    });
    s.setText("abc");
    await vi.advanceTimersByTimeAsync(250);
    expect(answers).toEqual([0]);
  });
});

describe("starter bar widths", () => {
  it.each([
    [1300, 1600, { stage: 0, narrow: false, wide: true }, 0],
    [1220, 1600, { stage: 0, narrow: false, wide: false }, 0],
    [1100, 1600, { stage: 1, narrow: true, wide: false }, 1],
    [900, 1600, { stage: 2, narrow: true, wide: false }, 2],
    [1300, 1280, { stage: 0, narrow: false, wide: true }, 1],
    [1300, 960, { stage: 0, narrow: false, wide: true }, 2],
  ])("a %d px bar in a %d px window", async (bar, win, want, stage) => {
    const { barWidth, effectiveStage } = await import("./StarterBar");
    expect(barWidth(bar)).toEqual(want);
    expect(effectiveStage(barWidth(bar), win)).toBe(stage);
  });
});
