import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  chooseTimeCraftType,
  readTimeCraftNote,
  writeTimeCraftNote,
} from "@/cards/stack/timeCraftEncoding";
import { readNoteList, writeNoteList } from "@/cards/stack/noteListEncoding";
import { dateBlock, dateLabel, directionMarks, ordinalSuffix } from "./timeCraftDates";
import { chooseListType, listCount, moveItem, switchLosesText } from "./noteListTypes";
import {
  addAsTarget,
  dragCrop,
  isShownPhotoUrl,
  photoCardSize,
  readSlotPhoto,
  wheelZoom,
} from "./photoCard";

const US = "\u001f";

describe("Time Craft note", () => {
  it.each([
    ["", { subType: "", dateFrom: "", dateTo: "", notes: "" }],
    ["Flashback", { subType: "Flashback", dateFrom: "", dateTo: "", notes: "" }],
    [
      `Timeframe${US}1888-03-03`,
      { subType: "Timeframe", dateFrom: "1888-03-03", dateTo: "", notes: "" },
    ],
    [
      `Time Jump${US}${US}${US}a${US}b`,
      { subType: "Time Jump", dateFrom: "", dateTo: "", notes: `a${US}b` },
    ],
  ])("reads %j", (note, want) => {
    expect(readTimeCraftNote(note)).toEqual(want);
  });

  it("writes all four fields, so a fresh Time Jump is the type and three separators", () => {
    expect(chooseTimeCraftType(readTimeCraftNote(""), "Time Jump")).toBe(
      `Time Jump${US}${US}${US}`,
    );
    expect(writeTimeCraftNote("", "", "", "")).toBe(US.repeat(3));
  });

  it.each([
    ["Timeframe", "Flashback", `Flashback${US}${US}${US}keep`],
    ["Timeframe", "Timeframe", `Timeframe${US}1888-03-03${US}1889-01-01${US}keep`],
    ["Flashback", "Timeframe", `Timeframe${US}${US}${US}keep`],
  ])("switching %s to %s keeps the dates only for the same type", (from, to, want) => {
    const note = readTimeCraftNote(writeTimeCraftNote(from, "1888-03-03", "1889-01-01", "keep"));
    expect(chooseTimeCraftType(note, to)).toBe(want);
  });
});

describe("Time Craft dates", () => {
  it.each([
    [1, "ST"],
    [2, "ND"],
    [3, "RD"],
    [4, "TH"],
    [11, "TH"],
    [12, "TH"],
    [13, "TH"],
    [21, "ST"],
    [22, "ND"],
    [23, "RD"],
    [31, "ST"],
  ])("day %i takes %s", (day, suffix) => expect(ordinalSuffix(day)).toBe(suffix));

  describe("west of Greenwich", () => {
    const tz = process.env.TZ;
    beforeAll(() => void (process.env.TZ = "America/New_York"));
    afterAll(() => void (tz === undefined ? delete process.env.TZ : (process.env.TZ = tz)));
    it("shows the stored day, not the day before", () => {
      expect(dateLabel("1888-03-03")).toBe("3 Mar 1888");
      expect(dateLabel("0042-07-22")).toBe("22 Jul 0042");
      expect(dateBlock("2024-05-22")).toEqual({
        weekday: "WEDNESDAY",
        dayMonth: "22ND MAY",
        year: "2024",
      });
      expect(dateBlock("2024-05-13")?.dayMonth).toBe("13TH MAY");
    });
  });

  it.each(["", "1888-02-30", "3 March", "1888-3-3", null])("has no label for %j", (v) => {
    expect(dateLabel(v)).toBeNull();
  });

  it.each([
    ["Flashback", "back,back,back,back,back"],
    ["Retrospective Framing", "back,back,back,back,back"],
    ["Time Jump", "back,back,diamond,forward,forward"],
    ["Timeframe", "back,back,diamond,forward,forward"],
    ["Flash Forward", "forward,forward,forward,forward,forward"],
  ])("%s points %s", (t, marks) => expect(directionMarks(t).join()).toBe(marks));
});

