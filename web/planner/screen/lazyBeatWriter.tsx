"use client";
// The page's beat writer, its code kept out of the start screen: it is fetched a moment after a
// project opens, or at once when a beat is asked for before that. Once a beat has been opened
// the writer stays mounted, as the page's one writer.
import { useEffect } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerBeatWriterProps } from "./beatWriterMount";
import { useLatch } from "./useLatch";

/** How long after a project opens the writer's code is fetched: past the open's own work. */
export const WRITER_PRELOAD_MS = 800;

const PlannerBeatWriter = lazyPart(() =>
  import("./beatWriterMount").then((m) => m.PlannerBeatWriter),
);

export function LazyBeatWriter(props: PlannerBeatWriterProps) {
  const wanted = useLatch(!!props.request);
  const projectOpen = !!props.planner;
  useEffect(() => {
    if (!projectOpen) return;
    const timer = setTimeout(
      () => void PlannerBeatWriter.preload().catch(() => {}),
      WRITER_PRELOAD_MS,
    );
    return () => clearTimeout(timer);
  }, [projectOpen]);
  return wanted ? <PlannerBeatWriter {...props} /> : null;
}
