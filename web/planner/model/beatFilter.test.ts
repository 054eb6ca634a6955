import { describe, expect, it } from "vitest";
import { createPlannerState } from "./boards";
import { card } from "./testing/boardFixture";
import { emptyStoryRecords, type StoryRecords } from "@/story/model/records";
import type { BoardState } from "./boardTypes";
import {
  EMPTY_BEAT_FILTER,
  EMPTY_ORPHAN_FILTER,
  actOptions,
  activeFilterCount,
  beatFilterMatch,
  colorFilterKey,
  colorOptions,
  orphanSlotPasses,
  toggleFilter,
  type BeatFilterState,
} from "./beatFilter";

// Six slots: 0 Ana at the docks (draft2+done), 1 research, 2 Ben with a stacked card for Ana,
// 3 empty, 4 red fill in chapter "One", 5 in chapter "One" with no colour of its own.
function board(): BoardState {
  const p = createPlannerState(
    [
      {
        id: "b1",
        name: "B",
        slotIds: [-1, -1, -1, null, -1, -1],
        chapterTitles: new Array(6).fill(null),
      },
    ],
    "b1",
  );
  const b = p.board;
  return {
    ...b,
    slots: b.slots.map((_, i) => (i < 6 && i !== 3 ? card(`u${i}`) : null)),
    stacks: [null, null, [card("s2.0")], null, null, null],
    slotChars: [["Ana Ruiz"], null, ["Ben"], null, null, null],
    stackChars: [null, null, [["Ana Ruiz"]], null, null, null],
    slotLocations: ["Docks", "Docks", "Mill", null, null, null],
    stackLocations: [null, null, ["Docks"], null, null, null],
    slotStatuses: ["draft2+done", null, "wip", null, null, null],
    slotModes: [null, "research", null, null, null, null] as BoardState["slotModes"],
    slotColors: [null, null, null, null, "fill:#ff0000", null],
    slotChapterTags: [null, null, null, null, "One", "One"],
    chapterColorMap: { One: "#123456" },
    slotActTags: [null, "Climax", null, null, null, null],
    actMarkers: [2, 4],
    actLabels: ["Setup", "Middle", "End"],
  };
}

const story: StoryRecords = {
  ...emptyStoryRecords(),
  plantPayoffs: [
    {
      id: "p",
      type: "object",
      status: "open",
      name: "Gun",
      plantedAt: 0,
      appearances: [5],
      payoffAt: null,
    },
    {
      id: "d",
      type: "object",
      status: "dropped",
      name: "Key",
      plantedAt: 1,
      appearances: [],
      payoffAt: null,
    },
  ],
  storyQuestions: [
    {
      id: "q",
      type: "x",
      status: "open",
      text: "Who?",
      raisedAt: 2,
      stages: [],
      answeredAt: null,
      plannerIds: ["other"],
    },
  ],
};

const f = (over: Partial<BeatFilterState>): BeatFilterState => ({ ...EMPTY_BEAT_FILTER, ...over });

describe("beatFilterMatch", () => {
  const b = board();
  it.each<[string, Partial<BeatFilterState>, number[], number[]]>([
    // name, filter, matching slots, slots fanned for a matching stacked card
    ["draft stage ignores the +done mark", { selStatuses: ["draft2"] }, [0], []],
    ["research is its own status", { selStatuses: ["research"] }, [1], []],
    ["'none' leaves out research cards", { selStatuses: ["none"] }, [2, 4, 5], [2]],
    ["a character on a stacked card fans its slot", { selChars: ["Ana Ruiz"] }, [0, 2], [2]],
    ["locations match the beat's own", { selLocations: ["Docks"] }, [0, 1, 2], [2]],
    ["the focused location too", { locationFilter: "Mill" }, [2], []],
    ["a fill colour key", { selColors: ["fill:#ff0000"] }, [4], []],
    ["a chapter strip matches its uncoloured cards", { selColors: ["strip:#123456"] }, [5], []],
    ["a tagged act", { selActs: ["Climax"] }, [1], []],
    [
      "a marker act covers its range; stacked cards follow the slot",
      { selActs: ["Middle"] },
      [2],
      [2],
    ],
    ["marker act or tag", { selActs: ["Setup"] }, [0, 1], []],
    ["thread slots leave out dropped threads and other boards", { selArc: ["plant"] }, [0, 5], []],
    ["a thread on another board marks nothing", { selArc: ["question"] }, [], []],
    [
      "criteria combine",
      { selChars: ["Ana Ruiz"], selLocations: ["Docks"], selArc: ["plant"] },
      [0],
      [],
    ],
  ])("%s", (_, over, slots, fanned) => {
    const m = beatFilterMatch(b, story, "b1", f(over));
    expect([...(m.filteredSlots ?? [])]).toEqual(slots);
    expect([...m.slotsWithMatchingStack]).toEqual(fanned);
    expect(m.total).toBe(5);
  });

  it("matches everything while inactive and counts the badge", () => {
    const m = beatFilterMatch(b, story, "b1", EMPTY_BEAT_FILTER);
    expect([m.active, m.filteredSlots, m.matchCount, m.beat(3, -1)]).toEqual([
      false,
      null,
      5,
      true,
    ]);
    let s = toggleFilter(EMPTY_BEAT_FILTER, "selChars", "Ben");
    s = toggleFilter({ ...s, locationFilter: "Docks" }, "selArc", "plant");
    expect(activeFilterCount(s)).toBe(3);
    expect(toggleFilter(s, "selChars", "Ben").selChars).toEqual([]);
  });

  it("offers act labels then tags, and colour keys in board order", () => {
    expect(actOptions(b)).toEqual(["Setup", "Middle", "End", "Climax"]);
    expect(colorOptions(b)).toEqual(["fill:#ff0000", "strip:#123456"]);
    expect(colorFilterKey("accent:#00ff00", "One", b)).toBe("strip:#00ff00");
    expect(colorFilterKey("#00ff00", null, b)).toBe("strip:#00ff00");
    expect(colorFilterKey(null, null, b)).toBeNull();
  });
});

describe("orphanSlotPasses", () => {
  const b: BoardState = {
    ...board(),
    slotTitles: ["Anabel arrives", "Ana at sea", null, null, null, null],
    slotNotes: ['<p><span class="x">Ben</span> waits.</p>', null, null, null, null, null],
  };
  it.each<[string, Partial<typeof EMPTY_ORPHAN_FILTER>, boolean[]]>([
    ["a character's first name as a whole word", { character: "Ana Ruiz" }, [true, true, false]],
    ["first name in the prose, not the markup", { character: "Ben Tan" }, [true, false, false]],
    ["search reads plain text", { search: "span" }, [false, false, false]],
    ["search over title, prose, characters, location", { search: "mill" }, [false, false, true]],
    ["act tag", { act: "Climax" }, [false, true, false]],
  ])("%s", (_, over, expected) => {
    const o = { ...EMPTY_ORPHAN_FILTER, ...over };
    expect([0, 1, 2].map((s) => orphanSlotPasses(b, o, s))).toEqual(expected);
  });
});
