import { describe, expect, it } from "vitest";
import { PROJECT_STARTERS } from "@/templates/starters/projectStarters";
import {
  buildBlankBoard,
  buildStarterBoards,
  makeStarterBoard,
  spreadStructure,
} from "./newProject";
import { createFixture, settle } from "./testing/persistenceFixture";

const starter = (id: string) => PROJECT_STARTERS.find((s) => s.id === id)!;

describe("new project boards", () => {
  it("a blank project has three empty slots under Track 1 and the Orphan Scenes slot", () => {
    const b = buildBlankBoard();
    expect(b.slotIds).toEqual([null, null, null, -1]);
    expect(b.chapterTitles).toEqual(["Track 1", null, null, "Orphan Scenes"]);
    expect(b.actMarkers).toEqual([1, 2]);
  });

  it("tags each slot with its act, and the orphan slot with none", () => {
    const { board } = makeStarterBoard({
      name: "Board",
      slotCount: 8,
      actMarkers: [1, 3, 5, 7],
      actLabels: ["A", "B", "C", "D", "E"],
    });
    expect(board.slotIds).toHaveLength(9);
    expect(board.slotActTags).toEqual(["A", "B", "B", "C", "C", "D", "D", "E", null]);
  });

  it("names untitled slots as chapters when the starter titles some", () => {
    const { board, chapterActMap } = makeStarterBoard({
      name: "Board",
      slotCount: 3,
      actMarkers: [1],
      actLabels: ["One", "Two"],
      slotTitles: ["Open", "Turn", null],
    });
    expect(board.slotChapterTags).toEqual(["Open", "Turn", "Scene 3", null]);
    expect(chapterActMap).toEqual({ Open: "One", Turn: "Two", "Scene 3": "Two" });
  });

  it("lays track starts inside one board, leaving an untitled lead-in", () => {
    const { board } = makeStarterBoard({
      name: "Board",
      slotCount: 12,
      actMarkers: [],
      actLabels: [],
      trackStarts: [{ at: 10, name: "Late" }],
    });
    expect(board.chapterTitles!.slice(0, 10).every((t) => t === null)).toBe(true);
    expect(board.chapterTitles![10]).toBe("Late");
  });

  it("spreads a structure over the slots only when it fits", () => {
    const labels = Array.from({ length: 15 }, (_, i) => `S${i}`);
    const s = spreadStructure(labels, 40)!;
    expect(s.markers).toHaveLength(14);
    expect(s.markers[0]).toBe(3);
    expect(s.markers.every((m, i) => i === 0 || m > s.markers[i - 1])).toBe(true);
    expect(s.markers[13]).toBeLessThanOrEqual(39);
    expect(spreadStructure(labels, 12)).toBeNull();
  });

  it("makes one board per track with the chosen style", () => {
    const { boards } = buildStarterBoards(starter("trilogy"), "script");
    expect(boards.map((b) => [b.name, b.slotIds.length, b.writingStyle])).toEqual([
      ["Book One", 13, "script"],
      ["Book Two", 13, "script"],
      ["Book Three", 13, "script"],
    ]);
  });
});

describe("choosing a starter", () => {
  it("waits for the unsaved-changes dialog and keeps the record choice", async () => {
    const fx = createFixture();
    try {
      fx.p.markDirty();
      await fx.p.newProjectFromStructure(starter("memoir"), { keepRecord: true });
      expect(fx.page.newProjects).toEqual([]);
      await fx.p.answerUnsaved("discard");
      await settle();
      expect(fx.page.newProjects[0]).toMatchObject({ keepRecord: true, blank: false });
      expect(fx.page.newProjects[0].boards[0].writingStyle).toBe("plain");
      expect(fx.p.store.get()).toMatchObject({ filePath: null, isDemo: false, dirty: false });
    } finally {
      fx.restore();
    }
  });
});
