import { describe, expect, it } from "vitest";
import type { StickyNote } from "@/planner/model/boardTypes";
import { makeNote } from "@/planner/model/stickyNotes";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { initialScreenState } from "@/planner/screen/screenState";
import {
  emptyTrayFilters,
  filterTrayNotes,
  groupTrayNotes,
  openCounts,
  seededFilters,
  sortTrayNotes,
} from "./trayPipeline";
import { panelGroups, panelRows, type PanelQuery } from "./panelRows";
import {
  createTaggedNote,
  openNotesDrawerFiltered,
  pinNoteToCard,
  toggleNotesDrawer,
} from "./noteOps";

const note = (id: string, o: Partial<StickyNote> = {}): StickyNote =>
  makeNote({ id, createdAt: Number(id.replace(/\D/g, "")) || 0, ...o });

describe("the tray's filters, in order", () => {
  const notes = [
    note("n1", { text: "Rain at the funeral", chars: ["Ada"], category: "central" }),
    note("n2", { text: "Fix the clock", action: "fix" }),
    note("n3", { text: "A line", stem: "dialogue", bloom: true }),
    note("n4", { text: "Done thing", done: true, important: true, locations: ["Pier"] }),
    note("n5", { text: "Other", slotIndex: 2, boardId: "board-a", chars: ["Bo"] }),
    note("n6", { text: "Quiet stem", stem: "line" }),
  ];
  const ids = (f: Partial<Parameters<typeof emptyTrayFilters>[0]>) =>
    filterTrayNotes(notes, emptyTrayFilters(f), ["", "", "The Storm"]).map((n) => n.id);
  it.each([
    ["area notes", {}, ["n1", "n4", "n5"]],
    ["area tasks", { area: "actions" as const }, ["n2"]],
    ["stem form", { area: "stems" as const, stemForms: ["line"] }, ["n6"]],
    ["blooms only", { area: "stems" as const, bloomsOnly: true }, ["n3"]],
    ["important only", { importantOnly: true }, ["n4"]],
    ["category", { categories: ["central"] }, ["n1"]],
    ["characters", { chars: ["Bo", "Cy"] }, ["n5"]],
    ["locations", { locations: ["Pier"] }, ["n4"]],
    ["hide done", { hideDone: true }, ["n1", "n5"]],
    ["search in text", { search: "  FUNERAL " }, ["n1"]],
    ["search in the slot title", { search: "storm" }, ["n5"]],
    ["search in characters", { search: "ada" }, ["n1"]],
  ])("%s", (_, f, want) => expect(ids(f)).toEqual(want));

  it("counts open notes per area", () =>
    expect(openCounts(notes)).toEqual({ notes: 2, actions: 1, stems: 2 }));

  it("a new seed sets characters and locations and clears category and search", () => {
    const f = emptyTrayFilters({ categories: ["theme"], search: "x", hideDone: true });
    expect(seededFilters(f, ["Ada"], [])).toMatchObject({
      chars: ["Ada"],
      locations: [],
      categories: [],
      search: "",
      hideDone: true,
    });
  });
});

describe("sorting and grouping", () => {
  const a = note("n10", { slotIndex: 4 });
  const b = note("n20");
  const c = note("n30", { slotIndex: 1 });
  const d = note("n5", { important: true });
  it.each([
    ["recent", ["n5", "n30", "n20", "n10"]],
    ["oldest", ["n5", "n10", "n20", "n30"]],
    ["scene", ["n5", "n30", "n10", "n20"]],
  ] as const)("%s, important first, unanchored last by scene", (sort, want) =>
    expect(sortTrayNotes([a, b, c, d], sort).map((n) => n.id)).toEqual(want),
  );

  it("lists a two-character note in both groups and leaves out empty groups", () => {
    const two = note("n1", { chars: ["Ada", "Bo"] });
    const none = note("n2");
    const g = groupTrayNotes([two, none], "character", ["Ada", "Cy", "Bo"], () => "#000");
    expect(g.map((x) => [x.label, x.notes.map((n) => n.id)])).toEqual([
      ["Ada", ["n1"]],
      ["Bo", ["n1"]],
      ["No character", ["n2"]],
    ]);
    const byCat = groupTrayNotes(
      [note("n3", { category: "theme" }), note("n4", { category: "central" }), none],
      "category",
      [],
      () => "",
    );
    expect(byCat.map((x) => x.label)).toEqual(["Central", "Theme", "No category"]);
  });
});

