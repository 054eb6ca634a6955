import { describe, expect, it } from "vitest";
import { liveNoteOps, noteAtClick } from "./liveNoteOps";
import { gapHtml } from "@/writer/format/gaps";
import { makeBeatNote } from "@/writer/format/stickyNoteHelpers";
import type { WriterNote } from "./toolProps";

function setup(html: string, notes: WriterNote[] = []) {
  const ed = document.createElement("div");
  ed.innerHTML = html;
  let edits = 0;
  let removed = 0;
  let list = notes;
  const ops = liveNoteOps({
    editor: () => ed,
    onEdited: () => edits++,
    notes: () => list,
    onNotesChange: (n) => (list = n),
    onAnchorRemoved: () => removed++,
  });
  return { ed, ops, edits: () => edits, removed: () => removed, notes: () => list };
}
const gapNote = (gapId: string, gapLabel?: string): WriterNote => ({
  ...makeBeatNote({ slotIdx: 0 }, null, "b"),
  kind: "gap",
  gapId,
  gapLabel,
});

describe("the notes panel's operations on the live text", () => {
  it("fills by label, marks the label's notes done, reads, relabels, unfills and removes", () => {
    const t = setup(
      `<p>He met ${gapHtml("g1", "name")} and ${gapHtml("g2", "name")} near ${gapHtml("g3")}.</p>`,
      [gapNote("g1", "name"), gapNote("g2", "name"), gapNote("g3")],
    );
    expect(t.ops.getGapContext("g3")?.before.trim()).toMatch(/near$/);
    expect(t.ops.onResolveGap("g1", "Mara", "name")).toBe(2);
    expect(t.notes().map((n) => n.done)).toEqual([true, true, false]);
    expect(t.ops.getGapFilledText("g2")).toBe("Mara");
    t.ops.onRelabelGap("g3", "place");
    expect(t.ed.querySelector('[data-gap-id="g3"]')?.getAttribute("data-gap-label")).toBe("place");
    t.ops.onUnfillGap("g1");
    expect(t.ops.getGapFilledText("g1")).toBeNull();
    t.ops.onRemoveGap("g2");
    expect(t.ed.querySelector('[data-gap-id="g2"]')).toBeNull();
    expect(t.ed.textContent).toContain("and Mara near");
    expect(t.edits()).toBe(4);
  });

  it("changes nothing and runs no pipeline for a gap or note that is not there", () => {
    const t = setup("<p>Plain.</p>");
    expect(t.ops.onResolveGap("nope", "x")).toBe(0);
    t.ops.onRemoveGap("nope");
    t.ops.onRemoveNoteAnchor("pn-x");
    expect([t.edits(), t.removed(), t.ed.innerHTML]).toEqual([0, 0, "<p>Plain.</p>"]);
  });

  it("removes a note's tagged text, keeping the words", () => {
    const t = setup(
      '<p>A <span class="beat-marker bm-note" data-bm-id="pn-1">kept</span> word</p>',
    );
    t.ops.onRemoveNoteAnchor("pn-1");
    expect([t.ed.innerHTML, t.removed()]).toEqual(["<p>A kept word</p>", 1]);
  });
});

describe("noteAtClick", () => {
  const gapNote = { ...makeBeatNote({ slotIdx: 0 }, null, "b"), id: "gn", gapId: "g1" };
  const excerpt = { ...makeBeatNote({ slotIdx: 0 }, null, "b"), id: "n1" };
  const stem = { ...makeBeatNote({ slotIdx: 0 }, null, "b"), id: "s1", stem: "line" };
  const mark = (type: string, id: string, inner: string) =>
    `<span class="beat-marker bm-${type}" data-bm-id="${id}">${inner}</span>`;
  const root = document.createElement("div");
  root.innerHTML =
    `<p>${gapHtml("g1")} ${mark("note", "n1", "pier")} ${mark("stem", "s1", "grey")} ` +
    `${mark("note", "n1", `at ${gapHtml("g1")}`)} ${mark("sq", "n1", "key")} ${gapHtml("g9")}</p>`;
  const notes = [gapNote, excerpt, stem] as WriterNote[];
  const at = (sel: string, i = 0) => noteAtClick(root.querySelectorAll(sel)[i], root, notes);

  it.each([
    ["a gap opens its own note", ".bw-gap", 0, { id: "gn", tab: "notes" }],
    ["a note marker opens its note", ".bm-note", 0, { id: "n1", tab: "notes" }],
    ["a stem marker opens the stems tab", ".bm-stem", 0, { id: "s1", tab: "stems" }],
    ["a gap inside a tagged passage is the gap's", ".bw-gap", 1, { id: "gn", tab: "notes" }],
    ["a story question marker is no note's", ".bm-sq", 0, null],
    ["a gap without a note opens nothing", ".bw-gap", 2, null],
    ["plain text opens nothing", "p", 0, null],
  ])("%s", (_, sel, i, want) => expect(at(sel, i)).toEqual(want));

  it("ignores what lies outside the editor", () => {
    const other = document.createElement("div");
    other.innerHTML = gapHtml("g1");
    expect(noteAtClick(other.firstElementChild, root, notes)).toBeNull();
  });
});
