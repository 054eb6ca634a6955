import { describe, expect, it } from "vitest";
import {
  clearFind,
  findMarks,
  markMatches,
  replaceAllMatches,
  setCurrentMatch,
  stepMatch,
} from "./findReplace";
import { highlightNames, highlightSense, unwrapAll, CHAR_HI, SENSE_HI } from "./highlights";
import {
  occurrenceOf,
  rangeInOneBlock,
  sentenceRange,
  unwrapMarker,
  wrapInMarker,
} from "./editorRanges";
import { gapHtml } from "@/writer/format/gaps";
import { cleanEditorHtml } from "@/writer/editor/storedText";

const editor = (html: string) => {
  const el = document.createElement("div");
  el.innerHTML = html;
  document.body.appendChild(el);
  return el;
};
const filled =
  '<span class="bw-gap bw-gap-filled" data-gap-id="g2" data-gap-filled="1">the door</span>';

describe("find and replace", () => {
  it("finds literally and case-insensitively, outside open gaps, inside filled ones", () => {
    const ed = editor(`<p>The door (a.k.a. DOOR) ${gapHtml("g1", "door")}</p><p>${filled}</p>`);
    expect(markMatches(ed, "door")).toBe(3);
    expect(markMatches(ed, "a.k")).toBe(1);
    expect(markMatches(ed, "[…]")).toBe(0);
    expect(markMatches(ed, "   ")).toBe(0);
    expect(findMarks(ed)).toHaveLength(0);
  });

  it("steps round the matches and keeps one current", () => {
    const ed = editor("<p>a b a <b>a</b></p>");
    const n = markMatches(ed, "a");
    expect(n).toBe(3);
    expect(setCurrentMatch(ed, 2)?.parentElement?.tagName).toBe("B");
    expect(ed.querySelectorAll("mark.find-hi-current")).toHaveLength(1);
    expect([stepMatch(2, n, 1), stepMatch(0, n, -1), stepMatch(-1, 0, 1)]).toEqual([0, 2, -1]);
  });

  it("never leaves its marks in the stored text", () => {
    const ed = editor("<p>one two one</p>");
    markMatches(ed, "one");
    setCurrentMatch(ed, 0);
    expect(cleanEditorHtml(ed.innerHTML)).toBe("<p>one two one</p>");
    clearFind(ed);
    expect(ed.innerHTML).toBe("<p>one two one</p>");
  });

  it("All replaces every occurrence but leaves unfilled gaps alone; an empty replacement deletes", () => {
    const ed = editor(`<p>Door, door ${gapHtml("g1")}</p><p>${filled}</p>`);
    expect(replaceAllMatches(ed, "door", "gate")).toBe(3);
    expect(ed.textContent).toContain("gate, gate […]");
    expect(ed.querySelector('[data-gap-id="g1"]')?.textContent).toBe("[…]");
    expect(replaceAllMatches(ed, "gate", "")).toBe(3);
    expect(ed.textContent).not.toContain("gate");
  });
});

describe("working highlights", () => {
  it("wraps sense words in document order, keeping apostrophes inside words", () => {
    const ed = editor("<p>Light glowing</p><p>the <i>dark</i> eye's eye</p>");
    const list = highlightSense(ed, "sight");
    expect(list.map((s) => s.textContent)).toEqual(["Light", "glowing", "dark", "eye"]);
    // "eye's" is one word with its apostrophe, and the stem "eye" matches only "eye".
    expect(ed.querySelectorAll(`span.${SENSE_HI}`)).toHaveLength(4);
    unwrapAll(ed, SENSE_HI);
    expect(ed.innerHTML).toBe("<p>Light glowing</p><p>the <i>dark</i> eye's eye</p>");
  });

  it("highlights whole-word character names, case-insensitively", () => {
    const ed = editor("<p>Mara met mara and Tamara; Zoë left.</p>");
    expect(highlightNames(ed, ["Mara", "Zoë", " "])).toBe(3);
    expect([...ed.querySelectorAll(`span.${CHAR_HI}`)].map((s) => s.textContent)).toEqual([
      "Mara",
      "mara",
      "Zoë",
    ]);
    expect(cleanEditorHtml(ed.innerHTML)).toBe("<p>Mara met mara and Tamara; Zoë left.</p>");
  });
});

describe("tagging ranges", () => {
  const item = { id: "sq-1", label: "Who?", color: "#f59e0b" };

  it("wraps a range within a paragraph, even across formatting", () => {
    const ed = editor("<p>He <b>left the</b> house</p><p>Next</p>");
    const r = document.createRange();
    r.setStart(ed.querySelector("b")!.firstChild!, 5);
    r.setEnd(ed.querySelector("p")!.lastChild!, 3);
    const span = wrapInMarker(ed, r, "sq", item)!;
    expect(span.textContent).toBe("the ho");
    expect(span.getAttribute("data-bm-color")).toBe("#f59e0b");
    expect(ed.querySelector("p")!.textContent).toBe("He left the house");
    expect(unwrapMarker(ed, span.getAttribute("data-bm-iid")!)).toBe(true);
    expect(ed.querySelector(".beat-marker")).toBeNull();
  });

  it("refuses a range across paragraphs and leaves the text as it was", () => {
    const ed = editor("<p>One</p><p>Two</p>");
    const before = ed.innerHTML;
    const r = document.createRange();
    r.setStart(ed.firstChild!.firstChild!, 1);
    r.setEnd(ed.lastChild!.firstChild!, 1);
    expect(rangeInOneBlock(ed, r)).toBe(false);
    expect(wrapInMarker(ed, r, "note", item)).toBeNull();
    expect(ed.innerHTML).toBe(before);
  });
});

describe("Micro-Revision write-back ranges", () => {
  it("finds a sentence's own occurrence, and none when it spans formatting or a gap", () => {
    const ed = editor(`<p>Go. Stay. Go.</p><p>He <b>ran</b> off. He left ${gapHtml("g1")}.</p>`);
    const sentences = ["Go.", "Stay.", "Go.", "He ran off.", "He left […]."];
    const second = occurrenceOf(sentences, 2);
    expect(second).toEqual({ k: 1, total: 2 });
    const r = sentenceRange(ed, "Go.", second.k, second.total)!;
    expect(r.startOffset).toBe(10);
    expect(sentenceRange(ed, "He ran off.", 0, 1)).toBeNull();
    expect(sentenceRange(ed, "He left […].", 0, 1)).toBeNull();
    expect(sentenceRange(ed, "Gone.", 0, 1)).toBeNull();
  });
});
