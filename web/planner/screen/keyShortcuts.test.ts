import { describe, expect, it } from "vitest";
import { menuAccelerators, pageKeyAction, parseAccelerator, type KeyLike } from "./keyShortcuts";

const key = (k: string, mods: Partial<KeyLike> = {}, code?: string): KeyLike => ({
  key: k,
  code,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});
const ctrl = { ctrlKey: true };

describe("page key shortcuts", () => {
  it.each([
    [key("s", ctrl), "save"],
    [key("S", { ...ctrl, shiftKey: true }), "saveAs"],
    [key("o", ctrl), "open"],
    [key("D", { ...ctrl, shiftKey: true }), "cycleTheme"],
    [key(",", ctrl), "settings"],
    [key("k", ctrl), "probe"],
    [key("s", { metaKey: true }), "save"],
    [key("d", ctrl), null],
    [key("s"), null],
  ])("%o in a plain browser page → %s", (e, kind) => {
    expect(pageKeyAction(e, { menu: null, savedViewCount: 0 })?.kind ?? null).toBe(kind);
  });

  it("leaves keys the native menu carries to the menu, so the action runs once", () => {
    const menu = menuAccelerators({ help_probe: "CmdOrCtrl+K", view_kn: "CmdOrCtrl+Shift+K" });
    const opts = { menu, savedViewCount: 0 };
    expect(pageKeyAction(key("s", ctrl), opts)).toBe(null);
    expect(pageKeyAction(key("S", { ...ctrl, shiftKey: true }), opts)).toBe(null);
    expect(pageKeyAction(key("o", ctrl), opts)).toBe(null);
    expect(pageKeyAction(key(",", ctrl), opts)).toBe(null);
    expect(pageKeyAction(key("k", ctrl), opts)).toBe(null);
    // Not on the menu: the theme cycle stays with the page.
    expect(pageKeyAction(key("D", { ...ctrl, shiftKey: true }), opts)?.kind).toBe("cycleTheme");
  });

  it("keeps Ctrl+K for the page while probe search has no menu accelerator", () => {
    const opts = { menu: menuAccelerators({ help_probe: null }), savedViewCount: 0 };
    expect(pageKeyAction(key("k", ctrl), opts)?.kind).toBe("probe");
    expect(pageKeyAction(key("k", ctrl), { ...opts, focusedTag: "INPUT" })).toBe(null);
  });

  it("opens saved views 1–10 with Ctrl and Super, only when the view exists", () => {
    const both = { ctrlKey: true, metaKey: true };
    expect(pageKeyAction(key("3", both), { menu: null, savedViewCount: 3 })).toEqual({
      kind: "savedView",
      index: 2,
    });
    expect(pageKeyAction(key("3", both), { menu: null, savedViewCount: 2 })).toBe(null);
    expect(pageKeyAction(key("0", both), { menu: null, savedViewCount: 10 })).toEqual({
      kind: "savedView",
      index: 9,
    });
    expect(
      pageKeyAction(key("3", { ...both, shiftKey: true }, "Digit3"), {
        menu: null,
        savedViewCount: 9,
      }),
    ).toBe(null);
  });

  it("sees Super as WebKitGTK reports it: a key of its own, left out of the digit's modifiers", () => {
    const opts = { menu: menuAccelerators(null), savedViewCount: 3 };
    const digit = key("2", ctrl, "Digit2");
    expect(pageKeyAction(digit, opts)).toBe(null);
    const superKey = { key: "Super", code: "OSLeft", ctrlKey: true };
    window.dispatchEvent(new KeyboardEvent("keydown", superKey));
    expect(pageKeyAction(digit, opts)).toEqual({ kind: "savedView", index: 1 });
    // With Super held, Ctrl+S is not the menu's accelerator: the page answers it.
    expect(pageKeyAction(key("s", ctrl), opts)?.kind).toBe("save");
    window.dispatchEvent(new KeyboardEvent("keyup", superKey));
    expect(pageKeyAction(digit, opts)).toBe(null);
    window.dispatchEvent(new KeyboardEvent("keydown", superKey));
    window.dispatchEvent(new Event("blur"));
    expect(pageKeyAction(digit, opts)).toBe(null);
  });

  it("reads accelerator texts with the menu's meaning of Control", () => {
    expect(parseAccelerator("CmdOrCtrl+Control+E")).toEqual({
      primary: true,
      control: true,
      alt: false,
      shift: false,
      key: "e",
    });
    expect(parseAccelerator("CmdOrCtrl+Alt+Shift+Up")?.key).toBe("arrowup");
    expect(parseAccelerator("CmdOrCtrl+Comma")?.key).toBe(",");
    expect(parseAccelerator("Hyper+K")).toBe(null);
    expect(parseAccelerator("")).toBe(null);
  });
});
