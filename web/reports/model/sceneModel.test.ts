import { describe, expect, it } from "vitest";
import { hubSummary, readinessLabel } from "./reportModel";
import { healthInsights } from "./health";
import { readingTimeLabel, statusLabel } from "./sceneModel";
import { card, lines, model, plant, question } from "./testing/reportFixtures";
import { EMPTY_REPORT_INPUTS } from "./reportInputs";
import { buildReportModel } from "./reportModel";

describe("the scene model", () => {
  it("makes every slot a scene, numbers untitled ones and places them in acts", () => {
    const slots = new Array(12).fill(null);
    for (const k of [0, 2, 5, 7, 11]) slots[k] = card(k + 1, `Card ${k}`);
    const titles = new Array(12).fill(null);
    titles[2] = "  The Mill ";
    const m = model(12, {
      slots,
      slotTitles: titles,
      actMarkers: [4, 8],
      actLabels: ["Setup", null],
    });
    expect(m.n).toBe(12);
    expect(m.scenes.map((s) => s.title).slice(0, 4)).toEqual([
      "Scene 1",
      "Scene 2",
      "The Mill",
      "Scene 4",
    ]);
    expect(m.scenes.map((s) => s.act)).toEqual([1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3]);
    expect(m.acts.map((a) => [a.label, a.scenes.length])).toEqual([
      ["Setup", 4],
      ["Act II", 4],
      ["Act III", 4],
    ]);
    expect(m.scenes.filter((s) => s.tech).length).toBe(5);
  });

  it("reads intensity from the guide curve and words from the slot and its beats", () => {
    const m = model(3, {
      guideCurve: [0.25, 0, null],
      slotActualWordCounts: [100, null, 0],
      stackActualWordCounts: [[20, null], null, [5]],
    });
    expect(m.scenes.map((s) => s.intensity)).toEqual([75, 100, null]);
    expect(m.scenes.map((s) => s.words)).toEqual([120, 0, 5]);
    expect(m.totalWords).toBe(125);
  });

  it.each([
    ["draft3+done", "Draft 3", true],
    ["progress", "In progress", false],
    ["+done", "Done", true],
    ["done", "Done", true],
    ["wip", "In progress", false],
    [null, "Not started", false],
    ["draft8", "Draft 8", false],
  ])("statusLabel(%s) is %s", (status, label, done) => {
    expect(statusLabel(status)).toEqual({ label, done });
  });

  it.each([
    [100, "<1 min"],
    [1_499, "6 min"],
    [29_999, "2h 00m"],
    [31_250, "2h 05m"],
  ])("readingTimeLabel(%d) is %s", (w, label) => {
    expect(readingTimeLabel(w)).toBe(label);
  });

  it("orders threads by their planted slot and leaves unplanted plants out", () => {
    const m = model(5, {
      plantPayoffs: [plant({ id: "a", plantedAt: 3 }), plant({ id: "b", plantedAt: null })],
      storyQuestions: [
        question({ id: "q", text: "", raisedAt: 1, status: "answered", answeredAt: 2 }),
      ],
    });
    expect(m.threads.map((t) => [t.id, t.name, t.status])).toEqual([
      ["sq-q", "Untitled question", "paid"],
      ["pp-a", "Key", "open"],
    ]);
    expect(m.loops.map((t) => t.id)).toEqual(["pp-a"]);
  });
});

describe("readiness", () => {
  const purpose = { goal: "g", conflict: "c", outcome: "o" };
  it.each([
    [
      "draft and purpose only",
      model(4, {
        slotActualWordCounts: [10, 10, null, null],
        slotPurposes: [purpose, null, null, null],
      }),
      Math.round((0.32 * 50 + 0.24 * 25) / 0.56),
    ],
    [
      "every factor on, late climax",
      model(2, {
        slotActualWordCounts: [10, 10],
        slotPurposes: [purpose, purpose],
        guideCurve: [0.5, 0.1],
        actMarkers: [1],
        plantPayoffs: [plant({ plantedAt: 0, payoffAt: 1, status: "paid-off" })],
      }),
      Math.round(100 * 0.32 + 100 * 0.24 + 100 * 0.26 + 85 * 0.18),
    ],
    ["an empty board", buildReportModel(EMPTY_REPORT_INPUTS), 0],
  ])("%s", (_, m, score) => {
    expect(m.readiness.score).toBe(score);
  });

  it("labels the score and counts an empty board in the singular", () => {
    expect([85, 84, 65, 64, 40, 39].map(readinessLabel)).toEqual([
      "Submission ready",
      "Developing draft",
      "Developing draft",
      "Early draft",
      "Early draft",
      "Outline stage",
    ]);
    const empty = buildReportModel(EMPTY_REPORT_INPUTS);
    expect(hubSummary(empty)).toBe("0 scenes · 1 act · 0 characters");
    expect(empty.readiness.factors.map((f) => f.on)).toEqual([false, false, false, false]);
    expect(hubSummary(model(1, { allChars: ["Ann"] }))).toBe("1 scene · 1 act · 1 character");
  });
});

describe("Story Health insights", () => {
  it("names the first of two peaks, a late climax, loops and unwritten acts", () => {
    const m = model(6, {
      slotTitles: ["Dawn", null, null, null, null, "Storm"],
      guideCurve: [0, 0.5, 0.5, 0.5, 0.5, 0],
      actMarkers: [2, 4],
      slotActualWordCounts: [50, 50, null, null, null, null],
      plantPayoffs: [
        plant({ id: "a", name: "Key", plantedAt: 0 }),
        plant({ id: "b", name: "Map", plantedAt: 1 }),
        plant({ id: "c", name: "Ring", plantedAt: 2 }),
      ],
    });
    expect(lines(healthInsights(m))).toEqual([
      "good: Climax lands late. The highest-intensity scenes are “Dawn” (100/100).",
      "crit: 3 dangling threads. Key, Map and more never resolve.",
      "info: 4 of 6 scenes still to write. Act II, Act III",
    ]);
  });

  it("warns of an early peak and is quiet when nothing is urgent", () => {
    const early = model(3, {
      guideCurve: [0, 0.5, 0.5],
      actMarkers: [1, 2],
      slotActualWordCounts: [1, 1, 1],
    });
    expect(lines(healthInsights(early))).toEqual([
      "warn: Your peak isn't near the end. The highest-intensity scene is “Scene 1” (100/100) — worth checking the build to the finish.",
    ]);
    expect(lines(healthInsights(model(1, { slotActualWordCounts: [3] })))).toEqual([
      "good: Nothing urgent. Threads resolve, scenes are drafted, and the shape holds.",
    ]);
  });
});
