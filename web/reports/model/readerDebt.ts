// Reader Debt: how many promises the reader carries at every scene.
import { insight, type Insight } from "./insight";
import type { ReportInputs } from "./reportInputs";

export interface DebtItem {
  raised: number;
  resolved: number | null;
}

export interface ReaderDebtSeries {
  items: DebtItem[];
  debt: number[];
  opened: number[];
  peak: number;
  peakAt: number;
  endDebt: number;
  max: number;
  flatLen: number;
  flatFrom: number;
}

export function readerDebtSeries(
  inp: Pick<ReportInputs, "plantPayoffs" | "storyQuestions">,
  n: number,
): ReaderDebtSeries {
  const isScene = (v: unknown): v is number =>
    typeof v === "number" && Number.isInteger(v) && v >= 0 && v < n;
  const items: DebtItem[] = [];
  for (const p of inp.plantPayoffs) {
    if (!isScene(p.plantedAt)) continue;
    const paid = p.status === "paid-off" && isScene(p.payoffAt);
    items.push({ raised: p.plantedAt, resolved: paid ? (p.payoffAt as number) : null });
  }
  for (const q of inp.storyQuestions) {
    if (!isScene(q.raisedAt)) continue;
    const done = q.status === "answered" && isScene(q.answeredAt);
    items.push({ raised: q.raisedAt, resolved: done ? (q.answeredAt as number) : null });
  }
  const debt: number[] = [];
  const opened: number[] = [];
  for (let a = 0; a < n; a++) {
    debt.push(items.filter((x) => x.raised <= a && (x.resolved === null || x.resolved > a)).length);
    opened.push(items.filter((x) => x.raised === a).length);
  }
  const peak = n ? Math.max(...debt) : 0;
  let flatLen = 0;
  let flatFrom = -1;
  let run = 0;
  for (let a = 0; a < n; a++) {
    run = opened[a] === 0 ? run + 1 : 0;
    if (run > flatLen) {
      flatLen = run;
      flatFrom = a - run + 1;
    }
  }
  return {
    items,
    debt,
    opened,
    peak,
    peakAt: n ? debt.indexOf(peak) : -1,
    endDebt: n ? debt[n - 1] : 0,
    max: Math.max(1, peak),
    flatLen,
    flatFrom,
  };
}

export function readerDebtInsights(d: ReaderDebtSeries): Insight[] {
  const out: Insight[] = [];
  if (d.flatLen >= 4)
    out.push(
      insight(
        "warn",
        `${d.flatLen} scenes pass without a new promise`,
        ` (from scene ${d.flatFrom + 1}). A long stretch with nothing new raised is where a story can start to drag.`,
      ),
    );
  if (d.endDebt > 0)
    out.push(
      insight(
        "crit",
        `${d.endDebt} promise${d.endDebt === 1 ? " remains" : "s remain"} open at the last scene.`,
        " These are threads the reader is still waiting on when the book ends.",
      ),
    );
  if (d.peak >= 6)
    out.push(
      insight(
        "info",
        `The reader carries ${d.peak} open threads at the peak`,
        ` (scene ${d.peakAt + 1}). Heavy but fine if they pay off soon after; worth watching if it climbs late.`,
      ),
    );
  if (d.endDebt === 0 && d.flatLen < 4)
    out.push(
      insight(
        "good",
        "Steady promise cadence and a clean close.",
        " New questions keep arriving and everything resolves by the end.",
      ),
    );
  return out;
}
