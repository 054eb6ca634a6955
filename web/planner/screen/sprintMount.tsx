"use client";
// The planner's sprint host: one timer per planner screen, its bar under the toolbar, the words
// written during a sprint against its baseline, the goal chime and fireworks, and the context
// the beat writer shows.
import {
  useEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
  type ComponentType,
} from "react";
import { createPortal } from "react-dom";
import { writtenTotal } from "@/reports/progress/wordCountFigures";
import { playGoalChime } from "@/reports/sprint/chimes";
import { GoalFireworks } from "@/reports/sprint/GoalFireworks";
import { SprintBar } from "@/reports/sprint/SprintBar";
import { followSprint, initialSprintWords } from "@/reports/sprint/sprintWords";
import { useSprintTimer, type SprintContext } from "@/reports/sprint/useSprintTimer";
import type { PlannerHostProps, PlannerMounts } from "./PlannerPage";
import { wordCountInputsOf } from "./wordCountMount";

interface SharedSprint {
  ctx: SprintContext | null;
  words: number;
  /** The goal's fireworks are playing; the waveform panel plays them when it is shown. */
  fireworks: boolean;
  endFireworks: () => void;
}

const NONE: SharedSprint = { ctx: null, words: 0, fireworks: false, endFireworks: () => undefined };

// What the beat writer and the waveform read of the timer, published by the host below.
let shared: SharedSprint = NONE;
const listeners = new Set<() => void>();
const publish = (next: SharedSprint) => {
  shared = next;
  for (const l of [...listeners]) l();
};
const subscribe = (l: () => void) => {
  listeners.add(l);
  return () => listeners.delete(l);
};
export const usePlannerSprint = () =>
  useSyncExternalStore(
    subscribe,
    () => shared,
    () => shared,
  );

function SprintHost({ model, update }: PlannerHostProps) {
  const ctx = useSprintTimer();
  const board = model.planner?.board ?? null;
  const total = useMemo(() => (board ? writtenTotal(wordCountInputsOf(board)) : 0), [board]);
  const follow = useRef(initialSprintWords());
  const [fireworks, setFireworks] = useState(false);
  const r = followSprint(follow.current, ctx.phase, total, ctx.goalWords);
  follow.current = r.state;
  const { setOpen, setWordCountBaseline } = ctx;
  const open = model.screen.sprintOpen;
  useEffect(() => setOpen(open), [open, setOpen]);
  useEffect(() => setWordCountBaseline(r.state.baseline), [r.state.baseline, setWordCountBaseline]);
  useEffect(() => {
    if (!r.celebrate) return;
    playGoalChime();
    setFireworks(true);
  }, [r.celebrate]);
  const endFireworks = useRef(() => setFireworks(false)).current;
  useEffect(() => publish({ ctx, words: r.words, fireworks, endFireworks }));
  useEffect(() => () => publish(NONE), []);
  if (!model.planner) return null;
  const close = () => update((m) => ({ ...m, screen: { ...m.screen, sprintOpen: false } }));
  return (
    <>
      {open && (
        <SprintBar
          ctx={ctx}
          onClose={close}
          wordsInSprint={r.words}
          waveformOpen={model.screen.waveformExpanded && !model.screen.chapterView}
        />
      )}
      {fireworks &&
        !waveformShown(model) &&
        // At the window's foot, not the header's the sprint bar sits in.
        createPortal(
          <div
            style={{
              position: "fixed",
              left: 0,
              right: 0,
              bottom: 0,
              height: 200,
              pointerEvents: "none",
              zIndex: 60,
            }}
          >
            <GoalFireworks onDone={() => setFireworks(false)} />
          </div>,
          document.body,
        )}
    </>
  );
}

/** Whether the waveform panel is on screen (it then plays the goal's fireworks over itself). */
export const waveformShown = (m: PlannerHostProps["model"]) =>
  !!m.planner &&
  m.screen.waveformExpanded &&
  !m.screen.chapterView &&
  !m.screen.glanceView &&
  !m.screen.noProjectOpen;

/** The page's mounts with the sprint host added under the given toolbar. */
export function withSprintTimer(mounts: PlannerMounts = {}): PlannerMounts {
  const Given = mounts.Toolbar;
  const Toolbar: ComponentType<PlannerHostProps> = (host) => (
    <>
      {Given && <Given {...host} />}
      <SprintHost {...host} />
    </>
  );
  return { ...mounts, Toolbar };
}
