import { describe, expect, it } from "vitest";
import {
  judgeRecording,
  pressToAccelerator,
  RESERVED_TEXT,
  SHIFT_ONLY_TEXT,
  type KeyPress,
} from "./recordKey";

const press = (key: string, code: string, mods: string): KeyPress => ({
  key,
  code,
  ctrlKey: mods.includes("c"),
  metaKey: mods.includes("m"),
  altKey: mods.includes("a"),
  shiftKey: mods.includes("s"),
});

describe("a key press as an accelerator", () => {
  it.each([
    // Linux modifiers: Ctrl is the primary key, Super the Control key.
    [press("l", "KeyL", "cs"), "CmdOrCtrl+Shift+L"],
    [press("e", "KeyE", "cm"), "CmdOrCtrl+Control+E"],
    [press("g", "KeyG", "ca"), "CmdOrCtrl+Alt+G"],
    [press("G", "KeyG", "mas"), "Control+Alt+Shift+G"],
    // The unshifted key: digits and punctuation by their code.
    [press("!", "Digit1", "cs"), "CmdOrCtrl+Shift+1"],
    [press("?", "Slash", "cs"), "CmdOrCtrl+Shift+Slash"],
    [press(",", "Comma", "c"), "CmdOrCtrl+Comma"],
    [press("<", "Comma", "cs"), "CmdOrCtrl+Shift+Comma"],
    [press("{", "BracketLeft", "cs"), "CmdOrCtrl+Shift+BracketLeft"],
    [press("~", "Backquote", "cs"), "CmdOrCtrl+Shift+Backquote"],
    [press(" ", "Space", "a"), "Alt+Space"],
    [press('"', "Quote", "cs"), "CmdOrCtrl+Shift+Quote"],
    [press("+", "Equal", "cs"), "CmdOrCtrl+Shift+Equal"],
    // A letter with Alt keeps its letter even where the layout reports another character.
    [press("©", "KeyG", "a"), "Alt+G"],
    [press("ArrowUp", "ArrowUp", "cas"), "CmdOrCtrl+Alt+Shift+Up"],
    [press("F5", "F5", "s"), "Shift+F5"],
    [press("Enter", "Enter", "c"), "CmdOrCtrl+Enter"],
    // Nothing: no modifier, a modifier alone, a key the menu cannot carry.
    [press("a", "KeyA", ""), null],
    [press("Shift", "ShiftLeft", "s"), null],
    [press("Control", "ControlLeft", "c"), null],
    [press("Meta", "MetaLeft", "m"), null],
    [press("CapsLock", "CapsLock", "s"), null],
    [press("1", "Numpad1", "c"), null],
    [press("AudioVolumeUp", "AudioVolumeUp", "c"), null],
    [press("Dead", "BracketLeft", ""), null],
  ])("%o → %s", (e, acc) => expect(pressToAccelerator(e)).toBe(acc));
});

const defaults = {
  view_locations: "CmdOrCtrl+Shift+L",
  view_sq: null,
  file_export: "CmdOrCtrl+E",
  help_probe: null,
  bw_focus: "CmdOrCtrl+Control+E",
  bw_book: "CmdOrCtrl+Control+B",
  bw_script: "CmdOrCtrl+Control+S",
};

describe("whether a row may take a recorded accelerator", () => {
  it.each([
    ["view_sq", "CmdOrCtrl+Z", { ok: false, error: RESERVED_TEXT }],
    ["view_sq", "CmdOrCtrl+Control+3", { ok: false, error: RESERVED_TEXT }],
    ["view_sq", "CmdOrCtrl+Shift+D", { ok: false, error: RESERVED_TEXT }],
    ["view_sq", "CmdOrCtrl+K", { ok: false, error: RESERVED_TEXT }],
    ["help_probe", "CmdOrCtrl+K", { ok: true, value: "CmdOrCtrl+K" }],
    ["view_sq", "Shift+CmdOrCtrl+L", { ok: false, error: "Already used by Locations" }],
    ["view_locations", "CmdOrCtrl+Shift+L", { ok: true, value: "CmdOrCtrl+Shift+L" }],
    ["view_sq", "CmdOrCtrl+Alt+G", { ok: true, value: "CmdOrCtrl+Alt+G" }],
    // A combination held by a row outside the catalogue, or by a fixed menu item not reserved.
    ["view_sq", "CmdOrCtrl+Control+B", { ok: true, value: "CmdOrCtrl+Control+B" }],
    // Shift alone on a typing key is refused; on a function key it is not.
    ["view_sq", "Shift+A", { ok: false, error: SHIFT_ONLY_TEXT }],
    ["view_sq", "Shift+7", { ok: false, error: SHIFT_ONLY_TEXT }],
    ["view_sq", "Shift+Slash", { ok: false, error: SHIFT_ONLY_TEXT }],
    ["view_sq", "Shift+F5", { ok: true, value: "Shift+F5" }],
    // Writing rows always store Ctrl+Super with the key.
    ["bw_notes", "Alt+J", { ok: true, value: "CmdOrCtrl+Control+J" }],
    ["bw_notes", "Shift+J", { ok: true, value: "CmdOrCtrl+Control+J" }],
    ["bw_notes", "CmdOrCtrl+S", { ok: false, error: RESERVED_TEXT }],
    ["bw_notes", "Alt+E", { ok: false, error: "Already used by Focus mode" }],
    ["bw_focus", "CmdOrCtrl+E", { ok: true, value: "CmdOrCtrl+Control+E" }],
  ])("%s takes %s → %o", (row, recorded, outcome) =>
    expect(judgeRecording(row, recorded, defaults)).toEqual(outcome),
  );
});
