"use client";
// The page's beat writer, its code loaded when a beat is first opened: neither the start screen
// nor opening a project needs it. Once there it stays mounted, as the page's one writer.
import dynamic from "next/dynamic";
import type { PlannerBeatWriterProps } from "./beatWriterMount";
import { useLatch } from "./useLatch";

const PlannerBeatWriter = dynamic(
  () => import("./beatWriterMount").then((m) => m.PlannerBeatWriter),
  { ssr: false },
);

export function LazyBeatWriter(props: PlannerBeatWriterProps) {
  return useLatch(!!props.request) ? <PlannerBeatWriter {...props} /> : null;
}
