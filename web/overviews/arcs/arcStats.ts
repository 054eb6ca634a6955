// The Debt and Load views' figures: open promises and live threads per scene.
import { arcEndpoints, isClosedArcStatus, type ArcRow } from "./arcRows";

export interface DebtStats {
  open: number[];
  dropped: number;
  peak: number;
  peakAt: number;
  endDebt: number;
  /** Owed threads, by start slot: unended and open, or dropped. */
  danglers: { row: ArcRow; startSlot: number; dropped: boolean }[];
}

const firstMax = (xs: readonly number[]) => {
  let at = 0;
  for (let i = 1; i < xs.length; i++) if (xs[i] > xs[at]) at = i;
  return { max: xs.length ? xs[at] : 0, at };
};

export function debtStats(rows: readonly ArcRow[], n: number): DebtStats {
  const open = new Array(Math.max(n, 1)).fill(0);
  let dropped = 0;
  const danglers: DebtStats["danglers"] = [];
  for (const row of rows) {
    const isDropped = row.status === "dropped";
    if (isDropped) dropped++;
    const { startSlot, endSlot } = arcEndpoints(row);
    if (startSlot == null) continue;
    const last = endSlot != null ? endSlot - 1 : n - 1;
    for (let i = Math.max(0, startSlot); i <= last && i < n; i++) open[i]++;
    if ((endSlot == null && !isClosedArcStatus(row.status)) || isDropped)
      danglers.push({ row, startSlot, dropped: isDropped });
  }
  danglers.sort((a, b) => a.startSlot - b.startSlot);
  const { max, at } = firstMax(open);
  return { open, dropped, peak: max, peakAt: at, endDebt: n > 0 ? open[n - 1] : 0, danglers };
}

export interface LoadStats {
  live: number[];
  pay: number[];
  busiest: number;
  busiestAt: number;
  maxLive: number;
  finaleFrom: number;
  finalePayoffs: number;
  thinnest: { start: number; end: number; len: number };
}

export function loadStats(
  rows: readonly ArcRow[],
  n: number,
  actMarkers: readonly number[],
): LoadStats {
  const N = Math.max(n, 1);
  const live = new Array(N).fill(0);
  const pay = new Array(N).fill(0);
  for (const row of rows) {
    const { startSlot, endSlot } = arcEndpoints(row);
    if (startSlot == null) continue;
    const last = endSlot != null ? endSlot : n - 1;
    for (let i = Math.max(0, startSlot); i <= last && i < n; i++) live[i]++;
    if (endSlot != null && endSlot < n && endSlot >= 0) pay[endSlot]++;
  }
  const { max, at } = firstMax(live);
  const inside = actMarkers.filter((m) => m > 0 && m < n);
  const finaleFrom = inside.length ? inside[inside.length - 1] : Math.floor(0.66 * n);
  let finalePayoffs = 0;
  for (let i = finaleFrom; i < n; i++) finalePayoffs += pay[i];
  let thinnest = { start: 0, end: 0, len: 0 };
  let runStart = -1;
  for (let i = 0; i <= n; i++) {
    if (i < n && live[i] <= 1) {
      if (runStart < 0) runStart = i;
      continue;
    }
    if (runStart >= 0) {
      const len = i - runStart;
      if (len > thinnest.len) thinnest = { start: runStart, end: i - 1, len };
      runStart = -1;
    }
  }
  return {
    live,
    pay,
    busiest: max,
    busiestAt: at,
    maxLive: Math.max(1, max),
    finaleFrom,
    finalePayoffs,
    thinnest,
  };
}
