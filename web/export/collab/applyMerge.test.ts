import { describe, expect, it } from "vitest";
import { applyMergeSelection } from "./applyMerge";
import type { MergeChangeItem } from "./changeKinds";
import { diffAgainstFingerprint } from "./diff";
import { board, returnedCopy, twoBoardProject } from "./testing/collabFixture";

type Obj = Record<string, unknown>;
const slots = (b: Obj, k: string) => b[k] as unknown[];

/** Inserts an empty slot with a uid and title at index i of every per-slot list of a board. */
function insertSlot(b: Obj, i: number, uid: string, title: string) {
  const n = slots(b, "slotIds").length;
  for (const k of Object.keys(b)) {
    const v = b[k];
    if (Array.isArray(v) && v.length === n && !["actLabels", "stickyNotes"].includes(k))
      v.splice(i, 0, null);
  }
  slots(b, "slotIds")[i] = -1;
  slots(b, "slotUids")[i] = uid;
  slots(b, "titles")[i] = title;
}

interface Case {
  name: string;
  /** The owner's edits after sending. */
  owner?: (mine: Obj) => void;
  theirs: (copy: Obj) => void;
  take: (item: MergeChangeItem) => boolean;
  check: (merged: Obj, mine: Obj) => void;
}

const all = () => true;
const titles = (p: Obj, i = 0) => slots(board(p, i), "titles");

