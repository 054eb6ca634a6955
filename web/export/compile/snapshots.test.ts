import { describe, expect, it } from "vitest";
import { extractBeatId, gapHtml } from "@/writer/format";
import { buildExportSnapshot, ensureBeatIds, textHash, withSnapshot } from "./snapshots";
import { PROSE_CHAPTERS } from "./testing/sources";
import type { CompileChapter } from "./types";

describe("textHash", () => {
  it.each([
    ["abc", "1a47e90b5d4dbc66"],
    ["", "811c9dc501000193"],
    ["  \n ", "811c9dc501000193"],
  ])("%j → %s", (text, hash) => {
    expect(textHash(text)).toBe(hash);
  });

  it("ignores how white space runs; both halves keep eight digits", () => {
    expect(textHash("  one\n two   three ")).toBe(textHash("one two three"));
    expect(textHash("one two")).not.toBe(textHash("onetwo"));
    for (const t of ["a", "b", "zz", "x y"]) expect(textHash(t)).toMatch(/^[0-9a-f]{16}$/);
  });
});

const one = (html: string, slotIdx = 0, stackIdx: number | null = null): CompileChapter[] => [
  { name: null, beats: [{ slotIdx, stackIdx, title: "t", html, isResearch: false, words: 2 }] },
];

describe("beat ids and snapshots", () => {
  it("mints ids only where missing and tells the board which texts to take", () => {
    const { chapters, mints } = ensureBeatIds([
      ...PROSE_CHAPTERS,
      ...one("<p>New beat</p>", 5, 1),
      ...one("<p> </p>", 6),
    ]);
    expect(mints).toHaveLength(1);
    expect(mints[0]).toMatchObject({ slotIdx: 5, stackIdx: 1 });
    expect(chapters[2].beats[0].html).toBe(mints[0].html);
    expect(extractBeatId(mints[0].html)).toMatch(/^[0-9a-f-]{36}$/);
    expect(chapters[3].beats[0].html).toBe("<p> </p>");
    expect(ensureBeatIds(PROSE_CHAPTERS).mints).toEqual([]);
  });

  it("records id, stage, hash and words of every beat with an id", () => {
    const stages: Record<string, string> = { "0": "draft3+done", "1": "done", "2": "wip" };
    const snap = buildExportSnapshot(
      [...PROSE_CHAPTERS, ...one("<p>No id</p>")],
      (slot) => stages[slot],
      "Night Train",
      "e1",
      new Date(Date.UTC(2026, 2, 1, 9, 30)),
    );
    expect(snap).toMatchObject({
      exportId: "e1",
      at: "2026-03-01T09:30:00.000Z",
      gapMode: "marker",
    });
    expect(snap.beats.map((b) => b.stage)).toEqual(["draft3", "draft1", "draft1"]);
    expect(snap.beats[0].hash).toBe(textHash("She stepped off the night train.\nNobody waited."));
    expect(snap.beats.every((b) => b.words === 5)).toBe(true);
  });

  it("hashes the text under the gap mode it records", () => {
    const html = `<span data-beat-id="x1" style="display:none"></span><p>Hi ${gapHtml("g", "who")}</p>`;
    const label = buildExportSnapshot(one(html), null, "", "e", new Date(), "label");
    expect(label.gapMode).toBe("label");
    expect(label.beats[0].hash).toBe(textHash("Hi [who]"));
  });

  it("keeps the newest three snapshots", () => {
    let list: string[] = [];
    for (const s of ["a", "b", "c", "d"]) list = withSnapshot(list, s);
    expect(list).toEqual(["d", "c", "b"]);
  });
});
