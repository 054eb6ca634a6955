// The per-board history of the written total by day, and what the Word Count panel draws from
// it: words today, the streak, the deadline's daily quota and the 14-day chart.
import { addDaysIsoDay, formatIsoDay, parseIsoDay } from "../dayText";

export type WordHistory = Record<string, number>;

const DAY_MS = 86_400_000;
export const HISTORY_DELAY_MS = 4000;

/** The history with today's total written in; the same object when nothing changes. */
export function recordDayTotal(history: WordHistory, total: number, now = Date.now()): WordHistory {
  const today = formatIsoDay(now);
  const earlier = Object.keys(history).some((d) => d < today);
  // The first entry ever: the words already present are not today's writing.
  if (!(today in history) && !earlier)
    return { ...history, [addDaysIsoDay(today, -1)]: total, [today]: total };
  if (history[today] === total) return history;
  return { ...history, [today]: total };
}

function latestBefore(history: WordHistory, day: string): number | null {
  let best: string | null = null;
  for (const d of Object.keys(history)) if (d < day && (best === null || d > best)) best = d;
  return best === null ? null : history[best];
}

export function wordsOnDay(history: WordHistory, day: string): number {
  if (!(day in history)) return 0;
  const before = latestBefore(history, day);
  return before === null ? 0 : Math.max(0, history[day] - before);
}

export function wordsToday(history: WordHistory, total: number, now = Date.now()): number {
  const before = latestBefore(history, formatIsoDay(now));
  return before === null ? 0 : Math.max(0, total - before);
}

/** Days in a row with words, counting back from yesterday; today adds one when it has words. */
export function writingStreak(history: WordHistory, total: number, now = Date.now()): number {
  const today = formatIsoDay(now);
  let streak = wordsToday(history, total, now) > 0 ? 1 : 0;
  for (let k = 1; k <= 365; k++) {
    if (wordsOnDay(history, addDaysIsoDay(today, -k)) <= 0) break;
    streak++;
  }
  return streak;
}

export interface DeadlineQuota {
  daysLeft: number;
  quota: number;
}

export function deadlineQuota(
  target: number | null,
  deadline: string | null,
  written: number,
  now = Date.now(),
): DeadlineQuota | null {
  const day = deadline ? parseIsoDay(deadline) : null;
  if (!target || !day) return null;
  day.setHours(23, 59, 59, 0);
  const daysLeft = Math.max(1, Math.ceil((day.getTime() - now) / DAY_MS));
  const remaining = Math.max(0, target - written);
  return { daysLeft, quota: remaining > 0 ? Math.ceil(remaining / daysLeft) : 0 };
}

export interface ChartBar {
  day: string;
  words: number;
  height: number;
}

export function fortnightBars(history: WordHistory, total: number, now = Date.now()): ChartBar[] {
  const today = formatIsoDay(now);
  const days = Array.from({ length: 14 }, (_, i) => addDaysIsoDay(today, i - 13));
  const words = days.map((d) =>
    d === today ? wordsToday(history, total, now) : wordsOnDay(history, d),
  );
  const top = Math.max(1, ...words);
  return days.map((day, i) => ({
    day,
    words: words[i],
    height: Math.max(2, Math.round((words[i] / top) * 34)),
  }));
}

/** Pages at 250 words each and the reading time in hours with one decimal. */
export function pagesAndReading(written: number): { pages: number; reading: string } {
  const pages = Math.round(written / 250);
  return { pages, reading: `${(pages / 60).toFixed(1)}h` };
}

/** A typed target: a positive whole number, else none. */
export function readTarget(text: string): number | null {
  const n = parseInt(text, 10);
  return Number.isFinite(n) && n > 0 ? n : null;
}

export const TARGET_PRESETS: readonly { label: string; words: number }[] = [
  { label: "Flash", words: 1000 },
  { label: "Short", words: 7500 },
  { label: "Novella", words: 30000 },
  { label: "Novel", words: 90000 },
  { label: "Epic", words: 150000 },
];
