"use client";
// The story timeline as a side panel of the planner page, over the active board's dates and the
// project's date zones.
import { lazyPart } from "@/frame/lazyPart";
import type { OwnedRecord } from "@/project/boardRecord";
import type { StoryDateZone } from "@/overviews/timeline/timelineModel";
import type { PlannerHostProps } from "./PlannerPage";
import { closeSidePanel } from "./screenState";
import { sceneNumbers } from "@/planner/model/sceneNumbers";
import { trackGroupsOf } from "@/planner/model/slotOps";

const StoryTimelinePanel = lazyPart(() =>
  import("@/overviews/timeline/StoryTimelinePanel").then((m) => m.StoryTimelinePanel),
);

export interface TimelineZones {
  zones: () => readonly OwnedRecord[];
  setZones: (list: OwnedRecord[]) => void;
}

type ZoneRecord = Partial<Record<keyof StoryDateZone, unknown>>;
const isZone = (r: OwnedRecord): r is ZoneRecord & { id: string; name: string } =>
  typeof (r as ZoneRecord).id === "string" && typeof (r as ZoneRecord).name === "string";

export function TimelineMount({
  model,
  update,
  zones,
}: PlannerHostProps & { zones?: TimelineZones }) {
  const p = model.planner;
  if (!p || !model.screen.timelineOpen || model.screen.noProjectOpen) return null;
  const b = p.board;
  const n = b.slots.length;
  const list = (zones?.zones() ?? []).filter(isZone).map((z) => ({
    id: z.id,
    name: z.name,
    color: typeof z.color === "string" ? z.color : "#64748b",
    sortKey: typeof z.sortKey === "number" ? z.sortKey : 0,
  }));
  return (
    <StoryTimelinePanel
      open
      onClose={() =>
        update((m) => ({
          ...m,
          screen: { ...closeSidePanel(m.screen, "timeline"), timelineOpen: false },
        }))
      }
      zones={list}
      onZonesChange={(next) => zones?.setZones(next as unknown as OwnedRecord[])}
      slotDates={b.slotDates}
      onSlotDatesChange={(next) =>
        update((m) =>
          m.planner
            ? {
                ...m,
                planner: {
                  ...m.planner,
                  board: {
                    ...m.planner.board,
                    slotDates: Array.from({ length: n }, (_, i) => next[i] ?? null),
                  },
                },
              }
            : m,
        )
      }
      sceneNumbers={sceneNumbers(trackGroupsOf(p), n)}
      slotTitles={b.slotTitles}
      slotNotes={b.slotNotes}
      slotIds={b.slots.map((c) => c?.id ?? null)}
      slotDateValues={b.slotDateValues}
      stackDateValues={b.stackDateValues}
      stackSlotIds={b.stacks.map((st) => st?.map((c) => c?.id ?? null) ?? null)}
      stackTitles={b.stackTitles}
    />
  );
}
