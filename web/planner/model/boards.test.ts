import { describe, expect, it } from "vitest";
import { boardB, fixtureState } from "./testing/boardFixture";
import type { Board } from "./external";
import type { PlannerState } from "./boardTypes";
import { moveSlotToBoard } from "./moveToBoard";
import {
  addBoard,
  createPlannerState,
  deleteBoard,
  newBoardFromTemplate,
  reorderBoards,
  switchBoard,
  writeBackBoards,
} from "./boards";
import { syncAnchors } from "./anchors";
import { makeNote } from "./stickyNotes";
import { SLOT_FIELD_REGISTRY } from "./slotFieldRegistry";
import { displaySlotCount, boardStateFromRecord, boardStateToRecord } from "./boardState";
import { insertionIndexMap } from "./registryOps";
import { ensureEmptyCellPerTrack, insertSlot } from "./slotOps";
import { addTrack, renameTrack, uniqueName, deleteTrack } from "./tracks";
import { trackGroupsOf } from "./slotOps";
import { defaultResolver } from "./boards";
import { storyQuestion } from "@/story/model/testing/storyFixtures";

const target = (): Board =>
  boardB({
    chapterTitles: ["Track 1", null, "Orphan Scenes", "Track 2"],
    chapterSlotOrder: { Later: [3] },
  });

describe("moving a scene to another board", () => {
  const setup = () => {
    const s = fixtureState(6, { stacks: [0, 0, 2], otherBoards: [target()] });
    return syncAnchors(null, {
      ...s,
      story: {
        ...s.story,
        storyQuestions: [
          storyQuestion({ id: "here", raisedAt: 2, answeredAt: 4 }),
          storyQuestion({ id: "theirs", raisedAt: 1, cardUid: "b1", plannerIds: ["board-b"] }),
        ],
      },
      notes: [makeNote({ id: "n", slotIndex: 2, boardId: "board-a", plannerIds: ["board-a"] })],
    });
  };

  it("copies every field that is not board-specific into the target's Orphan Scenes", () => {
    const s = moveSlotToBoard(setup(), 2, "board-b");
    const rec = s.boards.find((b) => b.id === "board-b")! as unknown as Record<string, unknown[]>;
    expect(rec.slotIds.length).toBe(5);
    expect(rec.slotUids[3]).toBe("u2");
    expect(rec.stackUids[3]).toEqual(["u2.0", "u2.1"]);
    for (const f of SLOT_FIELD_REGISTRY) {
      if (f.name === "chapterTitles") continue;
      const v = rec[f.boardKey][3];
      if (f.boardSpecific) expect(v, f.name).toBe(f.fill);
      else if (f.perStack) expect(v, f.name).toEqual([`${f.name}:2.0`, `${f.name}:2.1`]);
      else expect(v, f.name).toBe(`${f.name}:2`);
    }
    // The target's later track moved down one place with its chapter list.
    expect(rec.chapterTitles[4]).toBe("Track 2");
    expect((rec as unknown as Board).chapterSlotOrder).toEqual({ Later: [4] });
    expect(s.board.slots[2]).toBeNull();
  });

  it("adds to the target's threads and keeps the source's other anchors", () => {
    const s = moveSlotToBoard(setup(), 2, "board-b");
    const byId = Object.fromEntries(s.story.storyQuestions.map((x) => [x.id, x]));
    expect(byId.theirs).toMatchObject({ raisedAt: 1, cardUid: "b1" });
    expect(byId.here).toMatchObject({ raisedAt: null, answeredAt: 4, endCardUid: "u4" });
    const copy = s.story.storyQuestions.find(
      (x) =>
        x.id.startsWith("sq-") &&
        x.id !== "sq-x" &&
        x.plannerIds?.[0] === "board-b" &&
        x.id !== "theirs",
    )!;
    expect(copy).toMatchObject({
      raisedAt: 3,
      answeredAt: null,
      cardUid: "u2",
      plannerIds: ["board-b"],
    });
    expect(s.story.storyQuestions.length).toBe(3);
  });

  it("copies the slot's notes to the target and removes them here", () => {
    const s = moveSlotToBoard(setup(), 2, "board-b");
    expect(s.notes.length).toBe(1);
    expect(s.notes[0]).toMatchObject({ slotIndex: 3, boardId: "board-b", plannerIds: ["board-b"] });
    expect(s.notes[0].id).toMatch(/^sn-\d+-/);
  });

  it("does nothing for a missing board", () => {
    const s = setup();
    expect(moveSlotToBoard(s, 2, "nope")).toBe(s);
  });
});

