import { describe, expect, it } from "vitest";
import type { Board } from "./boardRecord";
import {
  buildProjectFile,
  collectLegacyBeatSnapshots,
  PROJECT_FILE_KEYS,
  projectFileText,
  type ProjectBuildInput,
} from "./projectFile";
import { checkProjectText, readProjectFile } from "./projectLoad";
import { characterColor } from "@/templates/characterPalette";

const marker = (id: string) => `<span data-beat-id="${id}" style="display:none"></span>`;

const boardA = (): Board => ({
  id: "board-a",
  name: "Draft",
  slotIds: [-1, 12, null],
  slotUids: ["ua0", "ua1", null],
  stackUids: [null, ["ua1-0", "ua1-1"], null],
  notes: [`${marker("beat-1")}<p>Opening — café</p>`, null, null],
  titles: ["Opening", "Turn", null],
  slotStacks: [null, [-1, -1], null],
  stackNotes: [null, [null, `${marker("beat-2")}<p>x</p>`], null],
  chapterTitles: ["Track 1", null, null],
  slotActTags: ["Act 1", null, null],
  slotPhotos: [null, { dataUrl: "data:image/png;base64,AA" }, null],
});
const boardB = (): Board => ({
  id: "board-b",
  name: "Other",
  slotIds: [-1],
  slotUids: ["ub0"],
  notes: [`${marker("beat-3")}<p>b</p>`],
  chapterTitles: ["Track 1"],
});

const input = (over: Partial<ProjectBuildInput> = {}): ProjectBuildInput => ({
  boards: [boardA(), boardB()],
  activeId: "board-a",
  story: {
    charProfiles: { Ann: [{ id: "m1", type: "what", text: "home" }] },
    charNotes: { Ann: "note" },
    locationProfiles: {},
    charColors: { Ann: "#123456", Bob: "#6366f1" },
    storyQuestions: [
      // On the active board: positions follow the uids; a vanished stage is dropped.
      {
        id: "q1",
        text: "Who?",
        type: "central",
        status: "open",
        cardUid: "ua1-1",
        endCardUid: "ua0",
        stageCardUids: ["ua1", "gone"],
        raisedAt: 9,
        stackIdx: 9,
        stages: [7, 8],
        stageStacks: [null, null],
        answeredAt: 1,
      },
      // On the other board: everything stays as stored.
      {
        id: "q2",
        text: "Why?",
        type: "theme",
        status: "open",
        cardUid: "ub0",
        stageCardUids: ["ub0"],
        raisedAt: 0,
        stackIdx: null,
        stages: [0],
        stageStacks: [null],
        answeredAt: null,
      },
    ],
    plantPayoffs: [],
    cmmState: { groups: [], links: [] },
    charRelTree: { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] },
    charPhotos: {},
    knowledgeItems: [],
    charBios: {},
    charFacts: {},
    charBackstory: {},
    extraChars: ["Cleo"],
    extraLocations: [],
  },
  legacySnapshots: { "kw:snap:0:x": [{ html: "<p>old</p>" }] },
  beatVersions: {
    "beat-1": [{ ts: 1, html: "<p>v1</p>" }],
    "beat-9": [{ ts: 2, html: "unreferenced" }],
  },
  beatVersionCache: new Map([["beat-2", [{ ts: 3, html: "<p>new</p>" }]]]),
  customTemplates: [{ id: "ct-1-abcd", name: "Mine" }],
  chapterActMap: {},
  storyDateZones: [],
  trackOrder: ["Track 1"],
  writingRecord: null,
  trackWritingRecord: false,
  savedViews: [],
  defaultViewId: null,
  exportSnapshots: [],
  now: new Date(Date.UTC(2026, 0, 31, 9, 5)),
  ...over,
});

