"use client";
// The story overviews on the planner page: the beat filter dialog, the arcs overview, Probe and
// the story timeline beside the given overlays and side panels, the waveform under the toolbar.
// Each heavy view loads the first time it is shown.
import type { ComponentType } from "react";
import type { PlannerHostProps, PlannerMounts } from "./PlannerPage";
import { BeatFilterMount } from "./filterMount";
import { ArcsMount } from "./arcsMount";
import { WaveformMount } from "./waveformMount";
import { ProbeMount } from "./probeMount";
import { TimelineMount, type TimelineZones } from "./timelineMount";
import type { ArcNoteEditorSlot } from "@/overviews/arcs/MatrixView";

function beside(
  Given: ComponentType<PlannerHostProps> | undefined,
  ...own: ComponentType<PlannerHostProps>[]
): ComponentType<PlannerHostProps> {
  const Joined = (host: PlannerHostProps) => (
    <>
      {Given && <Given {...host} />}
      {own.map((Own, i) => (
        <Own key={i} {...host} />
      ))}
    </>
  );
  return Joined;
}

export interface OverviewOptions {
  /** The project's date zones, kept with its other project values. */
  zones?: TimelineZones;
  /** The story panels' arc-note editor, shown in the arcs overview's Matrix. */
  ArcNoteEditor?: ArcNoteEditorSlot;
}

export function withOverviews(
  mounts: PlannerMounts = {},
  opts: OverviewOptions = {},
): PlannerMounts {
  const Arcs = (host: PlannerHostProps) => <ArcsMount {...host} NoteEditor={opts.ArcNoteEditor} />;
  const Timeline = (host: PlannerHostProps) => <TimelineMount {...host} zones={opts.zones} />;
  return {
    ...mounts,
    SidePanels: beside(mounts.SidePanels, Timeline),
    Overlays: beside(mounts.Overlays, BeatFilterMount, Arcs, ProbeMount),
    // Under the toolbar and the sprint bar it carries.
    Toolbar: beside(mounts.Toolbar, WaveformMount),
  };
}