describe("boards", () => {
  const two = (): PlannerState => {
    const a: Board = { id: "A", name: "A", slotIds: [-1, null], chapterTitles: ["T", null] };
    const b: Board = { id: "B", name: "B", slotIds: [-1], chapterTitles: ["T", null] };
    return createPlannerState([a, b], "A");
  };

  it("the project id stays the loaded one when boards are reordered or deleted", () => {
    let s = two();
    expect(s.projectId).toBe("A");
    s = reorderBoards(s, "B", "A");
    expect(s.boards.map((b) => b.id)).toEqual(["B", "A"]);
    expect(s.projectId).toBe("A");
    s = deleteBoard(s, "A");
    expect(s.activeId).toBe("B");
    expect(s.projectId).toBe("A");
  });

  // A free stem (shown on every board), a stem on A only, a stem on both, a plain note pinned to
  // a scene of A, and a stem pinned to A's scene but shown on every board.
  const withNotes = (active: string): PlannerState => ({
    ...createPlannerState(two().boards, active),
    notes: [
      makeNote({ id: "free", stem: "line", plannerIds: null }),
      makeNote({ id: "onA", stem: "line", plannerIds: ["A"] }),
      makeNote({ id: "both", stem: "line", plannerIds: ["A", "B"] }),
      makeNote({ id: "pinA", slotIndex: 0, boardId: "A", plannerIds: ["A"] }),
      makeNote({ id: "pinEvery", stem: "line", slotIndex: 0, boardId: "A", plannerIds: null }),
    ],
  });

  it.each([
    ["A", "A", ["free", "both", "pinEvery"]],
    ["A", "B", ["free", "both", "pinEvery"]],
    ["B", "A", ["free", "onA", "both", "pinA", "pinEvery"]],
    ["B", "B", ["free", "onA", "both", "pinA", "pinEvery"]],
  ])("deleting board %s while %s is active keeps %j", (gone, active, kept) => {
    const s = deleteBoard(withNotes(active), gone);
    expect(s.notes.map((n) => n.id)).toEqual(kept);
    const byId = Object.fromEntries(s.notes.map((n) => [n.id, n]));
    const left = gone === "A" ? "B" : "A";
    expect(byId.both.plannerIds).toEqual([left]);
    expect(byId.free.plannerIds).toBeNull();
    if (gone === "A") expect(byId.pinEvery).toMatchObject({ slotIndex: null, boardId: null });
    // Every kept note is stored in the remaining board's record.
    const stored = writeBackBoards(s).flatMap((b) => (b.stickyNotes ?? []) as { id: string }[]);
    expect(stored.map((n) => n.id).sort()).toEqual([...kept].sort());
  });

  it("deleting every board keeps the free stem on the fresh board", () => {
    let s = deleteBoard(withNotes("A"), "A");
    s = deleteBoard(s, "B");
    expect(s.board.name).toBe("Thread 1");
    expect(s.notes.map((n) => n.id)).toEqual(["free", "pinEvery"]);
  });

  it("deleting the last board leaves Thread 1 with 12 empty cells", () => {
    let s = createPlannerState([{ id: "A", name: "A", slotIds: [-1], chapterTitles: ["T"] }], "A");
    s = deleteBoard(s, "A");
    expect(s.boards.length).toBe(1);
    expect(s.board.name).toBe("Thread 1");
    expect(s.board.slots.length).toBe(12);
    expect(s.board.slots.every((c) => c === null)).toBe(true);
    expect(s.board.actMarkers).toEqual([4, 8]);
  });

  it("switching writes the active board back, clears undo and loads the target", () => {
    let s = two();
    s = insertSlot(s, 0, true);
    s = { ...s, undo: [s.undo[0] ?? ({} as never)] };
    s = switchBoard(s, "B");
    expect(s.undo).toEqual([]);
    expect(s.board.id).toBe("B");
    const a = s.boards.find((b) => b.id === "A")!;
    expect(a.slotIds).toEqual([-1, -1, null]);
  });

  it("adds a board named Thread n with three cells", () => {
    const s = addBoard(two());
    expect(s.board.name).toBe("Thread 3");
    expect(s.board.slots.length).toBe(3);
    expect(s.board.chapterTitles[0]).toBe("Track 1");
    expect(s.board.actMarkers).toEqual([1, 2]);
  });

  it("a board from a 6-beat template shows 12 cells, the first 6 blank cards", () => {
    const s = newBoardFromTemplate(two(), {
      name: "Six",
      slots: 6,
      beats: ["a", "b", "c", "d", "e", "f"],
      guideWave: [0.1, 0.5, 0.9],
      beatSpeed: ["Static"],
    });
    expect(s.board.slots.length).toBe(12);
    expect(s.board.slots.filter(Boolean).length).toBe(6);
    expect(s.board.slotSwt.slice(0, 4)).toEqual([{ t: 5, s: "Static" }, { t: 3 }, null, null]);
    expect(s.board.slots[0]?.powerSuspense).toBe(5);
  });

  it("write-back keeps keys the model does not edit", () => {
    const a: Board = {
      id: "A",
      name: "A",
      slotIds: [-1],
      chapterTitles: ["T"],
      guideCurve: [0.3],
      laneStyles: { T: "play" },
    };
    const s = createPlannerState([a], "A");
    const rec = writeBackBoards(s)[0];
    expect(rec.guideCurve).toEqual([0.3]);
    expect(rec.trackStyles).toEqual({ T: "play" });
  });
});

