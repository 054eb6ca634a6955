/**
 * Stacking order of the frame's full-window layers. The close guard's unsaved-changes
 * dialog (attribute `data-close-guard`) sits above the required-update dialog, so choosing
 * "Quit & Download" with unsaved work still lets the writer save first.
 */
export const Z = {
  updateBanner: 100,
  settings: 99990,
  overlayScrollbar: 99997,
  dragStrip: 99998,
  whatsNew: 99998,
  updateRequired: 99999,
  closeGuard: 100000,
  splash: 999999,
} as const;
