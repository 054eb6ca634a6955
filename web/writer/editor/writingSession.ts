// Capture of one writing session while the writer is open: active time, keys, pastes and the
// rhythm of typing. Module-wide so the page can read the running session.
import type { WritingSession } from "./beatWriterRequest";

/** Bounds of the cadence buckets: a gap falls in the bucket of how many bounds it exceeds. */
export const CADENCE_BUCKETS_MS: readonly number[] = [80, 150, 250, 400, 650, 1000, 2000];
const IDLE_MS = 20000;

export interface RunningSession {
  start: number;
  lastTs: number;
  activeMs: number;
  keystrokes: number;
  inserts: number;
  deletes: number;
  pasteCount: number;
  pasteChars: number;
  cadence: number[];
}

export let activeWritingSession: RunningSession | null = null;

export function startWritingSession(now: number): void {
  activeWritingSession = {
    start: now,
    lastTs: now,
    activeMs: 0,
    keystrokes: 0,
    inserts: 0,
    deletes: 0,
    pasteCount: 0,
    pasteChars: 0,
    cadence: new Array(CADENCE_BUCKETS_MS.length + 1).fill(0),
  };
}

export function recordSessionKey(key: string, now: number): void {
  const s = activeWritingSession;
  if (!s) return;
  const gap = now - s.lastTs;
  if (gap > 0 && gap < IDLE_MS) s.activeMs += gap;
  s.lastTs = now;
  s.keystrokes++;
  s.cadence[CADENCE_BUCKETS_MS.filter((b) => gap > b).length]++;
  if (key === "Backspace" || key === "Delete") s.deletes++;
  else if ([...key].length === 1) s.inserts++;
}

export function recordSessionPaste(text: string): void {
  const s = activeWritingSession;
  if (!s) return;
  s.pasteCount++;
  s.pasteChars += text.length;
}

/** Ends the session; null when nothing was typed or pasted. */
export function takeWritingSession(now: number): WritingSession | null {
  const s = activeWritingSession;
  activeWritingSession = null;
  if (!s || (s.keystrokes === 0 && s.pasteCount === 0)) return null;
  return {
    start: s.start,
    end: now,
    activeSec: Math.round(s.activeMs / 1000),
    keystrokes: s.keystrokes,
    inserts: s.inserts,
    deletes: s.deletes,
    pasteCount: s.pasteCount,
    pasteChars: s.pasteChars,
    cadence: [...s.cadence],
  };
}
