import { describe, expect, it } from "vitest";
import { boardFromTemplateText, templateBeatCount, templateFromBoard } from "./customTemplateBoard";
import type { Board } from "./external";

const board = (over: Partial<Board> = {}): Board => ({
  id: "src",
  name: "Source",
  slotIds: new Array(10).fill(-1),
  ...over,
});

describe("a board made into a template", () => {
  it.each([
    [
      "a last title at slot 7",
      { titles: [null, "A", null, null, null, null, null, "H", null, null] },
      8,
    ],
    ["a last beat description at slot 2", { titles: ["A"], beatDescs: [null, null, "why"] }, 3],
    ["blank titles only", { titles: ["  ", null] }, 1],
    ["nothing", {}, 1],
  ])("%s", (_, over, n) => {
    expect(templateBeatCount(board(over as Partial<Board>))).toBe(n);
  });

  it("keeps titles, descriptions and act markers below the count; the board only with cards", () => {
    const b = board({
      titles: ["A", null, "C"],
      beatDescs: ["a"],
      actMarkers: [1, 4],
      actLabels: ["I"],
    });
    const t = templateFromBoard(b, " Mine ", " desc ", false, 5);
    expect(t).toEqual({
      id: expect.stringMatching(/^ct-5-[0-9a-z]{4}$/),
      name: "Mine",
      description: "desc",
      createdAt: 5,
      slots: 3,
      beats: ["A", "", "C"],
      beatDescriptions: ["a", "", ""],
      actMarkers: [1],
      actLabels: ["I"],
      includesCards: false,
    });
    const withCards = templateFromBoard(b, "Mine", "", true);
    expect(JSON.parse(withCards.plannerData!)).toEqual(b);
  });
});

describe("a template's board copied into a project", () => {
  const marker = '<span data-beat-id="beat-1" style="display:none"></span>';
  const source = board({
    slotIds: [-1, -1],
    slotUids: ["u1", null],
    slotStacks: [[-1], null],
    stackUids: [["u2"], null],
    notes: [`${marker}<p>Text</p>`, null],
    stackNotes: [[`${marker}<p>Stacked</p>`], null],
    stickyNotes: [{ id: "pn-1", text: "n", boardId: "src", plannerIds: ["src"], cardUid: "u1" }],
  });

  it("gets new ids, fresh uids, beat texts without markers and sticky notes of its own", () => {
    const b = boardFromTemplateText(JSON.stringify(source), "From template", 7)!;
    expect(b.id).toMatch(/^planner-7-[0-9a-z]{4}$/);
    expect(b.name).toBe("From template");
    expect(b.slotUids?.[0]).toMatch(/^[0-9a-f-]{36}$/);
    expect(b.slotUids?.[0]).not.toBe("u1");
    expect(b.slotUids?.[1]).toBeNull();
    expect(b.stackUids?.[0]?.[0]).not.toBe("u2");
    expect(b.notes).toEqual(["<p>Text</p>", null]);
    expect(b.stackNotes).toEqual([["<p>Stacked</p>"], null]);
    const [note] = b.stickyNotes as Record<string, unknown>[];
    expect(note).toMatchObject({
      text: "n",
      boardId: b.id,
      plannerIds: [b.id],
      cardUid: b.slotUids?.[0],
    });
    expect(note.id).not.toBe("pn-1");
    // The source record is left as it was.
    expect(source.slotUids).toEqual(["u1", null]);
  });

  it.each([
    ["no text", undefined],
    ["broken JSON", "{not json"],
    ["JSON that is no record", "[1,2]"],
  ])("%s gives no board", (_, text) => {
    expect(boardFromTemplateText(text, "X")).toBeNull();
  });
});
