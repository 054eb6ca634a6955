import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, configure, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { gapHtml } from "@/writer/format";
import { smallSource } from "../testing/sources";
import type { CompileSource } from "../types";
import {
  CompileManuscriptDialog,
  type CompileManuscriptDialogProps,
} from "./CompileManuscriptDialog";
import { pageFromPreset, MATTER_PRESETS, movePage } from "./matterPresets";
import { coverScale, compressCoverImage } from "./coverImage";

// Compiling runs the real writers: allow for a loaded machine.
configure({ asyncUtilTimeout: 5000 });
vi.setConfig({ testTimeout: 20000 });
afterEach(cleanup);

function open(
  over: Partial<CompileManuscriptDialogProps> = {},
  source: CompileSource = smallSource(),
) {
  const props: CompileManuscriptDialogProps = {
    plannerName: "Night Train",
    plannerId: "b1",
    source,
    meta: null,
    onMetaChange: vi.fn(),
    beatStageOf: () => "draft2",
    onPrepareExport: vi.fn(async () => "saved" as const),
    onClose: vi.fn(),
    publishing: { author: " Ann Writer ", copyrightLine: "", contact: "" },
    io: {
      save: vi.fn(async () => ({ status: "written" as const, path: "/x" })),
      print: vi.fn(async () => true),
    },
    loadCover: async () => null,
    saveCover: async () => {},
    ...over,
  };
  render(<CompileManuscriptDialog {...props} />);
  return props;
}
const summary = () => document.querySelector("[data-summary]")!.textContent;
const compileButton = () => screen.getByRole("button", { name: /^Compil|Compile anyway/ });

describe("Compile Manuscript dialog", () => {
  it("opens by chapters, stores the settings' author once, and counts what compiles", () => {
    const p = open();
    expect(screen.getByRole("radio", { name: "Chapters" }).getAttribute("aria-checked")).toBe(
      "true",
    );
    expect(p.onMetaChange).toHaveBeenCalledTimes(1);
    expect(vi.mocked(p.onMetaChange).mock.calls[0][0]).toMatchObject({
      author: "Ann Writer",
      pages: [],
    });
    expect(summary()).toBe("13 words · 4 beats");
    expect(screen.getByText("Scene 2").closest("label")!.textContent).toContain("RESEARCH");
  });

  it("a board without chapters opens in board order with no Structure row", () => {
    open(
      {},
      smallSource({ slotChapterTags: [null, null, null, null], allChapterNamesOrdered: [] }),
    );
    expect(screen.queryByRole("radiogroup", { name: "Structure" })).toBeNull();
    expect(summary()).toBe("12 words · 4 beats");
  });

  it("deselecting every beat disables Compile", () => {
    open();
    for (const box of screen.getAllByRole("checkbox"))
      if ((box as HTMLInputElement).checked) fireEvent.click(box);
    expect(summary()).toBe("0 words · 0 beats");
    expect((compileButton() as HTMLButtonElement).disabled).toBe(true);
  });

  it("arms on unfilled gaps, then compiles; a changed gap count disarms", async () => {
    const html = `<p>Call ${gapHtml("g1")} and ${gapHtml("g2", "name")} now.</p>`;
    const p = open(
      {},
      smallSource({ slotNotes: [html, null, "<p>The whistle blew.</p>", "<p>Gone.</p>"] }),
    );
    expect(summary()).toContain(" · 2 unfilled gaps");
    expect(screen.getByText("2 gaps still unfilled")).toBeTruthy();
    fireEvent.click(compileButton());
    expect(
      screen.getByText("Press Compile again to go ahead with the gaps still open."),
    ).toBeTruthy();
    expect(compileButton().textContent).toBe("Compile anyway");
    fireEvent.click(screen.getByText("The station").closest("label")!.querySelector("input")!);
    expect(compileButton().textContent).toBe("Compile");
    fireEvent.click(screen.getByText("The station").closest("label")!.querySelector("input")!);
    fireEvent.click(screen.getByRole("radio", { name: "Their name" }));
    fireEvent.click(compileButton());
    fireEvent.click(compileButton());
    await waitFor(() =>
      expect(screen.getByText("Exported, and your project was saved")).toBeTruthy(),
    );
    const [, snapshot] = vi.mocked(p.onPrepareExport).mock.calls[0];
    expect(snapshot.gapMode).toBe("label");
    expect(snapshot.beats.every((b) => b.stage === "draft2")).toBe(true);
  });

  it("a review compile whose save failed writes nothing and says so", async () => {
    const p = open({
      purpose: "review",
      onPrepareExport: vi.fn(async () => "failed" as const),
      onDropSnapshot: vi.fn(),
    });
    expect(screen.getByText("How this works")).toBeTruthy();
    fireEvent.click(compileButton());
    await waitFor(() => expect(screen.getByText("Not exported")).toBeTruthy());
    expect(p.io.save).not.toHaveBeenCalled();
    expect(p.onDropSnapshot).toHaveBeenCalledTimes(1);
  });

  it("a manuscript compile whose save failed writes a clean copy", async () => {
    const p = open({ onPrepareExport: vi.fn(async () => "no-target" as const) });
    fireEvent.click(compileButton());
    await waitFor(() => expect(screen.getByText("Exported as a clean copy")).toBeTruthy());
    expect(vi.mocked(p.io.save).mock.calls[0][1]).toBe("night-train.docx");
  });

  it("shows Final Draft and Fountain only for screenplays", () => {
    open();
    expect(screen.queryByRole("radio", { name: "Fountain" })).toBeNull();
    cleanup();
    open({}, smallSource({ boardStyle: "script" }));
    expect(screen.getByRole("radio", { name: "Final Draft (.fdx)" })).toBeTruthy();
  });
});