describe("Note/List note", () => {
  it.each([
    ["hello", null],
    ["", null],
    ['{"i":[]}', null],
    ['{"t":"bullet"}', null],
    ['{"t":5,"i":[]}', null],
    [
      '{"t":"check","i":[{"x":"a","c":true},{"c":1},null]}',
      {
        t: "check",
        i: [
          { x: "a", c: true },
          { x: "", c: false },
          { x: "", c: false },
        ],
      },
    ],
  ])("reads %j", (note, want) => expect(readNoteList(note)).toEqual(want));

  const five = writeNoteList(
    "bullet",
    ["a", "b", "c", "d", "e"].map((x) => ({ x, c: false })),
  );
  it.each([
    ["bullet → num keeps the items", five, "num", { t: "num", n: 5, first: "a" }],
    ["bullet → note keeps the first item only", five, "note", { t: "note", n: 1, first: "a" }],
    [
      "empty → scene gives the requirements",
      "",
      "scene",
      { t: "scene", n: 6, first: "Goal established" },
    ],
    ["empty → check gives one empty item", "", "check", { t: "check", n: 1, first: "" }],
    [
      "plain text becomes the first item",
      "buy rope",
      "check",
      { t: "check", n: 1, first: "buy rope" },
    ],
    ["plain text stays as a note", "buy rope", "note", { t: "note", n: 1, first: "buy rope" }],
  ])("%s", (_, note, t, want) => {
    const got = readNoteList(chooseListType(note, t))!;
    expect({ t: got.t, n: got.i.length, first: got.i[0].x }).toEqual(want);
  });

  it("asks before a note would drop list items", () => {
    expect(switchLosesText(five, "note")).toBe(true);
    expect(switchLosesText(five, "num")).toBe(false);
    expect(switchLosesText(writeNoteList("bullet", [{ x: "only", c: false }]), "note")).toBe(false);
    expect(switchLosesText("plain", "note")).toBe(false);
  });

  it("counts checked items and list items", () => {
    const items = [true, true, false, false, false, false].map((c, k) => ({ x: `${k}`, c }));
    expect(listCount({ t: "scene", i: items })).toBe("2 / 6");
    expect(listCount({ t: "bullet", i: items.slice(0, 1) })).toBe("1 item");
    expect(listCount({ t: "num", i: items })).toBe("6 items");
    expect(listCount({ t: "note", i: items })).toBeNull();
    expect(moveItem(["a", "b", "c", "d"], 0, 2)).toEqual(["b", "c", "a", "d"]);
  });

  it("never writes markup characters into the stored JSON", () => {
    const t = writeNoteList("bullet", [{ x: "a<b>&c", c: false }]);
    expect(t).not.toMatch(/[<>&]/);
    expect(readNoteList(t)!.i[0].x).toBe("a<b>&c");
  });
});

describe("Photo Card", () => {
  it.each([
    [3500, 2000, 700, 400],
    [500, 300, 500, 300],
    [2000, 3500, 400, 700],
    [701, 701, 700, 700],
  ])("%i × %i is stored at %i × %i", (w, h, sw, sh) => {
    expect(photoCardSize(w, h)).toEqual({ w: sw, h: sh });
  });

  it("clamps framing and zoom", () => {
    expect(dragCrop({ cropX: 0, cropY: 0 }, 240, 0, 240)).toEqual({ cropX: 50, cropY: 0 });
    expect(dragCrop({ cropX: 10, cropY: 0 }, -24, 32, 240)).toEqual({ cropX: 0, cropY: 10 });
    expect(dragCrop({ cropX: 0, cropY: 0 }, 0, -9999, 240).cropY).toBe(-50);
    expect(wheelZoom(1, -100)).toBeCloseTo(1.3);
    expect(wheelZoom(1, 5000)).toBe(0.2);
    expect(wheelZoom(1, -5000)).toBe(3);
  });

  it.each([
    ["data:image/jpeg;base64,AAAA", true],
    ["data:image/svg+xml,<svg/>", true],
    ["data:text/html;base64,AAAA", false],
    ["javascript:alert(1)", false],
    ["https://example.org/a.jpg", false],
    ["/demo%20story%20images/Oz/characters/dorothy.webp", true],
    ["//example.org/a.jpg", false],
    ["/a.svg", false],
    [42, false],
  ])("shows %j: %s", (url, ok) => {
    expect(isShownPhotoUrl(url)).toBe(ok);
    expect(readSlotPhoto({ dataUrl: url, cropX: 99, scale: 9 })?.cropX ?? null).toBe(
      ok ? 50 : null,
    );
  });

  it.each([
    ["Character", "character"],
    ["Creature", "character"],
    ["Location", "location"],
    ["Object", "object"],
    ["Symbol", "symbol"],
    ["Costume", null],
    ["Inspiration", null],
    ["Technology", null],
  ])("%s adds as %s", (t, target) => expect(addAsTarget(t)).toBe(target));
});
