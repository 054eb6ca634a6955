import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import type { PlannerState } from "@/planner/model/boardTypes";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import { applyDashboardMessage } from "./dashboardApply";
import { createEditPoster, createSnapshotSender } from "./dashboardChannel";
import { buildStateMessage } from "./dashboardMessages";

/** Three scenes, the middle one with two stacked beats, in project "p-1". */
function project(): PlannerState {
  const s = fixtureState(3, { stacks: [0, 2, 0] });
  const b = s.board;
  return {
    ...s,
    projectId: "p-1",
    board: {
      ...b,
      slotWordCounts: [null, null, null],
      stackWordCounts: [null, [null, null], null],
      targetWordCount: null,
    },
    story: {
      ...s.story,
      storyQuestions: [storyQuestion({ id: "q1" }), storyQuestion({ id: "q2" })],
    },
  };
}

describe("the planner's snapshots", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  it("send one snapshot for a burst of changes, answer a request at once and forget a closed project", () => {
    const posted: unknown[] = [];
    const sender = createSnapshotSender({ postMessage: (m) => posted.push(m) });
    const a = buildStateMessage(project());
    const b = { ...a, targetWordCount: 90000 };
    sender.update(a);
    vi.advanceTimersByTime(150);
    sender.update(b);
    vi.advanceTimersByTime(199);
    expect(posted).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(posted).toEqual([b]);
    sender.requestState();
    expect(posted).toEqual([b, b]);
    sender.update(null);
    sender.requestState();
    vi.advanceTimersByTime(1000);
    expect(posted).toHaveLength(2);
  });

  it("build a snapshot given as a function only when it is posted, and only once", () => {
    const posted: unknown[] = [];
    const sender = createSnapshotSender({ postMessage: (m) => posted.push(m) });
    const a = buildStateMessage(project());
    const first = vi.fn(() => a);
    const second = vi.fn(() => ({ ...a, targetWordCount: 5 }));
    sender.update(first);
    sender.update(second);
    vi.advanceTimersByTime(199);
    expect(first).not.toHaveBeenCalled();
    expect(second).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    sender.requestState();
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledTimes(1);
    expect(posted).toEqual([
      { ...a, targetWordCount: 5 },
      { ...a, targetWordCount: 5 },
    ]);
  });

  it("carry the project's id and the displayed slots, with a mask of the filled ones", () => {
    const s = project();
    const msg = buildStateMessage({
      ...s,
      board: { ...s.board, slots: [s.board.slots[0], null, s.board.slots[2]] },
    });
    expect(msg.ns).toBe("p-1");
    expect(msg.slotTitles).toHaveLength(3);
    expect(msg.nonNullMask).toEqual([true, false, true]);
    expect(msg.chapterGroups.map((g) => g.title)).toEqual(["Track 1"]);
    expect(msg.stackTitles[1]).toHaveLength(2);
  });
});

describe("the dashboard's edits", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  it("wait 600 ms per key, post keyless edits at once, and all go when the page hides", () => {
    const posted: { type: string; v?: number }[] = [];
    const poster = createEditPoster({ postMessage: (m) => posted.push(m as never) });
    const sq = (v: number) => ({ type: "sq-update", payload: [], ns: "p-1", v }) as never;
    for (let i = 0; i < 5; i++) {
      poster.post(sq(i), "sq");
      vi.advanceTimersByTime(100);
    }
    poster.post({ type: "wc-target", value: 1000, ns: "p-1" });
    expect(posted.map((m) => m.type)).toEqual(["wc-target"]);
    // The last question edit was 100 ms ago.
    vi.advanceTimersByTime(499);
    expect(posted).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(posted[1]).toMatchObject({ type: "sq-update", v: 4 });
    poster.post(sq(5), "sq");
    poster.post({ type: "char-notes", name: "Ada", notes: "x", ns: "p-1" }, "char-notes-Ada");
    poster.flush();
    expect(posted.map((m) => m.type)).toEqual([
      "wc-target",
      "sq-update",
      "sq-update",
      "char-notes",
    ]);
    vi.advanceTimersByTime(1000);
    expect(posted).toHaveLength(4);
  });
});

