// Turning a key press into an accelerator while a row records, and deciding whether that row
// may take it.
import { acceleratorsEqual } from "./accelerators";
import {
  isWritingRow,
  PAGE_RESERVED,
  RESERVED_ACCELERATORS,
  SHORTCUT_COMMANDS,
} from "./shortcutCommands";

export interface KeyPress {
  key: string;
  code?: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

const MODIFIER_KEYS = new Set([
  "Meta",
  "Shift",
  "Alt",
  "AltGraph",
  "Control",
  "Fn",
  "CapsLock",
  "NumLock",
  "ScrollLock",
  "OS",
  "Super",
  "Hyper",
]);

// Punctuation and space by the physical key, so Shift never turns "/" into "?".
const CODE_KEYS: Readonly<Record<string, string>> = {
  Slash: "Slash",
  Comma: "Comma",
  Period: "Period",
  Semicolon: "Semicolon",
  Quote: "Quote",
  BracketLeft: "BracketLeft",
  BracketRight: "BracketRight",
  Backslash: "Backslash",
  Minus: "Minus",
  Equal: "Equal",
  Backquote: "Backquote",
  Space: "Space",
};

// Named keys the menu can carry.
const NAMED_KEYS: Readonly<Record<string, string>> = {
  ArrowUp: "Up",
  ArrowDown: "Down",
  ArrowLeft: "Left",
  ArrowRight: "Right",
  Enter: "Enter",
  Tab: "Tab",
  Backspace: "Backspace",
  Delete: "Delete",
  Insert: "Insert",
  Home: "Home",
  End: "End",
  PageUp: "PageUp",
  PageDown: "PageDown",
};

/** The key's name, unshifted: letters from the key, digits and punctuation from the code. */
export function keyName(e: KeyPress): string | null {
  if (MODIFIER_KEYS.has(e.key)) return null;
  if (/^[a-z]$/i.test(e.key)) return e.key.toUpperCase();
  const code = e.code ?? "";
  const letter = /^Key([A-Z])$/.exec(code);
  if (letter) return letter[1];
  const digit = /^Digit(\d)$/.exec(code);
  if (digit) return digit[1];
  if (CODE_KEYS[code]) return CODE_KEYS[code];
  if (NAMED_KEYS[e.key]) return NAMED_KEYS[e.key];
  if (/^F([1-9]|1\d|2[0-4])$/.test(e.key)) return e.key;
  return null;
}

/**
 * The accelerator a press names on this platform: Ctrl is CmdOrCtrl, Super is Control. Null
 * when no modifier is held, the key is a modifier itself, or the menu could not carry the key.
 */
export function pressToAccelerator(e: KeyPress): string | null {
  const mods = [
    e.ctrlKey && "CmdOrCtrl",
    e.metaKey && "Control",
    e.altKey && "Alt",
    e.shiftKey && "Shift",
  ].filter((m): m is string => !!m);
  if (mods.length === 0) return null;
  const key = keyName(e);
  return key ? [...mods, key].join("+") : null;
}

export const RESERVED_TEXT = "Reserved by the system or Talewright";
export const SHIFT_ONLY_TEXT = "Add Ctrl, Alt or Super to this key.";
export const usedByText = (label: string) => `Already used by ${label}`;

export type Pending = Readonly<Record<string, unknown>>;
export type Judgement = { ok: true; value: string } | { ok: false; error: string };

const TYPING_KEY =
  /^(?:[A-Z0-9]|Slash|Comma|Period|Semicolon|Quote|BracketLeft|BracketRight|Backslash|Minus|Equal|Backquote|Space)$/;

/** Whether row `rowKey` may take the recorded accelerator, and in which stored form. */
export function judgeRecording(rowKey: string, recorded: string, pending: Pending): Judgement {
  const parts = recorded.split("+");
  const key = parts[parts.length - 1];
  // The beat writer reads only the key of a Writing row and acts on it with Ctrl and Super held.
  const value = isWritingRow(rowKey) ? `CmdOrCtrl+Control+${key}` : recorded;
  // Shift alone on a typing key would take typed capitals away from every text field.
  if (!isWritingRow(rowKey) && parts.length === 2 && parts[0] === "Shift" && TYPING_KEY.test(key))
    return { ok: false, error: SHIFT_ONLY_TEXT };
  const reserved =
    RESERVED_ACCELERATORS.some((r) => acceleratorsEqual(r, value)) ||
    PAGE_RESERVED.some((r) => r.owner !== rowKey && acceleratorsEqual(r.accelerator, value));
  if (reserved) return { ok: false, error: RESERVED_TEXT };
  const taken = SHORTCUT_COMMANDS.find(
    (c) => c.key !== rowKey && acceleratorsEqual(value, pending[c.key] as string | null),
  );
  if (taken) return { ok: false, error: usedByText(taken.label) };
  return { ok: true, value };
}
