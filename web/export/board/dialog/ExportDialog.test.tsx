import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { ExportDialog, type ExportDialogProps } from "./ExportDialog";

afterEach(cleanup);

function open(over: Partial<ExportDialogProps> = {}) {
  const props: ExportDialogProps = {
    plannerName: "Harbour",
    hasMultipleThreads: true,
    onClose: vi.fn(),
    onExport: vi.fn(),
    onStoryBible: vi.fn(),
    onCompile: vi.fn(),
    ...over,
  };
  render(<ExportDialog {...props} />);
  return props;
}

const TILES = [
  "Plain Text",
  "OPML",
  "PDF · Data",
  "PDF · A4 Visual",
  "PDF · A3 Visual",
  "SVG Image",
  "Image · A4",
  "Image · A3",
];

describe("ExportDialog", () => {
  it("starts on all boards, dims the tiles that cannot do all and exports them for the active board", () => {
    const p = open();
    expect(screen.getByText("All boards — choose a format")).toBeTruthy();
    const tiles = [...document.querySelectorAll("[data-format] strong")].map((e) => e.textContent);
    expect(tiles).toEqual(TILES);
    expect(screen.getAllByText("Active board only")).toHaveLength(6);
    fireEvent.click(screen.getByText("Plain Text"));
    fireEvent.click(screen.getByText("SVG Image"));
    expect(p.onExport).toHaveBeenNthCalledWith(1, "txt", "all");
    expect(p.onExport).toHaveBeenNthCalledWith(2, "svg", "active");
    fireEvent.click(screen.getByRole("radio", { name: "Active board" }));
    expect(screen.getByText("Harbour — choose a format")).toBeTruthy();
    expect(screen.queryByText("Active board only")).toBeNull();
    fireEvent.click(screen.getByText("OPML"));
    expect(p.onExport).toHaveBeenLastCalledWith("opml", "active");
  });

  it("has no switch with one board and exports the active board", () => {
    const p = open({ hasMultipleThreads: false });
    expect(screen.queryByRole("radiogroup")).toBeNull();
    expect(screen.getByText("Harbour — choose a format")).toBeTruthy();
    fireEvent.click(screen.getByText("Plain Text"));
    expect(p.onExport).toHaveBeenCalledWith("txt", "active");
  });

  it("closes before opening the Story Bible or the compile dialog", () => {
    const p = open();
    expect(document.querySelector('[data-tour="export-dialog"]')).toBeTruthy();
    fireEvent.click(document.querySelector('[data-tour="export-bible"]')!);
    expect(p.onClose).toHaveBeenCalledTimes(1);
    expect(p.onStoryBible).toHaveBeenCalledTimes(1);
    fireEvent.click(document.querySelector('[data-tour="export-compile"]')!);
    expect(p.onCompile).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(p.onClose).toHaveBeenCalledTimes(3);
  });
});
