import { describe, expect, it } from "vitest";
import type { Board } from "@/project/boardRecord";
import { ARC_TEMP_COLORS } from "@/writer/format";
import { applyArcNotesTo, demoMarkerSpan, tagDemoBeatPhrases, tagDemoPhrases } from "./demoMarkup";
import type { DemoStory } from "./demoTypes";

const board = (notes: (string | null)[], stackNotes: (string | null)[][] = []): Board => ({
  id: "demo-t",
  name: "T",
  slotIds: notes.map(() => -1),
  notes,
  stackNotes,
});

describe("demoMarkerSpan", () => {
  it("escapes the phrase and every attribute value", () => {
    const html = demoMarkerSpan({
      slot: 0,
      phrase: 'Rosencrantz & "Guildenstern"',
      type: "note",
      noteId: 'n"1&',
      label: 'Say "hi" & go',
      color: 'red" onclick="x',
    });
    const el = new DOMParser().parseFromString(html, "text/html").body.firstElementChild!;
    expect(el.textContent).toBe('Rosencrantz & "Guildenstern"');
    expect(el.getAttribute("data-bm-id")).toBe('n"1&');
    expect(el.getAttribute("data-bm-label")).toBe('Say "hi" & go');
    expect(el.getAttribute("data-bm-color")).toBe('red" onclick="x');
    expect(el.getAttribute("onclick")).toBeNull();
    expect(el.getAttribute("data-bm-iid")).toBe('bm-n"1&');
  });

  it("falls back to the type's label and ink", () => {
    const html = demoMarkerSpan({ slot: 0, phrase: "p", type: "sq", noteId: "q1" });
    expect(html).toContain('data-bm-label="Story Question"');
    expect(html).toContain('data-bm-color="rgb(245,158,11)"');
    expect(html).toMatch(/^<span class="beat-marker bm-sq" data-bm-type="sq" data-bm-id="q1"/);
  });
});

describe("tagDemoPhrases", () => {
  it("turns a tagged plain note into escaped paragraphs and leaves untagged notes plain", () => {
    const b = board(["Tom & Jerry ran.\n\nThey hid <here>.", "Untouched & plain"]);
    tagDemoPhrases(b, [
      { slot: 0, phrase: "They hid", type: "note", noteId: "n1" },
      { slot: 0, phrase: "Jerry", type: "plant", noteId: "p1" },
    ]);
    const [first, second] = b.notes!;
    expect(first!.split("\n")).toHaveLength(2);
    expect(first).toMatch(
      /^<p>Tom &amp; <span[^>]*data-bm-id="p1"[^>]*>Jerry<\/span> ran\.<\/p>$/m,
    );
    expect(first).toMatch(/<p><span[^>]*>They hid<\/span> &lt;here&gt;\.<\/p>$/);
    expect(second).toBe("Untouched & plain");
  });

  it("replaces in place inside an HTML note, matching its escaped text", () => {
    const b = board(["<p>Salt &amp; iron.</p>"]);
    tagDemoPhrases(b, [{ slot: 0, phrase: "Salt & iron", type: "note", noteId: "n" }]);
    expect(b.notes![0]).toMatch(/^<p><span[^>]*>Salt &amp; iron<\/span>\.<\/p>$/);
  });

  it.each([
    [["one two one"], "one", "tagDemoPhrases: demo-t slot 0 phrase found 2 times: one"],
    [["one\n\ntwo one"], "one", "tagDemoPhrases: demo-t slot 0 phrase found 2 times: one"],
    [["abc"], "zzz", "tagDemoPhrases: demo-t slot 0 phrase not found: zzz"],
    [["<p>abc</p>"], "zzz", "tagDemoPhrases: demo-t slot 0 phrase not found: zzz"],
    [[null], "abc", "tagDemoPhrases: demo-t slot 0 has no prose"],
    [["a<b"], "a<b", "tagDemoPhrases: phrase contains markup: a<b"],
  ])("refuses %j tagged with %j", (notes, phrase, message) => {
    expect(() =>
      tagDemoPhrases(board(notes), [{ slot: 0, phrase, type: "note", noteId: "n" }]),
    ).toThrow(message);
  });

  it("names only the first 60 characters of a long phrase", () => {
    const long = "x".repeat(80);
    expect(() =>
      tagDemoPhrases(board(["abc"]), [{ slot: 0, phrase: long, type: "note", noteId: "n" }]),
    ).toThrow(new RegExp(`phrase not found: x{60}$`));
  });
});

