import { describe, expect, it } from "vitest";
import {
  actPartLabels,
  exportFileStem,
  exportNoteText,
  exportStatusLabel,
  noteListText,
} from "./shared";
import { wrapSvgLabel } from "./svgParts";
import { LIST_NOTE } from "./testing/fixture";

describe("actPartLabels", () => {
  it.each([
    [null, 1, ["Story"]],
    [null, 2, ["Beginning", "End"]],
    [["One", "Two"], 3, ["Beginning", "Middle", "End"]],
    [["One", "Two"], 2, ["One", "Two"]],
    [null, 5, ["Act I", "Act II", "Act III", "Act IV", "Act V"]],
  ] as const)("%j for %i acts", (stored, n, want) => {
    expect(actPartLabels(stored as string[] | null, n)).toEqual(want);
  });
  it("numbers acts past eight", () => {
    expect(actPartLabels(null, 10).slice(7)).toEqual(["Act VIII", "Act 9", "Act 10"]);
  });
});

describe("exportStatusLabel", () => {
  it.each([
    [null, ""],
    ["", ""],
    ["done", "Done"],
    ["draft3", "Draft 3"],
    ["draft3+done", "Draft 3 ✓"],
    ["wip", "In progress"],
    ["wip+done", "In progress ✓"],
    ["progress", "In progress"],
    ["odd", "odd"],
  ])("%j → %j", (status, want) => expect(exportStatusLabel(status)).toBe(want));
});

describe("noteListText", () => {
  it.each([
    [LIST_NOTE, { label: "Checklist", items: ["☑ buy milk"], progress: "Progress: 1/1" }],
    [
      JSON.stringify({
        t: "num",
        i: [
          { x: "", c: false },
          { x: "b", c: false },
        ],
      }),
      { label: "Numbered List", items: ["2. b"], progress: null },
    ],
    [
      JSON.stringify({ t: "bullet", i: [{ x: "a", c: true }] }),
      { label: "Bullet List", items: ["• a"], progress: null },
    ],
    [
      JSON.stringify({ t: "research", i: [{ x: " ", c: true }] }),
      { label: "Research", items: [], progress: null },
    ],
    ["<p>not a list</p>", null],
  ])("%s", (note, want) => expect(noteListText(note)).toEqual(want));
});

describe("exportFileStem", () => {
  it("replaces every other character and leaves short names whole", () => {
    expect(exportFileStem("My Story: Part 2")).toBe("My_Story__Part_2");
    expect(`${exportFileStem("Café 😀")}_arc.txt`).toBe("Caf____arc.txt");
  });
  it("keeps every suggested file name within 255 bytes", () => {
    const stem = exportFileStem("x".repeat(400));
    expect(new TextEncoder().encode(`${stem}_all_threads.opml`).length).toBeLessThanOrEqual(255);
    expect(stem.length).toBeGreaterThan(200);
  });
});

describe("exportNoteText", () => {
  it.each([
    ["<p>One</p><p>Two</p>", "One\n\nTwo"],
    ["<p></p><p> </p>", ""],
    ["A &amp; B", "A &amp; B"],
    ["<p>A &amp; B</p>", "A & B"],
    [LIST_NOTE, ""],
  ])("%j", (note, want) => expect(exportNoteText(note)).toBe(want));
});

describe("wrapSvgLabel", () => {
  // width 50 at size 10 holds 9 characters a line.
  it.each([
    ["short", 2, ["short"]],
    ["one two three", 2, ["one two", "three"]],
    ["Extraordinarily", 2, ["Extraord…"]],
    ["aaaa bbbb cccc dddd", 2, ["aaaa bbbb", "cccc dddd"]],
    ["aaaa bbbb cccc dddd eeee", 2, ["aaaa bbbb", "cccc ddd…"]],
    ["aaaa bbbbb cccc eeee", 2, ["aaaa", "bbbbb…"]],
  ])("%j in %i lines", (text, max, want) => expect(wrapSvgLabel(text, 50, 10, max)).toEqual(want));
});
