import { describe, expect, it } from "vitest";
import { sharedCopyNotice, STRIP_GROUPS, stripSaveData } from "./shareGroups";

const project = () => ({
  version: 1,
  planners: [
    {
      id: "b1",
      name: "Board",
      slotIds: [1],
      notes: ["<p>Scene text</p>"],
      stickyNotes: [{ id: "n1" }],
      plannerNotes: "board notes",
      scenePurposes: [{ goal: "g" }],
      slotPhotos: [{ dataUrl: "data:x" }],
      stackPhotos: [null],
    },
  ],
  beatSnapshots: { "kw:snap:0:x": [] },
  beatVersions: { b: [{ ts: 1, html: "x" }] },
  writingRecord: { entries: [] },
  trackWritingRecord: true,
  exportSnapshots: [{ id: "e" }],
  storyQuestions: [{ id: "q", arcNotes: { 0: { note: "n" } } }],
  plantPayoffs: [{ id: "p", arcNotes: {} }],
  knowledgeItems: "not a list",
  charProfiles: {},
  charNotes: {},
  charBios: {},
  charFacts: {},
  charBackstory: {},
  locationProfiles: { Harbour: { notes: "wet", photo: "data:y", entries: [{ id: "e" }] } },
  cmmState: {},
  charRelTree: {},
  charColors: { Ann: "#111111" },
  charPhotos: { Ann: "data:z" },
  slotPhotos: [],
  stackPhotos: [],
});

describe("stripSaveData", () => {
  it("leaves every group in place and adds no marker for an empty list", () => {
    const p = project();
    expect(stripSaveData(p, [])).toEqual(p);
  });

  it.each([
    ["versions", ["beatSnapshots", "beatVersions"]],
    ["writingRecord", ["writingRecord", "trackWritingRecord"]],
    ["exportHistory", ["exportSnapshots"]],
    [
      "characters",
      [
        "charProfiles",
        "charNotes",
        "charBios",
        "charFacts",
        "charBackstory",
        "locationProfiles",
        "cmmState",
        "charRelTree",
      ],
    ],
    ["photos", ["charPhotos", "slotPhotos", "stackPhotos"]],
  ])("group %s deletes exactly its top-level keys", (group, keys) => {
    const p = project();
    const out = stripSaveData(p, [group]) as Record<string, unknown>;
    const gone = Object.keys(p).filter((k) => !(k in out));
    expect(gone.sort()).toEqual([...keys].sort());
    expect(out.sharedCopy).toMatchObject({ removed: [group] });
    expect(out.charColors).toEqual({ Ann: "#111111" });
  });

  it("notes: board notes, stickies and purposes go; scene text and thread elements stay", () => {
    const out = stripSaveData(project(), ["notes"]);
    expect(out.planners[0]).toMatchObject({
      notes: ["<p>Scene text</p>"],
      stickyNotes: [],
      plannerNotes: null,
      scenePurposes: null,
    });
    expect(out.storyQuestions).toEqual([{ id: "q" }]);
    expect(out.plantPayoffs).toEqual([{ id: "p" }]);
    expect(out.knowledgeItems).toBe("not a list");
  });

  it("photos alone clears location photos but keeps the profiles; with characters there is none to clear", () => {
    const photos = stripSaveData(project(), ["photos"]);
    expect(photos.locationProfiles).toEqual({
      Harbour: { notes: "wet", photo: null, entries: [{ id: "e" }] },
    });
    expect("slotPhotos" in photos.planners[0]).toBe(false);
    expect("stackPhotos" in photos.planners[0]).toBe(false);
    const both = stripSaveData(project(), ["photos", "characters"]) as Record<string, unknown>;
    expect("locationProfiles" in both).toBe(false);
    expect((both.sharedCopy as { removed: string[] }).removed).toEqual(["photos", "characters"]);
  });

  it("never touches the caller's object or boards", () => {
    const p = project();
    const before = JSON.stringify(p);
    stripSaveData(
      p,
      STRIP_GROUPS.map((g) => g.id),
    );
    expect(JSON.stringify(p)).toBe(before);
  });

  it("records unknown ids and repeats, and works without boards", () => {
    const { planners: _planners, ...noBoards } = project();
    const out = stripSaveData(noBoards, ["bogus", "versions", "versions"]) as Record<
      string,
      unknown
    >;
    expect("planners" in out).toBe(false);
    expect("beatVersions" in out).toBe(false);
    expect(out.sharedCopy).toEqual({
      at: expect.stringMatching(/^\d{4}-\d\d-\d\dT.*Z$/),
      removed: ["bogus", "versions", "versions"],
    });
  });

  it("words the shared-copy notice from the labels", () => {
    expect(sharedCopyNotice({ at: "", removed: ["photos", "bogus"] })).toBe(
      "This file was saved without photos, bogus. The person who made it kept the full project.",
    );
    expect(sharedCopyNotice({ at: "", removed: [] })).toBeNull();
  });
});
