"use client";
// The story overviews on the planner page: the beat filter dialog, the arcs overview, Probe and
// the story timeline beside the given overlays and side panels, the waveform under the toolbar.
// Each heavy view loads the first time it is shown.
import type { ComponentType } from "react";
import type { PlannerHostProps, PlannerMounts } from "./PlannerPage";
import { BeatFilterMount } from "./filterMount";
import { ArcsMount } from "./arcsMount";
import { WaveformMount } from "./waveformMount";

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

export function withOverviews(mounts: PlannerMounts = {}): PlannerMounts {
  return {
    ...mounts,
    Overlays: beside(mounts.Overlays, BeatFilterMount, ArcsMount),
    // Under the toolbar and the sprint bar it carries.
    Toolbar: beside(mounts.Toolbar, WaveformMount),
  };
}
