import { describe, expect, it } from "vitest";
import { safeCompileFilename } from "./fileName";
import {
  chapterHeadingLines,
  draftNoticeText,
  emptyCompileMeta,
  migrateMatterPages,
  readCompileMeta,
} from "./matter";

describe("chapter headings", () => {
  it.each([
    [1, "Chapter One"],
    [7, "Chapter Seven"],
    [19, "Chapter Nineteen"],
    [21, "Chapter Twenty-One"],
    [40, "Chapter Forty"],
    [99, "Chapter Ninety-Nine"],
    [100, "Chapter 100"],
  ])("%i gives %s", (n, text) => {
    expect(chapterHeadingLines("X", n, "number")).toEqual([text]);
  });

  it("follows the heading style; board order has none", () => {
    expect(chapterHeadingLines("The Road", 2, "name")).toEqual(["The Road"]);
    expect(chapterHeadingLines("The Road", 2, "both")).toEqual(["Chapter Two", "The Road"]);
    expect(chapterHeadingLines(null, 1, "both")).toEqual([]);
  });
});

describe("file names and the draft notice", () => {
  it.each([
    ["The Long Way Home!", "docx", "the-long-way-home.docx"],
    ["Été", "epub", "t.epub"],
    ["", "txt", "manuscript.txt"],
    ["!!!", "fdx", "manuscript.fdx"],
    ["a".repeat(60), "txt", "a".repeat(50) + ".txt"],
  ])("%j → %s", (title, ext, name) => {
    expect(safeCompileFilename(title, ext)).toBe(name);
  });

  it.each([
    [{ name: "", email: "", draft: true }, "Draft copy. Not for distribution."],
    [
      { name: "", email: " ed@x.org ", draft: false },
      "Copy prepared for ed@x.org. Not for distribution.",
    ],
    [
      { name: "Ed", email: "ed@x.org", draft: true },
      "Draft copy for Ed (ed@x.org). Not for distribution.",
    ],
    [{ name: " Ed ", email: "", draft: false }, "Copy prepared for Ed. Not for distribution."],
  ])("%j", (w, text) => {
    expect(draftNoticeText(w)).toBe(text);
  });
});

describe("matter pages from older records", () => {
  it("keeps pages when present, even empty", () => {
    expect(migrateMatterPages(emptyCompileMeta())).toEqual([]);
  });

  it("makes pages from the older free-text fields", () => {
    const meta = {
      ...emptyCompileMeta(),
      pages: undefined,
      author: "Ann Writer",
      copyrightPage: "© 2026\n\nAll <rights>",
      dedication: "  ",
      acknowledgements: "Thanks",
      alsoBy: "Book One",
    };
    const pages = migrateMatterPages(meta);
    expect(pages.map((p) => [p.kind, p.title, p.align, p.vertical, p.size])).toEqual([
      ["front", "Copyright", "center", "middle", "small"],
      ["back", "Acknowledgements", "left", "top", "normal"],
      ["back", "Also by Ann Writer", "center", "top", "normal"],
    ]);
    expect(pages[0].html).toBe("<p>© 2026</p><p>All &lt;rights&gt;</p>");
    expect(pages[1].html).toBe("<p><b>Acknowledgements</b></p><p>Thanks</p>");
    expect(new Set(pages.map((p) => p.id)).size).toBe(3);
    expect(pages[0].id).toMatch(/^mp-\d+-[a-z0-9]{1,6}$/);
  });
});

describe("reading a stored compile record", () => {
  it("fills what is missing or damaged and keeps older matter fields for the migration", () => {
    expect(readCompileMeta(null)).toBeNull();
    expect(readCompileMeta([1])).toBeNull();
    const meta = readCompileMeta({
      author: 7,
      headingStyle: "fancy",
      separator: "blank",
      includeToc: "yes",
      dedication: "For Jo",
      pages: [{ kind: "back", title: "About", html: "<p>x</p>", size: "huge" }, "junk"],
    })!;
    expect(meta).toMatchObject({
      author: "",
      contact: "",
      headingStyle: "number",
      separator: "blank",
      font: "times",
      includeToc: false,
      dedication: "For Jo",
    });
    expect(meta.pages).toHaveLength(1);
    expect(meta.pages![0]).toMatchObject({
      kind: "back",
      title: "About",
      align: "center",
      size: "normal",
    });
    expect(readCompileMeta({ dedication: "For Jo" })!.pages).toBeUndefined();
  });
});
