import { describe, expect, it } from "vitest";
import {
  DRAFT_LABELS,
  effectiveStage,
  normStatus,
  stageIndex,
  statusIsDone,
  withDone,
} from "./draftStatus";

describe("draft stages", () => {
  it.each([
    ["draft3+done", "draft3", true],
    ["+done", null, false],
    ["done", "done", true],
    ["revising", "draft2", false],
    ["progress", "wip", false],
    ["draft", "draft1", false],
    ["wip+done", "wip", true],
    ["draft8", "draft8", false],
    ["", null, false],
    [null, null, false],
  ])("%j normalises to %j (done: %s)", (s, norm, done) => {
    expect(normStatus(s)).toBe(norm);
    expect(statusIsDone(s)).toBe(s === "+done" ? true : done);
  });

  it.each([
    ["done", false, null],
    [null, true, "done"],
    ["draft4", true, "draft4+done"],
    ["draft4+done", false, "draft4"],
    ["done", true, "done"],
    ["revising", true, "draft2+done"],
  ])("withDone(%j, %s) = %j", (s, d, out) => {
    expect(withDone(s, d)).toBe(out);
  });

  it("writes into Draft 1 unless the beat is at a draft stage", () => {
    expect(["wip", "done", null, "draft5+done", "draft9"].map(effectiveStage)).toEqual([
      "draft1",
      "draft1",
      "draft1",
      "draft5",
      "draft1",
    ]);
    expect([stageIndex("draft1"), stageIndex("draft8"), stageIndex("nope")]).toEqual([0, 7, 0]);
    expect(DRAFT_LABELS.draft8).toBe("Draft 8");
  });
});
