import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { createMemoryShell, type MemoryShell } from "@/project/bridge/memoryBackend";
import type { BeatSnapshot } from "./beatSnapshot";
import {
  beatSnapshotCache,
  loadBeatSnapshots,
  openBeatSnapshots,
  saveBeatSnapshots,
} from "./snapshotStore";
import {
  deleteLiveDraft,
  makeDraftLive,
  missingStagesNote,
  nextNewDraftStage,
  takesInPanelOrder,
  useTake,
  withAutoSnapshot,
  withTake,
} from "./versionOps";
import { applyReviewedBeat } from "./reviewedBeat";

const T0 = new Date(2024, 2, 3, 14, 5).getTime();
const take = (ts: number, label = `t${ts}`, extra: Partial<BeatSnapshot> = {}): BeatSnapshot => ({
  ts,
  label,
  html: `<p>${label}</p>`,
  ...extra,
});

describe("automatic snapshots", () => {
  it("stores the baseline only when a visit changed text that existed", () => {
    expect(withAutoSnapshot([], "<p>a</p>", "<p>a</p>", T0)).toEqual([]);
    expect(withAutoSnapshot([], "<p></p>", "<p>new</p>", T0)).toEqual([]);
    const once = withAutoSnapshot([], "<p>a</p>", "<p>b</p>", T0);
    expect(once).toEqual([
      { ts: T0, label: "Before edits · 3 Mar, 14:05", html: "<p>a</p>", auto: true },
    ]);
    expect(withAutoSnapshot(once, "<p>a</p>", "<p>c</p>", T0 + 1)).toBe(once);
  });

  it("a sixth automatic snapshot pushes out the oldest automatic one only", () => {
    let list: BeatSnapshot[] = [take(1), { ts: 2, label: "d", html: "<p>d1</p>", stage: "draft1" }];
    for (let i = 0; i < 6; i++) list = withAutoSnapshot(list, `<p>v${i}</p>`, "<p>x</p>", 10 + i);
    const autos = list.filter((v) => v.auto);
    expect(autos.map((v) => v.ts)).toEqual([15, 14, 13, 12, 11]);
    expect(list.some((v) => v.ts === 1) && list.some((v) => v.stage === "draft1")).toBe(true);
  });
});

describe("drafts", () => {
  it("switching Draft 3 → Draft 2 → Draft 3 keeps both texts", () => {
    const a = makeDraftLive([], "draft3", "draft2", "<p>three</p>", "copy", T0)!;
    expect(a.html).toBe("<p>three</p>");
    expect(a.list).toEqual([
      { ts: T0, stage: "draft3", html: "<p>three</p>", label: "Draft 3 · 3 Mar" },
    ]);
    const b = makeDraftLive(a.list, "draft2", "draft3", "<p>two</p>", "copy", T0 + 1)!;
    expect(b.html).toBe("<p>three</p>");
    expect(b.list.map((v) => [v.stage, v.html])).toEqual([
      ["draft2", "<p>two</p>"],
      ["draft3", "<p>three</p>"],
    ]);
    expect(makeDraftLive(b.list, "draft3", "draft3", "x", "copy", T0)).toBeNull();
    expect(makeDraftLive([], "draft1", "draft2", "<p>x</p>", "blank", T0)!.html).toBe("");
  });

  it("deleting the live draft brings back the highest other stored draft and keeps takes", () => {
    const list: BeatSnapshot[] = [
      take(5),
      { ts: 4, label: "", html: "<p>d2</p>", stage: "draft2" },
      { ts: 3, label: "", html: "<p>d1</p>", stage: "draft1" },
      { ts: 2, label: "", html: "<p>old d3</p>", stage: "draft3" },
    ];
    const r = deleteLiveDraft(list, "draft3")!;
    expect([r.stage, r.html]).toEqual(["draft2", "<p>d2</p>"]);
    expect(r.list.map((v) => v.ts)).toEqual([5, 3]);
    expect(deleteLiveDraft([take(1)], "draft1")).toBeNull();
  });

  it("offers no new draft past Draft 8 and names unsaved lower stages", () => {
    expect(nextNewDraftStage([], "draft8")).toBeNull();
    expect(
      nextNewDraftStage([{ ts: 1, label: "", html: "", stage: "draft8" }], "draft2"),
    ).toBeNull();
    expect(nextNewDraftStage([{ ts: 1, label: "", html: "", stage: "draft4" }], "draft2")).toBe(
      "draft5",
    );
    expect(missingStagesNote([], "draft1")).toBeNull();
    expect(missingStagesNote([{ ts: 1, label: "", html: "", stage: "draft2" }], "draft4")).toMatch(
      /^Draft 1 and Draft 3 are not saved here\./,
    );
    expect(missingStagesNote([], "draft2")).toMatch(/^Draft 1 is not saved here\./);
  });
});

