import { describe, expect, it } from "vitest";
import { buildProjectFingerprint, collectProjectNotes, slotHash } from "./fingerprint";
import { board, twoBoardProject } from "./testing/collabFixture";

describe("buildProjectFingerprint", () => {
  it("gives the golden fingerprint of a small two-board project, keys in stored order", () => {
    const fp = buildProjectFingerprint(twoBoardProject());
    expect(Object.keys(fp)).toEqual([
      "charKeys",
      "charEntryIds",
      "charNoteHashes",
      "charBioHashes",
      "charFactIds",
      "charBackstoryIds",
      "charColorValues",
      "charPhotoPresent",
      "extraCharKeys",
      "locationKeys",
      "locationEntryIds",
      "locationNoteHashes",
      "locationPhotoPresent",
      "extraLocationKeys",
      "sqIds",
      "sqHashes",
      "sqContentHashes",
      "ppIds",
      "ppHashes",
      "ppContentHashes",
      "noteIds",
      "noteHashes",
      "noteTextHashes",
      "noteContentHashes",
      "cmmGroupIds",
      "cmmLinkIds",
      "cmmFocusItemIds",
      "charRelTreeHash",
      "knowledgeItemIds",
      "knowledgeItemHashes",
      "knowledgeItemContentHashes",
      "arcSnapshotIds",
      "customTemplateIds",
      "beatSnapshotKeys",
      "storyDateZonesHash",
      "chapterActMapHash",
      "plannerIds",
      "planners",
    ]);
    expect(Object.keys(fp.planners["b-main"])).toEqual([
      "id",
      "name",
      "slotCount",
      "slotHashes",
      "slotHashByUid",
      "actMarkersJson",
      "actLabelsJson",
      "structureMarkersJson",
      "structureLabelsJson",
      "plannerNotesHash",
      "writingStyle",
      "chapterStructureHash",
      "stickyNoteIds",
      "targetWordCount",
      "actZonesHash",
      "storyMarkersHash",
    ]);
    expect(fp).toMatchSnapshot();
  });

  it("leaves card uids out of a slot's hash and counts photos only as present", () => {
    const p = twoBoardProject();
    const b = board(p, 0);
    const before = slotHash(b, 1);
    b.slotUids = ["x", "y", "z"];
    (b.slotPhotos as unknown[])[1] = { dataUrl: "data:image/png;base64,BB" };
    expect(slotHash(b, 1)).toBe(before);
    (b.slotPhotos as unknown[])[1] = null;
    expect(slotHash(b, 1)).not.toBe(before);
  });

  it("collects each note once, first board first, skipping notes without an id", () => {
    const p = twoBoardProject();
    board(p, 1).stickyNotes = [{ id: "n1", text: "dup" }, { text: "no id" }, { id: "n2" }];
    expect(collectProjectNotes(p).map((n) => [n.id, n.text])).toEqual([
      ["n1", "Check tides"],
      ["n2", undefined],
    ]);
  });
});
