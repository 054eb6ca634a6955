// Local calendar dates (YYYY-MM-DD) of profile entries and how a date chip reads them.

const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const pad = (n: number, w = 2) => String(n).padStart(w, "0");

export function localDateString(d: Date): string {
  return `${pad(d.getFullYear(), 4)}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

/** Today's local date minus `days` calendar days. */
export function dateDaysAgo(days: number, now: Date = new Date()): string {
  const d = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  d.setDate(d.getDate() - days);
  return localDateString(d);
}

function parseDate(date: string): { y: number; m: number; d: number } | null {
  const m = /^(\d{1,6})-(\d{2})-(\d{2})$/.exec(date);
  return m ? { y: +m[1], m: +m[2], d: +m[3] } : null;
}

/** "5 Mar 0987": day, short month and four-digit year; the text itself when it is no date. */
export function longDateLabel(date: string): string {
  const p = parseDate(date);
  if (!p || p.m < 1 || p.m > 12) return date;
  return `${p.d} ${MONTHS[p.m - 1]} ${pad(p.y, 4)}`;
}

// Whole calendar days between two local dates, free of the hour and of daylight saving.
const dayNumber = (y: number, m: number, d: number) => Math.round(Date.UTC(y, m - 1, d) / 86400000);

/**
 * The chip label of an entry date, counted in calendar days: the same day "Today", the day
 * before "Yesterday", then days, weeks, months and years ago; a future date reads as itself.
 */
export function relativeDateLabel(date: string, now: Date = new Date()): string {
  const p = parseDate(date);
  if (!p) return date;
  const days =
    dayNumber(now.getFullYear(), now.getMonth() + 1, now.getDate()) - dayNumber(p.y, p.m, p.d);
  if (days < 0) return longDateLabel(date);
  if (days === 0) return "Today";
  if (days === 1) return "Yesterday";
  if (days < 14) return `${days}d ago`;
  if (days < 60) return `${Math.round(days / 7)}w ago`;
  if (days < 365) return `${Math.round(days / 30)}mo ago`;
  const y = Math.round(days / 365);
  return y < 5 ? `${y}yr ago` : pad(p.y, 4);
}

/** The age tab: how an age at the event compares with the current age, and the date it gives. */
export function agePreview(
  current: number,
  atEvent: number,
  now: Date = new Date(),
): { label: string; date: string } {
  const diff = current - atEvent;
  const label =
    diff > 0 ? `${diff} years prior` : diff === 0 ? "Current age" : `${-diff} years ahead`;
  return { label, date: dateDaysAgo(365 * Math.max(0, diff), now) };
}
