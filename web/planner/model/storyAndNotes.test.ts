import { describe, expect, it } from "vitest";
import { fixtureState } from "./testing/boardFixture";
import type { Board } from "./external";
import {
  renameCharacterEverywhere,
  renameLocationEverywhere,
  deleteCharacter,
  allChars,
} from "./storyOps";
import { mergeBoardNotes, normalizeBoardNotes, makeNote } from "./stickyNotes";
import { buildTrackFromTemplate } from "./templateTrack";
import { createPlannerState } from "./boards";
import { removeCardPrompt } from "./slotOps";
import { emptyStoryRecords } from "@/story/model/records";
import { storyQuestion } from "@/story/model/testing/storyFixtures";

const records = () => ({
  ...emptyStoryRecords(),
  charProfiles: {
    Ann: [{ id: "a1", type: "what", text: "win" }],
    Bea: [{ id: "b1", type: "fear", text: "dark" }],
  },
  charBios: { Ann: { age: "30" }, Bea: { age: "41", gender: "f" } },
  charPhotos: { Bea: "data:bea" },
  charColors: { Ann: "#111111", Bea: "#222222" },
  charFacts: { Bea: [{ id: "f1", category: "skills", text: "swims" }] },
  storyQuestions: [storyQuestion({ charNames: ["Ann"] })],
});

describe("renaming characters", () => {
  const state = () => {
    const s = fixtureState(4, { story: records() });
    const slotChars = s.board.slotChars.map((_, i) => (i === 1 ? ["Ann", "Cy"] : null));
    return { ...s, board: { ...s.board, slotChars, slotPovChars: [null, "Ann", null, null] } };
  };

  it("moves every record and board name to the new name", () => {
    const r = renameCharacterEverywhere(state(), "Ann", " Dee ");
    expect(r.status).toBe("done");
    const st = r.state.story;
    expect(st.charProfiles.Dee[0].id).toBe("a1");
    expect("Ann" in st.charProfiles).toBe(false);
    expect(st.charColors.Dee).toBe("#111111");
    expect(st.storyQuestions[0].charNames).toEqual(["Dee"]);
    expect(r.state.board.slotChars[1]).toEqual(["Dee", "Cy"]);
    expect(r.state.board.slotPovChars[1]).toBe("Dee");
  });

  it("onto an existing name asks first and changes nothing", () => {
    const s = state();
    const r = renameCharacterEverywhere(s, "Ann", "Bea");
    expect(r.status).toBe("conflict");
    expect(r.state).toBe(s);
    // A name used only on the board counts as taken too.
    expect(renameCharacterEverywhere(s, "Ann", "Cy").status).toBe("conflict");
  });

  it("a confirmed merge keeps the other character's profile, bio, facts, photo and colour", () => {
    const r = renameCharacterEverywhere(state(), "Ann", "Bea", "merge");
    const st = r.state.story;
    expect(st.charProfiles.Bea.map((e) => e.id)).toEqual(["b1", "a1"]);
    expect(st.charBios.Bea).toEqual({ age: "41", gender: "f" });
    expect(st.charFacts.Bea.map((e) => e.id)).toEqual(["f1"]);
    expect(st.charPhotos.Bea).toBe("data:bea");
    expect(st.charColors.Bea).toBe("#222222");
  });

  it("the same name with spaces around it changes nothing", () => {
    const s = state();
    expect(renameCharacterEverywhere(s, "Ann", "  Ann ").state).toBe(s);
  });

  it("deleting removes the name from records and the board's character lists", () => {
    const s = deleteCharacter(state(), "Ann");
    expect("Ann" in s.story.charProfiles).toBe(false);
    expect(s.story.storyQuestions[0].charNames).toEqual([]);
    expect(s.board.slotChars[1]).toEqual(["Cy"]);
    expect(allChars(s)).toEqual(["Cy"]);
  });

  it("locations rename onto an existing name only when confirmed", () => {
    let s = fixtureState(3, {
      story: {
        ...emptyStoryRecords(),
        locationProfiles: {
          Pier: { notes: "cold", photo: null, entries: [] },
          Inn: { notes: "warm", photo: "p", entries: [] },
        },
      },
    });
    expect(renameLocationEverywhere(s, "Pier", "Inn").status).toBe("conflict");
    s = renameLocationEverywhere(s, "Pier", "Inn", "merge").state;
    expect(s.story.locationProfiles.Inn).toEqual({
      notes: "warm\n\ncold",
      photo: "p",
      entries: [],
    });
  });
});

describe("sticky-note records", () => {
  const board = (id: string, notes: object[]): Board => ({
    id,
    name: id,
    slotIds: [],
    stickyNotes: notes,
  });

  it("merging boards keeps one note per id and text, renaming a differing copy", () => {
    const merged = mergeBoardNotes([
      board("A", [{ id: "pn-1", text: "x" }]),
      board("B", [
        { id: "pn-1", text: "x" },
        { id: "pn-1", text: "y" },
      ]),
    ]);
    expect(merged.map((n) => n.id)).toEqual(["pn-1", "pn-1-b1"]);
  });

  it("a stem without boards stays on every board; a plain note goes to its own board", () => {
    const [stem, plain] = normalizeBoardNotes(
      board("A", [
        { id: "s", text: "", stem: "line", action: "fix" },
        { id: "p", text: "" },
      ]),
    );
    expect(stem.plannerIds).toBeNull();
    expect(stem.action).toBeUndefined();
    expect(plain.plannerIds).toEqual(["A"]);
  });

  it("the delete prompt counts notes and stems", () => {
    const s = fixtureState(3);
    const pin = (id: string, stem?: string) =>
      makeNote({ id, slotIndex: 1, boardId: "board-a", plannerIds: ["board-a"], stem });
    const p = removeCardPrompt({ ...s, notes: [pin("a"), pin("b"), pin("c", "line")] }, 1)!;
    expect(p.text).toBe("2 notes and 1 stem are pinned to it. Choose what happens to them.");
    expect(removeCardPrompt(s, 1)).toBeNull();
  });
});

describe("template track", () => {
  it("on an empty board adds this board's chapters to the act map and keeps other boards' entries", () => {
    const other: Board = {
      id: "B",
      name: "B",
      slotIds: [-1],
      slotChapterTags: ["Elsewhere"],
      chapterTitles: ["T"],
    };
    let s = createPlannerState([{ id: "A", name: "A", slotIds: [] }, other], "A", undefined, {
      chapterActMap: { Elsewhere: "Act 2" },
    });
    s = buildTrackFromTemplate(s, {
      name: "Three",
      slots: 3,
      beats: ["Setup: a", "Turn: b", "End: c"],
      actMarkers: [1, 2],
      actLabels: ["I", "II", "III"],
    });
    expect(s.chapterActMap).toEqual({ Elsewhere: "Act 2", Setup: "I", Turn: "II", End: "III" });
    expect(s.board.slotChapterTags.slice(0, 3)).toEqual(["Setup", "Turn", "End"]);
    expect(s.board.chapterTitles[0]).toBe("Track 1");
  });
});
