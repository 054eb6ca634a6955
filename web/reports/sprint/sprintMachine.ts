// The sprint timer as plain state and steps: work, check-in, break, chained sprints, lock mode
// and the log. Countdowns run from the period's end time, so a throttled window never
// stretches a sprint; the hook around it only ticks and sounds the chimes.
export type SprintPhase = "idle" | "work" | "checkin" | "break";
export type SprintModeKey = "blitz" | "standard" | "deep" | "flow" | "custom";

export const SPRINT_MODES: readonly {
  key: SprintModeKey;
  label: string;
  work: number;
  brk: number;
}[] = [
  { key: "blitz", label: "Blitz", work: 10, brk: 3 },
  { key: "standard", label: "Standard", work: 25, brk: 5 },
  { key: "deep", label: "Deep Work", work: 50, brk: 10 },
  { key: "flow", label: "Flow", work: 90, brk: 20 },
  { key: "custom", label: "Custom", work: 25, brk: 5 },
];

export interface SprintLogEntry {
  num: number;
  mode: string;
  workSec: number;
  words: number | null;
  wpm: number | null;
}

export interface SprintState {
  open: boolean;
  phase: SprintPhase;
  paused: boolean;
  mode: SprintModeKey;
  workMin: number;
  breakMin: number;
  secondsLeft: number;
  totalSeconds: number;
  locked: boolean;
  goalWords: number | null;
  chainTotal: number;
  chainDone: number;
  streak: number;
  wordsToday: number;
  sprintLog: SprintLogEntry[];
  quoteIndex: number;
  checkinWords: string;
  wordCountBaseline: number | null;
  /** Sprints started since the planner screen opened. */
  sprintNum: number;
  workStart: number | null;
  /** When the running period ends; null while paused, idle or checking in. */
  endsAt: number | null;
}

export const initialSprintState = (): SprintState => ({
  open: false,
  phase: "idle",
  paused: false,
  mode: "standard",
  workMin: 25,
  breakMin: 5,
  secondsLeft: 1500,
  totalSeconds: 1500,
  locked: false,
  goalWords: null,
  chainTotal: 1,
  chainDone: 0,
  streak: 0,
  wordsToday: 0,
  sprintLog: [],
  quoteIndex: 0,
  checkinWords: "",
  wordCountBaseline: null,
  sprintNum: 0,
  workStart: null,
  endsAt: null,
});

const modeOf = (key: SprintModeKey) => SPRINT_MODES.find((m) => m.key === key) ?? SPRINT_MODES[1];
const period = (s: SprintState, seconds: number, now: number): SprintState => ({
  ...s,
  secondsLeft: seconds,
  totalSeconds: seconds,
  paused: false,
  endsAt: now + seconds * 1000,
});
const idle = (s: SprintState): SprintState => ({
  ...s,
  phase: "idle",
  paused: false,
  chainDone: 0,
  endsAt: null,
  secondsLeft: s.workMin * 60,
  totalSeconds: s.workMin * 60,
});

export const isRunning = (s: SprintState) => s.phase === "work" || s.phase === "break";

export function setMode(s: SprintState, key: SprintModeKey): SprintState {
  if (key === "custom") return { ...s, mode: key };
  const m = modeOf(key);
  return {
    ...s,
    mode: key,
    workMin: m.work,
    breakMin: m.brk,
    secondsLeft: m.work * 60,
    totalSeconds: m.work * 60,
  };
}

/** Minutes typed into a field: a whole number of at least 1. */
export const readMinutes = (text: string) => Math.max(1, parseInt(text, 10) || 1);

export function setWorkMin(s: SprintState, minutes: number): SprintState {
  const next = { ...s, workMin: minutes };
  return s.phase === "idle"
    ? { ...next, secondsLeft: minutes * 60, totalSeconds: minutes * 60 }
    : next;
}

export const clampChain = (n: number) => Math.min(12, Math.max(1, Math.round(n) || 1));

export function start(s: SprintState, now: number): SprintState {
  return {
    ...period(s, s.workMin * 60, now),
    phase: "work",
    sprintNum: s.sprintNum + 1,
    workStart: now,
  };
}

export type SprintEvent = "work-end" | "break-end" | null;

/** Brings the countdown to the clock; a period that ran out moves the timer on. */
export function tick(s: SprintState, now: number): { state: SprintState; event: SprintEvent } {
  if (!isRunning(s) || s.paused || s.endsAt === null) return { state: s, event: null };
  const left = Math.max(0, Math.ceil((s.endsAt - now) / 1000));
  if (left > 0)
    return { state: left === s.secondsLeft ? s : { ...s, secondsLeft: left }, event: null };
  if (s.phase === "work")
    return {
      state: { ...s, phase: "checkin", secondsLeft: 0, endsAt: null, checkinWords: "" },
      event: "work-end",
    };
  const done = { ...s, secondsLeft: 0, endsAt: null };
  return { state: s.chainDone < s.chainTotal ? start(done, now) : idle(done), event: "break-end" };
}

export function pauseResume(s: SprintState, now: number): SprintState {
  if (!isRunning(s)) return s;
  if (s.paused) return { ...s, paused: false, endsAt: now + s.secondsLeft * 1000 };
  const { state } = tick(s, now);
  return state.phase === s.phase ? { ...state, paused: true, endsAt: null } : state;
}

export const stop = (s: SprintState): SprintState => idle(s);
export const abandon = (s: SprintState): SprintState => idle({ ...s, streak: 0 });

/** Logs the check-in (null words when skipped) and starts the break. */
export function checkin(
  s: SprintState,
  words: number | null,
  now: number,
  quoteCount: number,
  rand = Math.random,
): SprintState {
  if (s.phase !== "checkin") return s;
  const seconds = Math.max(0, (now - (s.workStart ?? now)) / 1000);
  const wpm = words === null || seconds <= 0 ? null : Math.round((words / seconds) * 60);
  const entry = {
    num: s.sprintNum,
    mode: modeOf(s.mode).label,
    workSec: Math.round(seconds),
    words,
    wpm,
  };
  return {
    ...period(s, s.breakMin * 60, now),
    phase: "break",
    sprintLog: [...s.sprintLog, entry],
    wordsToday: s.wordsToday + (words ?? 0),
    streak: s.streak + 1,
    chainDone: s.chainDone + 1,
    quoteIndex: Math.floor(rand() * quoteCount),
  };
}

/** The check-in field read as words: not a number or negative counts as skipped. */
export function readCheckin(text: string): number | null {
  if (!/^\s*-?\d+\s*$/.test(text)) return null;
  const n = parseInt(text, 10);
  return n >= 0 ? n : null;
}

export function avgWpm(log: SprintLogEntry[]): number | null {
  const v = log.map((e) => e.wpm).filter((w): w is number => w !== null);
  return v.length ? Math.round(v.reduce((a, b) => a + b, 0) / v.length) : null;
}

/** "mm:ss", minutes padded to at least two digits. */
export const clockText = (seconds: number) =>
  `${String(Math.floor(seconds / 60)).padStart(2, "0")}:${String(seconds % 60).padStart(2, "0")}`;
