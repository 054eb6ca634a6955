"use client";
// The page's beat writer, its code kept out of the start screen: it is fetched a moment after a
// project opens, or at once when a beat is asked for before that. Once a beat has been opened
// the writer stays mounted, as the page's one writer.
import { useEffect, useState } from "react";
import type { PlannerBeatWriterProps } from "./beatWriterMount";
import { useLatch } from "./useLatch";

type WriterModule = typeof import("./beatWriterMount");

/** How long after a project opens the writer's code is fetched: past the open's own work. */
export const WRITER_PRELOAD_MS = 800;

let loaded: WriterModule | null = null;
let loading: Promise<WriterModule> | null = null;

function loadWriter(): Promise<WriterModule> {
  if (!loading) {
    loading = import("./beatWriterMount").then((m) => (loaded = m));
    // A fetch that failed is tried again with the next beat asked for.
    loading.catch(() => (loading = null));
  }
  return loading;
}

export function LazyBeatWriter(props: PlannerBeatWriterProps) {
  const wanted = useLatch(!!props.request);
  // Rendered straight from the loaded module rather than behind a suspense boundary: the
  // renderer holds back a boundary's content for a while after its fallback shows, and a writer
  // whose code is already here should open in the frame of the click.
  const [writer, setWriter] = useState<WriterModule | null>(loaded);
  const projectOpen = !!props.planner;

  useEffect(() => {
    if (writer || !(wanted || projectOpen)) return;
    let live = true;
    const load = () =>
      void loadWriter().then(
        (m) => live && setWriter(m),
        () => {},
      );
    const timer = wanted ? (load(), undefined) : setTimeout(load, WRITER_PRELOAD_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [writer, wanted, projectOpen, props.request]);

  return wanted && writer ? <writer.PlannerBeatWriter {...props} /> : null;
}
