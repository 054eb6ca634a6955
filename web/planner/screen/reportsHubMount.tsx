"use client";
// The reports hub on the planner page: shown while the screen's reports flag is set, fed from the
// active board and the project's story records, printing through the desktop bridge.
import { useMemo, type ComponentType } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerState } from "@/planner/model/boardTypes";
import { allChars } from "@/planner/model/storyOps";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { nativeExportHtmlAndPrint } from "@/project/bridge/desktopBridge";
import { IS_DESKTOP } from "@/project/bridge/isDesktop";
import { linkEntries } from "@/story/model/records";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import type { ReportInputs, ReportLink } from "@/reports/model/reportInputs";
import { senseReading } from "@/reports/model/senseReading";
import { slotWordCounts, stackWordCounts } from "@/reports/model/sceneWords";
import { buildBeatRequest } from "./beatRequests";
import type { PlannerHostProps, PlannerMounts } from "./PlannerPage";
import { plannerRecord, usePlannerRecord } from "./writingRecordHost";

// The hub and its views load the first time it opens, not with the planner.
const StoryReportsHub = lazyPart(() =>
  import("@/reports/hub/StoryReportsHub").then((m) => m.StoryReportsHub),
);

const curveOf = (v: unknown): (number | null)[] | null =>
  Array.isArray(v) ? v.map((x) => (typeof x === "number" && Number.isFinite(x) ? x : null)) : null;

/** The hub's inputs from the open project. */
export function reportInputsOf(p: PlannerState): ReportInputs {
  const b = p.board;
  const n = b.slots.length;
  const texts = {
    notes: b.slotNotes,
    slotModes: b.slotModes,
    stackNotes: b.stackNotes,
    stackModes: b.stackModes,
  };
  const cmmLinks: ReportLink[] = (p.story.cmmState?.links ?? []).map((l) => ({
    id: l.id,
    linkType: l.linkType,
    name: l.name,
    isWritten: !!l.isWritten,
    chars: [
      ...new Set(
        linkEntries(l)
          .map((e) => e.char)
          .filter((c) => !!c),
      ),
    ],
  }));
  return {
    slots: b.slots,
    slotTitles: b.slotTitles,
    slotStatuses: b.slotStatuses,
    slotChars: b.slotChars,
    slotPovChars: b.slotPovChars,
    slotPurposes: b.slotPurposes,
    slotLocations: b.slotLocations,
    slotDateValues: b.slotDateValues,
    slotActualWordCounts: slotWordCounts(texts, n),
    stackActualWordCounts: stackWordCounts(texts, n),
    guideCurve: curveOf(b.extra.guideCurve),
    actMarkers: b.actMarkers,
    actLabels: b.actLabels,
    chapterOrder: b.chapterOrder,
    chapterSlotOrder: b.chapterSlotOrder,
    wordHistory: b.wordHistory,
    targetWordCount: b.targetWordCount,
    targetDeadline: b.targetDeadline,
    storyQuestions: p.story.storyQuestions,
    plantPayoffs: p.story.plantPayoffs,
    allChars: allChars(p),
    charColors: p.story.charColors,
    charProfiles: p.story.charProfiles,
    locationProfiles: p.story.locationProfiles,
    cmmLinks,
    ...senseReading({ notes: b.slotNotes, synopses: b.slotSynopses, stackNotes: b.stackNotes }),
    projectName: b.name || "Untitled project",
    boardId: b.id,
  };
}

export function ReportsHubMount({ model, update }: PlannerHostProps) {
  const dark = useTheme().theme === "obsidian";
  const writer = useBeatWriter();
  const planner = model.planner;
  const open = model.screen.reportsOpen;
  // Read only while the hub is open: the sense reading walks every text of the board.
  const inputs = useMemo(() => (open && planner ? reportInputsOf(planner) : null), [open, planner]);
  const record = usePlannerRecord();
  if (!planner || !inputs) return null;
  const close = () => update((m) => ({ ...m, screen: { ...m.screen, reportsOpen: false } }));
  const edit = (op: (p: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  return (
    <StoryReportsHub
      {...inputs}
      initialView={model.screen.reportsView}
      writingRecord={record.record}
      trackWritingRecord={record.tracking}
      recordFailing={record.failing}
      onToggleTracking={(on) => plannerRecord.setTracking(on)}
      isDark={dark}
      topInset={IS_DESKTOP ? 28 : 0}
      onClose={close}
      onOpenBeat={(slot) => {
        const r = buildBeatRequest(planner, edit, slot, -1);
        if (r) writer?.openBeatWriter(r);
      }}
      onPrint={(html) => nativeExportHtmlAndPrint(html, "report")}
    />
  );
}

/** The page's mounts with the reports hub added beside the given overlays. */
export function withReportsHub(mounts: PlannerMounts = {}): PlannerMounts {
  const Given = mounts.Overlays;
  const Overlays: ComponentType<PlannerHostProps> = (host) => (
    <>
      {Given && <Given {...host} />}
      <ReportsHubMount {...host} />
    </>
  );
  return { ...mounts, Overlays };
}
