import { afterEach, describe, expect, it, vi } from "vitest";
import {
  BOARD_FIELD_KEYS,
  BOARD_FIELDS,
  boardSlotCount,
  defaultActMarkers,
  newBoard,
  type Board,
} from "./boardRecord";
import {
  migrateStackModes,
  padBoardForInstall,
  readBoardRecord,
  repairTrackTitles,
} from "./boardRead";

afterEach(() => vi.restoreAllMocks());

describe("board record fields", () => {
  it("lists the 62 fields once each, in write order", () => {
    // 61 of the stored record plus stackSwt, which keeps stacked cards' Speed/Demand/Tension.
    expect(BOARD_FIELDS).toHaveLength(62);
    expect(new Set(BOARD_FIELD_KEYS).size).toBe(62);
    expect(BOARD_FIELD_KEYS[BOARD_FIELD_KEYS.indexOf("slotSwt") + 1]).toBe("stackSwt");
    expect(BOARD_FIELD_KEYS.slice(0, 5)).toEqual([
      "id",
      "name",
      "slotIds",
      "slotUids",
      "stackUids",
    ]);
    expect(BOARD_FIELD_KEYS[42]).toBe("slotPhotos");
    expect(BOARD_FIELD_KEYS.at(-1)).toBe("structureArc");
  });

  it.each([
    [5, null, 12],
    [5, ["Track 1", null, null, null, null], 5],
    [20, null, 20],
    [0, [], 12],
  ])("%d slots with titles %j show %d slots", (n, titles, expected) => {
    expect(boardSlotCount({ slotIds: new Array(n).fill(null), chapterTitles: titles })).toBe(
      expected,
    );
  });

  it.each([
    [20, [7, 13]],
    [3, [1, 2]],
    [12, [4, 8]],
  ])("act markers of %d slots are %j", (n, m) => expect(defaultActMarkers(n)).toEqual(m));

  it("makes new boards with the documented fields only", () => {
    const b = newBoard();
    expect(b.name).toBe("Board");
    expect(b.slotIds).toEqual([null, null, null]);
    expect(b.chapterTitles).toEqual(["Track 1", null, null]);
    expect(b.actMarkers).toEqual([1, 2]);
    expect(b.id).toMatch(/^[0-9a-f-]{36}$/);
    expect(Object.keys(b)).toHaveLength(15);
    expect(newBoard("X", 0)).toMatchObject({ slotIds: [], actMarkers: [0, 0], chapterTitles: [] });
  });
});

describe("reading a stored record", () => {
  it("repairs track titles, counting duplicates before the cut, and warns once", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(repairTrackTitles(["Track 1", "Orphan Scenes", "Orphan Scenes"], 2)).toEqual({
      titles: ["Track 1", "Orphan Scenes"],
      duplicates: 1,
      cut: 1,
    });
    const b = readBoardRecord(
      {
        id: "b1",
        name: "B",
        slotIds: [1, 2],
        chapterTitles: ["Track 1", "Orphan Scenes", "Orphan Scenes"],
      },
      "file",
    );
    expect(b.chapterTitles).toEqual(["Track 1", "Orphan Scenes"]);
    expect(warn).toHaveBeenCalledWith(
      '[planner] repaired chapterTitles on load: 1 duplicate "Orphan Scenes" anchor(s), 1 entr(ies) past the end of the board',
    );
  });

  it("cleans rich text and leaves plain notes untouched", () => {
    const b = readBoardRecord(
      {
        id: "b1",
        name: "B",
        slotIds: [1, 2, 3],
        notes: ['<p onclick="steal()">Hello</p><script>x()</script>', "plain a < b", null],
        stackNotes: [null, ['<img src=x onerror="x()"><p class="s-dial">Line</p>'], null],
        plannerNotes: '<a href="javascript:x()">link</a>',
      },
      "file",
    );
    expect(b.notes).toEqual(["<p>Hello</p>", "plain a < b", null]);
    expect(b.stackNotes).toEqual([null, ['<p class="s-dial">Line</p>'], null]);
    expect(b.plannerNotes).toBe("<a>link</a>");
  });

  it("keeps the beat format's own attributes", () => {
    const note =
      '<span data-beat-id="abc-1" style="display:none"></span><p>He <span class="bw-gap" data-gap-id="gap-1" contenteditable="false">[…]</span> ' +
      '<span class="beat-marker bm-sq" data-bm-type="sq" data-bm-id="q1" data-bm-iid="bm-1">ran</span></p>';
    expect(
      readBoardRecord({ id: "b", name: "B", slotIds: [1], notes: [note] }, "file").notes,
    ).toEqual([note]);
  });

  it("gives missing fields their read defaults, keeps unresolvable ids, and replaces unsafe ids", () => {
    const b = readBoardRecord(
      { id: "../../etc", name: "My Story", slotIds: [-2, 999999, null] },
      "file",
    );
    expect(b.id).toMatch(/^[0-9a-f-]{36}$/);
    expect(b.name).toBe("My Story");
    expect(b.slotIds).toEqual([-2, 999999, null]);
    expect(b.notes).toEqual([null, null, null]);
    expect(b.slotStacks).toEqual([null, null, null]);
    expect(b.actMarkers).toEqual([1, 2]);
    expect(b.actLabels).toBeNull();
    expect(b.slotPovChars).toBeUndefined();
    const restored = readBoardRecord({ id: "b", name: "My Story", slotIds: [] }, "workingCopy");
    expect(restored.name).toBe("Board");
    expect(restored.slotPovChars).toBeNull();
  });
});

describe("installing a record", () => {
  const base = (extra: Partial<Board>): Board => ({
    id: "b",
    name: "B",
    slotIds: [1, 2, 3, 4, 5],
    ...extra,
  });

  it("pads per-slot and per-stack lists to the slot count and cuts only the listed ones", () => {
    const b = padBoardForInstall(
      base({
        titles: ["a"],
        slotDates: new Array(20).fill("z"),
        beatDescs: new Array(20).fill("d"),
        slotModes: ["research", "x" as never, null],
      }),
    );
    expect(b.titles).toHaveLength(12);
    expect(b.slotDates).toHaveLength(12);
    expect(b.beatDescs).toHaveLength(20);
    expect(b.slotModes!.slice(0, 4)).toEqual(["research", "writing", "writing", "writing"]);
    expect(b.actZones).toEqual(["Act 1", "Act 2", "Act 3"]);
    expect(b.chapterSlotOrder).toEqual({});
  });

  it("converts older exclusions into research cards and falls back to laneStyles", () => {
    expect(migrateStackModes([null, ["writing", null]], [null, [true, true]])).toEqual([
      null,
      ["writing", "research"],
    ]);
    expect(migrateStackModes([null], [null])).toEqual([null]);
    const b = padBoardForInstall(
      base({ laneStyles: { "Track 1": "script" }, chapterTitles: ["Track 1"] }),
    );
    expect(b.trackStyles).toEqual({ "Track 1": "script" });
    expect(b.slotIds).toHaveLength(5);
  });
});
