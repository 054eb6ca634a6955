// The Writing days calendar: columns of seven days, Monday on top, the latest 401 days up to
// today, each shaded by the words written that day.
import { addDaysIsoDay, formatIsoDay, parseIsoDay } from "../dayText";

export const CALENDAR_DAYS = 401;

export interface CalendarDay {
  day: string;
  words: number;
  writing: boolean;
  /** Share of the accent mixed in (30-100), null for a day without words. */
  mix: number | null;
}

export interface RecordCalendar {
  /** Empty cells before the first day, so that columns start on Monday. */
  lead: number;
  days: CalendarDay[];
}

export function recordCalendar(
  createdAt: number | null,
  daily: Map<string, number>,
  writingDays: Set<string>,
  now = Date.now(),
): RecordCalendar {
  const today = formatIsoDay(now);
  const firstHistory = [...daily.keys()].sort()[0];
  let first = createdAt !== null ? formatIsoDay(createdAt) : (firstHistory ?? today);
  if (first > today) first = today;
  // A record older than the calendar shows its latest days, not its first.
  const earliest = addDaysIsoDay(today, -(CALENDAR_DAYS - 1));
  if (first < earliest) first = earliest;
  const days: string[] = [];
  for (let d = first; d <= today && days.length < CALENDAR_DAYS; d = addDaysIsoDay(d, 1))
    days.push(d);
  const top = Math.max(1, ...days.map((d) => daily.get(d) ?? 0));
  const weekday = parseIsoDay(first)?.getDay() ?? 1;
  return {
    lead: (weekday + 6) % 7,
    days: days.map((day) => {
      const words = daily.get(day) ?? 0;
      return {
        day,
        words,
        writing: writingDays.has(day),
        mix: words > 0 ? Math.round(30 + 70 * Math.min(1, words / top)) : null,
      };
    }),
  };
}

/** The time-lapse's frame step for s points, in milliseconds. */
export const timelapseStepMs = (points: number) => Math.max(70, Math.min(260, 4200 / points));
