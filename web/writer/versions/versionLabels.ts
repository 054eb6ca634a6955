// Dates in version labels, written the same way whatever the system's locale.
const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const two = (n: number) => String(n).padStart(2, "0");

/** "3 Mar" */
export function dayMonth(ms: number): string {
  const d = new Date(ms);
  return `${d.getDate()} ${MONTHS[d.getMonth()]}`;
}

/** "14:05" */
export function hourMinute(ms: number): string {
  const d = new Date(ms);
  return `${two(d.getHours())}:${two(d.getMinutes())}`;
}

/** "3 Mar, 14:05" */
export const dayMonthTime = (ms: number): string => `${dayMonth(ms)}, ${hourMinute(ms)}`;

/** "Mar 3, 14:05" */
export function monthDayTime(ms: number): string {
  const d = new Date(ms);
  return `${MONTHS[d.getMonth()]} ${d.getDate()}, ${hourMinute(ms)}`;
}
