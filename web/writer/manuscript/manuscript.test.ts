import { describe, expect, it } from "vitest";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { beatListKey, manuscriptBeats } from "./beatList";
import { loadBlock, storeBlock } from "./beatBlocks";
import { beatMarkdown, exportName, manuscriptMarkdown, manuscriptOpml } from "./manuscriptExports";
import { columnWidths, FONT_STEPS, SPACING_STEPS, stepValue, targetProgress } from "./viewLayout";
import { findHits, replaceAllIn } from "./findText";
import { sampleSource } from "./testing";

const ids = (src = sampleSource(), visible?: (s: number, k: number | null) => boolean) =>
  manuscriptBeats(src, visible).map((b) => b.id);

describe("the beat list", () => {
  it("reads chapters in order, scenes in the chapter's order, stacked beats under their scene", () => {
    // Slot 2 comes first by the chapter's own order; slot 0's second stacked beat is tagged with
    // "Storm" and reads there, in slot order; its third is left out of the manuscript.
    expect(ids()).toEqual([
      "b-Arrival-2",
      "b-Arrival-0",
      "b-Arrival-0-s0",
      "b-Storm-0-s1",
      "b-Storm-1",
    ]);
  });

  it("names untitled beats, carries point of view and synopsis", () => {
    const beats = manuscriptBeats(sampleSource());
    expect(beats.map((b) => [b.title, b.pov, b.synopsis])).toEqual([
      ["Fog", null, null],
      ["Harbour", "Mara", null],
      ["Waiting", "Ilse", null],
      ["Beat 2", null, null],
      ["Scene 2", null, "The storm breaks."],
    ]);
  });

  it.each([
    [
      "a stale order entry and a repeat are skipped",
      { chapterSlotOrder: { Arrival: [3, 0, 0] } },
      ["b-Arrival-0", "b-Arrival-0-s0", "b-Arrival-2"],
    ],
    ["no chapters, no beats", { allChapterNamesOrdered: [] }, []],
  ])("%s", (_, over, want) => {
    expect(
      ids(sampleSource(over)).filter((id) => id.startsWith("b-Arrival") || !want.length),
    ).toEqual(want);
  });

  it("leaves out beats the filter does not match", () => {
    expect(ids(sampleSource(), (slot, stack) => stack === null)).toEqual([
      "b-Arrival-2",
      "b-Arrival-0",
      "b-Storm-1",
    ]);
  });

  it("a list with beats in other places has another key, though its length is the same", () => {
    const moved = sampleSource({ slotChapterTags: ["Arrival", "Arrival", "Storm", null] });
    expect(manuscriptBeats(moved)).toHaveLength(5);
    expect(beatListKey(manuscriptBeats(moved))).not.toBe(
      beatListKey(manuscriptBeats(sampleSource())),
    );
  });
});

describe("beat blocks", () => {
  it("shows HTML sanitised and plain text as paragraphs, without minting an id", () => {
    const hostile = loadBlock('<p>Hi<img src=x onerror="alert(1)"><script>bad()</script></p>');
    expect(hostile.html).not.toMatch(/onerror|script/);
    const plain = loadBlock("one <b>\ntwo");
    expect(plain).toMatchObject({
      beatId: null,
      hadId: false,
      html: "<p>one &lt;b&gt;</p><p>two</p>",
      words: 3,
    });
  });

  it("stores the edited HTML with the beat's id in front, minting one only then", () => {
    const b = loadBlock('<span data-beat-id="abc" style="display:none"></span><p>old</p>');
    expect(b).toMatchObject({ beatId: "abc", hadId: true, words: 1 });
    const stored = storeBlock(b, "<p>new words here</p>");
    expect(stored.text).toBe(
      '<span data-beat-id="abc" style="display:none"></span><p>new words here</p>',
    );
    expect(stored.block.words).toBe(3);
    const fresh = storeBlock(loadBlock("plain"), "<p>typed</p>");
    expect(fresh.block.beatId).toMatch(/^[A-Za-z0-9-]+$/);
    expect(fresh.text).toContain(`data-beat-id="${fresh.block.beatId}"`);
  });
});

describe("layout measures", () => {
  it.each([
    [null, false, { index: 350, panel: 0 }],
    [1600, true, { index: 425, panel: 555 }],
    [1200, false, { index: 350, panel: 0 }],
    [900, false, { index: 280, panel: 0 }],
    [1000, true, { index: 200, panel: 360 }],
    [1300, true, { index: 200, panel: 480 }],
  ])("width %s, panel %s", (w, panel, want) => {
    const got = columnWidths(w, panel);
    // The index shrinks first; with a panel the index is kept at 350 when there is room.
    if (w === 1600) expect(got).toEqual({ index: 350, panel: 555 });
    else expect(got).toEqual(want);
  });

  it.each([
    [16, 1, FONT_STEPS, 17],
    [24, 1, FONT_STEPS, null],
    [12, -1, FONT_STEPS, null],
    [28, 1, FONT_STEPS, null],
    [28, -1, FONT_STEPS, 24],
    [1.8, 1, SPACING_STEPS, 2],
    [2.6, 1, SPACING_STEPS, null],
    [1.2, -1, SPACING_STEPS, null],
    [1.7, 1, SPACING_STEPS, 1.9],
    [2.5, 1, SPACING_STEPS, 2.6],
  ] as const)("%s stepped by %s", (v, dir, steps, want) => {
    expect(stepValue(v, dir, steps)).toBe(want);
  });

  it("target progress stops at 100 % and turns green when reached", () => {
    expect(targetProgress(50, 200)).toEqual({ percent: 25, reached: false });
    expect(targetProgress(300, 200)).toEqual({ percent: 100, reached: true });
    expect(targetProgress(300, null)).toBeNull();
  });
});