describe("buildProjectFile", () => {
  it("writes the keys in order, two-space indented, non-ASCII as is", () => {
    const file = buildProjectFile(input({ sharedCopy: { at: "t", removed: ["photos"] } }));
    expect(Object.keys(file)).toEqual([...PROJECT_FILE_KEYS]);
    expect(file.version).toBe(1);
    expect(file.savedAt).toBe("2026-01-31T09:05:00.000Z");
    const text = projectFileText(file);
    expect(text.startsWith('{\n  "version": 1,\n  "savedAt"')).toBe(true);
    expect(text).toContain("café");
    expect(text.endsWith("}")).toBe(true);
    expect(Object.keys(buildProjectFile(input()))).toEqual(PROJECT_FILE_KEYS.slice(0, 34));
  });

  it("re-derives thread positions on the active board and keeps other boards' positions", () => {
    const [q1, q2] = buildProjectFile(input()).storyQuestions;
    expect(q1).toMatchObject({
      raisedAt: 1,
      stackIdx: 1,
      answeredAt: 0,
      answeredStackIdx: null,
      stages: [1],
      stageStacks: [null],
    });
    expect(q2).toMatchObject({ raisedAt: 0, stages: [0], stageStacks: [null] });
  });

  it("takes the active board's copies and only referenced beat versions, the cache winning", () => {
    const file = buildProjectFile(input());
    expect(file.slotActTags).toEqual(["Act 1", null, null]);
    expect(file.slotPhotos).toEqual(boardA().slotPhotos);
    expect(file.beatVersions).toEqual({
      "beat-1": [{ ts: 1, html: "<p>v1</p>" }],
      "beat-2": [{ ts: 3, html: "<p>new</p>" }],
    });
  });

  it("stands in one new board when there are none, and replaces acts by the chapter-derived ones", () => {
    const empty = buildProjectFile(input({ boards: [], activeId: "gone" }));
    expect(empty.planners).toHaveLength(1);
    expect(empty.planners[0].name).toBe("Board");
    expect(empty.activeId).toBe(empty.planners[0].id);
    const acts = buildProjectFile(
      input({ chapterDerivedActs: () => ({ actMarkers: [2], actLabels: ["A", "B"] }) }),
    );
    expect(acts.planners[0]).toMatchObject({ actMarkers: [2], actLabels: ["A", "B"] });
    expect(acts.planners[1].actMarkers).toBeUndefined();
  });

  it("collects legacy snapshot lists from storage, skipping damaged ones", () => {
    localStorage.clear();
    localStorage.setItem("kw:snap:1:2", '[{"html":"a"}]');
    localStorage.setItem("kw:snap:3:x", "{oops");
    localStorage.setItem("other", "[]");
    expect(collectLegacyBeatSnapshots(localStorage)).toEqual({ "kw:snap:1:2": [{ html: "a" }] });
  });
});

describe("round trip", () => {
  it("reads back every key of a two-board project", () => {
    const built = buildProjectFile(input({ sharedCopy: { at: "t", removed: ["photos"] } }));
    const check = checkProjectText(projectFileText(built));
    expect(check.ok).toBe(true);
    if (!check.ok) return;
    const p = readProjectFile(check.file);
    expect(p.boards.map((b) => b.id)).toEqual(["board-a", "board-b"]);
    expect(p.activeId).toBe("board-a");
    expect(p.boards[0].notes).toEqual(boardA().notes);
    expect(p.boards[0].stackNotes).toEqual(boardA().stackNotes);
    expect(p.boards[1].actMarkers).toEqual([0, 1]); // default for one slot
    expect(p.story.charColors).toEqual({ Ann: "#123456", Bob: characterColor("Bob") });
    expect(characterColor("Bob")).not.toBe("#6366f1");
    expect(p.story.storyQuestions).toEqual(built.storyQuestions);
    expect(p.story.extraChars).toEqual(["Cleo"]);
    expect(p.beatVersions).toEqual(built.beatVersions);
    expect(p.beatSnapshots).toEqual({ "kw:snap:0:x": [{ html: "<p>old</p>" }] });
    expect(p.customTemplates).toEqual([{ id: "ct-1-abcd", name: "Mine" }]);
    expect(p.slotPhotos).toEqual(built.slotPhotos);
    expect(p.trackOrder).toEqual(["Track 1"]);
    expect(p.sharedCopy).toEqual({ at: "t", removed: ["photos"] });
    expect(p.trackWritingRecord).toBe(false);
    expect(p.writingRecord).toBeNull();
  });
});
