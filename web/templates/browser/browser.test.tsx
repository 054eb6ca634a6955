import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { STORY_TEMPLATES, findTemplate } from "@/templates/library/storyTemplates";
import { ApplyTemplateDialog } from "./ApplyTemplateDialog";
import { arcOnlyText, buildTrackText, customAsStructure } from "./applyChoices";
import { sparklinePath } from "./GuideWaveSparkline";
import { TemplateBrowser } from "./TemplateBrowser";
import {
  genreChips,
  groupByCategory,
  ofKind,
  searchTemplates,
  subgenreChips,
  tabRows,
  type CustomTemplateView,
} from "./templateLists";

afterEach(cleanup);
const scenes = ofKind(STORY_TEMPLATES, "scene");
const custom: CustomTemplateView = {
  id: "ct-1-abcd",
  name: "Harbour Plan",
  description: "Three storms and a lighthouse",
  createdAt: Date.UTC(2026, 2, 4),
  slots: 3,
  beats: ["Storm", "Lull", "Light"],
  actMarkers: [],
  actLabels: null,
};

describe("template lists", () => {
  it("chips give All and each genre alphabetically with its count", () => {
    const chips = genreChips(scenes);
    expect(chips[0]).toEqual({ label: "All", count: 576 });
    expect(chips.map((c) => c.label).slice(1)).toEqual([
      "Action",
      "Comedy",
      "Drama",
      "Fantasy",
      "Horror",
      "Mystery",
      "Romance",
      "Sci-Fi",
      "Thriller",
    ]);
    expect(chips.find((c) => c.label === "Drama")!.count).toBe(198);
  });

  it("sub-genres appear for Romance only, and Second Chance narrows to its two rows", () => {
    expect(subgenreChips(scenes, "All")).toEqual([]);
    expect(subgenreChips(scenes, "Comedy")).toEqual([]);
    const subs = subgenreChips(scenes, "Romance");
    expect(subs.map((s) => s.label)).toHaveLength(7);
    expect(subs.find((s) => s.label === "Second Chance")!.count).toBe(2);
    expect(tabRows(STORY_TEMPLATES, "scene", "Romance", "Second Chance")).toHaveLength(2);
    expect(tabRows(STORY_TEMPLATES, "scene", "Romance", null)).toHaveLength(100);
    expect(tabRows(STORY_TEMPLATES, "structure", "Romance", null)).toHaveLength(20);
  });

  it("search runs over every list, on names, descriptions, genres and beats", () => {
    expect(searchTemplates(STORY_TEMPLATES, [custom], "   ")).toBeNull();
    const w = searchTemplates(STORY_TEMPLATES, [custom], " Wedding ")!;
    expect([w.structure.length, w.scene.length, w.trope.length, w.custom.length]).toEqual([
      0, 2, 0, 0,
    ]);
    expect(searchTemplates(STORY_TEMPLATES, [custom], "lighthouse")!.custom).toEqual([custom]);
    expect(searchTemplates(STORY_TEMPLATES, [], "horror")!.scene).toHaveLength(4);
    expect(searchTemplates(STORY_TEMPLATES, [], "plot point ii")!.structure[0].name).toBe(
      "Three-Act Structure",
    );
  });

  it("groups rows by category in order of appearance, Other for none", () => {
    const g = groupByCategory([
      findTemplate("Redemption Arc")!,
      findTemplate("Three-Act Structure")!,
    ]);
    expect(g.map((x) => [x.label, x.items.length])).toEqual([
      ["CHARACTER ARC", 1],
      ["Other", 1],
    ]);
  });
});

describe("GuideWaveSparkline", () => {
  it("joins the points with curves whose handles sit 0.45 of a step out", () => {
    expect(sparklinePath([0, 1])).toBe("M5,5 C90.5,5 109.5,25 195,25");
    expect(sparklinePath([0.5])).toBe("");
    expect(sparklinePath([])).toBe("");
    expect(sparklinePath([1, 0, 1]).match(/C/g)).toHaveLength(2);
  });
});

describe("apply choices", () => {
  const ten = { slots: 10, beats: Array.from({ length: 10 }, (_, i) => `B${i}: x`) };
  it.each([
    [6, "Lays the 10 stages across the band. Adds 4 empty cells so every stage has a home."],
    [9, "Lays the 10 stages across the band. Adds 1 empty cell so every stage has a home."],
    [10, "Lays the 10 stages across the band. Brings in no cards."],
  ])("arc only over %i slots", (n, text) => expect(arcOnlyText(ten, n)).toBe(text));

  it("build the track explains itself by whether the board is empty", () => {
    expect(buildTrackText(12, true)).toBe(
      "A chapter per beat, with acts and the arc band. 12 chapters.",
    );
    expect(buildTrackText(12, false)).toMatch(/^Adds a new track/);
  });

  it("offers a custom template as a structure, labels and description only when present", () => {
    expect(customAsStructure(custom)).toEqual({
      name: "Harbour Plan",
      category: "structure",
      slots: 3,
      beats: ["Storm", "Lull", "Light"],
      beatDescriptions: undefined,
      actMarkers: [],
      description: "Three storms and a lighthouse",
    });
  });
});

