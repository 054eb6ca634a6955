// Reader Experience, Sensory Signature, Plot Threads and Reader Debt over small boards.
import { describe, expect, it } from "vitest";
import { experienceInsights, longestRun, sensoryInsights, sensorySummary } from "./senses";
import { readerDebtInsights, readerDebtSeries } from "./readerDebt";
import type { SenseData } from "./reportInputs";
import { card, lines, model, plant, question } from "./testing/reportFixtures";

const DEMAND = { 3: "High", 2: "Medium", 1: "Low" } as const;
const demandBoard = (steps: (1 | 2 | 3)[]) =>
  model(steps.length, {
    slots: steps.map((s, k) => card(k + 1, `C${k}`, { cognitiveLoad: DEMAND[s] })),
    slotTitles: steps.map((_, k) => `S${k + 1}`),
  });

const senses = (
  rows: Partial<Record<keyof SenseData, (number | null)[]>>,
  n: number,
): SenseData => {
  const z = () => new Array(n).fill(0);
  return { sight: z(), sound: z(), smell: z(), taste: z(), touch: z(), ...rows };
};

describe("Reader Experience", () => {
  it.each([
    [
      [3, 3, 1, 3, 3, 3],
      "warn: 3 High-Demand scenes in a row (S4 onward). Consecutive high-effort scenes are where readers tire — consider a breather.",
    ],
    [[3, 3, 1, 3, 3], "good: Demand is well spaced. No run of three or more High-Demand scenes."],
  ] as const)("Demand steps %j", (steps, line) => {
    expect(lines(experienceInsights(demandBoard([...steps])))[0]).toBe(line);
  });

  it("finds the first longest run, and none", () => {
    expect(longestRun([1, 1, 0, 1, 1], (v) => v === 1)).toEqual({ best: 2, startAt: 0 });
    expect(longestRun([0, 0], (v) => v === 1)).toEqual({ best: 0, startAt: -1 });
  });

  it("reads decelerations, the sensory texture and the peak", () => {
    const m = model(4, {
      slots: [0, 1, 2, 3].map((k) =>
        card(k + 1, "C", { pacingDelta: k ? "Deceleration" : "Static" }),
      ),
      slotTitles: ["A", "B", "C", "D"],
      guideCurve: [0.2, 0, 0.5, 0],
      senseData: senses({ sight: [1, 0.5, 0, null], sound: [0, 1, 0, null] }, 4),
      senseWords: senses({ sight: [4, 2, 0, 0], sound: [0, 3, 0, 0] }, 4),
    });
    expect(lines(experienceInsights(m))).toEqual([
      "warn: 3 decelerating scenes in a row from B. That is where a middle sags.",
      "info: Sight dominates the sensory texture; smell is your least-used sense. 2 scenes have no sensory detail at all.",
      "good: Intensity peaks at “B” (100/100).",
    ]);
  });

  it("shows no Demand insight for cards without Demand, and the fallback when nothing is set", () => {
    const m = model(2, { slots: [card(1, "A"), card(2, "B")] });
    expect(lines(experienceInsights(m))).toEqual([
      "info: Add a guide curve, techniques, and sensory detail to your scenes to light up these tracks.",
    ]);
  });
});

