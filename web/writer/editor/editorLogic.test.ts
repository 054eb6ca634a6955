import { describe, expect, it } from "vitest";
import { BeatSaveGate, cleanEditorHtml } from "./storedText";
import { matchWritingShortcut, resolveWritingKeys } from "./writingKeys";
import { dashReplacement, smartReplacement } from "./smartPunctuation";
import { recordSessionKey, recordSessionPaste, startWritingSession, takeWritingSession } from "./writingSession";
import { inlineTools, nextToolCount, pickerBeats, readingTime, surfaceColors } from "./writerLayout";

const key = (k: string, mods: Partial<Record<"metaKey" | "ctrlKey" | "altKey" | "shiftKey", boolean>> = {}) => ({
  key: k,
  metaKey: false,
  ctrlKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

describe("saving back", () => {
  it("opening alone passes nothing; the first edit passes the stored form once", () => {
    const gate = new BeatSaveGate("plain text", "b1", false);
    expect(gate.next("<p>plain text</p>", false)).toBeNull();
    gate.markChanged();
    const out = gate.next("<p>plain text!</p>", false);
    expect(out).toBe('<span data-beat-id="b1" style="display:none"></span><p>plain text!</p>');
    expect(gate.next("<p>plain text!</p>", false)).toBeNull();
    gate.forget();
    expect(gate.next("<p>plain text!</p>", false)).toBe(out);
  });

  it("a beat with versions gets its id marker even with an empty text", () => {
    const gate = new BeatSaveGate("", "b2", false);
    expect(gate.next("", true)).toBe('<span data-beat-id="b2" style="display:none"></span>');
  });

  it("drops working highlights and zero-width spaces", () => {
    expect(
      cleanEditorHtml('<p>a<mark class="find-hi">b</mark><span class="char-hi"><b>c</b></span>\u200B</p>'),
    ).toBe("<p>ab<b>c</b></p>");
  });
});

describe("writing shortcuts", () => {
  it("use the accelerator's last letter, the default when missing, nothing when null", () => {
    const keys = resolveWritingKeys({ bw_notes: "CmdOrCtrl+Control+K", bw_focus: null, bw_split: "" });
    const both = { metaKey: true, ctrlKey: true };
    expect(matchWritingShortcut(key("k", both), keys)).toBe("bw_notes");
    expect(matchWritingShortcut(key("n", both), keys)).toBeNull();
    expect(matchWritingShortcut(key("e", both), keys)).toBeNull();
    expect(matchWritingShortcut(key("v", both), keys)).toBe("bw_split");
    expect(matchWritingShortcut(key("v", { metaKey: true }), keys)).toBeNull();
    expect(matchWritingShortcut(key("v", { ...both, shiftKey: true }), keys)).toBeNull();
  });

  it("fire with Super as WebKitGTK reports it: held on its own, not in the letter's modifiers", () => {
    const keys = resolveWritingKeys(null);
    const superKey = { key: "Super", code: "OSRight", ctrlKey: true };
    expect(matchWritingShortcut(key("e", { ctrlKey: true }), keys)).toBeNull();
    window.dispatchEvent(new KeyboardEvent("keydown", superKey));
    expect(matchWritingShortcut(key("e", { ctrlKey: true }), keys)).toBe("bw_focus");
    window.dispatchEvent(new KeyboardEvent("keyup", superKey));
    expect(matchWritingShortcut(key("e", { ctrlKey: true }), keys)).toBeNull();
  });
});

describe("punctuation", () => {
  it.each([
    ["'", "", "‘"],
    ["'", "said (", "‘"],
    ["'", "don", "’"],
    ['"', "", "“"],
    ['"', "word ", "“"],
    ['"', "end", "”"],
  ])("%s after %j gives %s", (k, before, out) => expect(smartReplacement(k, before)?.insert).toBe(out));

  it("makes dashes from two hyphens and an ellipsis from three stops", () => {
    expect(dashReplacement("-", "a-")).toEqual({ remove: 1, insert: "—" });
    expect(dashReplacement("-", "a")).toBeNull();
    expect(smartReplacement(".", "so..")).toEqual({ remove: 2, insert: "…" });
    expect(smartReplacement(".", "so.")).toBeNull();
  });
});

describe("writing session", () => {
  it("counts keys, cadence and pastes, and reports nothing for an idle visit", () => {
    startWritingSession(1000);
    expect(takeWritingSession(5000)).toBeNull();
    startWritingSession(1000);
    recordSessionKey("a", 1100); // 100 ms → bucket 1
    recordSessionKey("Backspace", 31100); // idle gap: not active time, last bucket
    recordSessionPaste("hello");
    const s = takeWritingSession(40000)!;
    expect(s).toMatchObject({ activeSec: 0, keystrokes: 2, inserts: 1, deletes: 1, pasteCount: 1, pasteChars: 5 });
    expect(s.cadence).toEqual([0, 1, 0, 0, 0, 0, 0, 1]);
  });
});

describe("window rules", () => {
  it("numbers picker beats by slot and stack position and leaves out the open beat", () => {
    const seq = [
      { slotIdx: 0, stackIdx: -1, title: "A" },
      { slotIdx: 2, stackIdx: -1, title: "" },
      { slotIdx: 2, stackIdx: 1, title: "C" },
    ];
    expect(pickerBeats(seq, { slotIdx: 0, stackIdx: -1 }).map((b) => `${b.number} ${b.title}`)).toEqual([
      "3 Untitled",
      "3.2 C",
    ]);
  });

  it("overflows the settings tool first and keeps an active tool inline", () => {
    let t = { k: 12, bound: 12 };
    t = nextToolCount(t.k, t.bound, 40);
    expect(t).toEqual({ k: 11, bound: 11 });
    expect(inlineTools(t.k, new Set()).has("settings")).toBe(false);
    expect(inlineTools(0, new Set(["focus"]))).toEqual(new Set(["focus"]));
    expect(nextToolCount(11, 11, 0)).toEqual({ k: 11, bound: 11 });
    expect(nextToolCount(10, 12, 0)).toEqual({ k: 11, bound: 12 });
  });

  it("turns the light surface warm under the dark theme and reads time", () => {
    expect(surfaceColors(0, true).label).toBe("Warm");
    expect(surfaceColors(0, false).label).toBe("Light");
    expect([readingTime(99), readingTime(100), readingTime(401)]).toEqual(["", "~1 min read", "~3 min read"]);
  });
});
