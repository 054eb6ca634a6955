import { describe, expect, it } from "vitest";
import { buildProjectFingerprint } from "./fingerprint";
import { diffAgainstFingerprint } from "./diff";
import { board, returnedCopy, twoBoardProject } from "./testing/collabFixture";

type Obj = Record<string, unknown>;
const list = (p: Obj, k: string) => p[k] as Obj[];
const slotList = (b: Obj, k: string) => b[k] as unknown[];

// Each case edits the returned copy; the expected items are [kind, label, extra fields].
const CASES: [string, (c: Obj) => void, [string, string, Obj?][]][] = [
  ["an untouched copy", () => {}, []],
  [
    "a question that only moved",
    (c) => Object.assign(list(c, "storyQuestions")[0], { raisedAt: 2, stageCardUids: ["u3"] }),
    [
      [
        "elements-moved",
        "1 item move position with their scenes",
        {
          detail: "1 question. Their position changes, nothing written in them does.",
          affected: ["sq:q1"],
        },
      ],
    ],
  ],
  [
    "a question whose text changed as it moved",
    (c) => Object.assign(list(c, "storyQuestions")[0], { raisedAt: 2, text: "Will she go?" }),
    [["sq-changed", "\u201cWill she go?\u201d", { affected: ["q1"] }]],
  ],
  [
    "a question's keys reordered",
    (c) => {
      const q = list(c, "storyQuestions")[0];
      list(c, "storyQuestions")[0] = Object.fromEntries(Object.entries(q).reverse());
    },
    [["elements-moved", "1 item move position with their scenes"]],
  ],
  [
    "a note that gained a null key and an empty list",
    (c) => Object.assign((board(c, 0).stickyNotes as Obj[])[0], { category: null, chars: [] }),
    [],
  ],
  [
    "a note's text and a note's placement",
    (c) => {
      const notes = board(c, 0).stickyNotes as Obj[];
      notes[0].text = "Check the tides twice";
      notes.push({ id: "n2", text: "  New idea  ", action: "todo" });
    },
    [
      ["note-changed", "Note text changed", { detail: "Check the tides twice", affected: ["n1"] }],
      ["note-new", "New task", { detail: "New idea", affected: ["n2"] }],
    ],
  ],
  [
    "a scene added between two, matched by uid",
    (c) => {
      const b = board(c, 0);
      for (const k of Object.keys(b)) {
        const v = b[k];
        if (Array.isArray(v) && v.length === 3 && k !== "actLabels") v.splice(1, 0, null);
      }
      slotList(b, "slotUids")[1] = "u-new";
      slotList(b, "titles")[1] = "Calm";
      slotList(b, "slotIds")[1] = -1;
    },
    [
      ["slot-added", "1 scene added", { board: "The Lighthouse", detail: "Calm", affected: ["1"] }],
      // The track title moved with its scene: the chapter layout changed too.
      ["board-structure", "Act and chapter structure changed"],
    ],
  ],
  [
    "an edited scene matched by uid after a reorder",
    (c) => {
      const b = board(c, 0);
      for (const k of Object.keys(b)) {
        const v = b[k];
        if (Array.isArray(v) && v.length === 3 && k !== "actLabels") v.reverse();
      }
      slotList(b, "titles")[0] = "Rescue at dawn";
    },
    [
      ["slot-changed", "1 scene edited", { boardId: "b-main", affected: ["0"] }],
      ["board-structure", "Act and chapter structure changed"],
    ],
  ],
  [
    "a scene inserted at the front of a board without uids (index matching)",
    (c) => {
      const b = board(c, 1);
      for (const k of ["slotIds", "titles", "notes", "statuses"]) slotList(b, k).unshift(null);
      slotList(b, "chapterTitles").splice(1, 0, null);
      slotList(b, "titles")[0] = "Birth";
    },
    [
      ["slot-added", "1 scene added", { affected: ["2"], detail: "War" }],
      ["slot-changed", "2 scenes edited", { affected: ["0", "1"], detail: "Birth, Childhood" }],
      ["board-structure", "Act and chapter structure changed"],
    ],
  ],
  [
    "two uid-less scenes equal to one sent scene",
    (c) => {
      const b = board(c, 0);
      b.slotUids = [null, null, "u3"];
      slotList(b, "titles")[1] = "Arrival";
      Object.assign(b, {
        notes: ["<p>She lands.</p>", "<p>She lands.</p>", null],
        statuses: [null, null, null],
        slotStacks: [null, null, null],
        stackTitles: [null, null, null],
        stackNotes: [null, null, null],
        stackStatuses: [null, null, null],
        scenePurposes: [{ goal: "Land" }, { goal: "Land" }, null],
        slotPhotos: [null, null, null],
      });
    },
    [["slot-added", "1 scene added", { affected: ["1"] }]],
  ],
  [
    "a new board, and a board the fingerprint lists without a record",
    (c) => {
      (c.planners as Obj[]).push({ id: "b-new", name: "Epilogue", slotIds: [-1, -1] });
      delete (c.baseSnapshot as { planners: Obj }).planners["b-side"];
      slotList(board(c, 1), "titles")[0] = "Changed but not comparable";
    },
    [
      [
        "board-new",
        "Whole board added",
        { board: "Epilogue", detail: "2 scenes", affected: ["b-new"] },
      ],
    ],
  ],
  [
    "act labels changed",
    (c) => (board(c, 0).actLabels = ["Setup", "Storm", "End"]),
    [["board-structure", "Act and chapter structure changed", { affected: ["b-main"] }]],
  ],
  [
    "characters: a new name in profiles and extras once, entries, a colour removed",
    (c) => {
      (c.charProfiles as Obj).Bo = [];
      c.extraChars = ["Bo", "Cy"];
      ((c.charProfiles as Obj).Ann as Obj[]).push({ id: "m2", type: "fear", text: "Sea" });
      delete (c.charColors as Obj).Ann;
      (c.charBios as Obj).Ann = { age: "41" };
    },
    [
      ["char-new", "New character: Bo", { subject: "Bo" }],
      ["char-new", "New character: Cy", { subject: "Cy" }],
      ["char-entries", "Ann: 1 new motivation entry", { affected: ["m2"] }],
      ["char-bio", "Ann: bio changed"],
    ],
  ],
  [
    "an empty new question and a new plant",
    (c) => {
      list(c, "storyQuestions").push({ id: "q2", text: "  ", stages: [] });
      list(c, "plantPayoffs").push({ id: "p2", name: "" });
    },
    [
      ["sq-new", "New story question", { affected: ["q2"] }],
      ["pp-new", "New plant/payoff", { affected: ["p2"] }],
    ],
  ],
  [
    "a copy sent without character material or photos",
    (c) => {
      c.sharedCopy = { at: "", removed: ["characters", "photos"] };
      c.charRelTree = {
        relationships: [{ id: "r" }],
        charTitles: {},
        nodePositions: {},
        clusters: [],
      };
      (c.charNotes as Obj).Ann = "";
      (c.charPhotos as Obj).Ann = "data:image/png;base64,AA";
    },
    [],
  ],
];

