import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD } from "@/cards/model/builtinCards";
import type { Card } from "@/cards/model/card";
import { sanitizeRichText } from "@/project/noteSanitizer";
import { applyStackSwt, withStackSwt } from "./stackSwt";
import { readNoteList, writeNoteList } from "./noteListEncoding";
import { chartPoints, cycleSdt, parseWordTarget, popupWidth } from "./stackLogic";

const card = (over: Partial<Card> = {}): Card => ({ ...BLANK_SCENE_CARD, uid: "u", ...over });

describe("stacked Speed/Demand/Tension across a reload", () => {
  it("an edit recorded in stackSwt comes back over the catalogue values", () => {
    const stacks = [null, [card(), card({ pacingDelta: "Static", powerSuspense: 2 })]];
    const edited = cycleSdt(cycleSdt(stacks[1]![1], "speed"), "tension");
    const swt = withStackSwt(null, 1, 1, edited, 2);
    expect(swt).toEqual([null, [null, { s: "Deceleration", w: null, t: 3 }]]);
    // The record round trip: JSON out, catalogue cards resolved again, overrides laid on.
    const reloaded = applyStackSwt(stacks, JSON.parse(JSON.stringify(swt)));
    expect(reloaded[1]![1]).toMatchObject({ pacingDelta: "Deceleration", powerSuspense: 3 });
    expect(reloaded[1]![0]).toEqual(stacks[1]![0]);
    expect(applyStackSwt(stacks, undefined)).toEqual(stacks);
  });

  it("cycles Speed Static → Deceleration → none → Acceleration and Demand from none to High", () => {
    const seen = [];
    let c = card({ pacingDelta: "Static" });
    for (let i = 0; i < 3; i++) seen.push((c = cycleSdt(c, "speed")).pacingDelta);
    expect(seen).toEqual(["Deceleration", null, "Acceleration"]);
    expect(cycleSdt(card(), "demand").cognitiveLoad).toBe("High");
  });
});

describe("Note/List notes across a reload", () => {
  it("survive the rich-text cleaning of a loaded project, even with markup-like items", () => {
    const items = [
      { x: "a<b and c>d", c: true },
      { x: "<img src=x onerror=alert(1)>", c: false },
      { x: "Tom & Jerry", c: false },
    ];
    const note = writeNoteList("check", items);
    expect(note).not.toMatch(/[<>]/);
    expect(sanitizeRichText(note)).toBe(note);
    expect(readNoteList(sanitizeRichText(note))).toEqual({ t: "check", i: items });
    // The plain JSON form is what the cleaning would break.
    expect(readNoteList(sanitizeRichText(JSON.stringify({ t: "check", i: items })))).toBeNull();
  });

  it.each([[""], ["hello"], ['{"t":1,"i":[]}'], ['{"t":"note"}']])("reads %j as no content", (n) =>
    expect(readNoteList(n)).toBeNull(),
  );
});

describe("stack card and popup rules", () => {
  it.each([
    ["0", null],
    ["-5", null],
    ["abc", null],
    ["250", 250],
  ])("WC %j gives %j", (t, n) => expect(parseWordTarget(t)).toBe(n));

  it("sizes the popup by card count", () => {
    expect(popupWidth(4, 2000)).toBe(840);
    expect(popupWidth(1, 2000)).toBe(480);
    expect(popupWidth(20, 1000)).toBe(960);
  });

  it("draws the strip without values and points with them", () => {
    expect(chartPoints([card(), card()])).toBeNull();
    expect(chartPoints([card({ pacingDelta: "Acceleration", powerSuspense: 5 })])).toEqual({
      speed: [{ x: 100, y: 13 }],
      demand: [],
      tension: [{ x: 100, y: 19 }],
    });
  });
});
