import { describe, expect, it, vi } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import { newBoard } from "@/planner/model/external";
import { emptyStoryRecords } from "@/story/model/records";
import { runBoardExport, type BoardExportIo } from "./runExport";
import { NOW } from "./testing/fixture";

const io = (status: "written" | "cancelled" | "failed"): BoardExportIo => ({
  save: vi.fn(async () =>
    status === "failed"
      ? { status, reason: "disk full" }
      : status === "written"
        ? { status, path: "/x" }
        : { status },
  ),
  print: vi.fn(async () => true),
  alert: vi.fn(),
});

describe("runBoardExport", () => {
  const a = { ...newBoard("My Story: Part 2"), id: "a" };
  const b = { ...newBoard("Other"), id: "b" };
  const p = createPlannerState([a, b], "a", emptyStoryRecords());

  it.each([
    ["txt", "all", "My_Story__Part_2_all_threads.txt", "File"],
    ["txt", "active", "My_Story__Part_2_arc.txt", "File"],
    ["opml", "all", "My_Story__Part_2_all_threads.opml", "OPML Structure"],
    ["opml", "active", "My_Story__Part_2.opml", "OPML Structure"],
    ["img-a4", "all", "My_Story__Part_2_arc_a4.svg", "File"],
    ["img-a3", "active", "My_Story__Part_2_arc_a3.svg", "File"],
    ["svg", "active", "My_Story__Part_2_arc.svg", "SVG Image"],
  ] as const)("%s for %s boards offers %s", async (format, scope, name, filter) => {
    const x = io("written");
    await runBoardExport(format, scope, p, x, NOW);
    expect(x.save).toHaveBeenCalledWith(expect.any(String), name, filter, name.split(".").pop());
    expect(x.alert).not.toHaveBeenCalled();
  });

  it("tells a failed save with its reason and a cancelled one not at all", async () => {
    const failed = io("failed");
    await runBoardExport("txt", "active", p, failed, NOW);
    expect(failed.alert).toHaveBeenCalledWith("Export failed: disk full");
    const cancelled = io("cancelled");
    await runBoardExport("opml", "all", p, cancelled, NOW);
    expect(cancelled.alert).not.toHaveBeenCalled();
  });

  it("prints the sheets", async () => {
    const x = io("written");
    for (const f of ["pdf-data", "pdf-a4-visual", "pdf-a3-visual"] as const)
      await runBoardExport(f, "all", p, x, NOW);
    const pages = (x.print as ReturnType<typeof vi.fn>).mock.calls.map((c) => c[0] as string);
    expect(pages[0]).toContain("<h1>My Story: Part 2</h1>");
    expect(pages[1]).toContain("size: A4 landscape");
    expect(pages[2]).toContain("size: A3 landscape");
  });

  const fontCases: Array<[string, () => Promise<string>, string, string]> = [
    [
      "embed the fonts given",
      async () => "@font-face { x }",
      "<style>@font-face { x }",
      "<style>@font-face { x }",
    ],
    [
      "print without fonts that cannot be read",
      () => Promise.reject(new Error("no")),
      "<style>@page",
      "<style>@page",
    ],
  ];
  it.each(fontCases)("the print sheets %s", async (_, printFonts, dataHead, arcHead) => {
    const x = { ...io("written"), printFonts };
    for (const f of ["pdf-data", "pdf-a4-visual"] as const)
      await runBoardExport(f, "all", p, x, NOW);
    const pages = (x.print as ReturnType<typeof vi.fn>).mock.calls.map((c) => c[0] as string);
    expect(pages).toHaveLength(2);
    expect(pages[0]).toContain(dataHead);
    expect(pages[1]).toContain(arcHead);
    expect(x.alert).not.toHaveBeenCalled();
  });
});