describe("ApplyTemplateDialog", () => {
  const ops = () => ({
    onBuildTrack: vi.fn(),
    onLooseBeats: vi.fn(),
    onArcOnly: vi.fn(),
    onNewBoard: vi.fn(),
    onClose: vi.fn(),
  });
  const t = findTemplate("Three-Act Structure")!;

  it.each([
    [false, ["Build the track"]],
    [true, ["Build the track", "Loose beats", "Arc only"]],
  ])("in the Chapters view %s offers %j and the new-board link", (chapters, titles) => {
    render(
      <ApplyTemplateDialog
        template={t}
        chaptersView={chapters}
        boardEmpty
        boardSlots={6}
        {...ops()}
      />,
    );
    for (const name of ["Build the track", "Loose beats", "Arc only"])
      expect(!!screen.queryByText(name)).toBe(titles.includes(name));
    expect(screen.getByText("Or start a new project thread with this template ↗")).toBeTruthy();
    expect(screen.getByText("Story Structure")).toBeTruthy();
    expect(screen.getByText("12 beats · choose where to add it")).toBeTruthy();
  });

  it("says 10 beats over 6 slots add 4 empty cells, and each choice closes first", () => {
    const o = ops();
    const five = findTemplate("Five-Act Pyramid")!;
    render(
      <ApplyTemplateDialog template={five} chaptersView boardEmpty={false} boardSlots={6} {...o} />,
    );
    expect(screen.getByText(/Adds 4 empty cells so every stage has a home\./)).toBeTruthy();
    fireEvent.click(screen.getByText("Arc only"));
    expect(o.onClose).toHaveBeenCalledTimes(1);
    expect(o.onArcOnly).toHaveBeenCalledTimes(1);
    expect(o.onBuildTrack).not.toHaveBeenCalled();
  });
});

describe("TemplateBrowser", () => {
  // Every tenth row keeps jsdom quick while each kind and several genres stay present.
  const base = () => ({
    sheets: STORY_TEMPLATES.filter((_, i) => i % 10 === 0),
    onSelect: vi.fn(),
    onClose: vi.fn(),
    onSelectCustomTemplate: vi.fn(),
  });

  it("shows the custom tab only while custom templates exist", () => {
    const { rerender } = render(<TemplateBrowser {...base()} customTemplates={[]} />);
    expect(screen.queryByRole("tab", { name: /Custom/ })).toBeNull();
    rerender(<TemplateBrowser {...base()} customTemplates={[custom]} />);
    fireEvent.click(screen.getByRole("tab", { name: "Custom (1)" }));
    expect(screen.getByText("Harbour Plan")).toBeTruthy();
    expect(screen.getByText(/^Saved /)).toBeTruthy();
  });

  it("saves the trimmed name and description, Enter saving and Escape closing", () => {
    const onSave = vi.fn();
    render(
      <TemplateBrowser {...base()} customTemplates={[]} onSaveTemplate={onSave} openSaveOnMount />,
    );
    const save = screen.getByRole("button", { name: "Save" }) as HTMLButtonElement;
    expect(save.disabled).toBe(true);
    fireEvent.change(screen.getByPlaceholderText("Template name…"), {
      target: { value: "  Mine " },
    });
    fireEvent.change(screen.getByPlaceholderText("Short description (optional)…"), {
      target: { value: " two acts " },
    });
    fireEvent.click(screen.getByLabelText("Include scene cards"));
    fireEvent.keyDown(screen.getByPlaceholderText("Template name…"), { key: "Enter" });
    expect(onSave).toHaveBeenCalledWith("Mine", "two acts", true);
    expect(screen.queryByPlaceholderText("Template name…")).toBeNull();
    fireEvent.click(screen.getByText("Save current project as template"));
    expect((screen.getByPlaceholderText("Template name…") as HTMLInputElement).value).toBe("");
    fireEvent.keyDown(screen.getByPlaceholderText("Template name…"), { key: "Escape" });
    expect(screen.queryByPlaceholderText("Template name…")).toBeNull();
    expect(onSave).toHaveBeenCalledTimes(1);
  });

  it("goes back to the asked-for tab when the tour moves on, clearing the filters", () => {
    const props = { ...base(), customTemplates: [], initialTab: "scene" as const };
    const { rerender } = render(<TemplateBrowser {...props} tourTick={1} />);
    fireEvent.click(screen.getByRole("tab", { name: "Arc Tropes" }));
    expect(document.querySelector("[data-chip]")).toBeNull();
    rerender(<TemplateBrowser {...props} tourTick={2} />);
    fireEvent.click(document.querySelector('[data-chip="Drama"]')!);
    expect(document.querySelector('[data-chip="Drama"]')!.getAttribute("aria-pressed")).toBe(
      "true",
    );
    rerender(<TemplateBrowser {...props} tourTick={3} />);
    expect(document.querySelector('[data-chip="All"]')!.getAttribute("aria-pressed")).toBe("true");
  });
});
