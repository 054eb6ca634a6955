// The planner page's own key shortcuts, and which keys the native menu already answers.
// Stored accelerator texts keep the menu's meaning: CmdOrCtrl/Cmd/Command is the primary key
// (Ctrl here), Control/Ctrl is the separate Control key (Super here, `superHeld` in the page).
import { superHeld } from "@/frame/superKey";

export interface KeyLike {
  key: string;
  code?: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

export interface Accelerator {
  primary: boolean;
  control: boolean;
  alt: boolean;
  shift: boolean;
  /** Lower-case key as the page reports it: "s", ",", "arrowup", "f5". */
  key: string;
}

const KEY_NAMES: Record<string, string> = {
  comma: ",",
  period: ".",
  plus: "+",
  minus: "-",
  equal: "=",
  slash: "/",
  backslash: "\\",
  semicolon: ";",
  quote: "'",
  backquote: "`",
  bracketleft: "[",
  bracketright: "]",
  space: " ",
  up: "arrowup",
  down: "arrowdown",
  left: "arrowleft",
  right: "arrowright",
  esc: "escape",
  return: "enter",
  del: "delete",
};

/** Reads an accelerator text; null for one the page cannot match (empty or unknown parts). */
export function parseAccelerator(text: string | null | undefined): Accelerator | null {
  if (!text) return null;
  const parts = text.split("+").map((p) => p.trim());
  const key = parts.pop();
  if (!key || parts.some((p) => !p)) return null;
  const acc: Accelerator = { primary: false, control: false, alt: false, shift: false, key: "" };
  for (const p of parts) {
    const m = p.toLowerCase();
    if (m === "cmdorctrl" || m === "commandorcontrol" || m === "cmd" || m === "command")
      acc.primary = true;
    else if (m === "control" || m === "ctrl" || m === "super" || m === "meta") acc.control = true;
    else if (m === "alt" || m === "option") acc.alt = true;
    else if (m === "shift") acc.shift = true;
    else return null;
  }
  const k = key.toLowerCase();
  acc.key = KEY_NAMES[k] ?? k;
  return acc;
}

/** The key a code names regardless of Shift ("Digit1" → "1", "KeyS" → "s"). */
function keyOfCode(code: string | undefined): string | null {
  if (!code) return null;
  if (/^Key[A-Z]$/.test(code)) return code.slice(3).toLowerCase();
  if (/^Digit\d$/.test(code)) return code.slice(5);
  if (code === "Comma") return ",";
  if (code === "Period") return ".";
  return null;
}

/** Whether a key press is this accelerator: same modifiers, same key (letter case ignored). */
export function acceleratorMatches(acc: Accelerator, e: KeyLike): boolean {
  if (acc.primary !== e.ctrlKey || acc.control !== superHeld(e)) return false;
  if (acc.alt !== e.altKey || acc.shift !== e.shiftKey) return false;
  const k = e.key.toLowerCase();
  return k === acc.key || keyOfCode(e.code) === acc.key;
}

/** Accelerators the native menu always carries (its other 35 come from the shortcut configuration). */
export const FIXED_MENU_ACCELERATORS: readonly string[] = [
  "CmdOrCtrl+Comma",
  "CmdOrCtrl+N",
  "CmdOrCtrl+O",
  "CmdOrCtrl+S",
  "CmdOrCtrl+Shift+S",
];

/** Configuration fields the native menu takes accelerators from (the beat writer reads the rest). */
export const MENU_SHORTCUT_FIELDS: readonly string[] = [
  "view_locations",
  "view_sq",
  "view_kn",
  "view_pp",
  "view_timeline",
  "view_wc",
  "view_notes",
  "view_pomodoro",
  "view_starter",
  "view_compact",
  "view_height_up",
  "view_height_down",
  "view_spread_fan",
  "view_spread_stack",
  "view_waveform",
  "view_dashboard",
  "add_board",
  "add_track",
  "add_char",
  "add_location",
  "add_pp",
  "add_sq",
  "add_kn",
  "add_beat_before",
  "add_beat_after",
  "add_beat_to_stack",
  "char_profiles",
  "char_cmm_matrix",
  "char_cmm_tree",
  "nav_planner",
  "nav_atlas",
  "nav_clinic",
  "nav_index",
  "file_export",
  "help_probe",
];

/** The native menu's accelerators: the fixed ones plus those of a shortcut configuration. */
export function menuAccelerators(config: unknown): Accelerator[] {
  const out = FIXED_MENU_ACCELERATORS.map((t) => parseAccelerator(t)!);
  if (config && typeof config === "object") {
    const rec = config as Record<string, unknown>;
    for (const f of MENU_SHORTCUT_FIELDS) {
      const v = rec[f];
      const acc = typeof v === "string" ? parseAccelerator(v) : null;
      if (acc) out.push(acc);
    }
  }
  return out;
}

export type PageKeyAction =
  | { kind: "save" | "saveAs" | "open" | "cycleTheme" | "settings" | "probe" }
  | { kind: "savedView"; index: number };

/** The page shortcut a key press names, before any check against the menu. */
export function matchPageKey(e: KeyLike, focusedTag: string | null = null): PageKeyAction | null {
  const key = e.key.toLowerCase();
  const codeKey = keyOfCode(e.code);
  const is = (k: string) => key === k || codeKey === k;
  const sup = superHeld(e);
  if (e.ctrlKey && sup && !e.altKey && !e.shiftKey) {
    const digit = /^[0-9]$/.test(key) ? key : codeKey && /^[0-9]$/.test(codeKey) ? codeKey : null;
    if (digit) return { kind: "savedView", index: digit === "0" ? 9 : Number(digit) - 1 };
  }
  if (!(e.ctrlKey || sup)) return null;
  if (is("s")) return { kind: e.shiftKey ? "saveAs" : "save" };
  if (is("o") && !e.shiftKey) return { kind: "open" };
  if (is("d") && e.shiftKey) return { kind: "cycleTheme" };
  if (is(",") && !e.shiftKey) return { kind: "settings" };
  if (is("k") && !e.shiftKey && focusedTag !== "INPUT" && focusedTag !== "TEXTAREA")
    return { kind: "probe" };
  return null;
}

/**
 * The page shortcut to run for a key press, or null. Keys the native menu carries are left to
 * the menu so the action runs once; a saved-view key only counts when that view exists.
 */
export function pageKeyAction(
  e: KeyLike,
  opts: { menu: readonly Accelerator[] | null; savedViewCount: number; focusedTag?: string | null },
): PageKeyAction | null {
  const action = matchPageKey(e, opts.focusedTag ?? null);
  if (!action) return null;
  if (opts.menu && opts.menu.some((acc) => acceleratorMatches(acc, e))) return null;
  if (action.kind === "savedView" && action.index >= opts.savedViewCount) return null;
  return action;
}
