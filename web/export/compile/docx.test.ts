import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { compileDocx, docxBookmarkName, docxParts } from "./docx";
import { options, SCREENPLAY_CHAPTERS, withId } from "./testing/sources";
import { localHeaderMethods } from "./testing/zipHeaders";
import type { CompileOptions } from "./types";

const part = (o: CompileOptions, name: string) => docxParts(o).find(([n]) => n === name)?.[1] ?? "";
const doc = (o: CompileOptions) => part(o, "word/document.xml");
const words = (n: number): CompileOptions => {
  const o = options();
  return { ...o, chapters: [{ name: null, beats: [{ ...o.chapters[0].beats[0], words: n }] }] };
};

describe("Word manuscript parts", () => {
  const variants: [string, CompileOptions][] = [
    ["prose", options({ exportId: "e-1" })],
    ["screenplay", options({ writingStyle: "script", chapters: SCREENPLAY_CHAPTERS })],
    ["play", options({ writingStyle: "play", chapters: SCREENPLAY_CHAPTERS })],
    ["draft", options({ watermark: { name: "Ed", email: "ed@x.org", draft: true } })],
    ["anchors-off", options({ anchors: false, exportId: "e-2" })],
  ];
  it.each(variants)("%s matches its golden parts", async (name, o) => {
    for (const [file, xml] of docxParts(o))
      await expect(xml).toMatchFileSnapshot(`golden/docx-${name}/${file.replace(/\//g, "_")}`);
  });

  it("stores the entries uncompressed in their fixed order", async () => {
    const bytes = await compileDocx(
      options({ exportId: "e", watermark: { name: "", email: "", draft: false } }),
    );
    const zip = await JSZip.loadAsync(bytes);
    expect(Object.keys(zip.files)).toEqual([
      "[Content_Types].xml",
      "_rels/.rels",
      "docProps/custom.xml",
      "word/document.xml",
      "word/styles.xml",
      "word/header1.xml",
      "word/header2.xml",
      "word/footer1.xml",
      "word/_rels/document.xml.rels",
      "docProps/core.xml",
    ]);
    expect(localHeaderMethods(bytes)).toEqual(new Array(10).fill(0));
  });

  it("anchors each beat with a bookmark and names the export only when anchors are on", () => {
    const on = docxParts(options({ exportId: "e-1" }));
    expect(
      doc(options()).match(/<w:bookmarkStart w:id="(\d+)" w:name="b[0-9a-f]{32}"\/>/g),
    ).toHaveLength(3);
    expect(on.map(([n]) => n)).toContain("docProps/custom.xml");
    expect(part(options({ exportId: "e-1" }), "_rels/.rels")).toContain('Id="rId3"');
    // One-beat export from the beat writer: bookmarks, no property.
    expect(docxParts(options()).map(([n]) => n)).not.toContain("docProps/custom.xml");
    const off = options({ anchors: false, exportId: "e-2" });
    expect(doc(off)).not.toMatch(/bookmark/);
    expect(part(off, "[Content_Types].xml")).not.toContain("custom");
    expect(part(off, "_rels/.rels")).not.toContain("rId3");
  });

  it.each([
    ["b-1712345678901-k3x9", "bb1712345678901k3x9"],
    ["0000000a-aaaa-4bbb-8ccc-000000000001", "b0000000aaaaa4bbb8ccc000000000001"],
    ["x".repeat(40), null],
  ])("bookmark name of beat id %s", (id, name) => {
    expect(docxBookmarkName(`<span data-beat-id="${id}"></span><p>x</p>`)).toBe(name);
  });

  it.each([
    [480, "about 1,000 words"],
    [1499, "about 1,000 words"],
    [1500, "about 2,000 words"],
    [0, "about 1,000 words"],
    [84321, "about 84,000 words"],
  ])("%i words on the title page read %s", (n, text) => {
    expect(doc(words(n))).toContain(`>${text}<`);
  });

  it("runs the header as DRAFT / surname / TITLE / and the page", () => {
    const draft = options({ watermark: { name: "", email: "", draft: true } });
    expect(part(draft, "word/header1.xml")).toContain(">DRAFT / Writer / NIGHT TRAIN / <");
    const bare = options({ meta: { ...options().meta, author: "" } });
    expect(part(bare, "word/header1.xml")).toContain(">NIGHT TRAIN / <");
    const named = options({ watermark: { name: "", email: "", draft: false } });
    expect(part(named, "word/header2.xml")).not.toContain("v:shape");
    expect(part(named, "word/header1.xml")).not.toContain("DRAFT");
    expect(part(named, "word/footer1.xml")).toContain("Copy prepared. Not for distribution.");
  });

  it("lays out a screenplay on the script page with no headings or separators", () => {
    const xml = doc(
      options({
        writingStyle: "script",
        chapters: SCREENPLAY_CHAPTERS,
        meta: { ...options().meta, font: "times", includeToc: true },
      }),
    );
    expect(xml).toContain('w:left="2160"');
    expect(xml).not.toContain("Heading1");
    expect(xml).not.toContain("Contents");
    expect(xml).toContain(">THE END<");
    expect(xml).toMatch(
      /<w:ind w:left="3168"\/><\/w:pPr><w:r><w:rPr><w:caps\/><\/w:rPr><w:t xml:space="preserve">Mara/,
    );
    expect(xml).toContain('<w:ind w:left="1440" w:right="2160"/>');
    expect(xml).toContain('<w:ind w:left="2304" w:right="2736"/>');
    expect(part(options({ writingStyle: "script" }), "word/styles.xml")).toContain("Courier New");
  });

  it("separates beats in board order, starting the first on a page of its own", () => {
    const o = options();
    const xml = doc({
      ...o,
      chapters: [{ name: null, beats: o.chapters.flatMap((c) => c.beats) }],
    });
    expect(xml).not.toContain("Heading1");
    expect(xml.match(/>#</g)).toHaveLength(2);
    expect(xml).toMatch(/<w:bookmarkStart[^>]*\/><w:p><w:pPr><w:pageBreakBefore\/>/);
  });

  it("removes characters XML forbids from every text", async () => {
    const o = options({ title: "Bad\u0001 \uFFFE title\uD800" });
    o.chapters = [
      {
        name: "C\u0007",
        beats: [{ ...o.chapters[0].beats[0], html: withId(9, "<p>a\u000bb\uDC00c</p>") }],
      },
    ];
    for (const [, xml] of docxParts(o))
      expect(xml).not.toMatch(/[\u0001\u0007\u000b\uFFFE\uD800\uDC00]/);
    expect(doc(o)).toContain(">abc<");
  });
});
