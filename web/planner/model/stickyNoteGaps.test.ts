import { describe, expect, it } from "vitest";
import { fixtureState } from "./testing/boardFixture";
import type { PlannerState, StickyNote } from "./boardTypes";
import {
  gapContext,
  gapFill,
  makeNote,
  noteBeatText,
  relabelGap,
  removeGap,
  removeNoteAnchor,
  replaceBoardNotes,
  resolveGap,
  unfillGap,
} from "./stickyNotes";
import { gapHtml } from "@/writer/format/gaps";

const gapNote = (
  id: string,
  gapId: string,
  slot: number,
  stackPos: number | null,
  label?: string,
) =>
  makeNote({
    id,
    kind: "gap",
    gapId,
    gapLabel: label,
    slotIndex: slot,
    stackPos,
    boardId: "board-a",
    plannerIds: ["board-a"],
  });

/** Slot 0 holds gap g1 (label "name"), its stacked beat 0 gap g2 ("name"), slot 1 gap g3 ("place"). */
function state(): PlannerState {
  const s = fixtureState(3, { stacks: [1] });
  const notes: StickyNote[] = [
    gapNote("n1", "g1", 0, null, "name"),
    gapNote("n2", "g2", 0, 0, "name"),
    gapNote("n3", "g3", 1, -1, "place"),
    makeNote({ id: "elsewhere", plannerIds: ["board-b"], text: "other board" }),
  ];
  const board = {
    ...s.board,
    slotNotes: [
      `<p>He met ${gapHtml("g1", "name")} at the door.</p>`,
      `<p>They drove to ${gapHtml("g3", "place")}</p>`,
      `<p>Plain <span class="beat-marker bm-note" data-bm-type="note" data-bm-id="n9">tagged</span> text</p>`,
    ],
    stackNotes: [[`<p>Later ${gapHtml("g2", "name")} left.</p>`], null, null],
  };
  return { ...s, board, notes };
}
const note = (s: PlannerState, id: string) => s.notes.find((n) => n.id === id)!;

describe("sticky notes of the active board", () => {
  it("replaceBoardNotes keeps notes of other boards in front and passes the shown ones", () => {
    const s = state();
    const r = replaceBoardNotes(s, (shown) => {
      expect(shown.map((n) => n.id)).toEqual(["n1", "n2", "n3"]);
      return shown.filter((n) => n.id !== "n2");
    });
    expect(r.notes.map((n) => n.id)).toEqual(["elsewhere", "n1", "n3"]);
    expect(replaceBoardNotes(s, []).notes.map((n) => n.id)).toEqual(["elsewhere"]);
  });

  it("reads the beat text of a slot or stacked beat, none when not pinned here", () => {
    const s = state();
    expect(noteBeatText(s, note(s, "n2"))).toContain('data-gap-id="g2"');
    expect(noteBeatText(s, note(s, "n3"))).toContain('data-gap-id="g3"');
    expect(noteBeatText(s, note(s, "elsewhere"))).toBeNull();
    expect(noteBeatText(s, { ...note(s, "n1"), boardId: "board-b" })).toBeNull();
  });
});

describe("gap notes editing the beat text", () => {
  it("relabels the gap in the beat and on the note; an empty label removes both", () => {
    const s = relabelGap(state(), note(state(), "n2"), " Inspector ");
    expect(s.board.stackNotes[0]![0]).toContain('data-gap-label="Inspector"');
    expect(note(s, "n2").gapLabel).toBe("Inspector");
    const c = relabelGap(s, note(s, "n2"), "");
    expect(c.board.stackNotes[0]![0]).not.toContain("data-gap-label");
    expect(note(c, "n2").gapLabel).toBeUndefined();
  });

  it("fills one gap, reads its fill and context, unfills and removes it", () => {
    const s0 = state();
    const r = resolveGap(s0, note(s0, "n1"), "  Mara ", false);
    expect(r.count).toBe(1);
    const s = r.state;
    expect(gapFill(s, note(s, "n1"))).toBe("Mara");
    expect(note(s, "n1")).toMatchObject({ done: true, text: "Mara" });
    // The stacked gap with the same label was not asked for.
    expect(gapFill(s, note(s, "n2"))).toBeNull();
    expect(note(s, "n2").done).toBe(false);
    const ctx = gapContext(s, note(s, "n1"))!;
    expect([ctx.before.trim(), ctx.after.trim()]).toEqual(["He met", "at the door."]);

    const open = unfillGap(s, note(s, "n1"));
    expect(gapFill(open, note(open, "n1"))).toBeNull();
    expect(open.board.slotNotes[0]).toContain("[…]");

    const kept = removeGap(s, note(s, "n1"));
    expect(kept.board.slotNotes[0]).toBe("<p>He met Mara at the door.</p>");
    const gone = removeGap(open, note(open, "n1"));
    expect(gone.board.slotNotes[0]).toBe("<p>He met  at the door.</p>");
  });

  it("with all, fills every open gap note of the label on the board, in every beat", () => {
    const s0 = state();
    const withText = {
      ...s0,
      notes: s0.notes.map((n) => (n.id === "n2" ? { ...n, text: "who?" } : n)),
    };
    const r = resolveGap(withText, note(withText, "n1"), "Mara", true);
    expect(r.count).toBe(2);
    expect(r.state.board.slotNotes[0]).toContain(">Mara<");
    expect(r.state.board.stackNotes[0]![0]).toContain(">Mara<");
    expect(note(r.state, "n2")).toMatchObject({ done: true, text: "who?" });
    expect(note(r.state, "n3").done).toBe(false);
    expect(r.state.board.slotNotes[1]).toBe(s0.board.slotNotes[1]);
  });

  it("removes the tagged-text marker of a note, keeping its words", () => {
    const s = state();
    const tagged = makeNote({ id: "n9", slotIndex: 2, boardId: "board-a" });
    const r = removeNoteAnchor(s, tagged);
    expect(r.board.slotNotes[2]).toBe("<p>Plain tagged text</p>");
  });

  it.each([
    ["no gap id", (s: PlannerState) => ({ ...note(s, "n1"), gapId: undefined })],
    ["not pinned", (s: PlannerState) => ({ ...note(s, "n1"), slotIndex: null })],
    ["gap not in the text", (s: PlannerState) => ({ ...note(s, "n1"), gapId: "missing" })],
    ["no beat text", (s: PlannerState) => ({ ...note(s, "n1"), slotIndex: 5 })],
  ])("changes nothing with %s", (_, pick) => {
    const s = state();
    const n = pick(s);
    expect(resolveGap(s, n, "Mara", false)).toEqual({ state: s, count: 0 });
    expect(unfillGap(s, n)).toBe(s);
    expect(removeGap(s, n)).toBe(s);
    expect(removeNoteAnchor(s, n)).toBe(s);
    expect(gapFill(s, n)).toBeNull();
    if (n.gapId !== "missing" || n.slotIndex == null) expect(gapContext(s, n)).toBeNull();
    expect(relabelGap(s, n, "name").board).toBe(s.board);
  });

  it("a blank fill fills nothing", () => {
    const s = state();
    expect(resolveGap(s, note(s, "n1"), "   ", false).count).toBe(0);
  });
});
