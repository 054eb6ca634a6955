import { describe, expect, it, vi } from "vitest";
import { addDaysIsoDay, formatIsoDay } from "../dayText";
import { recordCalendar, timelapseStepMs } from "./recordCalendar";
import { demoWritingRecord } from "./demoRecord";
import { reconcileRecord, recordMirrorName } from "./recordMirror";
import { dailyWords, formatDuration, writingRecordStats } from "./recordStats";
import { createRecordTracker } from "./recordTracker";
import {
  appendWritingRecordEntry,
  createWritingRecord,
  RECORD_GENESIS,
  verifyWritingRecord,
  type WritingRecord,
} from "./writingRecord";

const session = (over: Record<string, number> = {}) => ({
  start: 1_700_000_000_000,
  end: 1_700_000_060_000,
  activeSec: 60,
  keystrokes: 100,
  inserts: 90,
  deletes: 10,
  pasteCount: 0,
  pasteChars: 0,
  cadence: [0, 10, 20, 30, 20, 10, 5, 5],
  ...over,
});

async function chain(n: number): Promise<WritingRecord> {
  let r = createWritingRecord(1_700_000_000_000);
  r = await appendWritingRecordEntry(r, "mark", { event: "tracking-on" }, 1_700_000_000_000);
  for (let i = 1; i < n; i++)
    r = await appendWritingRecordEntry(
      r,
      "session",
      session({ activeSec: i }),
      1_700_000_000_000 + i,
    );
  return r;
}

describe("the hash chain", () => {
  it("hashes the compact entry text from the genesis (a pinned hash)", async () => {
    const r = await chain(1);
    expect(r.entries[0]).toEqual({
      seq: 0,
      ts: 1_700_000_000_000,
      type: "mark",
      payload: { event: "tracking-on" },
      prevHash: RECORD_GENESIS,
      hash: "1c887866b6bb650309912d0fb554b71321f4b3789136d4eea6e17e57c638c76a",
    });
    expect(RECORD_GENESIS).toBe("talewright-writing-record-v1");
  });

  it("leaves the input record as it was", async () => {
    const r = await chain(2);
    const next = await appendWritingRecordEntry(r, "mark", { event: "tracking-off" });
    expect([r.entries.length, next.entries.length, next.entries[2].prevHash]).toEqual([
      2,
      3,
      r.entries[1].hash,
    ]);
  });

  const tamper: [
    string,
    (r: WritingRecord) => WritingRecord | Promise<WritingRecord>,
    number | null,
  ][] = [
    ["an intact chain", (r) => r, null],
    ["no entries", () => createWritingRecord(), null],
    ["a changed ts digit", (r) => edit(r, 3, (e) => ({ ...e, ts: e.ts + 1 })), 3],
    ["a deleted middle entry", (r) => ({ ...r, entries: r.entries.filter((e) => e.seq !== 4) }), 5],
    [
      "a reordered payload",
      (r) =>
        edit(r, 2, (e) => ({
          ...e,
          payload: Object.fromEntries(Object.entries(e.payload).reverse()),
        })),
      2,
    ],
    [
      "a forged entry with its own hash and the wrong prevHash",
      async (r) => {
        const forged = await appendWritingRecordEntry(
          { ...r, entries: r.entries.slice(0, 6) },
          "mark",
          {
            event: "tracking-off",
          },
        );
        const last = { ...forged.entries[6], prevHash: "0".repeat(64) };
        return { ...r, entries: [...r.entries.slice(0, 6), last] };
      },
      6,
    ],
    ["a broken seventh entry", (r) => edit(r, 7, (e) => ({ ...e, type: "dev" })), 7],
  ];
  it.each(tamper)("verifies %s", async (_, change, brokenAt) => {
    const v = await verifyWritingRecord(await change(await chain(9)));
    expect(v).toEqual({ ok: brokenAt === null, brokenAt });
  });
});

function edit(
  r: WritingRecord,
  seq: number,
  f: (e: WritingRecord["entries"][number]) => WritingRecord["entries"][number],
) {
  return { ...r, entries: r.entries.map((e) => (e.seq === seq ? f(e) : e)) };
}

