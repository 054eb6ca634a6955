import { describe, expect, it } from "vitest";
import { PROJECT_TEXT_LIMIT } from "@/project/projectLimits";
import type { ProjectFile } from "@/project/projectFile";
import { collabFileName, collaborationCopyText, groupsLeftOut } from "./collabCopy";
import { NOT_A_COLLAB_COPY, readReturnedCopy } from "./readReturnedCopy";
import { twoBoardProject } from "./testing/collabFixture";

const copyOf = (over: Partial<Parameters<typeof collaborationCopyText>[0]> = {}) =>
  JSON.parse(
    collaborationCopyText({
      file: twoBoardProject() as unknown as ProjectFile,
      name: "A/B:C",
      sessionNotes: "  ",
      leaveOut: [],
      keptBaseSnapshot: null,
      now: new Date("2026-03-01T23:30:00.000Z"),
      ...over,
    }),
  );

describe("the collaboration copy", () => {
  it.each([
    ["The Lighthouse", "A/B:C", "The Lighthouse_ABC_2026-03-01.tlwp"],
    ["?", "Mira", "My Story_Mira_2026-03-01.tlwp"],
    [null, '*?"', "My Story_Collaborator_2026-03-01.tlwp"],
  ])("names %s for %s as %s", (story, name, out) =>
    expect(collabFileName(story, name, new Date("2026-03-01T23:30:00.000Z"))).toBe(out),
  );

  it("carries the collaborator and, last, the fingerprint; blank notes leave no key", () => {
    const file = copyOf();
    const keys = Object.keys(file);
    expect(keys.slice(-2)).toEqual(["collaborator", "baseSnapshot"]);
    expect(file.collaborator).toEqual({ name: "ABC", createdAt: "2026-03-01T23:30:00.000Z" });
    expect(file.baseSnapshot.charKeys).toEqual(["Ann"]);
    // Read back untouched, the copy shows no change.
    expect(readReturnedCopy(JSON.stringify(file))).toMatchObject({ ok: true, diff: { items: [] } });
  });

  it("fingerprints the stripped project, or reuses the one the project came with", () => {
    const keep = Object.fromEntries(
      ["versions", "writingRecord", "exportHistory", "notes", "characters", "photos"].map((g) => [
        g,
        false,
      ]),
    );
    const stripped = copyOf({ leaveOut: groupsLeftOut(keep), sessionNotes: " Ann redone " });
    expect(stripped.sharedCopy.removed).toHaveLength(6);
    expect(stripped.baseSnapshot.charKeys).toEqual([]);
    expect(stripped.collaborator.sessionNotes).toBe("Ann redone");
    const kept = { charKeys: ["Old"] };
    expect(copyOf({ keptBaseSnapshot: kept, leaveOut: ["characters"] }).baseSnapshot).toEqual(kept);
  });
});

describe("readReturnedCopy", () => {
  it.each([
    [
      "too large",
      "x".repeat(PROJECT_TEXT_LIMIT + 1),
      /^That file is too large to merge \(100\.0 MB\)\.$/,
    ],
    ["not JSON", "{", /^That file could not be merged: the file could not be read\.$/],
    ["not a board", '{"version":1,"planners":[3]}', /board 1 is not a board\.$/],
    [
      "a plain Save As",
      JSON.stringify(twoBoardProject()),
      new RegExp(`^${NOT_A_COLLAB_COPY.replace(/[.()]/g, "\\$&")}$`),
    ],
  ])("refuses %s", (_, text, message) => {
    const r = readReturnedCopy(text);
    expect(r.ok).toBe(false);
    if (!r.ok) expect(r.error).toMatch(message);
  });

  it("cleans the copy like any opened project before comparing", () => {
    const file = copyOf();
    file.planners[0].notes[1] = '<p>Storm</p><img src=x onerror="alert(1)"><script>x()</script>';
    const r = readReturnedCopy(JSON.stringify(file));
    expect(r.ok).toBe(true);
    if (!r.ok) return;
    const notes = (r.file.planners as { notes: string[] }[])[0].notes;
    expect(notes[1]).not.toMatch(/onerror|script/);
    expect(r.diff.items.map((i) => i.kind)).toEqual(["slot-changed"]);
  });
});
