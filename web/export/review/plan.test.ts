import { describe, expect, it } from "vitest";
import { beatPlainText } from "../compile/paragraphs";
import { textHash, type ExportSnapshot } from "../compile/snapshots";
import { beatIdMarkerHtml, gapHtml } from "@/writer/format";
import type { BeatSnapshot } from "@/writer/versions/beatSnapshot";
import { mapBeatIdsToPositions, planReviewImport, type ReviewBoard } from "./plan";
import type { ReturnedBeat, ReturnedReview } from "./types";

const ID = "11111111-2222-4333-8444-555555555555";
const note = (html: string) => beatIdMarkerHtml(ID) + html;
const SENT = "<p>The old door.</p>";

const returned = (sent = ["The old door."]): ReturnedBeat => ({
  id: ID,
  paragraphs: [[{ kind: "same", text: sent[0] }]],
  sent,
  revisions: [],
  comments: [],
});
const review = (exportId: string | null = "e1", beat = returned()): ReturnedReview => ({
  exportId,
  beats: [beat],
  authors: [],
});
const snapshot = (stage = "draft2", html = SENT, gapMode?: "marker" | "omit"): ExportSnapshot => ({
  exportId: "e1",
  at: "2026-01-01T00:00:00Z",
  title: "Book",
  ...(gapMode && { gapMode }),
  beats: [
    { id: ID, stage: stage as "draft2", hash: textHash(beatPlainText(html, gapMode)), words: 3 },
  ],
});
const board = (html: string, status: string): ReviewBoard => ({
  slotNotes: [null, html],
  stackNotes: [],
  slotStatuses: [null, status],
  stackStatuses: [],
  slotTitles: [null, ""],
});
const versions = (list: { stage?: string; html: string }[]) => async (): Promise<BeatSnapshot[]> =>
  list.map((v) => ({ ts: 1, label: "", ...v }) as BeatSnapshot);

describe("planning a returned document", () => {
  it.each([
    ["clean", note(SENT), "draft2", [], "clean", "draft", "Applies cleanly to Draft 2."],
    [
      "parked: showing an earlier draft",
      note("<p>Earlier.</p>"),
      "draft1",
      [{ stage: "draft2", html: note(SENT) }],
      "parked",
      "draft",
      "Applies to Draft 2. This beat is showing Draft 1.",
    ],
    [
      "superseded: written past",
      note("<p>Newer.</p>"),
      "draft3",
      [{ stage: "draft2", html: note(SENT) }],
      "superseded",
      "take",
      "Made against Draft 2; you have since written Draft 3.",
    ],
    [
      "superseded: the sent draft deleted",
      note("<p>Newer.</p>"),
      "draft1",
      [],
      "superseded",
      "take",
      "Made against Draft 2, which you have since deleted.",
    ],
    [
      "conflict even with a later draft",
      note("<p>Newer.</p>"),
      "draft3",
      [{ stage: "draft2", html: note("<p>The new door.</p>") }],
      "conflict",
      "take",
      "You have also changed Draft 2 since sending it.",
    ],
  ])("%s", async (_, html, status, stored, kind, applyAs, text) => {
    const r = await planReviewImport(
      review(),
      [snapshot()],
      [board(html, status)],
      versions(stored),
    );
    expect(r.plans[0]).toMatchObject({ kind, applyAs, note: text, targetStage: "draft2" });
    expect(r.context.get(ID)?.title).toBe("Scene 2");
  });

  it("merges into the stored text of the sent draft when another one is showing", async () => {
    const r = await planReviewImport(
      review(),
      [snapshot()],
      [board(note("<p>Earlier.</p>"), "draft1")],
      versions([{ stage: "draft2", html: note(SENT) }]),
    );
    expect(r.context.get(ID)?.baseHtml).toBe(note(SENT));
  });

  it("hashes under the gap mode the export used: an open gap is no conflict", async () => {
    const html = note(`<p>The old ${gapHtml("g1")} door.</p>`);
    const r = await planReviewImport(
      review("e1", returned(["The old door."])),
      [snapshot("draft2", html, "omit")],
      [board(html, "draft2")],
      versions([]),
    );
    expect(r.plans[0]).toMatchObject({ kind: "clean", drifted: false });
  });

  it.each([
    ["an unknown export", review("other"), "unknown", null],
    ["a beat that is gone", review(), "orphaned", null],
  ])("%s cannot be accepted", async (_, rv, kind, applyAs) => {
    const b = kind === "orphaned" ? board("<p>x</p>", "draft2") : board(note(SENT), "draft2");
    const r = await planReviewImport(rv, [snapshot()], [b], versions([]));
    expect(r.plans[0]).toMatchObject({ kind, applyAs });
  });

  it("flags text changed with track changes off", async () => {
    const r = await planReviewImport(
      review("e1", returned(["The odd door."])),
      [snapshot()],
      [board(note(SENT), "draft2")],
      versions([]),
    );
    expect(r.plans[0]).toMatchObject({ kind: "clean", untracked: true });
  });

  it("finds beats on other boards, the active one winning", () => {
    const other: ReviewBoard = { ...board(note(SENT), "draft1"), id: "b2" };
    expect(mapBeatIdsToPositions([board("", "draft1"), other]).get(ID)).toMatchObject({
      boardId: "b2",
      slotIdx: 1,
    });
    expect(mapBeatIdsToPositions([board(note(SENT), "draft3"), other]).get(ID)).toEqual({
      slotIdx: 1,
      stackIdx: null,
      liveStage: "draft3",
    });
  });
});
