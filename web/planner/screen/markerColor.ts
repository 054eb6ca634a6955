// The colour last chosen for a story marker, remembered in browser storage.
import { DEFAULT_MARKER_COLOR } from "@/planner/model/storyMarkers";

export const LAST_MARKER_COLOR_KEY = "qx-last-marker-color";

export function readLastMarkerColor(): string {
  try {
    return window.localStorage.getItem(LAST_MARKER_COLOR_KEY) || DEFAULT_MARKER_COLOR;
  } catch {
    return DEFAULT_MARKER_COLOR;
  }
}

export function writeLastMarkerColor(color: string): void {
  try {
    window.localStorage.setItem(LAST_MARKER_COLOR_KEY, color);
  } catch {
    // A refused write keeps the colour for this session only.
  }
}
