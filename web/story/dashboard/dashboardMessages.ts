// The planner and the dashboard window talk over one broadcast channel: the planner sends
// whole snapshots, the dashboard sends each edit back as a small message the planner applies.
import {
  displaySlotCount,
  trackGroupsInSlotOrder,
  type TrackGroup,
} from "@/planner/model/boardState";
import type { PlannerState } from "@/planner/model/boardTypes";
import { sceneMotivations, type SceneMotivationMap } from "@/planner/model/sceneMotivations";
import { allChars, allLocations } from "@/planner/model/storyOps";
import { slotWordCounts, stackWordCounts } from "@/reports/model/sceneWords";
import type {
  KnowledgeItem,
  LocationProfile,
  MotivationEntry,
  PlantPayoff,
  StoryQuestion,
} from "@/story/model/records";

export const DASHBOARD_CHANNEL = "planner-dashboard";

export interface DashboardSnapshot {
  ns: string;
  storyQuestions: StoryQuestion[];
  plantPayoffs: PlantPayoff[];
  knowledgeItems: KnowledgeItem[];
  charProfiles: Record<string, MotivationEntry[]>;
  charColors: Record<string, string>;
  charNotes: Record<string, string>;
  locationProfiles: Record<string, LocationProfile>;
  allChars: string[];
  allLocations: string[];
  slotTitles: (string | null)[];
  stackTitles: ((string | null)[] | null)[];
  slotWordCounts: (number | null)[];
  stackWordCounts: ((number | null)[] | null)[];
  slotActualWordCounts: (number | null)[];
  stackActualWordCounts: ((number | null)[] | null)[];
  targetWordCount: number | null;
  chapterGroups: TrackGroup[];
  slotLocations: (string | null)[];
  slotMotivations: SceneMotivationMap[];
  nonNullMask: boolean[];
  activeCharFilters: string[];
  activeLocationFilter: string | null;
}

/** `ack`: the newest dashboard edit (`seq`) the planner had received when it sent this. */
export type StateMessage = { type: "state"; ack?: number } & DashboardSnapshot;

/** What the dashboard proposes; `ns` names the project of the snapshot the edit was made on. */
export type DashboardEdit =
  | { type: "sq-update"; payload: StoryQuestion[] }
  | { type: "pp-update"; payload: PlantPayoff[] }
  | { type: "kn-update"; payload: KnowledgeItem[] }
  | { type: "char-profile"; name: string; entries: MotivationEntry[] }
  | { type: "char-color"; name: string; color: string }
  | { type: "char-notes"; name: string; notes: string }
  | { type: "char-add"; name: string }
  | { type: "loc-profile"; name: string; profile: LocationProfile }
  | { type: "loc-add"; name: string }
  | { type: "wc-slot"; index: number; value: number | null }
  | { type: "wc-stack"; slotIndex: number; stackIndex: number; value: number | null }
  | { type: "wc-target"; value: number | null };

/** `seq` grows with every edit, across dashboard windows too, so the planner can acknowledge it. */
export type DashboardEditMessage = DashboardEdit & { ns: string; seq?: number };
export type DashboardMessage = StateMessage | { type: "request-state" } | DashboardEditMessage;

/** A list cut or padded with `fill` to `n` entries. */
const fit = <T>(list: readonly T[] | null | undefined, n: number, fill: T): T[] =>
  Array.from({ length: n }, (_, i) => (list && i < list.length ? list[i] : fill));

/** The snapshot of the open project the dashboard mirrors. */
export function buildStateMessage(
  p: PlannerState,
  filters: { chars: readonly string[]; location: string | null } = { chars: [], location: null },
): StateMessage {
  const b = p.board;
  const shown = displaySlotCount(b);
  const texts = {
    notes: b.slotNotes,
    slotModes: b.slotModes,
    stackNotes: b.stackNotes,
    stackModes: b.stackModes,
  };
  const st = p.story;
  return {
    type: "state",
    ns: p.projectId,
    storyQuestions: st.storyQuestions,
    plantPayoffs: st.plantPayoffs,
    knowledgeItems: st.knowledgeItems,
    charProfiles: st.charProfiles,
    charColors: st.charColors,
    charNotes: st.charNotes,
    locationProfiles: st.locationProfiles,
    allChars: [...allChars(p)].sort((a, b) => a.localeCompare(b)),
    allLocations: allLocations(p),
    slotTitles: fit(b.slotTitles, shown, null),
    stackTitles: fit(b.stackTitles, shown, null),
    slotWordCounts: fit(b.slotWordCounts, shown, null),
    stackWordCounts: fit(b.stackWordCounts, shown, null),
    slotActualWordCounts: fit(slotWordCounts(texts, b.slots.length), shown, null),
    stackActualWordCounts: fit(stackWordCounts(texts, b.slots.length), shown, null),
    targetWordCount: b.targetWordCount,
    chapterGroups: trackGroupsInSlotOrder(b, []),
    slotLocations: fit(b.slotLocations, shown, null),
    slotMotivations: fit(sceneMotivations(p), shown, {}),
    nonNullMask: fit(
      b.slots.map((c) => !!c),
      shown,
      false,
    ),
    activeCharFilters: [...filters.chars],
    activeLocationFilter: filters.location,
  };
}
