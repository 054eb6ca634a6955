import { describe, expect, it } from "vitest";
import { agePreview, dateDaysAgo, longDateLabel, relativeDateLabel } from "./entryDates";
import {
  characterDeleteText,
  linkSceneOptions,
  locationDeleteText,
  sortEntries,
} from "./entryLists";
import { copyEntryDates } from "./dateCopy";
import { characterPhotoSize, locationPhotoSize } from "./photoSize";
import { parseBioAge } from "./vocabularies";
import { characterHasRecords, moveKey } from "./rename";
import { emptyStoryRecords } from "./records";
import { cycleZone, dropInZone, orderedCharacters } from "./charOrder";
import type { CardLocator } from "./cardLocator";

// A fixed afternoon: 15 June 2026, 16:30 local time.
const NOW = new Date(2026, 5, 15, 16, 30);

describe("relativeDateLabel", () => {
  it.each([
    ["2026-06-15", "Today"],
    ["2026-06-14", "Yesterday"],
    ["2026-06-05", "10d ago"],
    ["2026-05-26", "3w ago"],
    ["2026-03-07", "3mo ago"],
    ["2023-06-15", "3yr ago"],
    ["2019-06-15", "2019"],
    ["2031-03-05", "5 Mar 2031"],
    ["2026-06-16", "16 Jun 2026"],
  ])("%s reads %s", (date, label) => expect(relativeDateLabel(date, NOW)).toBe(label));

  it("counts calendar days whatever the hour", () => {
    expect(relativeDateLabel("2026-06-14", new Date(2026, 5, 15, 0, 5))).toBe("Yesterday");
    expect(relativeDateLabel("2026-06-15", new Date(2026, 5, 15, 23, 59))).toBe("Today");
  });

  it("writes long dates with four-digit years", () => {
    expect(longDateLabel("0987-03-05")).toBe("5 Mar 0987");
  });
});

describe("agePreview", () => {
  it.each([
    [40, 30, "10 years prior", dateDaysAgo(3650, NOW)],
    [40, 45, "5 years ahead", "2026-06-15"],
    [40, 40, "Current age", "2026-06-15"],
  ])("current %i, at event %i", (cur, at, label, date) =>
    expect(agePreview(cur, at, NOW)).toEqual({ label, date }),
  );

  it("reads a bio age only as a whole number", () => {
    expect([parseBioAge("42"), parseBioAge(" 7 "), parseBioAge("forty"), parseBioAge("")]).toEqual([
      42,
      7,
      NaN,
      NaN,
    ]);
  });
});

describe("sortEntries", () => {
  const list = [
    { id: "a", text: "pear", category: "skills", sceneRefs: [1] },
    { id: "b", text: "apple", category: "beliefs", date: "2001-01-01", sceneRefs: [1, 2, 3] },
    { id: "c", text: "fig", category: "odd", date: "1999-05-05" },
    { id: "d", text: "date", category: "beliefs" },
  ];
  const order = ["beliefs", "skills"];
  const ids = (s: Parameters<typeof sortEntries>[1], dated = true) =>
    sortEntries(list, s, (e) => e.category, order, dated).map((e) => e.id);
  it.each([
    ["timeline", true, ["c", "b", "a", "d"]],
    ["grouped", true, ["b", "d", "a", "c"]],
    ["grouped", false, ["b", "d", "a", "c"]],
    ["alpha", true, ["b", "d", "c", "a"]],
    ["used", true, ["b", "a", "c", "d"]],
  ] as const)("%s", (sort, dated, want) => expect(ids(sort, dated)).toEqual(want));
});

describe("linkSceneOptions", () => {
  it("leaves out linked positions and empty slots", () => {
    const opts = linkSceneOptions(
      { sceneRefs: [0, 2], sceneRefStacks: [null, 0] },
      ["Opening", null, "", "Last"],
      [null, null, [null, "Twist"], null],
      [true, false, true, true],
      [0, 0, 2, 0],
    );
    expect(opts).toEqual([
      { value: "2.p", label: "Scene 3" },
      { value: "2.1", label: "↳ Twist" },
      { value: "3.p", label: "Last" },
    ]);
  });
});

describe("delete questions", () => {
  it.each([
    [1, 2, 0, " 1 motivation entry, 2 facts, notes"],
    [0, 0, 0, "attached data: notes"],
    [3, 1, 1, " 3 motivation entries, 1 fact, 1 backstory entry, notes"],
  ])("character %i/%i/%i", (m, f, b, part) => expect(characterDeleteText(m, f, b)).toContain(part));
  it.each([
    [2, 3, " 2 profile entries, linked to 3 scenes, notes, photo, and scene links."],
    [1, 1, " 1 profile entry, linked to 1 scene, notes"],
    [0, 0, "attached data: notes, photo"],
  ])("location %i/%i", (e, s, part) => expect(locationDeleteText(e, s)).toContain(part));
});