describe("loading and derived views", () => {
  it("an untitled 5-slot board loads with 12 slots; titled keeps 5", () => {
    expect(
      boardStateFromRecord(
        { id: "x", name: "x", slotIds: [-1, null, null, null, null] },
        defaultResolver,
      ).slots.length,
    ).toBe(12);
    const titled = boardStateFromRecord(
      { id: "x", name: "x", slotIds: [-1, null, null, null, null], chapterTitles: ["T"] },
      defaultResolver,
    );
    expect(titled.slots.length).toBe(5);
  });

  it("a stored slot mode other than research loads as writing; an override changes only its keys", () => {
    const b = boardStateFromRecord(
      {
        id: "x",
        name: "x",
        slotIds: [-1, -1],
        chapterTitles: ["T"],
        slotModes: ["research", "draft" as never],
        slotSwt: [{ s: "Acceleration" }, { t: null }],
      },
      defaultResolver,
    );
    expect(b.slotModes).toEqual(["research", "writing"]);
    expect(b.slots[0]?.pacingDelta).toBe("Acceleration");
    expect(b.slots[1]?.powerSuspense).toBeNull();
  });

  it("stacked cards keep their Speed/Demand/Tension through the stored stackSwt", () => {
    const b = boardStateFromRecord(
      {
        id: "x",
        name: "x",
        slotIds: [-1],
        slotStacks: [[-1, -1]],
        chapterTitles: ["T"],
        stackSwt: [[null, { s: "Deceleration", w: "High", t: 5 }]],
      },
      defaultResolver,
    );
    expect(b.stacks[0]?.[0]?.pacingDelta ?? null).toBeNull();
    expect(b.stacks[0]?.[1]).toMatchObject({
      pacingDelta: "Deceleration",
      cognitiveLoad: "High",
      powerSuspense: 5,
    });
    expect(boardStateToRecord(b, []).stackSwt).toEqual([
      [null, { s: "Deceleration", w: "High", t: 5 }],
    ]);
  });

  it.each([
    [30, 9, 12],
    [30, 20, 22],
  ])("an untitled board of %i slots whose last card is %i shows %i cells", (n, last, shown) => {
    const ids = new Array(n).fill(null);
    ids[last] = -1;
    expect(
      displaySlotCount(boardStateFromRecord({ id: "x", name: "x", slotIds: ids }, defaultResolver)),
    ).toBe(shown);
  });

  it("insertionIndexMap", () => {
    expect(insertionIndexMap(3, 5)).toEqual([0, 1, 2, null, null, null]);
    expect(insertionIndexMap(4, 1)).toEqual([0, null, 1, 2, 3]);
  });

  it("an unresolvable card id survives write-back", () => {
    const s = createPlannerState(
      [{ id: "A", name: "A", slotIds: [987654], chapterTitles: ["T"] }],
      "A",
    );
    expect(writeBackBoards(s)[0].slotIds).toEqual([987654]);
  });

  it("every track gets exactly one empty cell, at its end", () => {
    let s = createPlannerState(
      [{ id: "A", name: "A", slotIds: [-1, -1, -1], chapterTitles: ["T", null, "U"] }],
      "A",
    );
    s = ensureEmptyCellPerTrack(s);
    expect(s.board.slots.map((c) => (c ? 1 : 0))).toEqual([1, 1, 0, 1, 0]);
    expect(s.board.chapterTitles).toEqual(["T", null, null, "U", null]);
    expect(ensureEmptyCellPerTrack(s)).toBe(s);
  });
});

