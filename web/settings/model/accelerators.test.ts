import { describe, expect, it } from "vitest";
import { acceleratorsEqual, displayAccelerator, normalizeAccelerator } from "./accelerators";
import { RESERVED_ACCELERATORS, SHORTCUT_COMMANDS, SHORTCUT_SECTIONS } from "./shortcutCommands";
import { MENU_SHORTCUT_FIELDS } from "@/planner/screen/keyShortcuts";
import { BW_SHORTCUT_FIELDS } from "@/writer/editor/writingKeys";

describe("normalizeAccelerator", () => {
  it.each([
    ["Shift+CmdOrCtrl+L", "cmdorctrl+shift+l"],
    ["cmdorctrl+shift+l", "cmdorctrl+shift+l"],
    ["CommandOrControl+Shift+L", "cmdorctrl+shift+l"],
    ["CommandOrCtrl + Alt + X", "cmdorctrl+alt+x"],
    ["CmdOrControl+X", "cmdorctrl+x"],
    ["Ctrl+X", "control+x"],
    ["Option+Shift+ArrowUp", "alt+shift+up"],
    ["Shift+Shift+Alt+Alt+K", "alt+shift+k"],
    ["Zeta+Hyper+Shift+CmdOrCtrl+F5", "cmdorctrl+shift+hyper+zeta+f5"],
    ["", ""],
    ["K", "k"],
  ])("%s → %s", (text, canonical) => expect(normalizeAccelerator(text)).toBe(canonical));
});

describe("acceleratorsEqual", () => {
  it.each([
    ["Ctrl+X", "Control+X", true],
    ["Shift+CmdOrCtrl+L", "CommandOrControl+Shift+l", true],
    ["CmdOrCtrl+Alt+ArrowLeft", "Alt+CmdOrCtrl+Left", true],
    ["CmdOrCtrl+Shift+Shift+L", "CmdOrCtrl+Shift+L", true],
    ["CmdOrCtrl+X", "Control+X", false],
    ["CmdOrCtrl+X", "CmdOrCtrl+Shift+X", false],
    ["", "", false],
    [null, "CmdOrCtrl+X", false],
    ["CmdOrCtrl+X", null, false],
  ])("%s vs %s → %s", (a, b, same) => expect(acceleratorsEqual(a, b)).toBe(same));
});

describe("displayAccelerator", () => {
  it.each([
    ["CmdOrCtrl+Shift+L", "Ctrl+Shift+L"],
    ["CmdOrCtrl+Control+E", "Ctrl+Super+E"],
    ["Ctrl+Option+k", "Super+Alt+K"],
    ["CommandOrControl+Comma", "Ctrl+,"],
    ["CmdOrCtrl+Period", "Ctrl+."],
    ["CmdOrCtrl+Alt+Slash", "Ctrl+Alt+/"],
    ["CmdOrCtrl+Alt+Shift+Up", "Ctrl+Alt+Shift+UP"],
    [null, "—"],
    ["", "—"],
  ])("%s shows as %s", (text, shown) => expect(displayAccelerator(text)).toBe(shown));
});

describe("the shortcut catalogue", () => {
  it("holds every menu and writing field once, in seven sections", () => {
    expect(SHORTCUT_COMMANDS).toHaveLength(42);
    expect(SHORTCUT_COMMANDS.map((c) => c.key)).toEqual([
      ...MENU_SHORTCUT_FIELDS,
      ...BW_SHORTCUT_FIELDS,
    ]);
    expect(SHORTCUT_SECTIONS).toEqual([
      "View",
      "Add",
      "Characters",
      "Navigate",
      "File",
      "Help",
      "Writing",
    ]);
  });

  it("reserves 35 distinct accelerators, the ten saved views among them", () => {
    expect(new Set(RESERVED_ACCELERATORS.map(normalizeAccelerator)).size).toBe(35);
    for (let i = 0; i <= 9; i++) expect(RESERVED_ACCELERATORS).toContain(`CmdOrCtrl+Control+${i}`);
  });
});
