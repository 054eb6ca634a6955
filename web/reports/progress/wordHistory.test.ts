import { describe, expect, it } from "vitest";
import { addDaysIsoDay, formatIsoDay, parseIsoDay } from "../dayText";
import {
  deadlineQuota,
  fortnightBars,
  pagesAndReading,
  readTarget,
  recordDayTotal,
  wordsToday,
  writingStreak,
} from "./wordHistory";

const NOW = new Date(2026, 2, 10, 15, 0).getTime();
const day = (k: number) => addDaysIsoDay("2026-03-10", k);

describe("day texts", () => {
  it.each([
    ["2026-03-10", "2026-03-10"],
    ["2026-03-10T08:30", "2026-03-10"],
    ["2026-03-10T08:30:15.5", "2026-03-10"],
    ["0099-01-05", "0099-01-05"],
    ["+012345-01-05", "+012345-01-05"],
    ["2026-02-30", null],
    ["2026-3-10", null],
    ["yesterday", null],
  ])("reads %s", (text, back) => {
    const d = parseIsoDay(text);
    expect(d ? formatIsoDay(d) : null).toBe(back);
  });

  it("shifts across months and years", () => {
    expect([addDaysIsoDay("2026-03-01", -1), addDaysIsoDay("2025-12-31", 1)]).toEqual([
      "2026-02-28",
      "2026-01-01",
    ]);
  });
});

describe("the daily history", () => {
  it("records a first opening as yesterday and today, so nothing counts as written today", () => {
    const h = recordDayTotal({}, 12000, NOW);
    expect(h).toEqual({ [day(-1)]: 12000, [day(0)]: 12000 });
    expect([wordsToday(h, 12000, NOW), writingStreak(h, 12000, NOW)]).toEqual([0, 0]);
  });

  it("writes today's total only when it changed", () => {
    const h = { [day(-1)]: 100 };
    const next = recordDayTotal(h, 150, NOW);
    expect(next).toEqual({ [day(-1)]: 100, [day(0)]: 150 });
    expect(recordDayTotal(next, 150, NOW)).toBe(next);
  });

  it.each([
    ["two days behind today", { [day(-2)]: 1000, [day(-1)]: 1800 }, 2300, 500, 2],
    ["three days behind today", { [day(-3)]: 600, [day(-2)]: 1000, [day(-1)]: 1800 }, 2300, 500, 3],
    [
      "no words today keeps yesterday's run",
      { [day(-3)]: 600, [day(-2)]: 1000, [day(-1)]: 1800 },
      1800,
      0,
      2,
    ],
    ["a gap day ends the run", { [day(-4)]: 600, [day(-3)]: 900, [day(-1)]: 900 }, 1000, 100, 1],
  ])("streak with %s", (_, h, total, today, streak) => {
    expect([wordsToday(h, total, NOW), writingStreak(h, total, NOW)]).toEqual([today, streak]);
  });

  it.each([
    ["a deadline today", "2026-03-10", 1000, { daysLeft: 1, quota: 1000 }],
    ["a deadline in the past", "2026-01-01", 1000, { daysLeft: 1, quota: 1000 }],
    ["ten days off", "2026-03-19", 1000, { daysLeft: 10, quota: 100 }],
    ["the target reached", "2026-03-19", 0, { daysLeft: 10, quota: 0 }],
  ])("quota for %s", (_, deadline, remaining, q) => {
    expect(deadlineQuota(5000, deadline, 5000 - remaining, NOW)).toEqual(q);
  });

  it("has no quota without a target or a deadline", () => {
    expect([deadlineQuota(null, "2026-03-19", 0, NOW), deadlineQuota(100, null, 0, NOW)]).toEqual([
      null,
      null,
    ]);
  });

  it("draws fourteen bars scaled to the largest, at least 2 px", () => {
    const bars = fortnightBars({ [day(-3)]: 100, [day(-2)]: 300, [day(-1)]: 400 }, 500, NOW);
    expect(bars.length).toBe(14);
    expect(bars.slice(-3).map((b) => [b.words, b.height])).toEqual([
      [200, 34],
      [100, 17],
      [100, 17],
    ]);
    expect(bars[0]).toEqual({ day: day(-13), words: 0, height: 2 });
  });

  it.each([
    [250, 1, "0.0h"],
    [15000, 60, "1.0h"],
  ])("%i words read as %i pages and %s", (w, pages, reading) => {
    expect(pagesAndReading(w)).toEqual({ pages, reading });
  });

  it.each([
    ["85000", 85000],
    ["0", null],
    ["-5", null],
    ["many", null],
  ])("reads the target %s", (text, n) => expect(readTarget(text)).toBe(n));
});
