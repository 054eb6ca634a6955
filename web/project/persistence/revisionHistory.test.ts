import { describe, expect, it, vi } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { pushUndo } from "@/planner/model/undo";
import {
  appendRevision,
  revisionAge,
  revisionSnapshot,
  snapshotText,
  type VersionEntry,
} from "./revisionHistory";
import { restoreRevision } from "./revisionRestore";
import { handleUndoKey } from "./undoKey";

const snap = (over: Partial<VersionEntry> = {}) => ({
  ...revisionSnapshot(fixtureState(3).board),
  ...over,
});

describe("recording revisions", () => {
  it.each([
    [{ slotIds: [-1, -1, -1, -1] }, "Added stack"],
    [{ slotIds: [-1, -1] }, "Removed stack"],
    [{ slotIds: [-1, -2, -1] }, "Moved stack"],
    [{ actMarkers: [2] }, "Changed act structure"],
    [{ slotChars: [["Ann"], null, null] }, "Updated characters"],
    [{ titles: ["x", null, null], notes: ["y", null, null] }, "Edited title"],
    [{ notes: ["y", null, null] }, "Edited notes"],
    [{ statuses: ["done", null, null] }, "Updated arc"],
  ])("labels %j as %s", (change, label) => {
    const first = appendRevision([], snap(), 1);
    expect(first[0].label).toBe("Initial snapshot");
    expect(appendRevision(first, snap(change as Partial<VersionEntry>), 2)[1].label).toBe(label);
  });

  it("keeps the last twenty entries", () => {
    let list: VersionEntry[] = [];
    for (let i = 0; i < 21; i++) list = appendRevision(list, snap({ titles: [`t${i}`] }), i);
    expect(list).toHaveLength(20);
    expect(list[0].ts).toBe(1);
  });

  it("compares snapshots without their time and label", () => {
    const a = appendRevision([], snap(), 1)[0];
    expect(snapshotText(a)).toBe(snapshotText(snap()));
  });

  it("words the age of an entry", () => {
    expect(revisionAge(0, 59999)).toBe("Just now");
    expect(revisionAge(0, 3599999)).toBe("59m ago");
    expect(revisionAge(0, 7200000)).toBe("2h ago");
  });
});

describe("restoring a revision", () => {
  it("takes an undo step, keeps stacks under their slots and the uids of cards still there", () => {
    const state = fixtureState(4, { stacks: [0, 2, 0, 0] });
    const before = revisionSnapshot(state.board);
    // The recorded outline had two slots, the second and first swapped.
    const entry: VersionEntry = {
      ...before,
      ts: 1,
      label: "x",
      slotIds: [-1, -1],
      titles: ["B", "A"],
      notes: [null, null],
      statuses: [null, null],
      slotColors: [null, null],
      slotChars: [null, null],
      slotLocations: [null, null],
      slotChapterTags: [null, null],
    };
    const next = restoreRevision(state, entry);
    expect(next.undo).toHaveLength(state.undo.length + 1);
    expect(next.board.slots.map((c) => c?.uid)).toEqual(["u0", "u1"]);
    expect(next.board.stacks[1]!.map((c) => c.uid)).toEqual(["u1.0", "u1.1"]);
    expect(next.board.stackTitles[1]).toEqual(["stackTitles:1.0", "stackTitles:1.1"]);
    expect(next.board.slotTitles).toEqual(["B", "A"]);
    for (const f of ["slotSynopses", "stackNotes", "slotModes"] as const)
      expect(next.board[f]).toHaveLength(2);
  });

  it("never cuts away a slot that carries stacked cards", () => {
    const state = fixtureState(3, { stacks: [0, 0, 1] });
    const entry: VersionEntry = {
      ...revisionSnapshot(state.board),
      ts: 1,
      label: "x",
      slotIds: [-1],
    };
    const next = restoreRevision(state, entry);
    expect(next.board.slots).toHaveLength(3);
    expect(next.board.slots[2]).toBeNull();
    expect(next.board.stacks[2]!.map((c) => c.uid)).toEqual(["u2.0"]);
  });
});

describe("the undo key", () => {
  const key = (over: Partial<KeyboardEventInit> = {}, target?: EventTarget) => {
    const e = new KeyboardEvent("keydown", { key: "z", ctrlKey: true, cancelable: true, ...over });
    if (target) Object.defineProperty(e, "target", { value: target });
    return e;
  };

  it("eleven operations, eleven presses: ten are undone, the eleventh does nothing", () => {
    let state = fixtureState(2);
    for (let i = 0; i < 11; i++) {
      state = pushUndo(state);
      state = { ...state, board: { ...state.board, slotTitles: [`t${i}`, null] } };
    }
    const t = {
      getState: () => state,
      setState: (s: typeof state) => (state = s),
      loadProjectTextInPlace: vi.fn(),
    };
    const undone = Array.from({ length: 11 }, () => handleUndoKey(key(), t));
    expect(undone.filter(Boolean)).toHaveLength(10);
    expect(state.board.slotTitles[0]).toBe("t0");
  });

  it("leaves text fields, Shift and a snapshot-less stack alone", () => {
    let state = pushUndo(fixtureState(2));
    const t = {
      getState: () => state,
      setState: (s: typeof state) => (state = s),
      loadProjectTextInPlace: vi.fn(),
    };
    expect(handleUndoKey(key({}, document.createElement("input")), t)).toBe(false);
    expect(handleUndoKey(key({ shiftKey: true }), t)).toBe(false);
    // A press another view already took (the character map's own undo) is left to it.
    const taken = key();
    taken.preventDefault();
    expect(handleUndoKey(taken, t)).toBe(false);
    expect(state.undo).toHaveLength(1);
    expect(handleUndoKey(key(), t)).toBe(true);
    const e = key();
    expect(handleUndoKey(e, t)).toBe(false);
    expect(e.defaultPrevented).toBe(false);
  });

  it("a snapshot carrying the whole project reloads it", () => {
    let state = pushUndo(fixtureState(2));
    state = { ...state, undo: [{ ...state.undo[0], project: "{}" }] };
    const load = vi.fn();
    handleUndoKey(key({ metaKey: true, ctrlKey: false }), {
      getState: () => state,
      setState: (s) => (state = s),
      loadProjectTextInPlace: load,
    });
    expect(load).toHaveBeenCalledWith("{}");
  });
});
