"use client";
// The guided tour over the planner page's overlays. Its steps and cards load when the tour is
// first started; the tour draws nothing while closed, so it is mounted only while open.
import type { ComponentType } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerHostProps, PlannerMounts } from "@/planner/screen/PlannerPage";

const TourMount = lazyPart(() => import("./tourMount").then((m) => m.TourMount));

/** The page's mounts with the guided tour added over the given overlays. */
export function withGuidedTour(mounts: PlannerMounts = {}): PlannerMounts {
  const Given = mounts.Overlays;
  const Overlays: ComponentType<PlannerHostProps> = (host) => (
    <>
      {Given && <Given {...host} />}
      {host.model.screen.dialogs.guidedTour && <TourMount {...host} />}
    </>
  );
  return { ...mounts, Overlays };
}
