// The colours of a sticky note: stems blue, tasks red, character notes in their character's
// colour, other notes by category.
import type { StickyNote } from "@/planner/model/boardTypes";
import { hexToRgb, safeCssColor } from "@/cards/model/cssColor";
import { characterColor } from "@/templates/characterPalette";
import { noteActionMeta, stemFormMeta, stemSurface } from "@/writer/format/stickyNoteHelpers";
import {
  ACTION_ACCENT,
  ACTION_ACCENT_DARK,
  NOTE_CATEGORIES,
  STEM_BLUE,
} from "@/writer/format/vocabulary";

export interface NoteColors {
  bg: string;
  bar: string;
  textCol: string;
  label: string;
  surface?: string;
}

const DEFAULT_CHAR = "#2563eb";

const CATEGORY_COLORS: Record<string, [string, string, string]> = {
  central: ["#fff7ed", "#d97706", "#92400e"],
  subplot: ["#f5f3ff", "#7c3aed", "#4c1d95"],
  character: ["#eff6ff", "#2563eb", "#1e3a8a"],
  theme: ["#f0fdfa", "#0d9488", "#134e4a"],
  structure: ["#f1f5f9", "#475569", "#0f172a"],
};

type ColorNote = Pick<StickyNote, "stem" | "action" | "category" | "chars">;

/** A character's chip colour: its chosen colour when that is a hex colour, else its palette one. */
export function charChipColor(name: string, charColors?: Record<string, string> | null): string {
  const chosen = charColors?.[name];
  return hexToRgb(chosen) ? chosen!.trim() : characterColor(name, null);
}

/** `hex` mixed `t` of the way towards white, as rgb(). */
export function mixToWhite(hex: string, t: number): string {
  const rgb = hexToRgb(hex) ?? hexToRgb(DEFAULT_CHAR)!;
  const [r, g, b] = rgb.map((x) => Math.round(x + (255 - x) * t));
  return `rgb(${r}, ${g}, ${b})`;
}

export const categoryLabel = (id: string | null | undefined) =>
  NOTE_CATEGORIES.find((c) => c.id === id)?.label ?? null;

export function noteColors(
  note: ColorNote,
  charColors?: Record<string, string> | null,
): NoteColors {
  if (note.stem)
    return {
      bg: "#f8fafc",
      bar: STEM_BLUE,
      textCol: "#1e3a5f",
      label: stemFormMeta(note.stem)?.label ?? "Stem",
      surface: stemSurface(),
    };
  if (note.action)
    return { ...ACTION_ACCENT, label: noteActionMeta(note.action)?.label ?? "Action" };
  if (note.category === "character" && note.chars.length > 0) {
    const c = hexToRgb(charColors?.[note.chars[0]])
      ? safeCssColor(charColors![note.chars[0]], DEFAULT_CHAR)
      : DEFAULT_CHAR;
    return { bg: mixToWhite(c, 0.9), bar: c, textCol: c, label: "Character" };
  }
  const cat = note.category ? CATEGORY_COLORS[note.category] : undefined;
  if (cat)
    return { bg: cat[0], bar: cat[1], textCol: cat[2], label: categoryLabel(note.category)! };
  return { bg: "#fffde7", bar: "#ca8a04", textCol: "#78350f", label: "Note" };
}

const DARK_BARS: Record<string, string> = { structure: "#94a3b8" };

/** The colours of an editable note card, in the light or the dark theme. */
export function noteCardColors(
  note: ColorNote,
  charColors: Record<string, string> | null | undefined,
  isDark: boolean,
): NoteColors {
  const light = noteColors(note, charColors);
  if (!isDark) return light;
  if (note.stem) return { ...light, bg: "#2b3444", textCol: "#ffffff", bar: STEM_BLUE };
  if (note.action) return { ...ACTION_ACCENT_DARK, label: light.label };
  const bar =
    note.category === "character" && note.chars.length > 0
      ? light.bar
      : note.category
        ? (DARK_BARS[note.category] ?? CATEGORY_COLORS[note.category]?.[1] ?? "#ca8a04")
        : "#ca8a04";
  return { bg: "#696646", bar, textCol: "#ffffff", label: light.label };
}
