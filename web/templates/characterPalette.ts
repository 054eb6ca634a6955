// Character colours: a chosen colour wins; otherwise a stable colour derived from the name, so
// a character looks the same on every board, in every window and after every load.

export const CHARACTER_PALETTE: readonly string[] = [
  "#b5616a",
  "#c07850",
  "#b89840",
  "#a89438",
  "#7a9450",
  "#508060",
  "#458070",
  "#488880",
  "#488898",
  "#4a70a8",
  "#5a5ea0",
  "#7055a0",
  "#825098",
  "#924090",
  "#a84878",
  "#a84060",
  "#8898aa",
  "#607080",
  "#78706a",
  "#a09890",
  "#c09838",
  "#306860",
  "#2a5888",
  "#623098",
];

/** Colours of the earlier eight-colour palette; files holding them get the computed colour. */
export const LEGACY_CHAR_COLORS: readonly string[] = [
  "#ef4444",
  "#f97316",
  "#eab308",
  "#22c55e",
  "#06b6d4",
  "#6366f1",
  "#a855f7",
  "#ec4899",
];

/** The name's hash: only the shift is wrapped to 32 bits, the sum itself is not. */
export function characterNameHash(name: string): number {
  let h = 0;
  for (let i = 0; i < name.length; i++) {
    h = name.charCodeAt(i) + ((h << 5) | 0) - h;
  }
  return h;
}

export function characterColor(name: string, charColors?: Record<string, string> | null): string {
  const chosen = charColors?.[name];
  if (typeof chosen === "string" && chosen) return chosen;
  return CHARACTER_PALETTE[Math.abs(characterNameHash(name)) % CHARACTER_PALETTE.length];
}