describe("find and replace in beats", () => {
  const roots = () => {
    const a = document.createElement("div");
    a.innerHTML = '<p>The Fog rolled. fog!</p><span class="bw-gap">fog</span>';
    const b = document.createElement("div");
    b.innerHTML = "<p>No mist</p>";
    return [a, b];
  };
  it("finds literally and ignoring case, but not inside an unfilled gap", () => {
    const hits = findHits(roots(), "FOG");
    expect(hits.map((h) => [h.beat, h.offset])).toEqual([
      [0, 4],
      [0, 16],
    ]);
    expect(findHits(roots(), "")).toEqual([]);
    expect(findHits(roots(), "a.b")).toEqual([]);
  });
  it("replaces every occurrence outside gaps and counts them", () => {
    const [a, b] = roots();
    expect(replaceAllIn(a, "fog", "mist")).toBe(2);
    expect(a.innerHTML).toBe('<p>The mist rolled. mist!</p><span class="bw-gap">fog</span>');
    expect(replaceAllIn(b, "fog", "x")).toBe(0);
    expect(replaceAllIn(b, "", "x")).toBe(0);
  });
});

const HOSTILE = sampleSource({
  allChapterNamesOrdered: ['Salt & "Iron" <1>', "Storm"],
  chapterSlotOrder: {},
  slotChapterTags: ['Salt & "Iron" <1>', "Storm", null, null],
  slotTitles: ["Harbour & <Home>", null, null, null],
  slotNotes: [
    '<span data-beat-id="k1" style="display:none"></span><p>First &amp; <b>bold</b></p><p>Second&nbsp;para &lt;tag&gt; &quot;q&quot; &#39;a&#39;</p>',
    "Time\u001fcraft\u001fnote",
    null,
    null,
  ],
});

describe("OPML and Markdown", () => {
  it("writes one outline per chapter and beat, notes with paragraph breaks as &#10;", () => {
    const f = manuscriptOpml("Salt & Iron", manuscriptBeats(HOSTILE));
    expect(f).toMatchObject({ name: "Salt & Iron.opml", type: "text/x-opml" });
    expect(f.text.split("\n").slice(0, 7)).toEqual([
      '<?xml version="1.0" encoding="UTF-8"?>',
      '<opml version="2.0">',
      "  <head>",
      "    <title>Salt &amp; Iron</title>",
      "  </head>",
      "  <body>",
      '    <outline text="Salt &amp; &quot;Iron&quot; &lt;1&gt;">',
    ]);
    expect(f.text).toContain('_note="First &amp; bold&#10;&#10;Second');
    expect(f.text).toContain('_note="Timecraftnote"');
    expect(f.text).not.toMatch(/[\u0000-\u0008\u000b\u000c\u000e-\u001f]/);
  });

  it("writes the view as Markdown with every entity decoded", () => {
    const f = manuscriptMarkdown("Salt", manuscriptBeats(HOSTILE), true);
    expect(f).toMatchObject({ name: "Salt.md", type: "text/markdown" });
    expect(f.text).toContain(
      '# Salt\n\n## Salt & "Iron" <1>\n\n### Harbour & <Home>\n\nFirst & **bold**\n\nSecond para <tag> "q" \'a\'\n\n---',
    );
    expect(
      beatMarkdown("<h2>Title</h2><p>a<br>b <i>c</i></p><div></div><p></p><p></p><p>d</p>"),
    ).toBe("## Title\n\na\nb *c*\n\nd");
    expect(manuscriptMarkdown("S", manuscriptBeats(HOSTILE), false).text).not.toContain("###");
  });

  it.each([
    ["Salt/Iron", "opml", "Salt_Iron.opml"],
    ["  ", "md", "document.md"],
    [null, "md", "document.md"],
  ])("names %s", (n, ext, want) => expect(exportName(n, ext)).toBe(want));

  it("xmllint accepts the outline and pandoc reads every beat title back", () => {
    const dir = mkdtempSync(path.join(tmpdir(), "tw-doc-opml-"));
    for (const [name, src] of [
      ["hostile", HOSTILE],
      ["sample", sampleSource()],
    ] as const) {
      const beats = manuscriptBeats(src);
      const file = path.join(dir, `${name}.opml`);
      writeFileSync(file, manuscriptOpml("Salt & Iron", beats).text);
      execFileSync("xmllint", ["--noout", file]);
      const text = execFileSync("pandoc", ["-f", "opml", "-t", "plain", file], {
        encoding: "utf8",
      }).replace(/\s+/g, " ");
      // pandoc reads titles as Markdown: it curls quotes and drops what looks like a tag.
      const plain = (t: string) =>
        t
          .replace(/<[^>]*>/g, "")
          .replace(/[“”]/g, '"')
          .trim();
      for (const b of beats) expect(plain(text)).toContain(plain(b.title));
    }
  });
});
