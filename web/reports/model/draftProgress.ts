// Draft Progress: cumulative words over the daily history against the target and deadline.
import { DAY_MS, parseStoryDate } from "./manuscript";

export interface DraftProgress {
  points: { day: string; instant: number; words: number }[];
  current: number;
  pace: number;
  remaining: number;
  daysLeft: number | null;
  paceFloor: number | null;
  daysNeeded: number | null;
  margin: number | null;
  deadline: number | null;
}

export function draftProgress(
  history: Record<string, number>,
  target: number | null,
  deadlineText: string | null,
): DraftProgress {
  const points = Object.keys(history)
    .flatMap((day) => {
      const instant = parseStoryDate(day);
      const words = history[day];
      return instant === null || typeof words !== "number" ? [] : [{ day, instant, words }];
    })
    .sort((a, b) => a.instant - b.instant);
  const last = points[points.length - 1];
  const current = last?.words ?? 0;
  const recent = points.slice(-7);
  let pace = 0;
  if (recent.length) {
    const span = Math.max(
      1,
      Math.round((recent[recent.length - 1].instant - recent[0].instant) / DAY_MS),
    );
    pace = Math.round((recent[recent.length - 1].words - recent[0].words) / span);
  }
  const remaining = Math.max(0, (target ?? 0) - current);
  const deadline = parseStoryDate(deadlineText);
  const daysLeft =
    deadline !== null && last ? Math.max(1, Math.round((deadline - last.instant) / DAY_MS)) : null;
  const daysNeeded = pace > 0 ? Math.ceil(remaining / pace) : null;
  return {
    points,
    current,
    pace,
    remaining,
    daysLeft,
    paceFloor: daysLeft !== null ? Math.ceil(remaining / daysLeft) : null,
    daysNeeded,
    margin: daysLeft !== null && daysNeeded !== null ? daysLeft - daysNeeded : null,
    deadline,
  };
}

/** The message of a view that cannot chart yet; null once it can. */
export function progressBlocker(days: number, target: number | null): string | null {
  const noTarget = !target;
  if (!noTarget && days >= 2) return null;
  return (
    (noTarget
      ? "Set a target word count and deadline (in the writing goals) to track burn-up here. "
      : "") +
    (days < 2
      ? "Draft progress builds up once there are at least two days of writing history."
      : "")
  ).trim();
}
