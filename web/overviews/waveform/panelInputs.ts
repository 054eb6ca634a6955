// What the waveform panel draws of the active board: the chosen track's columns (or none for
// "All Tracks"), the other tracks' lines, and the navigator's steps through the titled tracks.
import type { Card } from "@/cards/model";
import type { StoryMarker } from "@/planner/model/boardTypes";
import { panelColumns, type PanelColumn } from "./waveModel";

export interface PanelTrack {
  title: string | null;
  slotIndices: number[];
}

export interface PanelInputs {
  columns: PanelColumn[];
  /** Tracks drawn as faint lines, and the one drawn as the main wave (null: none). */
  others: PanelTrack[];
  activeIdx: number | null;
  inlineOffsets: number[][];
}

export function panelInputs(
  tracks: readonly PanelTrack[],
  chosen: number | null,
  slots: readonly (Card | null)[],
  stackLength: (slot: number) => number,
  fanned: ReadonlySet<number>,
  markers: readonly StoryMarker[],
): PanelInputs {
  const titled = tracks.some((t) => t.title != null);
  const inlineOffsets = tracks.map((t) => {
    let extra = 0;
    return t.slotIndices.map((s) => {
      const before = extra;
      if (fanned.has(s)) extra += stackLength(s);
      return before;
    });
  });
  if (!titled) {
    const all = tracks.flatMap((t) => t.slotIndices);
    return {
      columns: panelColumns(all, slots, stackLength, fanned, markers),
      others: [],
      activeIdx: null,
      inlineOffsets: [],
    };
  }
  const track = chosen != null ? tracks[chosen] : undefined;
  if (!track) return { columns: [], others: [...tracks], activeIdx: null, inlineOffsets };
  const first = track.slotIndices[0] ?? 0;
  const last = track.slotIndices[track.slotIndices.length - 1] ?? -1;
  const own = markers.filter((m) => m.position >= first && m.position <= last);
  return {
    columns: panelColumns(track.slotIndices, slots, stackLength, fanned, own),
    others: [...tracks],
    activeIdx: chosen,
    inlineOffsets,
  };
}

/** The navigator's next choice among the titled tracks: from "All Tracks" the first or last. */
export function stepTrack(
  tracks: readonly PanelTrack[],
  chosen: number | null,
  dir: 1 | -1,
): number | null {
  const titled = tracks.map((t, i) => (t.title != null ? i : -1)).filter((i) => i >= 0);
  if (!titled.length) return chosen;
  const at = chosen == null ? -1 : titled.indexOf(chosen);
  if (at < 0) return dir === 1 ? titled[0] : titled[titled.length - 1];
  return titled[(at + dir + titled.length) % titled.length];
}
