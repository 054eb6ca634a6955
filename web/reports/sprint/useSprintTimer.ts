"use client";
// The planner screen's sprint timer: the machine's state, a one-second tick while a period
// runs, and the chimes at its turns.
import { useEffect, useMemo, useRef, useState } from "react";
import { playEndChime, playStartChime } from "./chimes";
import * as M from "./sprintMachine";
import { SPRINT_QUOTES, type SprintQuote } from "./sprintQuotes";

export interface SprintContext extends M.SprintState {
  avgWpm: number | null;
  currentQuote: SprintQuote;
  setOpen(open: boolean): void;
  setMode(mode: M.SprintModeKey): void;
  setWorkMin(min: number): void;
  setBreakMin(min: number): void;
  setLocked(on: boolean): void;
  setGoalWords(words: number | null): void;
  setChainTotal(n: number): void;
  start(): void;
  pauseResume(): void;
  stop(): void;
  abandon(): void;
  setCheckinWords(text: string): void;
  submitCheckin(): void;
  skipCheckin(): void;
  setWordCountBaseline(total: number | null): void;
}

export function useSprintTimer(): SprintContext {
  const [s, setS] = useState(M.initialSprintState);
  const ref = useRef(s);
  ref.current = s;
  const running = M.isRunning(s) && !s.paused;

  useEffect(() => {
    if (!running) return;
    const id = setInterval(() => {
      const { state, event } = M.tick(ref.current, Date.now());
      if (event === "work-end") playEndChime();
      if (event === "break-end" && state.phase === "work") playStartChime();
      if (state !== ref.current) setS(state);
    }, 1000);
    return () => clearInterval(id);
  }, [running, s.phase]);

  const ops = useMemo(() => {
    const apply = (f: (x: M.SprintState) => M.SprintState) => setS((x) => f(x));
    return {
      setOpen: (open: boolean) => apply((x) => ({ ...x, open })),
      setMode: (mode: M.SprintModeKey) => apply((x) => M.setMode(x, mode)),
      setWorkMin: (min: number) => apply((x) => M.setWorkMin(x, min)),
      setBreakMin: (min: number) => apply((x) => ({ ...x, breakMin: min })),
      setLocked: (locked: boolean) => apply((x) => (M.isRunning(x) ? x : { ...x, locked })),
      setGoalWords: (goalWords: number | null) => apply((x) => ({ ...x, goalWords })),
      setChainTotal: (n: number) => apply((x) => ({ ...x, chainTotal: M.clampChain(n) })),
      start: () => {
        playStartChime();
        apply((x) => M.start(x, Date.now()));
      },
      pauseResume: () => apply((x) => M.pauseResume(x, Date.now())),
      stop: () => apply(M.stop),
      abandon: () => apply(M.abandon),
      setCheckinWords: (checkinWords: string) => apply((x) => ({ ...x, checkinWords })),
      submitCheckin: () =>
        apply((x) => M.checkin(x, M.readCheckin(x.checkinWords), Date.now(), SPRINT_QUOTES.length)),
      skipCheckin: () => apply((x) => M.checkin(x, null, Date.now(), SPRINT_QUOTES.length)),
      setWordCountBaseline: (wordCountBaseline: number | null) =>
        apply((x) => (x.wordCountBaseline === wordCountBaseline ? x : { ...x, wordCountBaseline })),
    };
  }, []);

  return {
    ...s,
    ...ops,
    avgWpm: M.avgWpm(s.sprintLog),
    currentQuote: SPRINT_QUOTES[s.quoteIndex] ?? SPRINT_QUOTES[0],
  };
}
