// Accelerator texts as the shortcut editor compares and shows them. Stored texts keep the menu's
// meaning: CmdOrCtrl is the primary key (Ctrl on this platform), Control the separate Control
// key (Super here).

export const MODIFIER_ORDER: readonly string[] = ["cmdorctrl", "control", "alt", "shift"];

export const ACCELERATOR_ALIASES: Readonly<Record<string, string>> = {
  commandorcontrol: "cmdorctrl",
  commandorctrl: "cmdorctrl",
  cmdorcontrol: "cmdorctrl",
  ctrl: "control",
  option: "alt",
  arrowup: "up",
  arrowdown: "down",
  arrowleft: "left",
  arrowright: "right",
};

function modifierRank(m: string): number {
  const i = MODIFIER_ORDER.indexOf(m);
  return i < 0 ? MODIFIER_ORDER.length : i;
}

/** The canonical form: lower case, aliases resolved, modifiers once each and in a fixed order. */
export function normalizeAccelerator(text: string): string {
  const parts = text.split("+").map((p) => {
    const lower = p.trim().toLowerCase();
    return ACCELERATOR_ALIASES[lower] ?? lower;
  });
  const key = parts.pop() ?? "";
  const mods = [...new Set(parts)].sort(
    (a, b) => modifierRank(a) - modifierRank(b) || (a < b ? -1 : a > b ? 1 : 0),
  );
  return [...mods, key].join("+");
}

/** Same canonical form; never true when `a` is empty or absent. */
export function acceleratorsEqual(
  a: string | null | undefined,
  b: string | null | undefined,
): boolean {
  if (!a || typeof b !== "string") return false;
  return normalizeAccelerator(a) === normalizeAccelerator(b);
}

const PRIMARY = new Set([
  "cmdorctrl",
  "commandorcontrol",
  "commandorctrl",
  "cmdorcontrol",
  "cmd",
  "command",
]);
const SUPER = new Set(["control", "ctrl", "super", "meta"]);
const SHOWN: Readonly<Record<string, string>> = {
  alt: "Alt",
  option: "Alt",
  shift: "Shift",
  comma: ",",
  period: ".",
  slash: "/",
};

/** An accelerator as a row shows it ("CmdOrCtrl+Control+E" → "Ctrl+Super+E"); unbound "—". */
export function displayAccelerator(text: string | null | undefined): string {
  if (!text) return "—";
  return text
    .split("+")
    .map((p) => {
      const lower = p.trim().toLowerCase();
      if (PRIMARY.has(lower)) return "Ctrl";
      if (SUPER.has(lower)) return "Super";
      return SHOWN[lower] ?? p.trim().toUpperCase();
    })
    .join("+");
}
