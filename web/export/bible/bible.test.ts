import { describe, expect, it, vi } from "vitest";
import JSZip from "jszip";
import { storyBibleMarkdownFiles } from "./markdown";
import { bibleSlug, bibleStatusClass, bibleStatusLabel } from "./model";
import { storyBiblePrintHtml } from "./printDocument";
import { runStoryBible } from "./runBible";
import { bibleData } from "./testing/fixture";
import { offeredSections, type BibleOptions } from "./types";
import { bibleZipName, storyBibleZip } from "./zip";

const ALL: BibleOptions = {
  sections: offeredSections(bibleData()),
  charFilter: null,
  locationFilter: null,
};

describe("bible labels", () => {
  it.each([
    ["Salt & Iron", "salt-iron"],
    ["  Mara   Vell ", "-mara-vell-"],
    ["%%%", "untitled"],
    ["Zoë_2-b", "zoë_2-b"],
    ["x".repeat(80), "x".repeat(60)],
  ])("slug of %j is %j", (name, want) => expect(bibleSlug(name)).toBe(want));

  it.each([
    [null, "", ""],
    ["wip", "wip", "progress"],
    ["draft3", "draft 3", "draft"],
    ["draft3+done", "draft 3 ✓", "done"],
    ["done", "done", "done"],
    ["odd+done", "done", "done"],
    ["odd", "", "draft"],
  ])("%j is labelled %j with class %j", (status, label, cls) => {
    expect(bibleStatusLabel(status)).toBe(label);
    expect(bibleStatusClass(status)).toBe(cls);
  });
});

describe("Markdown bible", () => {
  it("writes one file per section, character and location, slugs kept apart", async () => {
    const d = bibleData();
    const zip = await JSZip.loadAsync(await storyBibleZip(d, ALL));
    expect(Object.keys(zip.files).filter((n) => !zip.files[n].dir)).toEqual([
      "00-overview.md",
      "01-chapters.md",
      "02-scenes.md",
      "03-characters/ines.md",
      "03-characters/mara.md",
      "03-characters/mara-2.md",
      "04-locations/harbour.md",
      "04-locations/lighthouse.md",
      "05-story-questions.md",
      "06-plants-payoffs.md",
      "07-knowledge.md",
      "08-relationships.md",
      "09-notes.md",
      "09b-stems.md",
    ]);
    expect(bibleZipName(d)).toBe("salt-iron-bible.zip");
    expect(bibleZipName(bibleData({ storyName: "?!" }))).toBe("untitled-bible.zip");
    const overview = await zip.file("00-overview.md")!.async("string");
    expect(overview).not.toMatch(/\n\n/);
    await expect(overview).toMatchFileSnapshot("golden/00-overview.md");
    await expect(await zip.file("02-scenes.md")!.async("string")).toMatchFileSnapshot(
      "golden/02-scenes.md",
    );
  });

  it("narrows scenes and story elements by a character, locations only by the location filter", () => {
    const files = new Map(
      storyBibleMarkdownFiles(bibleData(), {
        ...ALL,
        charFilter: ["Ines"],
        locationFilter: ["Lighthouse"],
      }),
    );
    expect([...files.keys()].filter((k) => k.startsWith("03-") || k.startsWith("04-"))).toEqual([
      "03-characters/ines.md",
      "04-locations/lighthouse.md",
    ]);
    expect(files.get("05-story-questions.md")).toContain("*No story questions.*");
    expect(files.get("06-plants-payoffs.md")).toContain("### The key");
    expect(files.get("02-scenes.md")).toContain("The Storm");
    const mara = new Map(storyBibleMarkdownFiles(bibleData(), { ...ALL, charFilter: ["Mara"] }));
    expect(mara.get("02-scenes.md")).not.toContain("Scene 2");
  });

  it("writes a plain ampersand for a note's character reference", () => {
    const files = new Map(storyBibleMarkdownFiles(bibleData(), ALL));
    expect(files.get("02-scenes.md")).toContain("> Rain & wind.");
    expect(storyBiblePrintHtml(bibleData(), ALL)).toContain("Rain &amp; wind.");
  });
});

describe("print bible", () => {
  it("writes the cover and every chosen section", async () => {
    const html = storyBiblePrintHtml(bibleData(), ALL);
    expect(html).toContain("<title>Salt &amp; Iron — Story Bible</title>");
    expect(html).toContain('<span class="tag done">draft 3 ✓</span>');
    expect(html.match(/<h2/g)).toHaveLength(13);
    await expect(html).toMatchFileSnapshot("golden/bible.html");
  });
  it.each([
    ["embeds the fonts given", async () => "@font-face { x }", "<style>@font-face { x }@page"],
    [
      "prints without fonts that cannot be read",
      () => Promise.reject(new Error("no")),
      "<style>@page",
    ],
  ] satisfies Array<[string, () => Promise<string>, string]>)("%s", async (_, printFonts, head) => {
    const io = {
      save: vi.fn(),
      print: vi.fn(async (_html: string) => true),
      printFonts,
      alert: vi.fn(),
    };
    await runStoryBible(bibleData(), ALL, "pdf", io);
    expect(io.print.mock.calls[0][0]).toContain(head);
    expect(io.alert).not.toHaveBeenCalled();
  });
  it("leaves the chapter outline out without chapters", () => {
    const d = bibleData({ chapterOrder: [] });
    expect(offeredSections(d)).toHaveLength(9);
    expect(storyBiblePrintHtml(d, { ...ALL, sections: ["chapters", "overview"] })).not.toContain(
      "Chapter Outline",
    );
  });
});