describe("diffAgainstFingerprint", () => {
  it.each(CASES)("%s", (_, edit, expected) => {
    const diff = diffAgainstFingerprint(returnedCopy(twoBoardProject(), edit));
    expect(diff.items.map((i) => [i.kind, i.label])).toEqual(expected.map(([k, l]) => [k, l]));
    expected.forEach(([, , extra], n) => {
      if (extra) expect(diff.items[n]).toMatchObject(extra);
    });
    expect(diff.items.map((i) => i.id)).toEqual(diff.items.map((_, n) => String(n)));
  });

  it("compares with the copy's own fingerprint, so the owner's later edits are not listed", () => {
    const sent = twoBoardProject();
    const copy = returnedCopy(sent, (c) => (slotList(board(c, 0), "titles")[2] = "Theirs"));
    // The owner retitles another scene after sending; the copy's diff is the same.
    slotList(board(sent, 0), "titles")[0] = "Mine";
    const diff = diffAgainstFingerprint(copy);
    expect(diff.items.map((i) => [i.kind, i.affected])).toEqual([["slot-changed", ["2"]]]);
    expect(diff.collaborator).toEqual({ name: "Mira", createdAt: "2026-01-02T10:00:00.000Z" });
  });

  it("reads a hostile fingerprint without touching prototypes", () => {
    const copy = returnedCopy(twoBoardProject(), (c) => {
      c.charProfiles = { constructor: [], __proto__: [] } as Obj;
      c.baseSnapshot = { charKeys: ["constructor"], planners: null };
    });
    expect(() => diffAgainstFingerprint(copy)).not.toThrow();
    expect(buildProjectFingerprint({}).plannerIds).toEqual([]);
  });
});
