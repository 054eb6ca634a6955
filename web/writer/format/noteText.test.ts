import { describe, expect, it } from "vitest";
import { noteToEditorHtml } from "./sanitize";
import {
  decodeEntities,
  isHtmlNote,
  noteHasText,
  notePreview,
  noteParagraphSource,
  notePlainText,
  plainTextParagraphs,
  stripZeroWidth,
} from "./noteText";

const MARK = `<span data-beat-id="b1" style="display:none"></span>`;

describe("beat text forms", () => {
  it.each([
    ["<p>x</p>", true],
    ["  <div>", true],
    ["a</b>", true],
    ["line<br>next", true],
    ["a < b and c > d", false],
    ["", false],
    [null, false],
  ])("isHtmlNote(%j) = %s", (t, v) => {
    expect(isHtmlNote(t)).toBe(v);
  });

  it.each([
    ["One\n  two  \n\n\nThree\n four", ["One two", "Three four"]],
    ["One\ntwo\n\nthree", ["One two", "three"]],
    ["One\ntwo\n   \nthree", ["One two", "three"]],
    ["One\n two\n\nthree".replace(/\n/g, "\r\n"), ["One two", "three"]],
    ["One\n  two  \n\nx".split("\n\n")[0], ["One", "two"]],
    ["\n\n", []],
  ])("plainTextParagraphs(%j)", (t, paras) => {
    expect(plainTextParagraphs(t)).toEqual(paras);
  });

  it("strips zero-width characters", () => {
    expect(stripZeroWidth("a\u200Bb\u200C\u200D\uFEFFc")).toBe("abc");
    expect(stripZeroWidth(null)).toBe("");
  });

  it.each([
    [MARK, false],
    [MARK + "<p>&nbsp;</p>", false],
    ["<p>\u200B</p>", false],
    ["<p>x</p>", true],
    ["plain", true],
    ["", false],
  ])("noteHasText(%j) = %s", (n, v) => {
    expect(noteHasText(n)).toBe(v);
  });

  it("gives views the HTML or the paragraphs of a note", () => {
    expect(noteParagraphSource(MARK)).toEqual({ html: null, text: [] });
    expect(noteParagraphSource(MARK + "<p>x</p>")).toEqual({ html: "<p>x</p>", text: [] });
    expect(noteParagraphSource("a\u200B\n\nb")).toEqual({ html: null, text: ["a", "b"] });
  });
});

describe("notePlainText", () => {
  it("keeps paragraphs and line breaks apart so words never run together", () => {
    expect(notePlainText("<p>One.</p><p>Two</p>")).toBe("One.\nTwo");
    expect(notePlainText("<div><p>A</p><ul><li>b</li><li>c</li></ul></div>tail")).toBe(
      "A\nb\nc\ntail",
    );
    expect(notePlainText("a<br>b")).toBe("a\nb");
    expect(notePlainText("<p>caf&eacute; &amp; <b>t</b>ea&nbsp;x</p>")).toBe("café & tea\u00a0x");
    expect(notePlainText("plain\ntext")).toBe("plain\ntext");
    expect(notePlainText(null)).toBe("");
  });

  it("reads the same without a document", async () => {
    const { htmlToPlainText } = await import("./noteText");
    const dom = await import("./dom");
    const cases = ["<p>One.</p><p>Two</p>", "a<br>b", "<p>caf&eacute; &amp; <b>t</b>ea&nbsp;x</p>"];
    const withDom = cases.map(htmlToPlainText);
    const saved = globalThis.document;
    // @ts-expect-error: simulate a context without a document
    delete globalThis.document;
    try {
      expect(dom.hasDom()).toBe(false);
      expect(cases.map(htmlToPlainText)).toEqual(withDom);
    } finally {
      globalThis.document = saved;
    }
  });

  it("decodes entities where no document exists", () => {
    expect(decodeEntities("a&nbsp;b &amp; &#233;&#x2014; &bogus;")).toBe("a\u00a0b & é— &bogus;");
  });
});

describe("notePreview", () => {
  const label = "She opens the window anyway";
  const line = 'Arthur Holmwood (Wants): "To keep her safe"';
  it.each([
    ["a plain note keeps its blank line", `${label}\n\n${line}`, `${label}\n\n${line}`],
    ["the writer's paragraphs stay on lines of their own", `<p>${label}</p><p>${line}</p>`, null],
    ["an empty note", "<p></p>", ""],
  ])("%s", (_, note, expected) => {
    const out = notePreview(note);
    if (expected != null) expect(out).toBe(expected);
    else expect(out).toMatch(new RegExp(`^${label}\\n+Arthur Holmwood`));
  });

  it("a matrix scene's beat opened in the writer still shows its label and lines apart", () => {
    const html = noteToEditorHtml(`${label}\n\n${line}\n\n[CMM — clash]`);
    expect(notePreview(html)).toMatch(new RegExp(`^${label}\\n+Arthur Holmwood`));
  });

  it("stops at 100 characters", () => {
    expect(notePreview("x".repeat(150))).toHaveLength(100);
  });
});
