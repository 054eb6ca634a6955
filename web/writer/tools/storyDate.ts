// The story-date chip's text and shortcuts: local calendar days, never UTC.
import { formatIsoDay, parseIsoDay } from "@/reports/dayText";

const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

/** "3 Mar 0042": day, short month, year padded to four digits; the raw text when unreadable. */
export function storyDateLabel(value: string | null | undefined): string {
  if (!value) return "Add date…";
  const d = parseIsoDay(value);
  if (!d) return value;
  const y = d.getFullYear();
  const year = y < 0 ? `-${String(-y).padStart(4, "0")}` : String(y).padStart(4, "0");
  return `${d.getDate()} ${MONTHS[d.getMonth()]} ${year}`;
}

/** The stored date (or today) moved back `years` years, as a day text. */
export function yearsEarlier(
  value: string | null | undefined,
  years: number,
  now = new Date(),
): string {
  const d =
    (value && parseIsoDay(value)) || new Date(now.getFullYear(), now.getMonth(), now.getDate());
  d.setFullYear(d.getFullYear() - years);
  return formatIsoDay(d);
}

/** The date part a date picker can show. */
export const pickerValue = (value: string | null | undefined) =>
  value && /^\d{4}-\d{2}-\d{2}/.test(value) ? value.slice(0, 10) : "";

export const YEAR_SHORTCUTS = [1, 5, 10, 25, 50, 100];
