// How a Time Craft card shows its dates. Dates are calendar days ("1888-03-03"), read as local
// days so that no time zone moves them to the day before.

const ISO_DAY = /^(\d{4})-(\d{2})-(\d{2})$/;

/** The local day of an ISO date, or null for anything else (a hand-edited or damaged field). */
export function localDay(iso: string | null | undefined): Date | null {
  const m = ISO_DAY.exec(iso ?? "");
  if (!m) return null;
  const d = new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
  // new Date(y, …) maps years 0–99 to 1900–1999.
  d.setFullYear(Number(m[1]));
  if (d.getMonth() !== Number(m[2]) - 1 || d.getDate() !== Number(m[3])) return null;
  return d;
}

const fmt = (d: Date, o: Intl.DateTimeFormatOptions) => d.toLocaleDateString("en-GB", o);

/** "3 Mar 1888": day, short month and the year padded to four digits. */
export function dateLabel(iso: string | null | undefined): string | null {
  const d = localDay(iso);
  if (!d) return null;
  return `${d.getDate()} ${fmt(d, { month: "short" })} ${String(d.getFullYear()).padStart(4, "0")}`;
}

/** "ST", "ND", "RD" for days ending in 1, 2, 3, except 11 to 13; "TH" otherwise. */
export function ordinalSuffix(day: number): string {
  if (day % 100 >= 11 && day % 100 <= 13) return "TH";
  return ["TH", "ST", "ND", "RD"][day % 10] ?? "TH";
}

export interface DateBlock {
  weekday: string;
  dayMonth: string;
  year: string;
}

/** The large date block: "SATURDAY", "3RD MAR", "1888". */
export function dateBlock(iso: string | null | undefined): DateBlock | null {
  const d = localDay(iso);
  if (!d) return null;
  return {
    weekday: fmt(d, { weekday: "long" }).toUpperCase(),
    dayMonth: `${d.getDate()}${ordinalSuffix(d.getDate())} ${fmt(d, { month: "short" }).toUpperCase()}`,
    year: String(d.getFullYear()).padStart(4, "0"),
  };
}

export type Chevron = "back" | "forward" | "diamond";

/** The five marks of the direction strip for a subtype. */
export function directionMarks(subType: string): Chevron[] {
  if (subType === "Flashback" || subType === "Retrospective Framing")
    return ["back", "back", "back", "back", "back"];
  if (subType === "Time Jump" || subType === "Timeframe")
    return ["back", "back", "diamond", "forward", "forward"];
  return ["forward", "forward", "forward", "forward", "forward"];
}
