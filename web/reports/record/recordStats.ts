// Figures drawn from a writing record for its view: time spent, counts, writing days, the
// periods tracking was off and the sessions that look unlike typing.
import { formatIsoDay } from "../dayText";
import type { WritingRecord } from "./writingRecord";

export interface RecordSessionRow {
  start: number;
  end: number;
  activeSec: number;
  keystrokes: number;
  pasteCount: number;
  pasteChars: number;
  /** Typed characters less deletions. */
  net: number;
}

export interface OffPeriod {
  from: number;
  to: number | null;
}

export interface WritingRecordStats {
  createdAt: number | null;
  writingDays: Set<string>;
  activeWriteSec: number;
  activeDevSec: number;
  devChanges: number;
  devKinds: Record<string, number>;
  keystrokes: number;
  inserts: number;
  deletes: number;
  pasteCount: number;
  pasteChars: number;
  sessions: RecordSessionRow[];
  offPeriods: OffPeriod[];
  anomalies: string[];
}

const LARGE_PASTE_CHARS = 1200;
const FAST_KEYSTROKES = 400;
const FAST_SECONDS = 30;

const num = (v: unknown) => (typeof v === "number" && Number.isFinite(v) ? v : 0);
const isObject = (v: unknown): v is Record<string, unknown> =>
  typeof v === "object" && v !== null && !Array.isArray(v);

export function writingRecordStats(record: WritingRecord | null): WritingRecordStats {
  const s: WritingRecordStats = {
    createdAt: record && typeof record.createdAt === "number" ? record.createdAt : null,
    writingDays: new Set(),
    activeWriteSec: 0,
    activeDevSec: 0,
    devChanges: 0,
    devKinds: {},
    keystrokes: 0,
    inserts: 0,
    deletes: 0,
    pasteCount: 0,
    pasteChars: 0,
    sessions: [],
    offPeriods: [],
    anomalies: [],
  };
  if (!record) return s;
  let offStart: number | null = null;
  for (const e of record.entries) {
    const p = isObject(e.payload) ? e.payload : {};
    if (e.type === "mark") {
      if (p.event === "tracking-off") offStart = e.ts;
      else if (p.event === "tracking-on" && offStart !== null) {
        s.offPeriods.push({ from: offStart, to: e.ts });
        offStart = null;
      }
    } else if (e.type === "session") {
      const start = typeof p.start === "number" ? p.start : e.ts;
      const end = typeof p.end === "number" ? p.end : e.ts;
      const row = {
        activeSec: num(p.activeSec),
        keystrokes: num(p.keystrokes),
        inserts: num(p.inserts),
        deletes: num(p.deletes),
        pasteCount: num(p.pasteCount),
        pasteChars: num(p.pasteChars),
      };
      s.activeWriteSec += row.activeSec;
      s.keystrokes += row.keystrokes;
      s.inserts += row.inserts;
      s.deletes += row.deletes;
      s.pasteCount += row.pasteCount;
      s.pasteChars += row.pasteChars;
      const day = formatIsoDay(start);
      s.writingDays.add(day);
      s.sessions.push({
        start,
        end,
        activeSec: row.activeSec,
        keystrokes: row.keystrokes,
        pasteCount: row.pasteCount,
        pasteChars: row.pasteChars,
        net: row.inserts - row.deletes,
      });
      if (row.pasteChars > LARGE_PASTE_CHARS)
        s.anomalies.push(`Large paste on ${day}: ${row.pasteChars} characters in one session`);
      if (row.keystrokes > FAST_KEYSTROKES && row.activeSec < FAST_SECONDS)
        s.anomalies.push(
          `Unusual input rate on ${day}: ${row.keystrokes} keystrokes in ${row.activeSec}s`,
        );
    } else if (e.type === "dev") {
      if (typeof p.activeSec === "number") s.activeDevSec += p.activeSec;
      if (typeof p.changes === "number") s.devChanges += p.changes;
      if (isObject(p.kinds))
        for (const [k, n] of Object.entries(p.kinds))
          if (typeof n === "number") s.devKinds[k] = (s.devKinds[k] ?? 0) + n;
    }
  }
  if (offStart !== null) s.offPeriods.push({ from: offStart, to: null });
  return s;
}

/**
 * Seconds as "<h>h <mm>m" or "<m>m". Rounded to whole minutes before splitting, so 3,599 s
 * reads "1h 00m" rather than "60m".
 */
export function formatDuration(seconds: number): string {
  const minutes = Math.round(Math.max(0, seconds) / 60);
  const h = Math.floor(minutes / 60);
  const m = minutes % 60;
  return h > 0 ? `${h}h ${String(m).padStart(2, "0")}m` : `${m}m`;
}

/** Words written on each history day: its total less the day before, never below 0. */
export function dailyWords(history: Record<string, number>): Map<string, number> {
  const out = new Map<string, number>();
  let prev = 0;
  for (const day of Object.keys(history).sort()) {
    const total = num(history[day]);
    out.set(day, Math.max(0, total - prev));
    prev = total;
  }
  return out;
}
