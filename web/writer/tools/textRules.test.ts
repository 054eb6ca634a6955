import { describe, expect, it } from "vitest";
import { gapFires } from "./gapTrigger";
import { NO_TEXT, splitSentences } from "./sentences";
import { diffParagraphs, diffWords } from "./wordDiff";
import { nameMentioned, sceneSuggestions } from "./suggestions";
import { countSenseWords } from "@/writer/format/senses";
import { popupPlace } from "./TagSelectionPopup";
import { sentenceMs } from "./MicroRevision";

describe("gap trigger", () => {
  it.each([
    ["He left XXX", "X", "XXXX", true],
    ["He left xxx", "x", "XXXX", true],
    ["inwoXXX", "X", "XXXX", true], // repeated characters need no word boundary
    ["He left XX", "X", "XXXX", false],
    ["He left T", "K", "TK", true],
    ["(T", "K", "TK", true],
    ["T", "K", "TK", true],
    ["aT", "K", "TK", false], // a letter trigger only fires at the start of a word
    ["He left XXX", "Y", "XXXX", false],
    ["He left XXX", "X", "", false],
    ["He left ##", "#", "###", true],
  ])("%s + %s with %s fires: %s", (before, key, token, fires) => {
    expect(gapFires(before, key, token)).toBe(fires);
  });
});

describe("Micro-Revision sentences", () => {
  it.each([
    ["One. Two! Three? Four…", ["One.", "Two!", "Three?", "Four…"]],
    ["No end here", ["No end here"]],
    ["Dr.Who went. Home", ["Dr.Who went.", "Home"]],
    ["“Stop. Now,” she said. Then left.", ["“Stop. Now,” she said.", "Then left."]],
    ['"Wait. Here," he said. Go.', ['"Wait. Here," he said.', "Go."]],
    ["First line.\n\nSecond line.\nx", ["First line.", "Second line."]],
    ["", [NO_TEXT]],
    ["  \n ", [NO_TEXT]],
  ])("%j", (text, out) => {
    expect(splitSentences(text)).toEqual(out);
  });

  it("cuts inside an open quotation once the sentence reaches 50 words", () => {
    const long = "“" + Array.from({ length: 50 }, (_, i) => `w${i}`).join(" ") + ". More";
    expect(splitSentences(long)).toHaveLength(2);
  });
});

describe("Changes comparison", () => {
  it("marks inserted and deleted words, merging neighbours", () => {
    expect(diffWords("the cat sat", "the black cat stood")).toEqual([
      { kind: "same", text: "the " },
      { kind: "ins", text: "black " },
      { kind: "same", text: "cat " },
      { kind: "ins", text: "stood" },
      { kind: "del", text: "sat" },
    ]);
    expect(diffWords("same", "same")).toEqual([{ kind: "same", text: "same" }]);
  });

  it("compares paragraph by paragraph, so words at paragraph edges stay apart", () => {
    const out = diffParagraphs(["One end.", "Two start."], ["One end.", "Two begin.", "Three."]);
    expect(out[0]).toEqual([{ kind: "same", text: "One end." }]);
    expect(out[1].map((r) => r.kind)).toEqual(["same", "ins", "del"]);
    expect(out[2]).toEqual([{ kind: "ins", text: "Three." }]);
    expect(diffParagraphs(["Gone."], [])).toEqual([[{ kind: "del", text: "Gone." }]]);
  });
});

describe("scene suggestions", () => {
  it.each([
    ["Mara opened the door", "Mara", true],
    ["MARA (V.O.)", "Mara", true],
    ["Tamara opened the door", "Mara", false],
    ["mara opened", "Mara", false],
    ["Zoë smiled", "Zoë", true],
    ["Zoëlle smiled", "Zoë", false],
    ["I went", "I", false],
  ])("%s mentions %s: %s", (text, name, yes) => {
    expect(nameMentioned(text, name)).toBe(yes);
  });

  it("offers characters by first name and a location only while the beat has none", () => {
    const base = {
      text: "Mara and Jon walked to Harbour Street.",
      knownChars: ["Mara Vell", "Jon", "Ann"],
      beatChars: ["Jon"],
      knownLocations: ["Harbour Street", "Mill"],
      location: null,
      dismissed: new Set<string>(),
      canChars: true,
      canLocation: true,
    };
    expect(sceneSuggestions(base)).toEqual({ chars: ["Mara Vell"], locs: ["Harbour Street"] });
    expect(sceneSuggestions({ ...base, location: "Mill" }).locs).toEqual([]);
    expect(
      sceneSuggestions({ ...base, dismissed: new Set(["c:Mara Vell", "l:Harbour Street"]) }),
    ).toEqual({ chars: [], locs: [] });
    expect(sceneSuggestions({ ...base, canChars: false }).chars).toEqual([]);
  });
});

describe("sense counts", () => {
  it("read letters beyond ASCII as letters", () => {
    // Cut at "é", "tapé" would leave the exact sound word "tap".
    expect(countSenseWords("Zoë heard; the tapé ran", "sound")).toBe(1);
    expect(countSenseWords("The café’s bitter taste", "taste")).toBe(2);
  });
});

describe("popup place and reading pace", () => {
  it.each([
    [100, 100, { left: 100, top: 100 }],
    [1200, 780, { left: 990, top: 300 }], // near the bottom-right corner it moves up and left
    [5, 5, { left: 5, top: 5 }],
  ])("a popup opened at %d,%d in 1280×800 sits at %j", (x, y, place) => {
    expect(popupPlace(x, y, 1280, 800)).toEqual(place);
  });

  it("shows each sentence at the reading speed, never under 1.8 s", () => {
    expect(sentenceMs("Short one.", 180)).toBe(1800);
    expect(sentenceMs(Array.from({ length: 30 }, () => "w").join(" "), 180)).toBe(10000);
  });
});