describe("takes", () => {
  it("the eleventh take removes the oldest take, never a draft", () => {
    let list: BeatSnapshot[] = [{ ts: 0, label: "", html: "", stage: "draft1" }];
    for (let i = 1; i <= 11; i++)
      list = withTake(list, { name: ` n${i} `, html: "", fromStage: "draft1" }, i);
    expect(list.filter((v) => !v.stage).map((v) => v.ts)).toEqual([11, 10, 9, 8, 7, 6, 5, 4, 3, 2]);
    expect(list[0].label).toBe("n11");
    expect(list.some((v) => v.stage === "draft1")).toBe(true);
  });

  it("using a take keeps the current text as a take outside the limit", () => {
    const chosen = take(1, "Darker ending");
    const r = useTake([chosen], chosen, "<p>mine</p>", "draft2", T0);
    expect(r.html).toBe("<p>Darker ending</p>");
    expect(r.list[0]).toEqual({
      ts: T0,
      label: 'Replaced by "Darker ending" · 3 Mar',
      html: "<p>mine</p>",
      fromStage: "draft2",
    });
    expect(useTake([chosen], chosen, "<p> </p>", "draft2", T0).list).toEqual([chosen]);
  });

  it("lists takes of the live stage first, newest first", () => {
    const list = [
      take(1, "a", { fromStage: "draft2" }),
      take(3, "b", { fromStage: "draft1" }),
      take(2, "c"),
    ];
    expect(takesInPanelOrder(list, "draft2").map((v) => v.label)).toEqual(["c", "a", "b"]);
  });
});

describe("the store", () => {
  let shell: MemoryShell;
  let restore: () => void;
  beforeEach(() => {
    shell = createMemoryShell("/data/app");
    restore = setBridgeBackend(shell.invoke);
    localStorage.clear();
    beatSnapshotCache.clear();
    vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => {
    restore();
    vi.restoreAllMocks();
  });

  it("writes and reads the beat's app-data file", async () => {
    const list = [take(1)];
    await saveBeatSnapshots(list, "beat-1");
    expect(JSON.parse(shell.files.get("/data/app/qx-beat-snaps-v1-beat-1.json")!)).toEqual(list);
    beatSnapshotCache.clear();
    expect(await loadBeatSnapshots("beat-1")).toEqual(list);
    expect(await loadBeatSnapshots(null)).toEqual([]);
  });

  it("never lets an unsafe beat id name a file or key", async () => {
    for (const id of ["../../evil", "a/b", "x".repeat(200), "a b"]) {
      await saveBeatSnapshots([take(1)], id);
      expect(await loadBeatSnapshots(id)).toEqual([take(1)]); // the cache still serves this run
    }
    expect([...shell.files.keys()]).toEqual([]);
    expect(shell.calls.filter((c) => c.name.startsWith("plugin:fs"))).toEqual([]);
  });

  it("reads damaged lists as empty", async () => {
    shell.dirs.add("/data/app");
    shell.files.set("/data/app/qx-beat-snaps-v1-b2.json", "{not json");
    localStorage.setItem(
      "kw:snapv2:b2",
      '[{"ts":"x"}, 5, {"ts":1,"html":"<p>k</p>","stage":"bogus"}]',
    );
    expect(await loadBeatSnapshots("b2")).toEqual([{ ts: 1, label: "", html: "<p>k</p>" }]);
  });

  it("moves versions stored under the older slot key to the beat id once", async () => {
    localStorage.setItem(
      "kw:snap:3:x",
      JSON.stringify([{ ts: 7, label: "old", html: "<p>o</p>" }]),
    );
    const first = openBeatSnapshots("beat-9", 3, -1);
    expect(first).toEqual({ list: [{ ts: 7, label: "old", html: "<p>o</p>" }], moved: true });
    expect(localStorage.getItem("kw:snap:3:x")).toBeNull();
    await Promise.resolve();
    await new Promise((r) => setTimeout(r, 0));
    beatSnapshotCache.clear();
    expect(await loadBeatSnapshots("beat-9")).toEqual(first.list);
  });

  it("lands a merged review as the next draft, and as a take at Draft 8", async () => {
    const base = {
      beatId: "rv",
      currentHtml: "<p>cur</p>",
      mergedHtml: "<p>rev</p>",
      at: 5,
      label: "Review",
    };
    expect(await applyReviewedBeat({ ...base, mode: "merge", targetStage: "draft2" })).toEqual({
      noteHtml: "<p>rev</p>",
      stage: "draft3",
      landed: "draft",
    });
    expect((await loadBeatSnapshots("rv"))[0]).toMatchObject({
      stage: "draft2",
      html: "<p>cur</p>",
    });
    expect(await applyReviewedBeat({ ...base, mode: "merge", targetStage: "draft8" })).toEqual({
      noteHtml: "<p>cur</p>",
      stage: "draft8",
      landed: "take",
    });
    expect((await loadBeatSnapshots("rv"))[0]).toEqual({
      ts: 5,
      label: "Review",
      html: "<p>rev</p>",
      fromStage: "draft8",
    });
  });

  it("keeps an earlier draft that is showing as its own draft when a review merges into the sent one", async () => {
    // Draft 2 was sent, then the writer went back to Draft 1 and edited it.
    await saveBeatSnapshots(
      [
        { ts: 2, label: "Draft 2", html: "<p>two as sent</p>", stage: "draft2" },
        { ts: 1, label: "Draft 1", html: "<p>one, older</p>", stage: "draft1" },
      ],
      "rp",
    );
    const r = await applyReviewedBeat({
      beatId: "rp",
      mode: "merge",
      targetStage: "draft2",
      liveStage: "draft1",
      currentHtml: "<p>one, edited</p>",
      mergedHtml: "<p>two reviewed</p>",
      at: 9,
      label: "Review",
    });
    expect(r).toEqual({ noteHtml: "<p>two reviewed</p>", stage: "draft3", landed: "draft" });
    const list = await loadBeatSnapshots("rp");
    const byStage = (s: string) => list.filter((v) => v.stage === s).map((v) => v.html);
    expect(byStage("draft1")).toEqual(["<p>one, edited</p>"]);
    expect(byStage("draft2")).toEqual(["<p>two as sent</p>"]);
  });
});
