// Chapters & Word Count, Location Usage and Story Chronology.
import { fmt, insight, type Insight } from "./insight";
import type { ReportModel } from "./reportModel";
import { dateLabel } from "@/cards/kinds/timeCraftDates";
import type { ReportScene } from "./sceneModel";

export interface ChapterRow {
  name: string;
  act: number;
  status: string | null;
  /** The first member scene's slot; null when the chapter has none on this board. */
  slot: number | null;
  words: number;
}

export function chapterRows(m: ReportModel): ChapterRow[] {
  const { chapterOrder, chapterSlotOrder } = m.inputs;
  if (chapterOrder.length && Object.keys(chapterSlotOrder).length) {
    return chapterOrder.map((name) => {
      const members = (chapterSlotOrder[name] ?? [])
        .map((i) => m.scenes[i])
        .filter((s): s is ReportScene => !!s && Number.isInteger(s.i));
      const first = members[0];
      return {
        name,
        act: first?.act ?? 1,
        status: first?.status ?? null,
        slot: first ? first.i : null,
        words: members.reduce((t, s) => t + s.words, 0),
      };
    });
  }
  return m.scenes.map((s) => ({
    name: s.title,
    act: s.act,
    status: s.status,
    slot: s.i,
    words: s.words,
  }));
}

export function wordsInsights(m: ReportModel): Insight[] {
  const out: Insight[] = [];
  const written = m.scenes.filter((s) => s.words > 0);
  const total = m.totalWords;
  if (written.length) {
    const longest = written.reduce((a, s) => (s.words > a.words ? s : a));
    out.push(
      insight(
        "info",
        "Longest scene:",
        ` “${longest.title}” at ${fmt(longest.words)} words (${Math.round((longest.words / total) * 100)}% of the book).`,
      ),
    );
  }
  const idle = m.acts.filter((a) => a.words === 0).map((a) => a.label);
  if (idle.length) {
    const target = m.inputs.targetWordCount;
    const rest = target && target > total ? fmt(target - total) : "Words";
    out.push(
      insight(
        "warn",
        `${idle.join(" & ")}${idle.length === 1 ? " is" : " are"} unwritten.`,
        ` ${rest} remain against target.`,
      ),
    );
  }
  if (written.length) {
    const shortest = written.reduce((a, s) => (s.words < a.words ? s : a));
    out.push(
      insight(
        "good",
        `Average written scene is ${fmt(total / written.length)} words.`,
        ` Shortest is “${shortest.title}” at ${fmt(shortest.words)}.`,
      ),
    );
  }
  return out;
}

export interface LocationUse {
  name: string;
  slots: number[];
  words: number;
}

export interface LocationSummary {
  list: LocationUse[];
  named: LocationUse[];
  singleUse: LocationUse[];
  unassigned: number;
}

export const UNSPECIFIED = "Unspecified";

export function locationSummary(scenes: ReportScene[]): LocationSummary {
  const by = new Map<string, LocationUse>();
  for (const s of scenes) {
    const name = (s.loc ?? "").trim() || UNSPECIFIED;
    const e = by.get(name) ?? { name, slots: [], words: 0 };
    e.slots.push(s.i);
    e.words += s.words;
    by.set(name, e);
  }
  const list = [...by.values()].sort((a, b) => b.slots.length - a.slots.length);
  const named = list.filter((l) => l.name !== UNSPECIFIED);
  return {
    list,
    named,
    singleUse: named.filter((l) => l.slots.length === 1),
    unassigned: by.get(UNSPECIFIED)?.slots.length ?? 0,
  };
}

/** The single-use tile's sub: the first three names without a leading "The ". */
export const singleUseNames = (s: LocationSummary) =>
  s.singleUse.length
    ? s.singleUse
        .slice(0, 3)
        .map((l) => l.name.replace(/^The /, ""))
        .join(" · ")
    : "none";

