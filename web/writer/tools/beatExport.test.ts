// The one-beat exports, built and then read by their consumers: pandoc reads the Markdown and
// the Word document, the Nu HTML checker validates both web pages.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { afterAll, describe, expect, it, vi } from "vitest";
import {
  beatDocxOptions,
  beatMarkdown,
  beatPage,
  exportBaseName,
  exportMime,
  stackPage,
} from "./beatExport";
import { gapHtml } from "@/writer/format/gaps";
import { compileDocx } from "@/export/compile/docx";
import { emptyCompileMeta } from "@/export/compile/matter";

vi.setConfig({ testTimeout: 120000 });

const dir = mkdtempSync(path.join(os.tmpdir(), "tw-beat-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));
const run = (cmd: string, args: string[]) =>
  execFileSync(cmd, args, { encoding: "utf8", timeout: 90000, stdio: ["ignore", "pipe", "pipe"] });
const put = (name: string, data: string | Uint8Array) => {
  const file = path.join(dir, name);
  writeFileSync(file, data);
  return file;
};
const vnu = createRequire(import.meta.url).resolve("vnu-jar/build/dist/vnu.jar");

const BEAT = [
  "Loose <b>opening</b> text",
  "<h2>Arrival</h2>",
  `<p>He left ${gapHtml("g1", "the weapon")} &amp; ran &lt;fast&gt;&nbsp;—&nbsp;<i>café</i> &quot;now&quot;</p>`,
  "<ul><li>one</li><li>two</li><li>three</li></ul>",
  "<ol><li>first</li><li>second</li></ol>",
  "<blockquote>Quoted</blockquote>",
  "<p></p>",
].join("");

describe("one-beat file names", () => {
  it.each([
    ["The Harbour, at Night!", "the-harbour-at-night-"],
    ["!!!", "-"],
    ["", "beat"],
    [null, "beat"],
    ["A".repeat(60), "a".repeat(40)],
  ])("%j → %s", (title, base) => {
    expect(exportBaseName(title)).toBe(base);
  });

  it.each([
    ["x.html", "text/html;charset=utf-8"],
    ["x.md", "text/markdown;charset=utf-8"],
    ["x.txt", "text/plain;charset=utf-8"],
    ["x.bin", "application/octet-stream"],
  ])("%s is sent as %s", (name, mime) => expect(exportMime(name)).toBe(mime));
});

describe("the Markdown of a beat", () => {
  const md = beatMarkdown("Arrival scene", BEAT);

  it("keeps loose text, headings, lists with numbers, quotes and decoded entities", () => {
    expect(md.split("\n")).toEqual([
      "# Arrival scene",
      "",
      "Loose **opening** text",
      "",
      "## Arrival",
      "",
      'He left […] & ran <fast> — *café* "now"',
      "",
      "- one",
      "- two",
      "- three",
      "",
      "1. first",
      "2. second",
      "",
      "> Quoted",
      "",
      "",
    ]);
  });

  it("is read by pandoc as CommonMark with its structure", () => {
    const file = put("beat.md", md);
    const html = run("pandoc", ["-f", "commonmark", "-t", "html", file]);
    expect(html).toContain("<h1>Arrival scene</h1>");
    expect(html).toContain("<strong>opening</strong>");
    expect(html).toContain("<em>café</em>");
    expect(html).toMatch(/<ul>\s*<li>one<\/li>\s*<li>two<\/li>\s*<li>three<\/li>\s*<\/ul>/);
    expect(html).toMatch(/<ol[^>]*>\s*<li>first<\/li>/);
    expect(html).toContain("<blockquote>");
  });
});

describe("the web pages of a beat and a stack", () => {
  const details = {
    act: "Act 1",
    chapter: "Ch <1>",
    technique: "Cold open",
    chars: ["Mara", "Jon & Co"],
    location: "Harbour",
  };

  it("escape every inserted value and list the details present", () => {
    const page = beatPage("Night <b>one</b>", BEAT, details);
    expect(page).toContain("<title>Night &lt;b&gt;one&lt;/b&gt;</title>");
    expect(page).toContain('<span class="badge">Jon &amp; Co</span>');
    expect(page).toContain('<span class="meta-key">Chapter</span><span>Ch &lt;1&gt;</span>');
    expect(beatPage("", "line one\n\nline <two>")).toContain(
      '<div class="content"><p>line one</p><br><p>line &lt;two&gt;</p></div>',
    );
    expect(beatPage(null, "x")).toContain("<h1>Untitled</h1>");
    const stack = stackPage("Night", [{ note: "<p>A</p>", ...details }, { note: "plain B" }], true);
    expect(stack).toContain("<h1>Stack — Night</h1>");
    expect(stack).toContain("<h2>Beat 2</h2><p>plain B</p>");
    expect(stack).toContain(
      "Act: Act 1 · Chapter: Ch &lt;1&gt; · Technique: Cold open · Characters: Mara, Jon &amp; Co · Location: Harbour",
    );
  });

  it("pass the Nu HTML checker", () => {
    const files = [
      put("beat.html", beatPage("Night", BEAT)),
      put("beat-meta.html", beatPage("Night", BEAT, details)),
      put(
        "beat-stack.html",
        stackPage("Night", [{ note: BEAT, ...details }, { note: "plain" }], true),
      ),
    ];
    const out = execFileSync("java", ["-jar", vnu, "--errors-only", "--format", "text", ...files], {
      encoding: "utf8",
      timeout: 90000,
      stdio: ["ignore", "pipe", "pipe"],
    });
    expect(out.trim()).toBe("");
  });
});

describe("the Word document of a beat", () => {
  it("goes through the compile engine and pandoc reads its text", async () => {
    const bytes = await compileDocx(
      beatDocxOptions({
        title: "",
        html: BEAT,
        style: "book",
        words: 20,
        meta: emptyCompileMeta(),
      }),
    );
    const text = run("pandoc", [
      "-f",
      "docx",
      "-t",
      "plain",
      "--wrap=none",
      put("beat.docx", bytes),
    ]);
    expect(text).toContain("Arrival");
    expect(text).toContain("He left […]");
    expect(text).toContain("three");
    expect(
      beatDocxOptions({ title: "T", html: "", style: "script", words: 0, meta: emptyCompileMeta() })
        .writingStyle,
    ).toBe("script");
  });
});
