import { afterEach, describe, expect, it, vi } from "vitest";
import { playEndChime, playGoalChime, playStartChime, resetSharedAudioContext } from "./chimes";
import {
  abandon,
  avgWpm,
  checkin,
  clampChain,
  initialSprintState,
  pauseResume,
  readCheckin,
  setMode,
  setWorkMin,
  start,
  tick,
  type SprintState,
} from "./sprintMachine";
import { SPRINT_QUOTES } from "./sprintQuotes";
import { followSprint, initialSprintWords } from "./sprintWords";

const run = (s: SprintState, now: number) => tick(s, now);

describe("the sprint machine", () => {
  it("runs a chain of three and returns to idle", () => {
    let s = { ...setMode(initialSprintState(), "blitz"), chainTotal: 3 };
    let now = 0;
    s = start(s, now);
    const seen: string[] = [];
    for (let k = 0; k < 3; k++) {
      expect([s.phase, s.chainDone]).toEqual(["work", k]);
      now += 600_000;
      const w = run(s, now);
      seen.push(w.event!);
      s = checkin(w.state, 300, now + 5000, SPRINT_QUOTES.length, () => 0.5);
      expect([s.phase, s.secondsLeft]).toEqual(["break", 180]);
      now += 5000 + 180_000;
      const b = run(s, now);
      seen.push(b.event!);
      s = b.state;
    }
    expect([s.phase, s.chainDone, s.streak, s.wordsToday, s.secondsLeft]).toEqual([
      "idle",
      0,
      3,
      900,
      600,
    ]);
    expect(seen).toEqual([
      "work-end",
      "break-end",
      "work-end",
      "break-end",
      "work-end",
      "break-end",
    ]);
    expect(s.sprintLog[0]).toEqual({ num: 1, mode: "Blitz", workSec: 605, words: 300, wpm: 30 });
    expect(s.quoteIndex).toBe(50);
  });

  it("counts down from the period's end, however late the ticks come", () => {
    let s = start(initialSprintState(), 1000);
    s = run(s, 1000 + 61_500).state;
    expect(s.secondsLeft).toBe(1439);
    s = pauseResume(s, 1000 + 61_500);
    expect(run(s, 10_000_000).state.secondsLeft).toBe(1439);
    s = pauseResume(s, 5_000_000);
    expect(run(s, 5_000_000 + 1_439_000).event).toBe("work-end");
  });

  it.each([
    ["a skip", null, null, null],
    ["a negative number", readCheckin("-4"), null, null],
    ["text", readCheckin("lots"), null, null],
    ["zero", readCheckin("0"), 0, 0],
  ])("logs %s", (_, words, logged, wpm) => {
    const s = run(start(initialSprintState(), 0), 1_500_000).state;
    const after = checkin(s, words, 1_500_000, 101);
    expect([after.sprintLog[0].words, after.sprintLog[0].wpm, after.streak, after.phase]).toEqual([
      logged,
      wpm,
      1,
      "break",
    ]);
  });

  it("zeroes the streak on abandon, resets custom minutes while idle, and clamps the chain", () => {
    const s = { ...initialSprintState(), streak: 4 };
    expect([abandon(start(s, 0)).streak, abandon(start(s, 0)).phase]).toEqual([0, "idle"]);
    const custom = setWorkMin(setMode(initialSprintState(), "custom"), 40);
    expect([custom.secondsLeft, custom.totalSeconds]).toEqual([2400, 2400]);
    expect([clampChain(0), clampChain(30), clampChain(4)]).toEqual([1, 12, 4]);
    expect(
      avgWpm([
        { num: 1, mode: "", workSec: 1, words: null, wpm: null },
        { num: 2, mode: "", workSec: 1, words: 1, wpm: 21 },
        { num: 3, mode: "", workSec: 1, words: 1, wpm: 30 },
      ]),
    ).toBe(26);
  });
});

describe("chimes", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    resetSharedAudioContext();
  });

  it("plays the start, end and goal tones at their frequencies", () => {
    const freqs: number[][] = [];
    let current: number[] = [];
    const param = () => ({
      value: 0,
      setValueAtTime() {},
      linearRampToValueAtTime() {},
      exponentialRampToValueAtTime() {},
    });
    class FakeContext {
      state = "running";
      currentTime = 0;
      destination = {};
      createOscillator() {
        const osc = { type: "", frequency: param(), connect() {}, start() {}, stop() {} };
        queueMicrotask(() => current.push(osc.frequency.value));
        return osc;
      }
      createGain() {
        return { gain: param(), connect() {} };
      }
    }
    vi.stubGlobal("AudioContext", FakeContext);
    return (async () => {
      for (const chime of [playStartChime, playEndChime, playGoalChime]) {
        current = [];
        chime();
        await Promise.resolve();
        freqs.push(current);
      }
      expect(freqs).toEqual([
        [1100, 1100, 1100],
        [660, 660, 660, 660],
        [1047, 2094],
      ]);
    })();
  });

  it("stays silent without audio", () => {
    vi.stubGlobal("AudioContext", undefined);
    expect(() => playGoalChime()).not.toThrow();
  });
});

describe("the break quotes", () => {
  it("are 101 filled, unique lines of the program's own", () => {
    expect(SPRINT_QUOTES.length).toBe(101);
    expect(new Set(SPRINT_QUOTES.map((q) => q.text)).size).toBe(101);
    for (const q of SPRINT_QUOTES) {
      expect(q.text.trim().length).toBeGreaterThan(10);
      expect([q.author, q.source]).toEqual(["Talewright", "Sprint notes"]);
    }
  });
});

describe("words in a sprint", () => {
  it("takes the baseline at work's start and celebrates the goal once per work period", () => {
    let w = initialSprintWords();
    const step = (phase: Parameters<typeof followSprint>[1], total: number) => {
      const r = followSprint(w, phase, total, 100);
      w = r.state;
      return [r.words, r.celebrate];
    };
    expect(step("work", 1000)).toEqual([0, false]);
    expect(step("work", 1120)).toEqual([120, true]);
    expect(step("work", 1090)).toEqual([90, false]);
    expect(step("work", 1150)).toEqual([150, false]);
    expect(step("checkin", 1150)).toEqual([150, false]);
    expect(step("break", 1150)).toEqual([150, false]);
    expect(step("work", 1150)).toEqual([0, false]);
    expect(step("work", 1260)).toEqual([110, true]);
    expect(step("idle", 1260)).toEqual([0, false]);
  });
});
