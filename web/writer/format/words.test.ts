import { describe, expect, it } from "vitest";
import { countNoteWords, countWords, isWordChar, wordsOf } from "./words";

const MARK = `<span data-beat-id="b1" style="display:none"></span>`;
const GAP = `<span class="bw-gap" data-gap-id="gap-1" contenteditable="false">[…]</span>\u200B`;
const LABELLED = `<span class="bw-gap" data-gap-id="gap-2" data-gap-label="name" contenteditable="false">[…]</span>\u200B`;
const FILLED = `<span class="bw-gap bw-gap-filled" data-gap-id="gap-3" data-gap-filled="1" title="Filled gap">the old mill</span>`;
const TAG = `<span class="beat-marker bm-sq" data-bm-type="sq" data-bm-id="sq-1" data-bm-iid="bm-1-abcd">who knew</span>`;

describe("countNoteWords: the one word count", () => {
  it.each([
    ["", 0],
    [null, 0],
    ["Plain text, three words?", 4],
    ["plain\nlines\n\nand blocks", 4],
    ["<p>One</p><p>two</p>", 2], // paragraphs are word boundaries
    ["<h1>Title</h1><div>body</div><ul><li>a</li><li>b</li></ul>", 4],
    ["one<br>two<br/>three", 3],
    ["<p>one&nbsp;two&#160;three</p>", 3], // no-break spaces separate words
    ["<p>Tom &amp; Jerry</p>", 2], // a lone ampersand is no word
    ["<p>wo<b>rd</b> <i>and</i>&nbsp;<u>more</u></p>", 3], // inline tags are not boundaries
    [MARK + "<p>Marked beat</p>", 2],
    [MARK, 0],
    [`<p>Meet at ${GAP} tonight</p>`, 3], // an open gap is no word
    [`<p>Ask ${LABELLED} now</p>`, 2],
    [`<p>Meet at ${FILLED}.</p>`, 5], // filled gaps are prose
    [`<p>And ${TAG} then</p>`, 4], // tagged text counts, its marker does not
    ["<p>Café déjà vu, naïve Zoë</p>", 5],
    ["<p>Он сказал: «Нет».</p>", 3],
    ["<p>well-known don’t rock’n’roll</p>", 3],
    ["<p>Wait — what… ?</p>", 2], // dashes, ellipses and lone marks are not words
    ["<p>In 1984, 3 cats</p>", 4],
    ["<p>a\u200Bb</p>", 1],
    ["<p>   </p><p>\u200B</p>", 0],
  ])("%j has %i words", (note, n) => {
    expect(countNoteWords(note)).toBe(n);
  });

  it("counts gaps as the export writes them when asked", () => {
    const note = `<p>Ask ${LABELLED} and ${GAP} now</p>`;
    expect(countNoteWords(note, "omit")).toBe(3);
    expect(countNoteWords(note, "label")).toBe(4); // "[name]"; "[…]" has no letters
    expect(countNoteWords(note, "marker")).toBe(3);
  });

  it("counts the same without a document", () => {
    const notes = [
      "<p>One</p><p>two</p>",
      "one<br>two",
      `<p>Meet at ${GAP} tonight ${FILLED}</p>`,
      "<p>caf&eacute;&nbsp;au lait</p>",
      MARK + `<p>${TAG}</p>`,
    ];
    const withDom = notes.map((n) => countNoteWords(n, "label"));
    const saved = globalThis.document;
    // @ts-expect-error: simulate a context without a document
    delete globalThis.document;
    try {
      // distinct gap mode so the cache does not answer
      expect(notes.map((n) => countNoteWords(n + " ", "label"))).toEqual(withDom);
    } finally {
      globalThis.document = saved;
    }
  });
});

describe("word helpers", () => {
  it("treat letters of every script as letters", () => {
    expect(wordsOf("Café, naïve Zoë! Straße — Ελλάδα don't")).toEqual([
      "Café",
      "naïve",
      "Zoë",
      "Straße",
      "Ελλάδα",
      "don't",
    ]);
    expect(wordsOf("e\u0301te\u0301")).toEqual(["e\u0301te\u0301"]); // combining accents stay in the word
    expect(["é", "ß", "я", "7", "-", " ", ""].map(isWordChar)).toEqual([
      true,
      true,
      true,
      true,
      false,
      false,
      false,
    ]);
    expect(countWords("café au lait")).toBe(3);
  });
});
