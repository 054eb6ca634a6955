import { describe, expect, it } from "vitest";
import { makeNote } from "@/planner/model/stickyNotes";
import { removeCardPrompt } from "@/planner/model/slotOps";
import { boardB, fixtureState } from "@/planner/model/testing/boardFixture";
import { emptyStoryRecords } from "@/story/model/records";
import { initialScreenState, type PageModel } from "../screenState";
import { askMoveCard, askRemoveCard } from "./cardRequests";
import { cleanChapterName, deleteBoardText, moveCardText, QUICK_ADD_TITLE } from "./pageDialogText";
import { quickAddPanel, quickAddRecords } from "./quickAdd";

const pin = (id: string, stem?: string) =>
  makeNote({ id, slotIndex: 1, boardId: "board-a", plannerIds: ["board-a"], stem });

describe("delete card", () => {
  it.each([
    [
      [pin("a", "line")],
      "1 stem is pinned to it. Choose what happens to it.",
      "Keep it",
      "Removes the card and 1 stem.",
    ],
    [
      [pin("a"), pin("b")],
      "2 notes are pinned to it. Choose what happens to them.",
      "Keep them",
      "Removes the card and 2 notes.",
    ],
    [
      [pin("a"), pin("b"), pin("c", "line")],
      "2 notes and 1 stem are pinned to it. Choose what happens to them.",
      "Keep them",
      "Removes the card and 2 notes and 1 stem.",
    ],
  ])("%#: reads its counts", (notes, text, keep, removeHint) => {
    const p = removeCardPrompt({ ...fixtureState(3), notes }, 1)!;
    expect(p.text).toBe(text);
    expect(p.keep.label).toBe(keep);
    expect(p.remove.hint).toBe(removeHint);
  });

  it("asks only when notes are pinned, else removes at once", () => {
    const s = fixtureState(3);
    const m: PageModel = { planner: s, screen: initialScreenState() };
    const gone = askRemoveCard(m, 1);
    expect(gone.planner!.board.slots[1]).toBeNull();
    expect(gone.screen.dialogs.deleteCard).toBeNull();
    const asked = askRemoveCard({ ...m, planner: { ...s, notes: [pin("a"), pin("b", "x")] } }, 1);
    expect(asked.planner!.board.slots[1]).not.toBeNull();
    expect(asked.screen.dialogs.deleteCard).toEqual({ index: 1, count: 2, stems: 1 });
  });
});

describe("delete board and move card", () => {
  it("names the board", () => {
    expect(deleteBoardText("Inland").title).toBe("Delete “Inland”?");
  });

  it("lists what moves and what stays behind", () => {
    const s = fixtureState(3, { stacks: [0, 2, 0], otherBoards: [boardB()] });
    const t = moveCardText({ ...s, notes: [pin("a")] }, 1, "B");
    expect(t.title).toBe("Move to “B”?");
    expect(t.text).toBe(
      "“slotTitles:1” will be copied to the Orphan Scenes track on that board, then removed from here.",
    );
    expect(t.transfers).toContain("2 stacked cards");
    expect(t.transfers).toContain("1 sticky note pinned to this beat");
    expect(t.leftBehind).toEqual([
      "Chapter assignment “slotChapterTags:1”",
      "Act zone tag “slotActTags:1”",
    ]);
    const m: PageModel = { planner: s, screen: initialScreenState() };
    expect(askMoveCard(m, 1, "board-b").screen.dialogs.moveCard).toEqual({
      slotIndex: 1,
      targetPlannerId: "board-b",
    });
    expect(askMoveCard(m, 1, "gone")).toBe(m);
  });
});

describe("chapter names", () => {
  it.each([
    ["<b>Act</b> & more", "Act  more"],
    ['Tom\'s "day"', "Toms day"],
    ["a < b > c", "a  c"],
    ["Plain", "Plain"],
  ])("%s → %s", (typed, clean) => expect(cleanChapterName(typed)).toBe(clean));
});

describe("quick add", () => {
  const story = emptyStoryRecords();
  it("appends a character once and opens its engine half way", () => {
    const once = quickAddRecords(story, "character", "  Mara ");
    expect(once.extraChars).toEqual(["Mara"]);
    expect(quickAddRecords(once, "character", "Mara")).toBe(once);
    const s = quickAddPanel(initialScreenState(), "character");
    expect(s).toMatchObject({ charEngineState: "partial", openSidePanels: ["char"] });
  });

  it.each([
    [
      "pp",
      "plantPayoffs",
      {
        name: "Gun",
        type: "object",
        status: "open",
        plantedAt: null,
        appearances: [],
        payoffAt: null,
        notes: "",
        stackIdx: null,
      },
    ],
    [
      "sq",
      "storyQuestions",
      {
        text: "Gun",
        type: "central",
        status: "open",
        raisedAt: null,
        stages: [],
        answeredAt: null,
        notes: "",
        stackIdx: null,
      },
    ],
    [
      "kn",
      "knowledgeItems",
      {
        name: "Gun",
        type: "reveal",
        status: "open",
        raisedAt: null,
        stages: [],
        resolvedAt: null,
        notes: "",
        stackIdx: null,
      },
    ],
  ] as const)("%s makes its record", (kind, list, record) => {
    const next = quickAddRecords(story, kind, "Gun", 1700000000000, () => 0.5);
    expect(next[list]).toEqual([{ id: "qa-1700000000000-i", ...record }]);
    expect(QUICK_ADD_TITLE[kind]).toMatch(/^New /);
  });

  it("adds nothing for a blank name", () => {
    expect(quickAddRecords(story, "location", "   ")).toBe(story);
  });
});
