// A small two-board project for the collaboration tests, and a way to make a returned copy of it.
import { buildProjectFingerprint } from "../fingerprint";

type Obj = Record<string, unknown>;

export function twoBoardProject(): Obj {
  const main = {
    id: "b-main",
    name: "The Lighthouse",
    slotIds: [-1, -1, -1],
    slotUids: ["u1", "u2", "u3"],
    titles: ["Arrival", "Storm", "Rescue"],
    notes: ["<p>She lands.</p>", null, null],
    statuses: [null, "draft1", null],
    chapterTitles: ["Track 1", null, null],
    slotStacks: [null, [5], null],
    stackTitles: [null, ["Wave"], null],
    stackNotes: [null, [null], null],
    stackStatuses: [null, [null], null],
    scenePurposes: [{ goal: "Land" }, null, null],
    slotPhotos: [null, { dataUrl: "data:image/png;base64,AA" }, null],
    actMarkers: [1, 2],
    actLabels: ["Setup", "Turn", "End"],
    chapterOrder: [],
    stickyNotes: [
      { id: "n1", text: "Check tides", slotIndex: 0, cardUid: "u1", boardId: "b-main" },
    ],
  };
  const side = {
    id: "b-side",
    name: "Backstory",
    slotIds: [-1, -1],
    titles: ["Childhood", "War"],
    notes: [null, null],
    statuses: [null, null],
    chapterTitles: ["Track 1", null],
    actMarkers: [1, 1],
  };
  return {
    version: 1,
    savedAt: "2026-01-01T00:00:00.000Z",
    planners: [main, side],
    activeId: "b-main",
    charProfiles: { Ann: [{ id: "m1", type: "want", text: "Home" }] },
    charNotes: { Ann: "Keeper" },
    locationProfiles: { Pier: { notes: "Wet", photo: null, entries: [] } },
    charColors: { Ann: "#ff0000" },
    storyQuestions: [
      { id: "q1", text: "Will she stay?", type: "plot", status: "open", raisedAt: 0, stages: [] },
    ],
    plantPayoffs: [{ id: "p1", name: "Lamp", plantedAt: 0, appearances: [], payoffAt: null }],
    cmmState: { groups: [], links: [] },
    charRelTree: { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] },
    charPhotos: {},
    knowledgeItems: [],
    charBios: { Ann: { age: "40" } },
    charFacts: {},
    charBackstory: {},
    extraChars: [],
    extraLocations: [],
    storyDateZones: [],
    chapterActMap: {},
    customTemplates: [],
    beatSnapshots: {},
  };
}

/** A copy of `project` as a collaborator returns it: `edit` changes it after the fingerprint. */
export function returnedCopy(project: Obj, edit: (copy: Obj) => void): Obj {
  const copy = structuredClone(project);
  copy.baseSnapshot = buildProjectFingerprint(project);
  copy.collaborator = { name: "Mira", createdAt: "2026-01-02T10:00:00.000Z" };
  edit(copy);
  return copy;
}

export const board = (p: Obj, i: number) => (p.planners as Obj[])[i];
