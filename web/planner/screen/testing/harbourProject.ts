// A small saved project for tests of the planner route: one board of three cells, one title.
export const HARBOUR_FILE = "/docs/Harbour.tlwp";

export function harbourProjectText(boardId: string): string {
  return JSON.stringify({
    version: 1,
    planners: [
      {
        id: boardId,
        name: "Harbour",
        slotIds: [-1, -1, -1],
        titles: ["Opening", null, null],
        chapterTitles: ["Track 1", null, null],
      },
    ],
    activeId: boardId,
  });
}
