import { describe, expect, it } from "vitest";
import { card, fixtureState } from "@/planner/model/testing/boardFixture";
import type { PlannerState } from "@/planner/model/boardTypes";
import { beatStatusOf, buildBeatRequest, setBeatStatus } from "./beatRequests";
import { beatNeighbours, beatSequence } from "./beatSequence";

/** A state and an `edit` that applies operations to it, as the page's store does. */
function board(s: PlannerState) {
  const box = { s };
  const edit = (op: (p: PlannerState) => PlannerState) => (box.s = op(box.s));
  return { box, edit };
}

describe("beat sequence", () => {
  it("takes each slot's own card, then its stack, skipping empty cells and old chapter headers", () => {
    const s = fixtureState(4, { stacks: [0, 2, 0, 1], empty: [2] });
    s.board.slots[3] = card("hdr", -2);
    const seq = beatSequence(s.board).map((x) => [x.slotIdx, x.stackIdx]);
    expect(seq).toEqual([
      [0, -1],
      [1, -1],
      [1, 0],
      [1, 1],
    ]);
  });

  it("titles a beat by its own title, else its card's name, else its position", () => {
    const s = fixtureState(3, { stacks: [0, 2, 0] });
    s.board.slotTitles = [null, "Dockside", null];
    s.board.stackTitles = [null, [null, "The chase"], null];
    s.board.stacks[1]![0] = { ...s.board.stacks[1]![0], name: "" };
    s.board.slots[2] = { ...s.board.slots[2]!, name: "" };
    expect(beatSequence(s.board).map((x) => x.title)).toEqual([
      "Blank Scene Card",
      "Dockside",
      "Stack 1",
      "The chase",
      "Scene 3",
    ]);
  });

  it("steps from a slot's last stacked card to the next slot's own card", () => {
    const seq = beatSequence(fixtureState(3, { stacks: [1, 0, 0] }).board);
    expect(beatNeighbours(seq, 0, 0)).toMatchObject({
      prev: { slotIdx: 0, stackIdx: -1 },
      next: { slotIdx: 1, stackIdx: -1 },
    });
    expect(beatNeighbours(seq, 0, null).prev).toBeNull();
    expect(beatNeighbours(seq, 9, -1)).toEqual({ prev: null, next: null });
  });
});

describe("beat requests", () => {
  it("a scene's request writes its note, title and status into the slot's lists", () => {
    const { box, edit } = board(fixtureState(2));
    const r = buildBeatRequest(box.s, edit, 1, -1)!;
    expect(r).toMatchObject({ note: "slotNotes:1", slotIdx: 1, stackIdx: -1, cardUid: "u1" });
    r.onNoteChange("<p>The tide</p>");
    r.onTitleChange!("");
    setBeatStatus(edit, r, "draft2");
    expect(box.s.board.slotNotes[1]).toBe("<p>The tide</p>");
    expect(box.s.board.slotTitles[1]).toBeNull();
    expect(beatStatusOf(box.s, r)).toBe("draft2");
    expect(box.s.board.slotNotes[0]).toBe("slotNotes:0");
  });

  it("a stacked card's request writes position k of the slot's stack lists, padding short rows", () => {
    const { box, edit } = board(fixtureState(2, { stacks: [0, 3] }));
    box.s.board.stackNotes = [null, null];
    const r = buildBeatRequest(box.s, edit, 1, 2)!;
    expect(r).toMatchObject({ note: "", slotIdx: 1, stackIdx: 2, cardUid: "u1.2" });
    r.onNoteChange("<p>Second boat</p>");
    setBeatStatus(edit, r, "wip");
    expect(box.s.board.stackNotes[1]).toEqual([null, null, "<p>Second boat</p>"]);
    expect(beatStatusOf(box.s, r)).toBe("wip");
    expect(box.s.board.slotStatuses[1]).toBe("slotStatuses:1");
  });

  it("no card, no request", () => {
    const { box, edit } = board(fixtureState(2, { empty: [1], stacks: [1] }));
    expect(buildBeatRequest(box.s, edit, 1, -1)).toBeNull();
    expect(buildBeatRequest(box.s, edit, 0, 5)).toBeNull();
  });
});
