// Words added during a sprint: the written total against the baseline taken when work began,
// and the one goal chime of a work period.
import type { SprintPhase } from "./sprintMachine";

export interface SprintWordsState {
  phase: SprintPhase;
  baseline: number | null;
  goalReached: boolean;
}

export const initialSprintWords = (): SprintWordsState => ({
  phase: "idle",
  baseline: null,
  goalReached: false,
});

/** Follows the timer's phase and the written total; `celebrate` is true once per work period. */
export function followSprint(
  prev: SprintWordsState,
  phase: SprintPhase,
  total: number,
  goal: number | null,
): { state: SprintWordsState; words: number; celebrate: boolean } {
  let s = prev;
  if (phase === "work" && prev.phase !== "work") s = { phase, baseline: total, goalReached: false };
  else if (phase === "idle") s = { phase, baseline: null, goalReached: false };
  else if (phase !== prev.phase) s = { ...s, phase };
  const words = phase !== "idle" && s.baseline !== null ? Math.max(0, total - s.baseline) : 0;
  const celebrate = phase === "work" && !!goal && !s.goalReached && words >= goal;
  if (celebrate) s = { ...s, goalReached: true };
  return { state: s, words, celebrate };
}