describe("record statistics", () => {
  it("totals sessions and development, and flags pastes before input rates", () => {
    const r: WritingRecord = {
      v: 1,
      createdAt: 5,
      entries: [
        {
          seq: 0,
          ts: 10,
          type: "mark",
          payload: { event: "tracking-off" },
          prevHash: "",
          hash: "",
        },
        { seq: 1, ts: 20, type: "mark", payload: { event: "tracking-on" }, prevHash: "", hash: "" },
        {
          seq: 2,
          ts: 30,
          type: "session",
          payload: session({ keystrokes: 500, activeSec: 20, pasteChars: 1500, pasteCount: 1 }),
          prevHash: "",
          hash: "",
        },
        {
          seq: 3,
          ts: 40,
          type: "dev",
          payload: { activeSec: 120, changes: 3, kinds: { "plant-paid": 2 } },
          prevHash: "",
          hash: "",
        },
        {
          seq: 4,
          ts: 50,
          type: "dev",
          payload: { activeSec: 120, changes: 1, kinds: { "plant-paid": 1, x: "y" } },
          prevHash: "",
          hash: "",
        },
        { seq: 5, ts: 60, type: "session", payload: {}, prevHash: "", hash: "" },
        {
          seq: 6,
          ts: 70,
          type: "mark",
          payload: { event: "tracking-off" },
          prevHash: "",
          hash: "",
        },
      ],
    };
    const s = writingRecordStats(r);
    const day = formatIsoDay(session().start);
    expect(s.offPeriods).toEqual([
      { from: 10, to: 20 },
      { from: 70, to: null },
    ]);
    expect([
      s.activeWriteSec,
      s.activeDevSec,
      s.devChanges,
      s.devKinds,
      s.keystrokes,
      s.pasteChars,
    ]).toEqual([20, 240, 4, { "plant-paid": 3 }, 500, 1500]);
    expect(s.sessions[1]).toEqual({
      start: 60,
      end: 60,
      activeSec: 0,
      keystrokes: 0,
      pasteCount: 0,
      pasteChars: 0,
      net: 0,
    });
    expect(s.anomalies).toEqual([
      `Large paste on ${day}: 1500 characters in one session`,
      `Unusual input rate on ${day}: 500 keystrokes in 20s`,
    ]);
    expect(writingRecordStats(null).createdAt).toBeNull();
  });

  it.each([
    [0, "0m"],
    [89, "1m"],
    [3599, "1h 00m"],
    [3600, "1h 00m"],
    [3630, "1h 01m"],
    [7199, "2h 00m"],
    [36000, "10h 00m"],
  ])("formats %i s as %s", (s, text) => expect(formatDuration(s)).toBe(text));

  it("never counts a falling day as negative words", () => {
    expect([...dailyWords({ "2026-01-02": 800, "2026-01-01": 1000, "2026-01-03": 1200 })]).toEqual([
      ["2026-01-01", 1000],
      ["2026-01-02", 0],
      ["2026-01-03", 400],
    ]);
  });
});

describe("the demo record", () => {
  it("holds 43 entries over 28 writing days, one three-day gap and one large paste", () => {
    const now = new Date(2026, 5, 15, 12).getTime();
    const { record, history } = demoWritingRecord(now);
    const s = writingRecordStats(record);
    expect(record.entries.length).toBe(43);
    expect(record.entries.map((e) => e.seq)).toEqual([...Array(43).keys()]);
    expect(s.writingDays.size).toBe(28);
    expect(Object.keys(history).length).toBe(28);
    expect(s.offPeriods).toEqual([
      { from: record.createdAt + 18 * 86_400_000, to: record.createdAt + 21 * 86_400_000 },
    ]);
    expect(s.anomalies).toEqual([expect.stringMatching(/^Large paste on .*: 1500 characters/)]);
  });
});

describe("reconciling the mirror at load", () => {
  it.each([
    ["a verified mirror extending the file is adopted", 10, 12, false, "adopt", 12],
    ["a mirror diverging at entry 3 is replaced", 10, 12, true, "write", 10],
    ["a shorter mirror is replaced", 10, 8, false, "write", 10],
    ["no mirror: the file's record is written", 10, null, false, "write", 10],
    ["no file record: a verified mirror is adopted", null, 4, false, "adopt", 4],
  ] as const)("%s", async (_, fileLen, mirrorLen, diverge, kind, len) => {
    const long = await chain(12);
    const file = fileLen === null ? null : { ...long, entries: long.entries.slice(0, fileLen) };
    let mirror = mirrorLen === null ? null : { ...long, entries: long.entries.slice(0, mirrorLen) };
    if (mirror && diverge) mirror = edit(mirror, 3, (e) => ({ ...e, hash: "f".repeat(64) }));
    const out = await reconcileRecord(file, mirror);
    expect(out.kind).toBe(kind);
    if (out.kind !== "keep") expect(out.record.entries.length).toBe(len);
  });

  it("keys the mirror by project and file, and refuses unsafe ids", async () => {
    const a = await recordMirrorName("p-1", "/home/w/Book.tlwp");
    const b = await recordMirrorName("p-1", "/home/w/Book copy.tlwp");
    expect(a).toMatch(/^qx-record-v1-p-1-[0-9a-f]{16}\.json$/);
    expect(a).not.toBe(b);
    expect(await recordMirrorName("../x", "/a.tlwp")).toBeNull();
    expect(await recordMirrorName("p-1", null)).toBeNull();
  });

  it("adopts the mirror of the open file, and never reads another file's", async () => {
    const long = await chain(12);
    const file = { ...long, entries: long.entries.slice(0, 10) };
    const name = await recordMirrorName("p", "/b/Book.tlwp");
    const stored = new Map<string, unknown>([[name!, long]]);
    const t = createRecordTracker({
      readMirror: async (n) => stored.get(n) ?? null,
      writeMirror: async (n, r) => void stored.set(n, r),
    });
    await t.load("p", file, true, "/b/Other.tlwp");
    expect(t.get().record?.entries.length).toBe(10);
    expect(stored.get((await recordMirrorName("p", "/b/Other.tlwp"))!)).toBe(file);
    await t.load("p", file, true, "/b/Book.tlwp");
    expect(t.get().record?.entries.length).toBe(12);
    // Saved elsewhere: the new file gets its own copy.
    await t.setFilePath("/b/Copy.tlwp");
    expect(stored.get((await recordMirrorName("p", "/b/Copy.tlwp"))!)).toBe(long);
    t.dispose();
  });
});

