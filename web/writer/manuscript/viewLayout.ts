// The manuscript view's measures: column widths, the font-size and line-spacing steps of its
// toolbar, and the target figures of its index.

export const INDEX_WIDTH = 350;
export const PANEL_WIDTH = 555;
export const TEXT_MIN = 620;

/** The index column and side panel widths for a view `w` pixels wide (null: not measured yet). */
export function columnWidths(
  w: number | null,
  panelShown: boolean,
): { index: number; panel: number } {
  let index = INDEX_WIDTH;
  let panel = panelShown ? PANEL_WIDTH : 0;
  if (w !== null && index + panel + TEXT_MIN > w) {
    index = Math.max(200, w - panel - TEXT_MIN);
    if (panelShown && index + panel + TEXT_MIN > w) panel = Math.max(360, w - index - TEXT_MIN);
  }
  return { index, panel };
}

// The toolbar never offers a value the settings store would not keep (sizes up to 28, spacing up
// to 2.6); a larger size set in Settings shows as it is.
export const FONT_STEPS = { min: 12, max: 24, step: 1 } as const;
export const SPACING_STEPS = { min: 1.2, max: 2.6, step: 0.2 } as const;

type Steps = { min: number; max: number; step: number };
const round1 = (v: number) => Math.round(v * 10) / 10;

/** The value one step up (+1) or down (−1), or null when the toolbar offers none. */
export function stepValue(value: number, dir: 1 | -1, s: Steps): number | null {
  if (dir > 0 ? value >= s.max : value <= s.min) return null;
  const next = round1(value + dir * s.step);
  return Math.min(s.max, Math.max(s.min, next));
}

export function targetProgress(total: number, target: number | null | undefined) {
  if (!target || target <= 0) return null;
  return { percent: Math.min(100, Math.round((total / target) * 100)), reached: total >= target };
}