describe("page operations", () => {
  const model = () => ({ planner: fixtureState(3), screen: initialScreenState() });
  it("a tagged note opens the tray on it with no filters; a pinned one is anchored", () => {
    const m = openNotesDrawerFiltered(model(), ["Ada"], []);
    const t = createTaggedNote(m, ["Ada"], ["Pier"]);
    const n = t.planner!.notes.at(-1)!;
    expect(n).toMatchObject({ text: "", category: "character", chars: ["Ada"], done: false });
    expect(n.locations).toEqual(["Pier"]);
    expect(t.screen.notesOpen).toBe(true);
    expect(t.screen.notesTray).toMatchObject({ editId: n.id, chars: [], seedTick: 2 });
    const plain = createTaggedNote(model(), [], []).planner!.notes.at(-1)!;
    expect(plain.category).toBeNull();
    expect(plain.locations).toBeUndefined();
    const p = pinNoteToCard(model(), 2, 0);
    expect(p.planner!.notes.at(-1)).toMatchObject({ slotIndex: 2, stackPos: 0, category: null });
  });
  it("the menu's toggle clears seeded filters and flips the tray", () => {
    const m = toggleNotesDrawer(openNotesDrawerFiltered(model(), ["Ada"], ["Pier"]));
    expect(m.screen.notesOpen).toBe(false);
    expect(m.screen.notesTray).toMatchObject({ chars: [], locations: [], seedTick: 2 });
  });
});

describe("the sticky-notes panel", () => {
  const beats = [
    { slotIdx: 0, stackIdx: null, chapterName: "Two" },
    { slotIdx: 1, stackIdx: 0, chapterName: "One" },
    { slotIdx: 1, stackIdx: -1, chapterName: "Two" },
  ];
  const q = (o: Partial<PanelQuery> = {}): PanelQuery => ({
    tab: "notes",
    scope: "board",
    bloomOnly: false,
    doneFilter: "all",
    activeBoardId: "A",
    boards: [
      { id: "A", name: "Main" },
      { id: "B", name: "Sequel" },
    ],
    ...o,
  });
  const notes = [
    note("n1", { slotIndex: 1, stackPos: 0, boardId: "A", plannerIds: ["A"] }),
    note("n2", { slotIndex: 0, boardId: "A", plannerIds: ["A"], done: true }),
    note("n3", { slotIndex: 5, boardId: "A", plannerIds: ["A"] }),
    note("n4", { plannerIds: ["B"] }),
    note("n5", { plannerIds: ["Z"] }),
    note("n6", { stem: "line", bloom: true }),
    note("n7", { action: "fix" }),
  ];
  const shape = (o: Partial<PanelQuery>) =>
    panelGroups(panelRows(notes, beats, q(o)), beats).map((g) => [
      g.label,
      g.dimmed,
      g.rows.map((r) => r.note.id),
    ]);
  it.each([
    [
      "chapters in first-shown order, then unplaced",
      {},
      [
        ["Two", false, ["n2"]],
        ["One", false, ["n1"]],
        ["Not placed yet", false, ["n3"]],
      ],
    ],
    [
      "other boards last and dimmed with scope all",
      { scope: "all" as const, doneFilter: "open" as const },
      [
        ["One", false, ["n1"]],
        ["Not placed yet", false, ["n3"]],
        ["Sequel", true, ["n4"]],
        ["Another board", true, ["n5"]],
      ],
    ],
    ["done only", { doneFilter: "done" as const }, [["Two", false, ["n2"]]]],
    ["tasks", { tab: "tasks" as const }, [["Not placed yet", false, ["n7"]]]],
    ["blooms", { tab: "stems" as const, bloomOnly: true }, [["Not placed yet", false, ["n6"]]]],
  ])("%s", (_, o, want) => expect(shape(o)).toEqual(want));
});
