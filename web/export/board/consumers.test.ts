// Every board export read by the programs that consume it: xmllint parses each OPML and SVG,
// pandoc reads the outlines back, rsvg-convert renders each image, and chromium prints the
// sheets to PDF for pdftotext.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { afterAll, describe, expect, it, vi } from "vitest";
import { buildArcSvg, svgPrintPage } from "./arcSvg";
import { buildDataSheet } from "./dataSheet";
import { exportOpml, exportOpmlAll } from "./opml";
import { BOARD_ONE, BOARD_TWO, NOW } from "./testing/fixture";
import { buildWaveSvg } from "./waveSvg";

vi.setConfig({ testTimeout: 120000 });

const dir = mkdtempSync(path.join(os.tmpdir(), "tw-board-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));
const run = (cmd: string, args: string[], env?: NodeJS.ProcessEnv) =>
  execFileSync(cmd, args, {
    encoding: "utf8",
    timeout: 90000,
    stdio: ["ignore", "pipe", "pipe"],
    env,
  });
const put = (name: string, text: string) => {
  const file = path.join(dir, name);
  writeFileSync(file, text);
  return file;
};

// Characters XML forbids, in every field that reaches an outline or an image.
const HOSTILE = {
  ...BOARD_ONE,
  name: "Salt\u0001 & Iron",
  scenes: BOARD_ONE.scenes.map((s) => ({ ...s, title: s.title ? `${s.title}\u000b` : s.title })),
};
const slots = HOSTILE.scenes;
const titles = BOARD_ONE.scenes.map((s) => s.title).filter((t): t is string => !!t);

describe("board exports in their consumers", () => {
  it("xmllint and pandoc read every OPML with every scene title", () => {
    const files = [
      put("one.opml", exportOpml(HOSTILE).text),
      put("all.opml", exportOpmlAll([HOSTILE, BOARD_TWO], "Salt & Iron").text),
    ];
    for (const f of files) {
      run("xmllint", ["--noout", f]);
      const text = run("pandoc", ["-f", "opml", "-t", "plain", f]).replace(/\s+/g, " ");
      for (const t of titles) expect(text).toContain(t.replace(/\s+/g, " "));
    }
  });

  it("xmllint parses and rsvg-convert renders every SVG", () => {
    const svgs = {
      a4: buildArcSvg(slots, [2], null, HOSTILE.name, "A4", NOW),
      a3: buildArcSvg(slots, [2], null, HOSTILE.name, "A3", NOW),
      wave: buildWaveSvg(slots, [2, 0, 0, 0, 0, 0, 0], [2], null),
      one: buildWaveSvg(slots.slice(0, 1), [0], [], null),
    };
    for (const [name, svg] of Object.entries(svgs)) {
      const f = put(`${name}.svg`, svg);
      run("xmllint", ["--noout", f]);
      const png = f.replace(/\.svg$/, ".png");
      run("rsvg-convert", ["-o", png, f]);
      expect(run("file", ["-b", png])).toMatch(/^PNG image data/);
    }
  });

  it("chromium prints the data sheet and the drawing for pdftotext", () => {
    const home = mkdtempSync(path.join(dir, "home-"));
    const pages = {
      data: buildDataSheet(BOARD_ONE, NOW),
      drawing: svgPrintPage(
        buildArcSvg(slots, [2], null, BOARD_ONE.name, "A4", NOW),
        BOARD_ONE.name,
        "A4",
      ),
    };
    for (const [name, html] of Object.entries(pages)) {
      const f = put(`${name}.html`, html);
      const pdf = path.join(dir, `${name}.pdf`);
      run(
        "chromium",
        [
          "--headless",
          "--disable-gpu",
          "--no-sandbox",
          "--no-pdf-header-footer",
          `--print-to-pdf=${pdf}`,
          `file://${f}`,
        ],
        { ...process.env, HOME: home },
      );
      const text = run("pdftotext", [pdf, "-"]).replace(/\s+/g, " ");
      expect(text).toContain("Salt & Iron");
      expect(text).toContain("The Storm");
      expect(text).toContain("Quiet Morning");
    }
  });
});