describe("tagDemoBeatPhrases", () => {
  it("marks a stacked beat's phrase and can mark it twice over", () => {
    const b = board([null], [["Alas & alack, poor Yorick."]]);
    tagDemoBeatPhrases(b, [
      { slot: 0, beat: 0, phrase: "poor Yorick", type: "stem", noteId: "s1" },
      { slot: 0, beat: 0, phrase: "Alas & alack", type: "sq", noteId: "q1" },
    ]);
    const html = b.stackNotes![0]![0]!;
    const doc = new DOMParser().parseFromString(html, "text/html");
    expect(doc.body.textContent).toBe("Alas & alack, poor Yorick.");
    expect(
      [...doc.querySelectorAll(".beat-marker")].map((e) => e.getAttribute("data-bm-id")),
    ).toEqual(["q1", "s1"]);
  });

  it.each([
    ["a a", "a", "tagDemoBeatPhrases: demo-t 0.0 phrase found 2 times: a"],
    ["abc", "q", "tagDemoBeatPhrases: demo-t 0.0 phrase not found: q"],
    ["a>b", "a>b", "tagDemoBeatPhrases: phrase contains markup: a>b"],
  ])("refuses beat %j tagged with %j", (note, phrase, message) => {
    expect(() =>
      tagDemoBeatPhrases(board([null], [[note]]), [
        { slot: 0, beat: 0, phrase, type: "note", noteId: "n" },
      ]),
    ).toThrow(message);
  });

  it("refuses a beat without prose", () => {
    expect(() =>
      tagDemoBeatPhrases(board(["x"], [[null]]), [
        { slot: 0, beat: 1, phrase: "x", type: "note", noteId: "n" },
      ]),
    ).toThrow("tagDemoBeatPhrases: demo-t 0.1 has no prose");
  });
});

describe("applyArcNotesTo", () => {
  const story = () =>
    ({
      title: "S",
      storyQuestions: [{ id: "q", arcNotes: { "3": { note: "old", color: null } } }],
      plantPayoffs: [{ id: "p" }],
      knowledgeItems: [],
    }) as unknown as DemoStory;

  it("builds the notes anew with the temperature's colour; slot 39 is the last", () => {
    const s = story();
    applyArcNotesTo([s], "S", { q: { 39: [5, "cold"], 0: [0, "hot"] }, p: { 2: [3, "mid"] } });
    expect(s.storyQuestions[0].arcNotes).toEqual({
      "0": { color: ARC_TEMP_COLORS[0], note: "hot" },
      "39": { color: ARC_TEMP_COLORS[5], note: "cold" },
    });
    expect(s.plantPayoffs[0].arcNotes).toEqual({ "2": { color: ARC_TEMP_COLORS[3], note: "mid" } });
  });

  it.each([
    ["T", { q: {} }, "applyDemoArcNotes: no story titled T"],
    ["S", { z: {} }, "applyDemoArcNotes: S has no element z"],
    ["S", { q: { 40: [0, "x"] } }, "applyDemoArcNotes: q slot 40 out of range (40)"],
    ["S", { q: { 1: [6, "x"] } }, "applyDemoArcNotes: q slot 1 temperature 6 out of range"],
    ["S", { q: { 1: [-1, "x"] } }, "applyDemoArcNotes: q slot 1 temperature -1 out of range"],
  ])("refuses %s %j", (title, notes, message) => {
    expect(() => applyArcNotesTo([story()], title, notes as never)).toThrow(message);
  });
});