describe("the planner applies a dashboard message", () => {
  const s = project();
  const msg = (m: Record<string, unknown>) => ({ ns: "p-1", ...m });

  it.each([
    ["another project's", { type: "wc-target", value: 5000, ns: "p-2" }],
    ["a message without a project", { type: "wc-target", value: 5000, ns: undefined }],
    ["an unknown type", msg({ type: "state" })],
    ["a target that is not a positive whole number", msg({ type: "wc-target", value: 12.5 })],
    ["a negative target", msg({ type: "wc-slot", index: 0, value: -3 })],
    ["a slot outside the board", msg({ type: "wc-slot", index: 3, value: 100 })],
    ["a fractional slot", msg({ type: "wc-slot", index: 0.5, value: 100 })],
    [
      "a stack position that is not whole",
      msg({ type: "wc-stack", slotIndex: 1, stackIndex: -1, value: 1 }),
    ],
    ["an empty name", msg({ type: "char-add", name: "  " })],
    ["a payload that is not a list", msg({ type: "sq-update", payload: { id: "q1" } })],
    [
      "a thread without its positions",
      msg({ type: "sq-update", payload: [{ id: "q1", type: "central", status: "open" }] }),
    ],
    ["a profile that is not a list", msg({ type: "char-profile", name: "Ada", entries: "x" })],
  ])("ignores %s", (_what, m) => {
    expect(applyDashboardMessage(s, m)).toBeNull();
  });

  it("sets targets, padding a stack's list beyond its length", () => {
    const a = applyDashboardMessage(s, msg({ type: "wc-target", value: 90000 }))!;
    expect(a.board.targetWordCount).toBe(90000);
    expect(
      applyDashboardMessage(s, msg({ type: "wc-target", value: null }))!.board.targetWordCount,
    ).toBeNull();
    const b = applyDashboardMessage(
      s,
      msg({ type: "wc-stack", slotIndex: 2, stackIndex: 2, value: 300 }),
    )!;
    expect(b.board.stackWordCounts[2]).toEqual([null, null, 300]);
    expect(s.board.stackWordCounts[2]).toBeNull();
    const c = applyDashboardMessage(s, msg({ type: "wc-slot", index: 0, value: 1200 }))!;
    expect(c.board.slotWordCounts).toEqual([1200, null, null]);
  });

  it("adds names once and stores profiles, colours and notes in the story", () => {
    const a = applyDashboardMessage(s, msg({ type: "char-add", name: "Ada" }))!;
    expect(a.story.extraChars).toEqual(["Ada"]);
    expect(applyDashboardMessage(a, msg({ type: "char-add", name: "Ada" }))).toBe(a);
    const entry = { id: "m1", type: "Goal", text: "Win", sceneRefs: [] };
    const b = applyDashboardMessage(
      a,
      msg({ type: "char-profile", name: "Ada", entries: [entry] }),
    )!;
    expect(b.story.charProfiles.Ada).toEqual([entry]);
    const c = applyDashboardMessage(
      b,
      msg({ type: "char-notes", name: "constructor", notes: "n" }),
    )!;
    expect(Object.prototype.hasOwnProperty.call(c.story.charNotes, "constructor")).toBe(true);
    const d = applyDashboardMessage(
      c,
      msg({ type: "loc-profile", name: "Inn", profile: { notes: "", photo: null, entries: [] } }),
    )!;
    expect(d.story.locationProfiles.Inn).toEqual({ notes: "", photo: null, entries: [] });
  });

  it("re-derives a thread's positions from its cards and can undo a list that drops one", () => {
    // The question says it was raised at slot 0 but names the card now in slot 2.
    const moved = storyQuestion({ id: "q1", raisedAt: 0, cardUid: "u2" });
    const a = applyDashboardMessage(
      s,
      msg({ type: "sq-update", payload: [moved, storyQuestion({ id: "q2" })] }),
    )!;
    expect(a.story.storyQuestions[0].raisedAt).toBe(2);
    expect(a.undo).toHaveLength(s.undo.length);
    const b = applyDashboardMessage(
      s,
      msg({ type: "sq-update", payload: [storyQuestion({ id: "q2" })] }),
    )!;
    expect(b.story.storyQuestions.map((q) => q.id)).toEqual(["q2"]);
    expect(b.undo).toHaveLength(s.undo.length + 1);
  });
});
