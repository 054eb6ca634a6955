// Local calendar days written YYYY-MM-DD: the word history, the record's calendar and the
// timeline all key days this way.

const pad2 = (n: number) => String(n).padStart(2, "0");

function yearText(y: number): string {
  if (y >= 0 && y <= 9999) return String(y).padStart(4, "0");
  return (y < 0 ? "-" : "+") + String(Math.abs(y)).padStart(6, "0");
}

/** The local day of a date or epoch milliseconds (default now). */
export function formatIsoDay(at: Date | number = Date.now()): string {
  const d = typeof at === "number" ? new Date(at) : at;
  return `${yearText(d.getFullYear())}-${pad2(d.getMonth() + 1)}-${pad2(d.getDate())}`;
}

const DAY_RE = /^([+-]?)(\d{4,6})-(\d{2})-(\d{2})(?:T\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?)?$/;

/** The local date of a day text; null for anything that is not one. */
export function parseIsoDay(text: string): Date | null {
  const m = DAY_RE.exec(text);
  if (!m) return null;
  const year = Number(m[2]) * (m[1] === "-" ? -1 : 1);
  const month = Number(m[3]);
  const day = Number(m[4]);
  if (month < 1 || month > 12 || day < 1 || day > 31) return null;
  const d = new Date(2000, month - 1, day);
  // setFullYear takes years below 100 literally, where the constructor would add 1900.
  d.setFullYear(year, month - 1, day);
  if (d.getMonth() !== month - 1) return null;
  return d;
}

/** Shifts a day text by n local calendar days; the text unchanged when it is not a day. */
export function addDaysIsoDay(day: string, n: number): string {
  const d = parseIsoDay(day);
  if (!d) return day;
  d.setDate(d.getDate() + n);
  return formatIsoDay(d);
}
