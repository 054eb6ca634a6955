import { describe, expect, it } from "vitest";
import type { PlannerState } from "./boardTypes";
import { fixtureState, lengthsAgree } from "./testing/boardFixture";
import { clearAll, clearTrack, clearTrackTarget } from "./clearBoard";
import { syncAnchors } from "./anchors";
import { trackGroupsOf } from "./slotOps";
import { undo } from "./undo";
import { storyQuestion } from "@/story/model/testing/storyFixtures";

const selectTrack = (s: PlannerState, title: string | null): PlannerState => ({
  ...s,
  view: { ...s.view, activeTrack: trackGroupsOf(s).findIndex((g) => g.title === title) },
});

// Track 1 = 0–1, Subplot = 2–6 (five cells), Orphan Scenes = 7–8.
const board = () => {
  const s = fixtureState(9, {
    stacks: [0, 0, 2, 0, 1, 0, 0, 0, 0],
    titles: { 0: "Track 1", 2: "Subplot", 7: "Orphan Scenes" },
  });
  s.board.slotChapterTags[3] = "The Storm";
  s.board.chapterOrder = ["The Storm", "chapter-1"];
  s.board.slotChapterTags[0] = "chapter-1";
  return syncAnchors(null, {
    ...s,
    story: { ...s.story, storyQuestions: [storyQuestion({ raisedAt: 8 })] },
  });
};

describe("clearTrack", () => {
  it("leaves a titled track one empty cell with its title and carries later positions", () => {
    const s = selectTrack(board(), "Subplot");
    expect(clearTrackTarget(s)).toMatchObject({ title: "Subplot", start: 2, end: 7, cards: 8 });
    const a = clearTrack(s);
    expect(a.board.slots).toHaveLength(5);
    expect(a.board.slots[2]).toBeNull();
    expect(a.board.stacks[2]).toBeNull();
    expect(a.board.chapterTitles).toEqual(["Track 1", null, "Subplot", "Orphan Scenes", null]);
    expect(a.story.storyQuestions[0]).toMatchObject({ raisedAt: 4, cardUid: "u8" });
    expect(a.board.chapterOrder).toEqual(["chapter-1"]);
    expect(lengthsAgree(a)).toEqual([]);
    const back = undo(a).state;
    expect(back.board.slots.map((c) => c?.uid)).toEqual(s.board.slots.map((c) => c?.uid));
  });

  it("removes every cell of the untitled lead-in", () => {
    const s = fixtureState(6, { titles: { 4: "Track A" } });
    const a = clearTrack(selectTrack(s, null));
    expect(a.board.slots.map((c) => c?.uid)).toEqual(["u4", "u5"]);
    expect(a.board.chapterTitles[0]).toBe("Track A");
  });

  it("does nothing while tracks exist and none is selected", () => {
    const s = { ...board(), view: { ...board().view, activeTrack: null } };
    expect(clearTrackTarget(s)).toBeNull();
    expect(clearTrack(s)).toBe(s);
  });
});

describe("clearAll", () => {
  it("leaves one blank board and keeps the old project for undo", () => {
    const s = board();
    const withChar = { ...s, story: { ...s.story, charProfiles: { Ann: {} as never } } };
    const a = clearAll(withChar, '{"version":1}');
    expect(a.boards).toHaveLength(1);
    expect(a.board.chapterTitles).toEqual(["Track 1", null, null, "Orphan Scenes"]);
    expect(a.board.slots.map((c) => c?.id ?? null)).toEqual([null, null, null, -1]);
    expect(a.story.charProfiles).toEqual({});
    expect(a.story.storyQuestions).toEqual([]);
    expect(a.notes).toEqual([]);
    expect(a.view.activeTrack).toBeNull();
    expect(undo(a).projectText).toBe('{"version":1}');
  });
});