const CASES: Case[] = [
  {
    name: "new characters and new motivation entries",
    theirs: (c) => {
      (c.charProfiles as Obj).Bo = [{ id: "m9", type: "want", text: "Sea" }];
      (c.charNotes as Obj).Bo = "Sailor";
      ((c.charProfiles as Obj).Ann as Obj[]).push({ id: "m2", type: "fear", text: "Dark" });
      c.extraChars = ["Cy"];
    },
    take: all,
    check: (m) => {
      expect(Object.keys(m.charProfiles as Obj)).toEqual(["Ann", "Bo", "Cy"]);
      expect(((m.charProfiles as Obj).Ann as Obj[]).map((e) => e.id)).toEqual(["m1", "m2"]);
      expect((m.charNotes as Obj).Bo).toBe("Sailor");
      expect(m.extraChars).toEqual(["Bo", "Cy"]);
    },
  },
  {
    name: "replaced elements: a question and a bio; the owner's other question stays",
    owner: (m) => (m.storyQuestions as Obj[]).push({ id: "q-own", text: "Mine" }),
    theirs: (c) => {
      (c.storyQuestions as Obj[])[0].text = "Will she leave?";
      (c.charBios as Obj).Ann = { age: "41" };
    },
    take: all,
    check: (m) => {
      expect((m.storyQuestions as Obj[]).map((q) => q.text)).toEqual(["Will she leave?", "Mine"]);
      expect((m.charBios as Obj).Ann).toEqual({ age: "41" });
    },
  },
  {
    name: "added scenes keep the owner's own scenes after the scene each followed",
    owner: (m) => {
      insertSlot(board(m, 0), 1, "u-own", "Owner's scene");
      titles(m)[0] = "Arrival (owner)";
    },
    theirs: (c) => insertSlot(board(c, 0), 2, "u-new", "Their scene"),
    take: all,
    check: (m) => {
      expect(titles(m)).toEqual([
        "Arrival (owner)",
        "Owner's scene",
        "Storm",
        "Their scene",
        "Rescue",
      ]);
      expect(slots(board(m, 0), "slotUids")).toEqual(["u1", "u-own", "u2", "u-new", "u3"]);
      // Photos and stacks went with their scenes.
      expect(slots(board(m, 0), "slotPhotos")[2]).toBeTruthy();
      expect(slots(board(m, 0), "stackTitles")[2]).toEqual(["Wave"]);
      expect(m.slotPhotos).toEqual(board(m, 0).slotPhotos);
    },
  },
  {
    name: "taking everything never reverts what the owner changed after sending",
    owner: (m) => (titles(m)[0] = "Owner's arrival"),
    theirs: (c) => (titles(c)[2] = "Their rescue"),
    take: all,
    check: (m) => expect(titles(m)).toEqual(["Owner's arrival", "Storm", "Their rescue"]),
  },
  {
    name: "a new board and the notes that point at it",
    theirs: (c) => {
      (c.planners as Obj[]).push({ id: "b-new", name: "Epilogue", slotIds: [-1] });
      (board(c, 2) as Obj).stickyNotes = [
        { id: "n-new", text: "On the new board", boardId: "b-new", slotIndex: 0 },
        { id: "n-far", text: "Elsewhere", boardId: "b-gone", slotIndex: 3, cardUid: "x" },
      ];
    },
    take: all,
    check: (m) => {
      const added = board(m, 2);
      expect(added.name).toBe("Epilogue");
      expect(added.stickyNotes).toEqual([
        { id: "n-new", text: "On the new board", boardId: "b-new", slotIndex: 0 },
      ]);
      const far = (board(m, 0).stickyNotes as Obj[]).find((n) => n.id === "n-far");
      expect(far).toMatchObject({ boardId: null, slotIndex: null, cardUid: null });
    },
  },
  {
    name: "a new board taken without its notes leaves the notes out",
    theirs: (c) => {
      (c.planners as Obj[]).push({
        id: "b-new",
        name: "Epilogue",
        slotIds: [-1],
        stickyNotes: [{ id: "n-new", text: "x", boardId: "b-new" }],
      });
    },
    take: (i) => i.kind === "board-new",
    check: (m) => {
      expect((m.planners as Obj[]).length).toBe(3);
      expect(board(m, 2).stickyNotes).toEqual([]);
      expect((board(m, 0).stickyNotes as Obj[]).map((n) => n.id)).toEqual(["n1"]);
    },
  },
  {
    name: "two boards of one name never receive each other's changes",
    owner: (m) => (board(m, 1).name = "The Lighthouse"),
    theirs: (c) => {
      board(c, 1).name = "The Lighthouse";
      titles(c, 1)[1] = "Their war";
    },
    take: all,
    check: (m) => {
      expect(titles(m, 0)).toEqual(["Arrival", "Storm", "Rescue"]);
      expect(titles(m, 1)).toEqual(["Childhood", "Their war"]);
    },
  },
  {
    name: "new items ticked one by one take only their own element",
    theirs: (c) => {
      (c.storyQuestions as Obj[]).push({ id: "q2", text: "Two" }, { id: "q3", text: "Three" });
      (c.cmmState as Obj).groups = [
        { id: "g1", name: "A", chars: [] },
        { id: "g2", name: "B", chars: [] },
      ];
    },
    take: (i) => (i.affected ?? []).includes("q3") || (i.affected ?? []).includes("g2"),
    check: (m) => {
      expect((m.storyQuestions as Obj[]).map((q) => q.id)).toEqual(["q1", "q3"]);
      expect(((m.cmmState as Obj).groups as Obj[]).map((g) => g.id)).toEqual(["g2"]);
    },
  },
  {
    name: "a copy sent without notes and photos never wipes the owner's",
    theirs: (c) => {
      c.sharedCopy = { at: "", removed: ["notes", "photos"] };
      board(c, 0).scenePurposes = null;
      board(c, 0).slotPhotos = null;
      titles(c)[1] = "Storm at night";
      (c.storyQuestions as Obj[])[0] = { ...(c.storyQuestions as Obj[])[0], text: "New?" };
    },
    owner: (m) => ((m.storyQuestions as Obj[])[0].arcNotes = { "0": { note: "mine" } }),
    take: all,
    check: (m) => {
      expect(titles(m)[1]).toBe("Storm at night");
      expect(slots(board(m, 0), "slotPhotos")[1]).toEqual({ dataUrl: "data:image/png;base64,AA" });
      expect(slots(board(m, 0), "scenePurposes")[0]).toEqual({ goal: "Land" });
      expect((m.storyQuestions as Obj[])[0]).toMatchObject({
        text: "New?",
        arcNotes: { "0": { note: "mine" } },
      });
    },
  },
  {
    name: "a structure change also takes the chapter beat order",
    theirs: (c) => {
      board(c, 0).actLabels = ["One", "Two", "Three"];
      board(c, 0).chapterBeatOrder = { Ch1: [{ slotIdx: 1, stackIdx: 0 }] };
    },
    take: all,
    check: (m) => {
      expect(board(m, 0).actLabels).toEqual(["One", "Two", "Three"]);
      expect(board(m, 0).chapterBeatOrder).toEqual({ Ch1: [{ slotIdx: 1, stackIdx: 0 }] });
    },
  },
];

describe("applyMergeSelection", () => {
  it.each(CASES.map((c) => [c.name, c] as const))("%s", (_, c) => {
    const sent = twoBoardProject();
    const copy = returnedCopy(sent, c.theirs);
    const mine = structuredClone(sent);
    c.owner?.(mine);
    const before = JSON.stringify(mine);
    const { items } = diffAgainstFingerprint(copy);
    const merged = applyMergeSelection(
      mine,
      copy,
      items,
      items.filter(c.take).map((i) => i.id),
    );
    c.check(merged, mine);
    expect(JSON.stringify(mine)).toBe(before);
  });
});