describe("the record tracker", () => {
  const memory = () => {
    const stored = new Map<string, WritingRecord>();
    return {
      stored,
      readMirror: async (n: string) => stored.get(n) ?? null,
      writeMirror: async (n: string, r: WritingRecord) => void stored.set(n, r),
    };
  };

  it("starts a kept record with one tracking-on mark and serialises appends", async () => {
    const m = memory();
    const t = createRecordTracker(m);
    t.startNew("p", true);
    t.onSession(session());
    t.setTracking(false);
    t.onSession(session());
    await t.idle();
    const r = t.get().record!;
    expect(r.entries.map((e) => [e.seq, e.type])).toEqual([
      [0, "mark"],
      [1, "session"],
      [2, "mark"],
    ]);
    expect(await verifyWritingRecord(r)).toEqual({ ok: true, brokenAt: null });
    expect(m.stored.size).toBe(0);
    await t.setFilePath("/w/New.tlwp");
    expect([...m.stored.values()][0]).toBe(r);
    t.close();
    expect(t.get()).toEqual({ record: null, tracking: false, failing: false });
  });

  it("keeps a failed append queued and retries it with the next tick", async () => {
    let fail = true;
    const t = createRecordTracker({
      ...memory(),
      append: async (...a) => {
        if (fail) throw new Error("no digest");
        return appendWritingRecordEntry(...a);
      },
    });
    t.startNew("p", true);
    await t.idle();
    expect([t.get().failing, t.get().record?.entries.length]).toEqual([true, 0]);
    fail = false;
    await t.tick();
    expect([t.get().failing, t.get().record?.entries.length]).toEqual([false, 1]);
    t.dispose();
  });

  it("appends counted development every 120 s, only while tracking", async () => {
    vi.useFakeTimers();
    try {
      const t = createRecordTracker(memory());
      await t.load("p", null, false, null);
      t.countDevChange("plant-paid");
      t.setTracking(true);
      t.countDevChange();
      t.countDevChange("question-answered");
      t.countDevChange("question-answered");
      await vi.advanceTimersByTimeAsync(120_000);
      await t.idle();
      const e = t.get().record!.entries;
      expect(e.map((x) => x.type)).toEqual(["mark", "dev"]);
      expect(e[1].payload).toEqual({
        activeSec: 120,
        changes: 3,
        kinds: { "question-answered": 2 },
      });
      await vi.advanceTimersByTimeAsync(120_000);
      expect(t.get().record!.entries.length).toBe(2);
      t.dispose();
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("the record calendar", () => {
  const now = new Date(2026, 5, 15, 12).getTime();
  it("shows the latest 401 days of a record created 500 days ago, ending today", () => {
    const c = recordCalendar(now - 500 * 86_400_000, new Map(), new Set(), now);
    expect(c.days.length).toBe(401);
    expect(c.days[400].day).toBe(formatIsoDay(now));
    expect(c.days[0].day).toBe(addDaysIsoDay(formatIsoDay(now), -400));
  });

  it("shades days by their words and starts its columns on Monday", () => {
    // 2026-06-10 is a Wednesday: two empty cells lead.
    const daily = new Map([
      ["2026-06-11", 500],
      ["2026-06-12", 1000],
    ]);
    const c = recordCalendar(
      new Date(2026, 5, 10, 9).getTime(),
      daily,
      new Set(["2026-06-13"]),
      now,
    );
    expect(c.lead).toBe(2);
    expect(c.days.map((d) => [d.day.slice(8), d.mix, d.writing])).toEqual([
      ["10", null, false],
      ["11", 65, false],
      ["12", 100, false],
      ["13", null, true],
      ["14", null, false],
      ["15", null, false],
    ]);
  });

  it.each([
    [2, 260],
    [100, 70],
    [30, 140],
  ])("steps a time-lapse of %i points every %i ms", (n, ms) => expect(timelapseStepMs(n)).toBe(ms));
});
