// The writer's own shortcuts (Ctrl+Super with a letter), read from the stored shortcut config.
import { superHeld } from "@/frame/superKey";

export const BW_SHORTCUT_FIELDS = [
  "bw_focus",
  "bw_notes",
  "bw_context",
  "bw_split",
  "bw_typewriter",
  "bw_microrev",
  "bw_tags",
] as const;
export type WritingShortcut = (typeof BW_SHORTCUT_FIELDS)[number];

export const BW_DEFAULT_KEYS: Readonly<Record<WritingShortcut, string>> = {
  bw_focus: "e",
  bw_notes: "n",
  bw_context: "c",
  bw_split: "v",
  bw_typewriter: "w",
  bw_microrev: "m",
  bw_tags: "t",
};

/** Key per shortcut: the accelerator's last part; missing or empty → default; null → unbound. */
export function resolveWritingKeys(config: unknown): Record<WritingShortcut, string | null> {
  const c = config && typeof config === "object" ? (config as Record<string, unknown>) : {};
  const out = {} as Record<WritingShortcut, string | null>;
  for (const f of BW_SHORTCUT_FIELDS) {
    const v = c[f];
    if (v === null) out[f] = null;
    else if (typeof v === "string" && v.trim())
      out[f] = v.split("+").pop()!.trim().toLowerCase() || BW_DEFAULT_KEYS[f];
    else out[f] = BW_DEFAULT_KEYS[f];
  }
  return out;
}

export interface KeyLike {
  key: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

/** "Command": exactly one of Ctrl and Super. */
export const isCommand = (e: KeyLike): boolean => superHeld(e) !== e.ctrlKey;

/** A key that types one character: no Ctrl, Super or Alt. */
export const typedCharacter = (e: KeyLike): boolean =>
  [...e.key].length === 1 && !e.ctrlKey && !e.altKey && !superHeld(e);

/** The writing shortcut a key press triggers: Ctrl and Super both held, no Alt or Shift. */
export function matchWritingShortcut(
  e: KeyLike,
  keys: Record<WritingShortcut, string | null>,
): WritingShortcut | null {
  if (!(superHeld(e) && e.ctrlKey) || e.altKey || e.shiftKey) return null;
  const k = e.key.toLowerCase();
  return BW_SHORTCUT_FIELDS.find((f) => keys[f] !== null && keys[f] === k) ?? null;
}
