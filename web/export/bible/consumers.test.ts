// The Story Bible read by its consumers: unzip tests the archive, pandoc reads every Markdown
// file as CommonMark, and chromium prints the print document for pdftotext.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { afterAll, describe, expect, it, vi } from "vitest";
import { storyBiblePrintHtml } from "./printDocument";
import { bibleData } from "./testing/fixture";
import { offeredSections } from "./types";
import { storyBibleZip } from "./zip";

vi.setConfig({ testTimeout: 120000 });

const dir = mkdtempSync(path.join(os.tmpdir(), "tw-bible-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));
const run = (cmd: string, args: string[], env?: NodeJS.ProcessEnv) =>
  execFileSync(cmd, args, {
    encoding: "utf8",
    timeout: 90000,
    stdio: ["ignore", "pipe", "pipe"],
    env,
  });
const OPTIONS = { sections: offeredSections(bibleData()), charFilter: null, locationFilter: null };

describe("Story Bible in its consumers", () => {
  it("unzip tests the archive and pandoc reads each Markdown file", async () => {
    const zip = path.join(dir, "bible.zip");
    writeFileSync(zip, await storyBibleZip(bibleData(), OPTIONS));
    expect(run("unzip", ["-t", zip])).toContain("No errors detected");
    const out = path.join(dir, "md");
    mkdirSync(out);
    run("unzip", ["-q", zip, "-d", out]);
    const files = readdirSync(out, { recursive: true, withFileTypes: true })
      .filter((e) => e.isFile())
      .map((e) => path.join(e.parentPath ?? (e as unknown as { path: string }).path, e.name));
    expect(files).toHaveLength(14);
    for (const f of files) {
      const html = run("pandoc", ["-f", "commonmark", "-t", "html", f]);
      expect(html).toMatch(/<h1|<hr/);
    }
    const scenes = run("pandoc", [
      "-f",
      "commonmark",
      "-t",
      "plain",
      path.join(out, "02-scenes.md"),
    ]);
    expect(scenes).toContain("The Storm");
    expect(scenes).toContain("Rain & wind.");
  });

  it("chromium prints the bible for pdftotext", () => {
    const file = path.join(dir, "bible.html");
    writeFileSync(file, storyBiblePrintHtml(bibleData(), OPTIONS));
    const pdf = path.join(dir, "bible.pdf");
    run(
      "chromium",
      [
        "--headless",
        "--disable-gpu",
        "--no-sandbox",
        "--no-pdf-header-footer",
        `--print-to-pdf=${pdf}`,
        `file://${file}`,
      ],
      { ...process.env, HOME: mkdtempSync(path.join(dir, "home-")) },
    );
    const text = run("pdftotext", [pdf, "-"]).replace(/\s+/g, " ");
    for (const words of [
      "Salt & Iron",
      "Story Bible",
      "Generated 1 March 2026",
      "The Storm",
      "Will Mara return?",
    ])
      expect(text).toContain(words);
  });
});
