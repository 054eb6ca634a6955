// The 40-day example record shown by "View demo" and the New Project explainer. Its entries
// are not chained (prevHash and hash read "demo"); the view always shows it as intact.
import { formatIsoDay } from "../dayText";
import type {
  RecordEntryType,
  RecordPayload,
  WritingRecord,
  WritingRecordEntry,
} from "./writingRecord";

const DAY_MS = 86_400_000;
const NO_WRITING = new Set([3, 4, 10, 11, 17, 24, 25, 31, 38]);
const CADENCE = [3, 20, 40, 55, 30, 12, 6, 2];

export interface DemoRecord {
  record: WritingRecord;
  history: Record<string, number>;
}

export function demoWritingRecord(now = Date.now()): DemoRecord {
  const base = now - 40 * DAY_MS;
  const entries: WritingRecordEntry[] = [];
  const add = (ts: number, type: RecordEntryType, payload: RecordPayload) =>
    entries.push({ seq: entries.length, ts, type, payload, prevHash: "demo", hash: "demo" });
  const history: Record<string, number> = {};
  let total = 0;
  add(base, "mark", { event: "created" });
  add(base, "mark", { event: "tracking-on" });
  for (let t = 0; t < 40; t++) {
    const day = base + t * DAY_MS;
    if (t === 18) add(day, "mark", { event: "tracking-off" });
    if (t >= 18 && t <= 20) continue;
    if (t === 21) add(day, "mark", { event: "tracking-on" });
    if (NO_WRITING.has(t)) continue;
    const w = 600 + ((137 * t) % 700);
    total += w;
    history[formatIsoDay(day)] = total;
    const start = day + 32_400_000;
    const activeSec = 1500 + ((97 * t) % 2700);
    const inserts = Math.round(5.4 * w);
    const deletes = Math.round(0.18 * inserts);
    const pasteChars = t === 27 ? 1500 : t % 9 === 0 ? 180 : 0;
    add(start, "session", {
      start,
      end: start + 1000 * activeSec,
      activeSec,
      keystrokes: inserts + deletes,
      inserts,
      deletes,
      pasteCount: pasteChars > 0 ? 1 : 0,
      pasteChars,
      cadence: [...CADENCE],
    });
    if (t % 3 === 0)
      add(day + 28_800_000, "dev", {
        activeSec: 600 + ((53 * t) % 1200),
        changes: 8 + (t % 14),
        kinds: {
          "plant-paid": t % 9 === 0 ? 1 : 0,
          "question-answered": t % 6 === 0 ? 1 : 0,
          "relationship-linked": t % 12 === 0 ? 1 : 0,
        },
      });
  }
  return { record: { v: 1, createdAt: base, entries }, history };
}
