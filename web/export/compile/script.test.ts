import { describe, expect, it } from "vitest";
import { compileFdx, compileFountain, compileTxt } from "./script";
import { options, SCREENPLAY_CHAPTERS } from "./testing/sources";
import type { CompileOptions } from "./types";

const script = (html: string, over: Partial<CompileOptions> = {}) =>
  options({
    writingStyle: "script",
    chapters: [
      {
        name: null,
        beats: [
          { slotIdx: 0, stackIdx: null, title: "", html, isResearch: false, words: 9 },
          {
            slotIdx: 1,
            stackIdx: null,
            title: "",
            html: "<p>Secret research.</p>",
            isResearch: true,
            words: 2,
          },
        ],
      },
    ],
    ...over,
  });

describe("script writers over one scene", () => {
  const o = options({ writingStyle: "script", chapters: SCREENPLAY_CHAPTERS });

  it("writes Fountain with cues, continued dialogue and forced elements", () => {
    expect(compileFountain(o)).toBe(
      [
        "Title: Night Train",
        "Credit: written by",
        "Author: Ann Other Writer",
        "Contact:",
        "\tAnn Writer",
        "\tann@example.org",
        "",
        "INT. KITCHEN - DAY",
        "",
        "Rain hammers the window.",
        "",
        "MARA",
        "(beat)",
        "We leave tonight.",
        "",
        "She packs.",
        "",
        "MARA (CONT'D)",
        "All of it.",
        "",
        "CUT TO:",
        "",
      ].join("\n"),
    );
  });

  it.each([
    ['<p class="s-slug">Kitchen</p>', ".KITCHEN"],
    ['<p class="s-trans">Fade out</p>', "> FADE OUT"],
    ['<p class="s-slug">EXT. SEA</p>', "EXT. SEA"],
    ["<p><b><i>Loud</i></b> and <u>low</u></p>", "***Loud*** and _low_"],
  ])("Fountain %s → %s", (html, line) => {
    expect(compileFountain(script(html)).split("\n")).toContain(line);
  });

  it("writes Final Draft paragraphs, styles and the title page", () => {
    const x = compileFdx(
      script('<p class="s-char">mara <b><i>x</i></b></p><p>Go.</p>', {
        watermark: { name: "Ed", email: "", draft: true },
      }),
    );
    expect(
      x.startsWith(
        '<?xml version="1.0" encoding="UTF-8" standalone="no"?><FinalDraft DocumentType="Script" Template="No" Version="5"><Content>',
      ),
    ).toBe(true);
    expect(x).toContain(
      '<Paragraph Type="Character"><Text>MARA </Text><Text Style="Bold+Italic">X</Text></Paragraph>',
    );
    expect(x).toContain('<Paragraph Type="Action"><Text>Go.</Text></Paragraph>');
    expect(x).not.toContain("Secret research");
    expect(x).toContain('<Paragraph Alignment="Center"><Text>NIGHT TRAIN</Text></Paragraph>');
    expect(x).toContain(
      '<Paragraph Alignment="Left"><Text>Draft copy for Ed. Not for distribution.</Text></Paragraph></Content></TitlePage></FinalDraft>',
    );
    expect(x).not.toContain("\n");
  });

  it("sets script text on a 60-column page", () => {
    const long = "word ".repeat(14).trim();
    const lines = compileTxt(
      script(
        `<p>${long}</p><p>${"x".repeat(75)}</p><p class="s-char">Mara</p><p class="s-dial">Short line.</p><p class="s-trans">cut to:</p>`,
      ),
    ).split("\n");
    const at = lines.indexOf(Array(12).fill("word").join(" "));
    expect(lines[at + 1]).toBe("word word");
    expect(lines).toContain("x".repeat(75));
    expect(lines).toContain(" ".repeat(22) + "MARA");
    expect(lines).toContain(" ".repeat(10) + "Short line.");
    expect(lines).toContain(" ".repeat(60 - 7) + "CUT TO:");
    expect(at).toBeGreaterThan(-1);
    expect(compileTxt(script("<p>a</p>")).endsWith("\n")).toBe(true);
  });

  it("centres cues and scene headings in a play", () => {
    const lines = compileTxt(script('<p class="s-char">Mara</p>', { writingStyle: "play" })).split(
      "\n",
    );
    expect(lines).toContain(" ".repeat(28) + "MARA");
  });
});

describe("plain text prose", () => {
  it("writes notice, title, headings, separators, THE END and no final line feed", () => {
    const t = compileTxt(options({ watermark: { name: "", email: "", draft: true } }));
    expect(t).toBe(
      [
        "DRAFT COPY. NOT FOR DISTRIBUTION.",
        "",
        "NIGHT TRAIN",
        "by Ann Other Writer",
        "",
        "",
        "Chapter One",
        "",
        "She stepped off the night train.",
        "Nobody waited.",
        "",
        "#",
        "",
        "The clock said & midnight.",
        "",
        "Chapter Two",
        "",
        "At dawn she left alone.",
        "",
        "THE END",
      ].join("\n"),
    );
  });

  it("puts three empty lines between beats with the blank separator", () => {
    const o = options();
    o.meta = { ...o.meta, separator: "blank" };
    expect(compileTxt(o)).toContain("Nobody waited.\n\n\n\nThe clock");
  });
});
