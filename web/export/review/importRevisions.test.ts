import { beforeEach, describe, expect, it } from "vitest";
import { beatPlainText } from "../compile/paragraphs";
import { textHash, type ExportSnapshot } from "../compile/snapshots";
import { ARCHIVE_TOO_LARGE } from "../importLimits";
import { beatIdMarkerHtml } from "@/writer/format";
import { loadBeatSnapshots, saveBeatSnapshots } from "@/writer/versions/snapshotStore";
import { mergeReturnedText } from "./merge";
import { editorialWrites, NO_CHANGES, NO_MATCH, readReturnedDocument } from "./importRevisions";
import type { ReviewBoard } from "./plan";
import { anchored, del, ins, para, returnedDocx, run } from "./testing/docxFixture";

const A = "11111111-2222-4333-8444-555555555555";
const B = "66666666-7777-4888-9999-aaaaaaaaaaaa";
const noteA = beatIdMarkerHtml(A) + "<p>The old door.</p>";
const noteB = beatIdMarkerHtml(B) + "Plain text beat";

const snap = (stages: Record<string, string>): ExportSnapshot => ({
  exportId: "e1",
  at: "2026-01-01T00:00:00Z",
  title: "Book",
  beats: [
    { id: A, stage: stages[A] as "draft1", hash: textHash(beatPlainText(noteA)), words: 3 },
    { id: B, stage: stages[B] as "draft1", hash: textHash(beatPlainText(noteB)), words: 3 },
  ],
});
const board = (statusA = "draft1", statusB = "draft1"): ReviewBoard => ({
  slotNotes: [noteA, noteB],
  stackNotes: [],
  slotStatuses: [statusA, statusB],
  stackStatuses: [],
  slotTitles: ["Arrival", ""],
});

const edited = () =>
  returnedDocx({
    exportId: "e1",
    comments: [{ id: "0", author: "Ed", text: "Nice" }],
    body:
      anchored(A, 1, para(run("The ") + del("Ed", "old") + ins("Ed", run("red")) + run(" door."))) +
      anchored(
        B,
        2,
        para(
          '<w:commentRangeStart w:id="0"/>' +
            run("Plain text beat") +
            '<w:commentRangeEnd w:id="0"/>',
        ),
      ),
  });

beforeEach(() => localStorage.clear());

describe("importing revisions from Word", () => {
  it("lists the changed scenes and writes them as the next draft", async () => {
    const out = await readReturnedDocument(
      { bytes: await edited() },
      [snap({ [A]: "draft1", [B]: "draft1" })],
      [board()],
    );
    if (!out.ok) throw new Error(out.message);
    expect(out.beats.map((b) => [b.title, b.plan.kind, b.returned.comments.length])).toEqual([
      ["Arrival", "clean", 0],
      ["Scene 2", "clean", 1],
    ]);
    const accepted = out.beats.map((b) => ({
      plan: b.plan,
      html: mergeReturnedText(b.baseHtml, b.returned.paragraphs),
    }));
    const writes = await editorialWrites(
      accepted,
      out.positions,
      (p) => [noteA, noteB][p.slotIdx],
      5,
    );
    expect(writes.map((w) => [w.stage, w.noteHtml])).toEqual([
      ["draft2", beatIdMarkerHtml(A) + "<p>The red door.</p>"],
      ["draft2", beatIdMarkerHtml(B) + "Plain text beat"],
    ]);
    // Draft 1 stays among the versions.
    expect((await loadBeatSnapshots(A)).map((v) => [v.stage, v.html])).toEqual([["draft1", noteA]]);
  });

  it("stores a take at Draft 8, and merges a parked beat into its sent draft", async () => {
    await saveBeatSnapshots([{ ts: 1, label: "Draft 2", html: noteA, stage: "draft2" }], A);
    const live = beatIdMarkerHtml(A) + "<p>Started again.</p>";
    const b: ReviewBoard = { ...board("draft1", "draft8"), slotNotes: [live, noteB] };
    const out = await readReturnedDocument(
      { bytes: await edited() },
      [snap({ [A]: "draft2", [B]: "draft8" })],
      [b],
    );
    if (!out.ok) throw new Error(out.message);
    expect(out.beats.map((e) => e.plan.kind)).toEqual(["parked", "clean"]);
    const accepted = out.beats.map((e) => ({
      plan: e.plan,
      html: mergeReturnedText(e.baseHtml, e.returned.paragraphs),
    }));
    expect(accepted[0].html).toBe(beatIdMarkerHtml(A) + "<p>The red door.</p>");
    const writes = await editorialWrites(
      accepted,
      out.positions,
      (p) => [live, noteB][p.slotIdx],
      5,
    );
    expect(writes.map((w) => w.stage)).toEqual(["draft3", null]);
    // The showing Draft 1 is kept as its own draft; the sent Draft 2 stays as it was.
    expect((await loadBeatSnapshots(A)).map((v) => [v.stage, v.html])).toEqual([
      ["draft1", live],
      ["draft2", noteA],
    ]);
    expect((await loadBeatSnapshots(B))[0]).toMatchObject({
      label: "Editorial pass on Draft 8",
      fromStage: "draft8",
    });
  });

  it.each([
    ["no anchors", () => returnedDocx({ body: para(run("x")) }), NO_MATCH],
    [
      "no changes",
      () => returnedDocx({ exportId: "e1", body: anchored(A, 1, para(run("The old door."))) }),
      NO_CHANGES,
    ],
  ])("%s", async (_, make, message) =>
    expect(
      await readReturnedDocument(
        { bytes: await make() },
        [snap({ [A]: "draft1", [B]: "draft1" })],
        [board()],
      ),
    ).toEqual({
      ok: false,
      message,
    }),
  );

  it.each([
    [{ bytes: new Uint8Array(0), tooLarge: true }, ARCHIVE_TOO_LARGE],
    [
      { bytes: new Uint8Array([1, 2, 3]) },
      "Could not read that document. That does not look like a Word document.",
    ],
  ])("refuses %#", async (file, message) =>
    expect(await readReturnedDocument(file, [], [board()])).toEqual({ ok: false, message }),
  );
});