describe("Sensory Signature", () => {
  it("sorts the senses by total, names touch the quietest and counts dry written scenes", () => {
    const m = model(3, {
      slotActualWordCounts: [300, 200, 20],
      senseData: senses({ sight: [1, 0.2, null], sound: [0.4, 0, null] }, 3),
      senseWords: senses({ sight: [10, 2, 0], sound: [4, 0, 0] }, 3),
    });
    const s = sensorySummary(m);
    expect(s.grand).toBe(16);
    expect(s.totals.map((t) => t.key)).toEqual(["sight", "sound", "smell", "taste", "touch"]);
    expect([s.dominant.label, s.weakest.label]).toEqual(["Sight", "Touch"]);
    expect(s.dry.map((d) => d.i)).toEqual([2]);
    expect(lines(sensoryInsights(s))).toEqual([
      "warn: Sight carries 75% of the sensory writing. Leaning this hard on one sense flattens the texture; reach for touch and the others.",
      "info: 1 written scene engages no sense at all. A little sensory grounding helps the reader inhabit them.",
    ]);
  });

  it("calls a spread with no dry scene balanced", () => {
    const m = model(1, {
      slotActualWordCounts: [100],
      senseData: senses({ sight: [1], sound: [1], smell: [1] }, 1),
    });
    expect(lines(sensoryInsights(sensorySummary(m)))).toEqual([
      "good: Balanced sensory texture. No single sense dominates and every written scene engages at least one.",
    ]);
  });
});

describe("Reader Debt", () => {
  it("counts a plant from its planted scene up to, not including, its pay-off", () => {
    const d = readerDebtSeries(
      {
        plantPayoffs: [
          plant({ plantedAt: 2, payoffAt: 5, status: "paid-off" }),
          plant({ plantedAt: 1, payoffAt: 1, status: "paid-off" }),
        ],
        storyQuestions: [],
      },
      7,
    );
    expect(d.debt).toEqual([0, 0, 1, 1, 1, 0, 0]);
    expect([d.peak, d.peakAt, d.endDebt]).toEqual([1, 2, 0]);
  });

  it("keeps dropped plants and answered questions without a scene open to the end", () => {
    const d = readerDebtSeries(
      {
        plantPayoffs: [plant({ plantedAt: 0, status: "dropped" }), plant({ plantedAt: 9 })],
        storyQuestions: [question({ raisedAt: 0, status: "answered", answeredAt: null })],
      },
      10,
    );
    expect(d.endDebt).toBe(3);
    expect([d.flatLen, d.flatFrom]).toEqual([8, 1]);
    expect(lines(readerDebtInsights(d))).toEqual([
      "warn: 8 scenes pass without a new promise (from scene 2). A long stretch with nothing new raised is where a story can start to drag.",
      "crit: 3 promises remain open at the last scene. These are threads the reader is still waiting on when the book ends.",
    ]);
  });

  it("reads a heavy peak and a clean close", () => {
    const many = Array.from({ length: 6 }, (_, k) =>
      plant({ id: `p${k}`, plantedAt: k % 3, payoffAt: 3, status: "paid-off" }),
    );
    const d = readerDebtSeries({ plantPayoffs: many, storyQuestions: [] }, 4);
    expect(lines(readerDebtInsights(d))).toEqual([
      "info: The reader carries 6 open threads at the peak (scene 3). Heavy but fine if they pay off soon after; worth watching if it climbs late.",
      "good: Steady promise cadence and a clean close. New questions keep arriving and everything resolves by the end.",
    ]);
    expect(readerDebtSeries({ plantPayoffs: [], storyQuestions: [] }, 0)).toMatchObject({
      peak: 0,
      peakAt: -1,
      endDebt: 0,
      max: 1,
    });
  });
});

describe("the sensory reading of the board", () => {
  it("counts prose with its beats, falls back to the synopsis and skips short texts", async () => {
    const { senseReading } = await import("./senseReading");
    const filler = "and then the next one came along the road to town ".repeat(3);
    const r = senseReading({
      notes: [`<p>She saw the red sky. ${filler}</p>`, "", "too short to read"],
      synopses: [null, `A loud bang and a whisper. ${filler}`, null],
      stackNotes: [["<p>Another glimpse.</p>"], null, null],
    });
    expect(r.senseWords.sight).toEqual([4, 0, null]);
    expect(r.senseWords.sound).toEqual([0, 3, null]);
    expect(r.senseData.sight).toEqual([1, 0, null]);
    expect(r.senseData.sound).toEqual([0, 1, null]);
  });
});
