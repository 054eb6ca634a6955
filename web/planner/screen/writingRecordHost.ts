// The planner page's one writing record: the tracker over the open project, its mirror in the
// application's data directory, and the hook through which mounts read it.
import { useSyncExternalStore } from "react";
import { nativeReadJson, nativeWriteJson } from "@/project/bridge/desktopBridge";
import { createRecordTracker, type RecordState } from "@/reports/record/recordTracker";
import { devCountsOf, newDevKinds } from "@/reports/record/devChanges";
import type { StoryRecords } from "@/story/model/records";

export const plannerRecord = createRecordTracker({
  readMirror: (name) => nativeReadJson(name),
  writeMirror: (name, record) => nativeWriteJson(name, record),
});

export const usePlannerRecord = (): RecordState =>
  useSyncExternalStore(plannerRecord.subscribe, plannerRecord.get, plannerRecord.get);

/** Counts the development a story change made: plants paid off, questions answered, links. */
export function countStoryDevelopment(before: StoryRecords, after: StoryRecords): void {
  for (const kind of newDevKinds(devCountsOf(before), devCountsOf(after)))
    plannerRecord.countDevChange(kind);
}
