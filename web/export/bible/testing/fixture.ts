// A small story for the Story Bible's tests: two acts, chapters, a done draft, stacked cards,
// two characters whose names give one slug, and one of each story element.
import type { StickyNote } from "@/planner/model/boardTypes";
import type { StoryBibleData } from "../types";

const note = (over: Partial<StickyNote>): StickyNote => ({
  id: "n",
  text: "",
  color: "#fff",
  category: null,
  chars: [],
  done: false,
  createdAt: 0,
  slotIndex: null,
  stackPos: null,
  cardUid: null,
  boardId: null,
  plannerIds: null,
  ...over,
});

export function bibleData(over: Partial<StoryBibleData> = {}): StoryBibleData {
  return {
    storyName: "Salt & Iron",
    generatedAt: "1 March 2026",
    slotCount: 3,
    slotTitles: ["The Storm", "", "Homecoming"],
    slotNotes: ["<p>Rain &amp; wind.</p><p>Second&nbsp;line</p>", null, "Plain note"],
    slotSynopses: ["Mara crosses the bay.", null, null],
    slotStatuses: ["draft3+done", "wip", "done"],
    slotChars: [["Mara"], ["Ines"], ["Mara", "Ines"]],
    slotPovChars: ["Mara", null, null],
    slotLocations: ["Harbour", null, "Lighthouse"],
    slotWordCounts: [1200, 300, 0],
    stackTitles: [["Flashback", ""], null, null],
    stackNotes: [[null, "<p>A loose thread</p>"], null, null],
    stackStatuses: [["draft1", null], null, null],
    stackChars: [[["Ines"], null], null, null],
    stackPovChars: [["Ines", null], null, null],
    stackLocations: [null, null, null],
    actMarkers: [2],
    actLabels: ["Setup", "Return"],
    chapterTitles: [null, null, null],
    slotChapterTags: ["One", "One", "Two"],
    chapterOrder: ["One", "Two"],
    storyQuestions: [
      {
        id: "q1",
        type: "central",
        status: "open",
        text: "Will Mara return?",
        raisedAt: 0,
        stages: [],
        answeredAt: 2,
        charNames: ["Mara"],
        notes: "Keep it open.",
      },
    ],
    plantPayoffs: [
      {
        id: "p1",
        type: "object",
        status: "paid-off",
        name: "The key",
        plantedAt: 0,
        appearances: [],
        payoffAt: 2,
        charNames: ["Ines"],
      },
    ],
    knowledgeItems: [
      {
        id: "k1",
        type: "reveal",
        status: "open",
        name: "The letter",
        raisedAt: 1,
        stages: [],
        resolvedAt: null,
        charNames: ["Ines"],
      },
    ],
    allChars: ["Ines", "Mara", "Mara!"],
    charProfiles: { Mara: [{ id: "m1", type: "fear", text: "Deep water" }] },
    charBios: { Mara: { age: "34", occupation: "Pilot", voice: "" } },
    charFacts: { Mara: [{ id: "f1", category: "Skill", text: "Reads the tide", date: "1990" }] },
    charBackstory: {},
    charNotes: { Ines: "Younger sister." },
    charOrder: null,
    allLocations: ["Harbour", "Lighthouse"],
    locationProfiles: {
      Harbour: {
        notes: "Busy.",
        photo: null,
        entries: [
          { id: "e1", field: "atmosphere", text: "Salt and diesel" },
          { id: "e2", field: "rules", text: "No boats after dark" },
          { id: "e3", field: "atmosphere", text: "Gulls" },
        ],
      },
    },
    cmmState: {
      groups: [{ id: "g", name: "Family", chars: ["Mara", "Ines"] }],
      links: [
        {
          id: "l",
          linkType: "clash",
          name: "Old debt",
          notes: "Money.",
          entries: [
            { char: "Mara", type: "fear", entryId: "m1" },
            { char: "Ines", type: "need", entryId: "x" },
          ],
          isWritten: false,
        },
      ],
    },
    plannerNotes: "A harbour story.",
    stickyNotes: [
      note({ id: "a", text: "Check tides", category: "structure" }),
      note({ id: "b", text: "Loose\nend" }),
      note({ id: "c", text: "Old stem", stem: "s" }),
      note({ id: "d", text: "Blooming", stem: "s", bloom: true }),
      note({ id: "e", text: "Finished", done: true }),
    ],
    ...over,
  } as StoryBibleData;
}
