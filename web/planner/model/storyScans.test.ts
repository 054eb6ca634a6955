import { describe, expect, it } from "vitest";
import { fixtureState } from "./testing/boardFixture";
import { applyCharacterMentions, mentionPattern, scanCharacterMentions } from "./mentionScan";
import { photosFromPhotoCards } from "./photoCardPhotos";
import type { PlannerState } from "./boardTypes";

function board(titles: string[], notes: (string | null)[] = []): PlannerState {
  const s = fixtureState(titles.length, { stacks: [1] });
  s.board.slotTitles = titles;
  s.board.slotNotes = titles.map((_, i) => notes[i] ?? null);
  s.board.slotChars = titles.map(() => null);
  s.board.stackTitles = [["Zoë waits"]];
  s.board.stackNotes = [[null]];
  s.board.stackChars = [[null]];
  return s;
}

describe("scanCharacterMentions", () => {
  it.each([
    ["Ines meets the captain", "Ines Calder", true],
    ["INES runs", "Ines Calder", true],
    ["ines runs", "Ines Calder", false],
    ["Inesa runs", "Ines Calder", false],
    ["Zoëy runs", "Zoë", false],
    ["Ask Zoë.", "Zoë", true],
    ["a (b) c", "(b) x", true],
  ])("%s with %s: %s", (text, name, hit) => expect(mentionPattern(name)!.test(text)).toBe(hit));

  it("finds untagged cards, stack cards too, most matches first", () => {
    const s = board(["Ines at dawn", "And Ines", "Nobody"], [null, null, "<p>Ines sleeps</p>"]);
    s.board.slotChars[0] = ["Ines Calder"];
    const r = scanCharacterMentions(s, ["Zoë", "Ines Calder", " "]);
    expect(r).toEqual([
      {
        name: "Ines Calder",
        matches: [
          { slotIdx: 1, stackIdx: null },
          { slotIdx: 2, stackIdx: null },
        ],
      },
      {
        name: "Zoë",
        matches: [{ slotIdx: 0, stackIdx: 0 }],
      },
    ]);
  });

  it("applies the chosen names as one undo step", () => {
    const s = board(["Zoë here", "x"]);
    const r = scanCharacterMentions(s, ["Zoë"]);
    const next = applyCharacterMentions(s, r);
    expect(next.board.slotChars[0]).toEqual(["Zoë"]);
    expect(next.board.stackChars[0]).toEqual([["Zoë"]]);
    expect(next.undo.length).toBe(s.undo.length + 1);
    expect(applyCharacterMentions(s, [])).toBe(s);
  });
});

describe("photosFromPhotoCards", () => {
  const photo = (subtitle = "") => ({
    dataUrl: "data:image/jpeg;base64,AA",
    cropX: 0,
    cropY: 0,
    scale: 1,
    subtitle,
  });
  function withCards(cards: [string, string][], story: Partial<PlannerState["story"]> = {}) {
    const s = fixtureState(cards.length);
    s.board.slots = s.board.slots.map((c) => c && { ...c, id: -10 });
    s.board.slotTitles = cards.map(([t]) => t);
    s.board.slotPhotos = cards.map(([, sub]) => photo(sub));
    s.story = { ...s.story, extraChars: ["Quinn", "Ed", "Ines Calder"], ...story };
    return s;
  }
  it.each([
    ["Inn", "", {}],
    ["Young Quinn", "", { Quinn: "data:image/jpeg;base64,AA" }],
    ["ed", "", { Ed: "data:image/jpeg;base64,AA" }],
    ["Ed Bar", "", {}],
    ["Harbour Inn", "Creature", { "Harbour Inn": "data:image/jpeg;base64,AA" }],
    ["Calder", "", { "Ines Calder": "data:image/jpeg;base64,AA" }],
  ])("%s (%s)", (title, subtitle, want) =>
    expect(photosFromPhotoCards(withCards([[title, subtitle]]))).toEqual(want),
  );

  it("keeps existing photos and gives each name one picture", () => {
    const s = withCards(
      [
        ["Quinn", ""],
        ["quinn", ""],
      ],
      { charPhotos: { Ed: "x" } },
    );
    expect(Object.keys(photosFromPhotoCards(s))).toEqual(["Quinn"]);
    expect(photosFromPhotoCards(withCards([["Ed", ""]], { charPhotos: { Ed: "x" } }))).toEqual({});
  });
});
