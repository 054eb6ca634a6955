// Golden texts of every board writer, from the two-board fixture with the date pinned.
import { describe, expect, it } from "vitest";
import { buildArcSvg, svgPrintPage } from "./arcSvg";
import { buildDataSheet } from "./dataSheet";
import { exportOpml, exportOpmlAll } from "./opml";
import { exportText, exportTextAll } from "./text";
import { BOARD_ONE, BOARD_TWO, card, NOW } from "./testing/fixture";
import type { ExportSlot } from "./types";
import { buildWaveSvg } from "./waveSvg";

const slots24: ExportSlot[] = Array.from({ length: 24 }, (_, i) => ({
  index: i,
  slot:
    i % 3 === 2
      ? null
      : card({ name: i === 0 ? "An Exceedingly Long Technique Name That Runs On" : "Clock" }),
  title: i % 3 !== 2 || i === 5 ? `Scene ${i + 1}` : null,
  note: null,
  status: null,
}));

describe("board text", () => {
  it("writes one board and all boards", async () => {
    const one = exportText(BOARD_ONE, NOW);
    expect(one.fileName).toBe("Salt___Iron_arc.txt");
    await expect(one.text).toMatchFileSnapshot("golden/board.txt");
    const all = exportTextAll([BOARD_ONE, BOARD_TWO], "Salt & Iron", NOW);
    expect(all.fileName).toBe("Salt___Iron_all_threads.txt");
    await expect(all.text).toMatchFileSnapshot("golden/all_threads.txt");
  });
  it("names the file by the stem", () => {
    expect(exportText({ ...BOARD_TWO, name: "My Story: Part 2" }, NOW).fileName).toBe(
      "My_Story__Part_2_arc.txt",
    );
  });
});

describe("OPML", () => {
  it("writes one board and all boards", async () => {
    const one = exportOpml(BOARD_ONE);
    expect(one.fileName).toBe("Salt___Iron.opml");
    expect(one.text).toContain('<outline text="Beginning">');
    expect(one.text).toContain('<outline text="End">');
    expect(one.text).toContain('text="05 — (empty)"');
    expect(one.text).toContain("&#10;");
    await expect(one.text).toMatchFileSnapshot("golden/board.opml");
    const all = exportOpmlAll([BOARD_ONE, BOARD_TWO], "Salt & Iron");
    await expect(all.text).toMatchFileSnapshot("golden/all_threads.opml");
  });
  it("drops characters XML forbids", () => {
    const text = exportOpml({ ...BOARD_TWO, name: "Bad\u0001Name", notes: "x\u0007y" }).text;
    expect(text).not.toMatch(/[\u0001\u0007]/);
    expect(text).toContain("<title>BadName</title>");
  });
});

describe("drawings", () => {
  it("draws 24 slots on A4 in three rows with the second act at the first row's edge", async () => {
    const svg = buildArcSvg(slots24, [8], null, "Salt & Iron", "A4", NOW);
    expect(svg.match(/font-family="monospace"/g)).toHaveLength(24);
    // The act line at marker 8 stands at the right edge of row one: 32 + 8 × 132.375.
    expect(svg).toContain('<line x1="1091" y1="112"');
    expect(svg).toContain(">End</text>");
    expect(svg).toContain(">Technique Name That…</text>");
    await expect(svg).toMatchFileSnapshot("golden/arc_a4.svg");
  });
  it("keeps a short drawing page-sized", () => {
    expect(buildArcSvg(slots24.slice(0, 3), [], null, "", "A3", NOW)).toContain('height="1123"');
    expect(buildArcSvg(slots24.slice(0, 3), [], null, "", "A4", NOW)).toContain('height="794"');
  });
  it("wraps a drawing into a landscape print page", () => {
    const page = svgPrintPage("<svg/>", "A & B", "A3");
    expect(page).toContain("@page { size: A3 landscape; margin: 0; }");
    expect(page).toContain("<title>A &amp; B</title>");
  });
  it("draws one slot as a 200-wide wave image with dots and no curves", async () => {
    const svg = buildWaveSvg(
      [{ index: 0, slot: card(), title: "Solo", note: null, status: null }],
      [2],
      [],
      null,
    );
    expect(svg).toContain('width="200"');
    expect(svg).not.toContain("<path");
    expect(svg.match(/<circle cx="100"/g)).toHaveLength(3);
    expect(svg).toContain("×3");
    await expect(svg).toMatchFileSnapshot("golden/wave_one.svg");
  });
});

describe("data sheet", () => {
  it("writes every scene with act headers, stacks and notes", async () => {
    const html = buildDataSheet(BOARD_ONE, NOW);
    expect(html.match(/class="act-hdr"/g)).toHaveLength(2);
    expect(html).toContain('<div class="sc-stack-label"></div>');
    expect(html).toContain("Story Arc · 7 scenes · 1 March 2026");
    await expect(html).toMatchFileSnapshot("golden/data_sheet.html");
  });
});
