import { describe, expect, it } from "vitest";
import { textEditCommand } from "./textEditKeys";

const key = (k: string, target: unknown, mods: Partial<Record<string, boolean>> = {}) => ({
  key: k,
  ctrlKey: true,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  target,
  ...mods,
});

describe("typing's undo and redo keys", () => {
  const textarea = { tagName: "TEXTAREA" };
  const editor = { tagName: "DIV", isContentEditable: true };
  const field = { tagName: "INPUT", type: "text" };

  it.each([
    ["Ctrl+Z in a text area", key("z", textarea), "undo"],
    ["Ctrl+Shift+Z in the writer", key("Z", editor, { shiftKey: true }), "redo"],
    ["Ctrl+Z in a text field", key("z", field), "undo"],
    ["Ctrl+Z on the board (the board's undo)", key("z", { tagName: "DIV" }), null],
    ["Ctrl+Z on a check box", key("z", { tagName: "INPUT", type: "checkbox" }), null],
    ["Z without Ctrl", key("z", textarea, { ctrlKey: false }), null],
    ["Ctrl+Alt+Z", key("z", textarea, { altKey: true }), null],
    ["a key another handler took", key("z", textarea, { defaultPrevented: true }), null],
  ])("%s", (_n, e, want) => expect(textEditCommand(e)).toBe(want));
});