describe("copyEntryDates", () => {
  const loc: CardLocator = {
    activeId: "a",
    posOf: (uid) =>
      ({ u2: { slotIdx: 2, stackIdx: null }, u5: { slotIdx: 5, stackIdx: null } })[uid],
    uidAt: () => null,
    foreign: (uid) => uid === "other",
  };
  const dates = Array<string | null>(6).fill(null);
  const prev = [{ id: "m", date: "1990-01-01", sceneRefs: [2, 5], sceneRefUids: ["u2", "u5"] }];

  it("copies a changed date to every linked slot", () => {
    const next = [{ ...prev[0], date: "1991-06-01" }];
    const out = copyEntryDates(prev, next, dates, loc)!;
    expect([out[2], out[5], out[0]]).toEqual(["1991-06-01", "1991-06-01", null]);
  });

  it("leaves new entries, stack links and other boards' cards alone", () => {
    const fresh = [...prev, { id: "n", date: "2000-01-01", sceneRefs: [1] }];
    expect(copyEntryDates(prev, fresh, dates, loc)).toBeNull();
    const stack = [{ id: "s", date: "x", sceneRefs: [1], sceneRefStacks: [0] }];
    expect(copyEntryDates(stack, [{ ...stack[0], date: "y" }], dates, loc)).toBeNull();
    const away = [{ id: "o", date: "x", sceneRefs: [1], sceneRefUids: ["other"] }];
    expect(copyEntryDates(away, [{ ...away[0], date: "y" }], dates, loc)).toBeNull();
  });

  it("follows the uid when the slot index is stale", () => {
    const p = [{ id: "m", date: "a", sceneRefs: [0], sceneRefUids: ["u5"] }];
    expect(copyEntryDates(p, [{ ...p[0], date: "b" }], dates, loc)![5]).toBe("b");
  });
});

describe("photo sizes", () => {
  it.each([
    [4000, 1000, 512, 128],
    [300, 200, 300, 200],
    [1000, 1000, 512, 512],
  ])("character %ix%i → %ix%i", (w, h, W, H) =>
    expect(characterPhotoSize(w, h)).toEqual({ w: W, h: H }),
  );
  it.each([
    [1600, 1200, 800, 600],
    [500, 2000, 200, 800],
    [640, 480, 640, 480],
    [900, 900, 800, 800],
  ])("location %ix%i → %ix%i", (w, h, W, H) =>
    expect(locationPhotoSize(w, h)).toEqual({ w: W, h: H }),
  );
});

describe("names that are object members", () => {
  it.each(["constructor", "toString", "__proto__", "Zoë"])("%s renames and deletes", (name) => {
    const r = emptyStoryRecords();
    const facts = JSON.parse(
      `{${JSON.stringify(name)}: [{"id":"f","category":"skills","text":"x"}]}`,
    );
    const records = { ...r, charFacts: facts, extraChars: [name] };
    expect(characterHasRecords(r, name)).toBe(false);
    expect(characterHasRecords(records, name)).toBe(true);
    const moved = moveKey(records.charFacts, name, "Ines", (a) => a);
    expect(Object.keys(moved)).toEqual(["Ines"]);
    const back = moveKey(moved, "Ines", name, (a) => a);
    expect(Object.prototype.hasOwnProperty.call(back, name)).toBe(true);
    expect(JSON.parse(JSON.stringify(back))[name][0].id).toBe("f");
  });
});

describe("character order", () => {
  const order = { mode: "manual" as const, zones: { main: ["A"], secondary: [], extras: [] } };
  it("shows zones with unplaced names in extras and cycles a name", () => {
    expect(orderedCharacters(["A", "B", "C"], order)).toEqual([
      { name: "A", zone: "main" },
      { name: "B", zone: "extras" },
      { name: "C", zone: "extras" },
    ]);
    expect(cycleZone(["A", "B", "C"], order, "A").zones).toEqual({
      main: [],
      secondary: ["A"],
      extras: ["B", "C"],
    });
  });
  it("drops a dragged name beside its target, in the target's zone", () => {
    expect(dropInZone(["A", "B", "C"], order, "C", "A", false).zones.main).toEqual(["C", "A"]);
    expect(orderedCharacters(["b", "a"], { ...order, mode: "alpha" }).map((r) => r.name)).toEqual([
      "a",
      "b",
    ]);
  });
});
