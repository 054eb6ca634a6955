import { describe, expect, it } from "vitest";
import { compileEpub, epubEntries } from "./epub";
import { localHeaderMethods } from "./testing/zipHeaders";
import { options, SCREENPLAY_CHAPTERS } from "./testing/sources";
import type { CompileOptions } from "./types";

const NOW = new Date(Date.UTC(2026, 2, 1, 9, 30, 0, 123));
const files = (o: CompileOptions, cover?: string) =>
  Object.fromEntries(epubEntries(o, cover, NOW).map(([n, c]) => [n, c])) as Record<string, string>;
const oneBeat = (over: Partial<CompileOptions> = {}) => {
  const o = options(over);
  return { ...o, chapters: [{ name: null, beats: [o.chapters[0].beats[0]] }] };
};
const JPEG = "data:image/jpeg;base64,/9j/4AAQ";

describe("EPUB writer", () => {
  it("writes the minimal book in its fixed order", () => {
    const f = epubEntries(oneBeat(), null, NOW);
    expect(f.map(([n]) => n)).toEqual([
      "mimetype",
      "META-INF/container.xml",
      "OEBPS/style.css",
      "OEBPS/title.xhtml",
      "OEBPS/ch-1.xhtml",
      "OEBPS/nav.xhtml",
      "OEBPS/content.opf",
    ]);
    const byName = files(oneBeat());
    expect(byName["OEBPS/ch-1.xhtml"]).toContain("<title>Night Train</title>");
    expect(byName["OEBPS/ch-1.xhtml"]).toContain('<p class="the-end">THE END</p>');
    expect(byName["OEBPS/nav.xhtml"]).toContain(
      '<li><a href="title.xhtml">Title Page</a></li><li><a href="ch-1.xhtml">Night Train</a></li>',
    );
    expect(byName["OEBPS/content.opf"]).toContain(
      '<meta property="dcterms:modified">2026-03-01T09:30:00Z</meta>',
    );
  });

  it.each([
    [true, "Draft Notice", ' class="wm"', "Night Train (DRAFT)"],
    [false, "Notice", "", "Night Train"],
  ])("a watermark with draft %s", (draft, title, cls, library) => {
    const f = files(options({ watermark: { name: "Ed", email: "", draft } }));
    expect(f["OEBPS/notice.xhtml"]).toContain(`<title>${title}</title>`);
    expect(f["OEBPS/notice.xhtml"].includes("<strong>DRAFT</strong>")).toBe(draft);
    expect(f["OEBPS/title.xhtml"]).toContain(`<body${cls}>`);
    expect(f["OEBPS/content.opf"]).toContain(`<dc:title>${library}</dc:title>`);
    const note = '<p class="draft-note">';
    const ch = f["OEBPS/ch-1.xhtml"];
    expect(ch.indexOf(note)).toBeLessThan(ch.indexOf("She stepped"));
    expect(ch.lastIndexOf(note)).toBeGreaterThan(ch.indexOf("midnight"));
  });

  it("stores every entry, mimetype first", async () => {
    const bytes = await compileEpub(oneBeat());
    expect(localHeaderMethods(bytes)).toEqual(new Array(7).fill(0));
    expect(new TextDecoder().decode(bytes.slice(30, 38))).toBe("mimetype");
  });

  it("embeds only a JPEG data URL as the cover", () => {
    const f = epubEntries(oneBeat(), JPEG, NOW).map(([n]) => n);
    expect(f.slice(3, 5)).toEqual(["OEBPS/images/cover.jpg", "OEBPS/cover.xhtml"]);
    expect(files(oneBeat(), JPEG)["OEBPS/content.opf"]).toContain('properties="cover-image"');
    for (const bad of ["data:image/png;base64,iVBOR", "data:text/html,<b>", "https://x/c.jpg"])
      expect(epubEntries(oneBeat(), bad, NOW).map(([n]) => n)).not.toContain("OEBPS/cover.xhtml");
  });

  it("lists a front page without a title in the spine only", () => {
    const o = options();
    o.meta = {
      ...o.meta,
      pages: [
        {
          id: "p",
          kind: "front",
          title: "",
          html: "<p>For Jo</p>",
          align: "center",
          vertical: "middle",
          size: "small",
        },
      ],
    };
    const f = files(o);
    expect(f["OEBPS/front-1.xhtml"]).toContain("<title>Front Matter</title>");
    expect(f["OEBPS/front-1.xhtml"]).toContain(
      '<div class="mp mp-center mp-middle mp-small"><p>For Jo</p></div>',
    );
    expect(f["OEBPS/nav.xhtml"]).not.toContain("front-1");
    expect(f["OEBPS/content.opf"]).toContain('<itemref idref="front1"/>');
  });

  it("keeps headings and separators for a screenplay by chapters, with script classes", () => {
    const o = options({ writingStyle: "script" });
    o.chapters = [
      ...SCREENPLAY_CHAPTERS,
      { name: "Two", beats: [...SCREENPLAY_CHAPTERS[0].beats, ...SCREENPLAY_CHAPTERS[0].beats] },
    ];
    const f = files(o);
    expect(f["OEBPS/ch-2.xhtml"]).toContain('<h2 class="chapter">Chapter Two</h2>');
    expect(f["OEBPS/ch-2.xhtml"]).toContain('<p class="sep">#</p>');
    expect(f["OEBPS/ch-1.xhtml"]).toContain('<p class="s-char">Mara</p>');
    expect(f["OEBPS/style.css"]).toContain(
      "p.s-char { margin:0.90em 0 0; text-indent:0; margin-left:36.7%; text-transform:uppercase; }",
    );
    expect(f["OEBPS/style.css"]).toContain(
      "p.s-paren { margin:0; text-indent:0; margin-left:26.7%; margin-right:31.7%; }",
    );
  });

  it("marks the first paragraph of a prose beat and nests bold outside italic", () => {
    const ch = files(options())["OEBPS/ch-1.xhtml"];
    expect(ch).toContain(
      '<p class="first">She stepped off the <em>night</em> train.</p><p>Nobody waited.</p>',
    );
    expect(ch).toContain('<span style="text-decoration:underline">midnight</span>');
  });
});