export function locationInsights(s: LocationSummary, n: number): Insight[] {
  const out: Insight[] = [];
  const first = s.list[0];
  if (first)
    out.push(
      insight(
        "info",
        `${first.name} carries ${first.slots.length} of ${n} scenes (${Math.round((first.slots.length / n) * 100)}%)`,
        " — the book's centre of gravity.",
      ),
    );
  const k = s.singleUse.length;
  if (k)
    out.push(
      insight(
        "good",
        `${k} single-use location${k > 1 ? "s" : ""}:`,
        ` ${s.singleUse
          .slice(0, 3)
          .map((l) => l.name)
          .join(", ")}. High-impact settings, or candidates to merge.`,
      ),
    );
  if (s.unassigned > 0)
    out.push(
      insight(
        "warn",
        `${s.unassigned} scene${s.unassigned === 1 ? " has" : "s have"} no location set.`,
        " Worth pinning down before drafting.",
      ),
    );
  return out;
}

export const DAY_MS = 86_400_000;

/** A story date as an instant: year-month-day or an ISO date with a time; null otherwise. */
export function parseStoryDate(text: string | null | undefined): number | null {
  if (typeof text !== "string") return null;
  const t = text.trim();
  if (!/^\d{4}-\d{2}-\d{2}([T ][\d:.]+(Z|[+-]\d{2}:?\d{2})?)?$/.test(t)) return null;
  const v = Date.parse(t.length === 10 ? `${t}T00:00:00Z` : t);
  return Number.isFinite(v) ? v : null;
}

export interface ChronoPoint {
  scene: ReportScene;
  instant: number;
  offset: number;
}

export interface Chronology {
  points: ChronoPoint[];
  spanDays: number;
  earliest: number;
  latest: number;
  gap: number;
  gapFrom: ReportScene | null;
  gapTo: ReportScene | null;
  gapStart: number;
  gapEnd: number;
  linear: boolean;
  busiest: number;
  dated: number;
}

export function chronology(scenes: ReportScene[]): Chronology | null {
  const dated = scenes.flatMap((scene) => {
    const instant = parseStoryDate(scene.date);
    return instant === null ? [] : [{ scene, instant, offset: 0 }];
  });
  if (dated.length < 2) return null;
  const earliest = Math.min(...dated.map((d) => d.instant));
  const latest = Math.max(...dated.map((d) => d.instant));
  for (const d of dated) d.offset = Math.round((d.instant - earliest) / DAY_MS);
  const points = dated.slice().sort((a, b) => a.offset - b.offset);
  let gap = 0;
  let at = -1;
  for (let k = 1; k < points.length; k++) {
    const g = points[k].offset - points[k - 1].offset;
    if (g > gap) {
      gap = g;
      at = k;
    }
  }
  const byInstant = dated.slice().sort((a, b) => a.instant - b.instant);
  const counts = new Map<number, number>();
  for (const p of points) counts.set(p.offset, (counts.get(p.offset) ?? 0) + 1);
  return {
    points,
    spanDays: Math.max(1, Math.round((latest - earliest) / DAY_MS)),
    earliest,
    latest,
    gap,
    gapFrom: at > 0 ? points[at - 1].scene : null,
    gapTo: at > 0 ? points[at].scene : null,
    gapStart: at > 0 ? points[at - 1].offset : 0,
    gapEnd: at > 0 ? points[at].offset : 0,
    linear: byInstant.every((p, k) => p === dated[k]),
    busiest: Math.max(...counts.values()),
    dated: dated.length,
  };
}

/** "2 Nov 1938 – 15 Nov 1938": the story's first and last dates as the program writes dates. */
export function chronologySpanText(c: Pick<Chronology, "earliest" | "latest">): string {
  // Instants are UTC: a date without a time is its day's UTC midnight.
  const day = (t: number) => dateLabel(new Date(t).toISOString().slice(0, 10)) ?? "";
  return `${day(c.earliest)} – ${day(c.latest)}`;
}

export function chronologyInsights(c: Chronology): Insight[] {
  const out: Insight[] = [
    c.linear
      ? insight(
          "good",
          "Reading order matches story order.",
          " The story runs straight through — no flashbacks detected.",
        )
      : insight(
          "info",
          "Non-linear structure.",
          " Scenes are told out of chronological sequence — flashbacks or intercutting.",
        ),
    insight("info", `The clock spans ${fmt(c.spanDays)} days`, ` across ${c.dated} dated scenes.`),
  ];
  if (c.gap > 1 && c.gapFrom && c.gapTo)
    out.push(
      insight(
        "warn",
        `Largest jump: ${fmt(c.gap)} days`,
        ` between “${c.gapFrom.title}” and “${c.gapTo.title}”. Make sure the reader feels the elapsed time.`,
      ),
    );
  return out;
}
