import { describe, expect, it } from "vitest";
import {
  makePlaceholderCard,
  normaliseCard,
  psychCardToCard,
  storedCardId,
  withCardUid,
  type Card,
} from "./card";
import { BLANK_SCENE_CARD, BUILTIN_CARDS, STARTER_CARDS } from "./builtinCards";
import { applySwtOverride } from "./swtOverride";
import { CARD_DECKS } from "./cardDecks";

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

describe("catalogue records to cards", () => {
  it("keeps only the card fields of a technique, as plain values", () => {
    const card = normaliseCard({
      id: 5,
      name: "Ticking Clock",
      techniqueNumber: "T-005",
      categoryName: "Tension and Suspense",
      lensColor: "#2563eb",
      pacingDelta: "Acceleration",
      cognitiveLoad: "Medium",
      powerSuspense: 8,
      definition: "A deadline.",
      examples: "dropped",
      powerLogic: 3,
    });
    expect(card).toEqual({
      id: 5,
      name: "Ticking Clock",
      techniqueNumber: "T-005",
      categoryName: "Tension and Suspense",
      lensColor: "#2563eb",
      pacingDelta: "Acceleration",
      cognitiveLoad: "Medium",
      powerSuspense: 8,
      definition: "A deadline.",
    });
  });

  it("fills missing fields and rejects values that are not what the card holds", () => {
    expect(
      normaliseCard({
        id: "9",
        name: { html: "<b>x</b>" },
        techniqueNumber: 12,
        lensColor: "red;background:url(//evil)",
        pacingDelta: "Warp",
        powerSuspense: "high",
      }),
    ).toEqual({
      id: 9,
      name: "",
      techniqueNumber: "12",
      categoryName: "",
      lensColor: null,
      pacingDelta: null,
      cognitiveLoad: null,
      powerSuspense: null,
      definition: "",
    });
  });

  it("turns a psychology record into a card under its offset id", () => {
    expect(
      psychCardToCard({
        id: 7,
        cardNum: "P-7",
        title: "Learned Helplessness",
        lensName: "Trauma",
        lensColor: "#1d4ed8",
        powerLogic: 7,
        powerEmpathy: 4,
        powerSuspense: 2,
        definition: "Giving up.",
      }),
    ).toEqual({
      id: -100007,
      name: "Learned Helplessness",
      techniqueNumber: "P-7",
      categoryName: "Trauma",
      lensColor: "#1d4ed8",
      pacingDelta: "Acceleration",
      cognitiveLoad: "Medium",
      powerSuspense: 2,
      definition: "Giving up.",
    });
  });
});

describe("withCardUid", () => {
  it("keeps an own uid, else takes the given one, else mints one", () => {
    expect(withCardUid(null, "u")).toBeNull();
    expect(withCardUid({ ...BLANK_SCENE_CARD, uid: "own" }, "given")?.uid).toBe("own");
    expect(withCardUid(BLANK_SCENE_CARD, "given")?.uid).toBe("given");
    expect(withCardUid(BLANK_SCENE_CARD)?.uid).toMatch(UUID);
    expect(BLANK_SCENE_CARD.uid).toBeUndefined(); // the cached record is never changed
  });
});

describe("placeholders", () => {
  it.each([
    [5, "unresolved", "Technique #5 (not available)"],
    [-100007, "unresolved", "Psychology card #7 (not available)"],
    [-2, "legacy", "Chapter Header"],
    [-50, "unknown", "Unknown card"],
  ])("id %s stands in as %s and writes back its id", (id, reason, name) => {
    const p = makePlaceholderCard(id, "uid-1");
    expect(p).toMatchObject({ id, name, uid: "uid-1", placeholder: { reason, storedId: id } });
    expect(storedCardId(p)).toBe(id);
  });

  it("writes back a real card's id and nothing for no card", () => {
    expect(storedCardId({ ...BLANK_SCENE_CARD, uid: "x" })).toBe(-1);
    expect(storedCardId(null)).toBeNull();
  });
});

describe("built-in kinds", () => {
  it("covers -1 and -3 to -10, never -2", () => {
    expect(BUILTIN_CARDS.map((c) => c.id).sort((a, b) => a - b)).toEqual([
      -10, -9, -8, -7, -6, -5, -4, -3, -1,
    ]);
    for (const c of BUILTIN_CARDS)
      expect(c).toMatchObject({ techniqueNumber: "—", pacingDelta: null, definition: "" });
    expect(STARTER_CARDS.map((c) => c.name)).toEqual([
      "Blank Scene Card",
      "Time Craft",
      "Photo Card",
      "Note/List",
    ]);
  });
});

describe("applySwtOverride", () => {
  const card: Card = {
    ...BLANK_SCENE_CARD,
    pacingDelta: "Static",
    cognitiveLoad: "Low",
    powerSuspense: 5,
  };
  it.each([
    [
      { s: null, w: "High", t: 3 },
      { pacingDelta: null, cognitiveLoad: "High", powerSuspense: 3 },
    ],
    [{ w: "Medium" }, { pacingDelta: "Static", cognitiveLoad: "Medium", powerSuspense: 5 }],
    [{ t: null }, { pacingDelta: "Static", cognitiveLoad: "Low", powerSuspense: null }],
    [
      { s: "Zoom", t: "5" },
      { pacingDelta: null, cognitiveLoad: "Low", powerSuspense: null },
    ],
    [null, { pacingDelta: "Static", cognitiveLoad: "Low", powerSuspense: 5 }],
  ])("%o", (o, expected) => {
    expect(applySwtOverride(card, o as never)).toMatchObject(expected);
  });
});

describe("CARD_DECKS", () => {
  it("has 12 starter, 5 craft and 10 psychology decks with the listed sizes", () => {
    const kinds = CARD_DECKS.map((d) => d.kind);
    expect(kinds.filter((k) => k === "starter")).toHaveLength(12);
    expect(kinds.filter((k) => k === "craft")).toHaveLength(5);
    expect(kinds.filter((k) => k === "psych")).toHaveLength(10);
    const sizes = CARD_DECKS.map((d) => ("ids" in d ? d.ids : d.psychIds).length);
    expect(sizes).toEqual([
      25, 24, 22, 20, 22, 25, 20, 20, 20, 20, 20, 20, 18, 18, 18, 18, 20, 16, 18, 18, 18, 16, 18,
      18, 18, 18, 18,
    ]);
    expect(new Set(CARD_DECKS.map((d) => d.id)).size).toBe(27);
  });
});
