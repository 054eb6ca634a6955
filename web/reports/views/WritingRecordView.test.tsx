import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { StoryReportsHub } from "../hub/StoryReportsHub";
import { EMPTY_REPORT_INPUTS } from "../model/reportInputs";
import {
  appendWritingRecordEntry,
  createWritingRecord,
  type WritingRecord,
} from "../record/writingRecord";

afterEach(cleanup);

const session = {
  start: 1,
  end: 2,
  activeSec: 90,
  keystrokes: 120,
  inserts: 100,
  deletes: 20,
  pasteCount: 0,
  pasteChars: 0,
  cadence: [0, 0, 0, 0, 0, 0, 0, 0],
};

async function record(n: number): Promise<WritingRecord> {
  let r = createWritingRecord(Date.now() - 86_400_000);
  r = await appendWritingRecordEntry(r, "mark", { event: "tracking-on" });
  for (let i = 1; i < n; i++)
    r = await appendWritingRecordEntry(r, "session", { ...session, start: Date.now() });
  return r;
}

const hub = (over: Partial<Parameters<typeof StoryReportsHub>[0]> = {}) => {
  const toggle = vi.fn();
  render(
    <StoryReportsHub
      {...EMPTY_REPORT_INPUTS}
      initialView="record"
      onClose={() => {}}
      onOpenBeat={() => {}}
      onPrint={async () => true}
      onToggleTracking={toggle}
      {...over}
    />,
  );
  return toggle;
};

const integrity = () => document.querySelector("[data-integrity]")?.textContent;

describe("the Writing Record view", () => {
  it("invites to start tracking when there is no record, and starts it", () => {
    const toggle = hub();
    expect(screen.getByText("Show how you wrote it.")).toBeTruthy();
    fireEvent.click(screen.getByText("Start tracking this project"));
    expect(toggle).toHaveBeenCalledWith(true);
  });

  it("shows the panels, not the invitation, while tracking with no entries", () => {
    hub({ writingRecord: createWritingRecord(), trackWritingRecord: true });
    expect(integrity()).toContain("No entries yet");
    expect(screen.getByText("No writing sessions recorded yet.")).toBeTruthy();
  });

  it("verifies an intact chain and names the first altered entry", async () => {
    const r = await record(9);
    hub({ writingRecord: r, trackWritingRecord: true });
    await waitFor(() => expect(integrity()).toContain("Verified: chain intact"));
    expect(integrity()).toContain("9 linked entries");
    cleanup();
    const bad = { ...r, entries: r.entries.map((e) => (e.seq === 7 ? { ...e, ts: e.ts + 1 } : e)) };
    hub({ writingRecord: bad, trackWritingRecord: false });
    await waitFor(() => expect(integrity()).toContain("Chain broken: record was altered"));
    expect(integrity()).toContain("Tampering detected at entry #7.");
    expect(screen.getByText("Net characters")).toBeTruthy();
    expect(screen.getAllByText("+80").length).toBe(8);
  });

  it("asks before pausing, and says when recording is failing", async () => {
    const toggle = hub({
      writingRecord: await record(2),
      trackWritingRecord: true,
      recordFailing: true,
    });
    expect(
      screen.getByText("Recording is failing: recent entries could not be added."),
    ).toBeTruthy();
    fireEvent.click(screen.getByText("Pause tracking"));
    fireEvent.click(screen.getByText("Stop tracking"));
    expect(toggle).toHaveBeenCalledWith(false);
  });

  it("embeds the demo with 43 entries, one gap and one large paste, and no way out", async () => {
    hub({ embedDemo: true });
    await waitFor(() => expect(integrity()).toContain("43 linked entries"));
    expect(screen.queryByText("Exit demo")).toBeNull();
    expect(screen.queryByText("Turn it on")).toBeNull();
    const flags = [...document.querySelectorAll('[data-panel="Gaps & flags"] [data-insight]')].map(
      (e) => e.textContent,
    );
    expect(flags.length).toBe(2);
    expect(flags[0]).toMatch(/^Tracking was off from /);
    expect(flags[1]).toMatch(/1500 characters in one session/);
    expect(screen.getByText("Example data")).toBeTruthy();
  });

  it("leaves the page's demo with Exit demo", () => {
    hub({ initialRecDemo: true });
    fireEvent.click(screen.getByText("Exit demo"));
    expect(screen.getByText("Show how you wrote it.")).toBeTruthy();
  });
});
