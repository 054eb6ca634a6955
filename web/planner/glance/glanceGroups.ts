// The rows of the Glance page: one per track in display order, or one per chapter while the
// Chapters view is on, each holding the slots with a card; rows left empty are dropped.
import type { PlannerState, StoryMarker } from "@/planner/model/boardTypes";
import { chapterNamesInOrder } from "@/planner/model/chapterTagging";
import { trackGroupsOf } from "@/planner/model/slotOps";

export interface GlanceGroup {
  key: string;
  /** Null for the untitled lead-in. */
  label: string | null;
  slots: number[];
  /** The group's place in the track list; null for a chapter row. */
  trackIndex: number | null;
}

export function glanceGroups(
  p: PlannerState,
  byChapter: boolean,
  visible: (slot: number) => boolean = () => true,
): GlanceGroup[] {
  const b = p.board;
  const filled = (i: number) => !!b.slots[i] && visible(i);
  const groups: GlanceGroup[] = byChapter
    ? chapterNamesInOrder(b).map((name) => ({
        key: `chapter:${name}`,
        label: name,
        slots: b.slotChapterTags.flatMap((t, i) => (t === name && filled(i) ? [i] : [])),
        trackIndex: null,
      }))
    : trackGroupsOf(p).map((g, gi) => ({
        key: `track:${g.chapterIdx ?? -1}`,
        label: g.title,
        slots: g.slotIndices.filter(filled),
        trackIndex: gi,
      }));
  return groups.filter((g) => g.slots.length > 0);
}

/** Story markers placed at a slot, and those beyond the board's last slot. */
export function markersAt(markers: readonly StoryMarker[], slot: number): StoryMarker[] {
  return markers.filter((m) => m.position === slot);
}

export const markersBeyond = (markers: readonly StoryMarker[], slotCount: number) =>
  markers.filter((m) => m.position >= slotCount);

/** A slot's label in its row: its place, two digits. */
export const glanceLabel = (k: number) => String(k + 1).padStart(2, "0");