describe("tracks", () => {
  it("addTrack on an untitled 12-slot board titles slot 0 and appends 12 cells under Track 2", () => {
    let s = createPlannerState([{ id: "A", name: "A", slotIds: [] }], "A");
    s = addTrack(s);
    expect(s.board.slots.length).toBe(24);
    expect(s.board.chapterTitles[0]).toBe("Track 1");
    expect(s.board.chapterTitles[12]).toBe("Track 2");
  });

  it("names are made unique", () => {
    expect(uniqueName("Act", ["Act"])).toBe("Act 02");
    let s = createPlannerState(
      [{ id: "A", name: "A", slotIds: [-1, -1], chapterTitles: ["Act", "New Track"] }],
      "A",
    );
    s = renameTrack(s, 0, "  ");
    expect(s.board.chapterTitles[0]).toBe("New Track 02");
  });

  it("naming the untitled lead-in titles its first slot; its keys follow; a cell inside a track is no title", () => {
    let s = createPlannerState(
      [
        {
          id: "A",
          name: "A",
          slotIds: [-1, -1, -1, -1],
          chapterTitles: [null, null, "Plot", null],
          trackHeights: { "-1": "mini", "2": "compact" },
        },
      ],
      "A",
    );
    s = { ...s, view: { ...s.view, collapsedChapters: [-1, 2] } };
    expect(renameTrack(s, 3, "Nope")).toBe(s);
    s = renameTrack(s, 0, " Plot ");
    expect(s.board.chapterTitles).toEqual(["Plot 02", null, "Plot", null]);
    expect(s.board.trackHeights).toEqual({ "0": "mini", "2": "compact" });
    expect(s.view.collapsedChapters).toEqual([0, 2]);
    expect(s.trackOrder).toEqual(["Plot 02", "Plot"]);
    expect(trackGroupsOf(s).map((g) => [g.chapterIdx, g.title, g.isCollapsed])).toEqual([
      [0, "Plot 02", true],
      [2, "Plot", true],
    ]);
    // Once titled it renames like any track.
    expect(renameTrack(s, 0, "Opening").board.chapterTitles[0]).toBe("Opening");
  });

  it("deleting a track while keeping scenes moves them into a new Orphan Scenes at the end", () => {
    let s = createPlannerState(
      [
        {
          id: "A",
          name: "A",
          slotIds: [-1, -1, -1, -1],
          chapterTitles: ["T", null, "U", null],
          slotChapterTags: [null, null, "c", null],
        },
      ],
      "A",
    );
    const idx = trackGroupsOf(s).findIndex((g) => g.title === "T");
    s = deleteTrack(s, idx, "keepScenes");
    expect(s.board.chapterTitles).toEqual(["U", null, "Orphan Scenes", null]);
    expect(s.board.slots.every(Boolean)).toBe(true);
  });
});