describe("matter presets and the cover", () => {
  it("fills the copyright line from the settings, with Author Name when none is set", () => {
    const copy = MATTER_PRESETS.find((x) => x.button === "Copyright")!;
    const page = pageFromPreset(copy, "", "© {year} {author}. All rights reserved.", 2026);
    expect(page.html).toBe("<p>© 2026 Author Name. All rights reserved.</p>");
    expect(pageFromPreset(copy, "Jo", "", 2026).html).toBe(
      "<p>Copyright © 2026 Jo</p><p>All rights reserved.</p>",
    );
    const also = MATTER_PRESETS.find((x) => x.button === "Also By")!;
    expect(pageFromPreset(also, "<Jo>", "").title).toBe("Also by <Jo>");
    expect(pageFromPreset(also, "<Jo>", "").html).toContain("<b>Also by &lt;Jo&gt;</b>");
  });

  it("moves a page past pages of the other kind and stops at the ends", () => {
    const mk = (id: string, kind: "front" | "back") => ({
      ...pageFromPreset(MATTER_PRESETS[0], "", ""),
      id,
      kind,
    });
    const pages = [mk("a", "front"), mk("x", "back"), mk("b", "front")];
    expect(movePage(pages, "b", -1).map((p) => p.id)).toEqual(["b", "x", "a"]);
    expect(movePage(pages, "a", -1)).toBe(pages);
    expect(movePage(pages, "x", 1)).toBe(pages);
  });

  it("refuses other types and files of 12 MB or more; scales into 1600 × 2560", async () => {
    await expect(
      compressCoverImage(new File(["x"], "a.gif", { type: "image/gif" })),
    ).rejects.toThrow("Only JPEG and PNG files are accepted.");
    const big = new File([new Uint8Array(20 * 1024 * 1024)], "big.png", { type: "image/png" });
    await expect(compressCoverImage(big)).rejects.toThrow("Image must be under 12 MB.");
    expect(coverScale(4000, 3000)).toBe(0.4);
    expect(coverScale(800, 600)).toBe(1);
    expect(coverScale(1000, 5120)).toBe(0.5);
  });
});
