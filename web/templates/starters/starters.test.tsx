import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { NewProjectDialog } from "./NewProjectDialog";
import { ACT_COLORS, PROJECT_STARTERS, STARTER_CATEGORIES } from "./projectStarters";
import { footerSummary, tilePills } from "./starterSummary";

const byId = (id: string) => PROJECT_STARTERS.find((s) => s.id === id)!;

describe("project starters", () => {
  it("holds 24 starters with unique ids, each in a known category and with consistent acts", () => {
    expect(PROJECT_STARTERS).toHaveLength(24);
    expect(new Set(PROJECT_STARTERS.map((s) => s.id)).size).toBe(24);
    const cats = new Set(STARTER_CATEGORIES.map((c) => c.id));
    for (const s of PROJECT_STARTERS) {
      expect(cats.has(s.category)).toBe(true);
      if (s.actLabels.length) expect(s.actLabels).toHaveLength(s.actMarkers.length + 1);
      if (s.slotTitles) expect(s.slotTitles).toHaveLength(s.slotCount);
    }
  });

  it("summarises the trilogy and the blank starter", () => {
    expect(tilePills(byId("trilogy"))).toEqual(["3 boards", "12 scenes each", "3 acts each"]);
    expect(footerSummary(byId("trilogy"))).toBe(
      "Starts with 3 boards · 12 scenes, 3 acts each · 240k–360k words total is typical for this format",
    );
    expect(footerSummary(byId("blank"))).toBe("Starts with 1 scene · 1 act");
  });
});

describe("NewProjectDialog", () => {
  afterEach(cleanup);

  it("opens on Empty with Blank selected and creates with the record choice", () => {
    const onSelect = vi.fn();
    render(<NewProjectDialog onSelect={onSelect} onClose={() => {}} />);
    expect(screen.getByText("Starts with 1 scene · 1 act")).toBeTruthy();
    expect(screen.getByText("Novel")).toBeTruthy();
    fireEvent.click(screen.getByRole("switch"));
    fireEvent.click(screen.getByText("Create Project"));
    expect(onSelect).toHaveBeenCalledWith(byId("blank"), {
      keepRecord: true,
      writingStyle: "book",
    });
  });

  it("choosing a category selects its first starter; a one-hour drama shows seven act colours", () => {
    render(<NewProjectDialog onSelect={() => {}} onClose={() => {}} />);
    fireEvent.click(screen.getByText("Series"));
    expect(screen.getByText(/Starts with 3 boards/)).toBeTruthy();
    fireEvent.click(screen.getByText("Scriptwriting"));
    fireEvent.click(screen.getByText("TV Drama: 1 Hour"));
    const tile = screen.getByText("TV Drama: 1 Hour").closest("button")!;
    const colors = [...tile.querySelectorAll("[data-act-segment]")].map(
      (s) => (s as HTMLElement).style.background,
    );
    expect(colors).toHaveLength(7);
    expect(colors[6]).toBe(hexToRgb(ACT_COLORS[6]));
  });
});

function hexToRgb(hex: string) {
  const n = parseInt(hex.slice(1), 16);
  return `rgb(${(n >> 16) & 255}, ${(n >> 8) & 255}, ${n & 255})`;
}
