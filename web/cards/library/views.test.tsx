import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { StackLabelLine } from "@/cards/stack/StackCard";
import { builtinCard } from "@/cards/model/builtinCards";
import { TechniqueCard } from "./TechniqueCard";
import { PsychCard } from "./PsychCard";
import { LibraryTechniqueCard } from "./LibraryTiles";
import { psychView, techniqueView } from "./records";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const tech = (over: Record<string, unknown> = {}) =>
  techniqueView({
    id: 3,
    name: "Ticking Clock",
    techniqueNumber: "T-003",
    categoryName: "Plot Mechanics",
    storyStage: "Structure",
    craftLens: "Structural Forces",
    definition: "A deadline.",
    hookLine: "Every second spent is a second lost.",
    antidote: "Show the clock.",
    mechFlow: "Set the deadline | Shrink it | Strike",
    whenToUse: "When the middle sags.\nWhen stakes blur.",
    whenItBreaks: "When nobody believes it.",
    ...over,
  });

describe("technique card", () => {
  it("shows the hook line, the flow as chips and the blocks that have text", () => {
    render(<TechniqueCard {...tech()} />);
    expect(screen.getByText("Every second spent is a second lost.")).toBeTruthy();
    expect(document.querySelectorAll("[data-chip]").length).toBe(3);
    expect(screen.getAllByText("→").length).toBe(2);
    expect(screen.getByText(/The Antidote/)).toBeTruthy();
    expect(screen.getAllByRole("listitem").map((l) => l.textContent)).toEqual([
      "When the middle sags.",
      "When stakes blur.",
    ]);
    expect(screen.queryByText("Example")).toBeNull();
    expect(document.querySelector("[data-power]")).toBeNull();
  });

  it("shows only the bars of the powers present, all five lit above 5", () => {
    render(<TechniqueCard {...tech({ powerLogic: 8 })} />);
    const bars = [...document.querySelectorAll("[data-power]")];
    expect(bars.map((b) => b.getAttribute("data-power"))).toEqual(["Logic"]);
    expect(bars[0].querySelectorAll('[data-lit="1"]').length).toBe(5);
  });

  it("opens a related technique through the callback, never a link", () => {
    const onOpenRelated = vi.fn();
    render(
      <TechniqueCard
        {...tech({ relatedTechniques: [{ id: 9, name: "Red Herring" }] })}
        onOpenRelated={onOpenRelated}
      />,
    );
    fireEvent.click(screen.getByRole("button", { name: "Red Herring" }));
    expect(onOpenRelated).toHaveBeenCalledWith(9);
    expect(document.querySelector('a[href^="/technique/"]')).toBeNull();
  });
});

describe("psychology card", () => {
  it("has no foot without generated-by or generates and no thinker line without a thinker", () => {
    render(
      <PsychCard
        card={psychView({ id: 1, title: "Shame", level: "Anchor", generatedBy: [], generates: [] })}
      />,
    );
    expect(document.querySelector("[data-psych-foot]")).toBeNull();
    expect(document.querySelector("[data-thinker]")).toBeNull();
  });

  it("tints an unknown level with slate", () => {
    render(<PsychCard card={psychView({ id: 1, title: "X", level: "Other", generates: ["Y"] })} />);
    const card = document.querySelector("[data-psych-card]") as HTMLElement;
    expect(card.style.backgroundImage).toContain("#47556933");
    expect(document.querySelector("[data-psych-foot]")?.textContent).toContain("Generates");
  });
});

describe("library tile", () => {
  it("adds once for two presses within 900 ms", () => {
    vi.useFakeTimers();
    const onAdd = vi.fn();
    const c = {
      id: 4,
      name: "Cliffhanger",
      techniqueNumber: "T-004",
      categoryName: "",
      lensColor: null,
      pacingDelta: null,
      cognitiveLoad: "Low" as const,
      powerSuspense: null,
      definition: "",
    };
    render(<LibraryTechniqueCard tech={c} onAdd={onAdd} />);
    const add = screen.getByRole("button", { name: "Add to track" });
    fireEvent.click(add);
    fireEvent.click(screen.getByRole("button", { name: "✓ Added" }));
    expect(onAdd).toHaveBeenCalledTimes(1);
    act(() => vi.advanceTimersByTime(900));
    fireEvent.click(screen.getByRole("button", { name: "Add to track" }));
    expect(onAdd).toHaveBeenCalledTimes(2);
    // Demand "Low" alone: one column with one dot.
    expect(document.querySelector("[data-dot-columns]")?.getAttribute("data-dot-columns")).toBe(
      "1",
    );
  });
});

describe("stack card label line", () => {
  it.each([
    [-3, "Time Skip"],
    [-9, "List Card"],
    [-10, "Photo Card"],
  ])("names the built-in kind %d as %s", (id, label) => {
    render(<StackLabelLine tech={builtinCard(id)!} />);
    expect(screen.getByText(label)).toBeTruthy();
  });

  it("opens a catalogue card through its 🎓", () => {
    const onOpenTech = vi.fn();
    render(
      <StackLabelLine
        tech={{ ...builtinCard(-3)!, id: 12, name: "Red Herring" }}
        onOpenTech={onOpenTech}
      />,
    );
    fireEvent.click(screen.getByRole("button", { name: "🎓 Red Herring" }));
    expect(onOpenTech).toHaveBeenCalledWith(12);
  });
});

describe("technique detail modal", () => {
  it("shows only the technique it now asks for, whatever answers late", async () => {
    const { setLibraryFetch } = await import("./catalogueRequests");
    const { TechniqueDetailModal } = await import("./TechniqueDetailModal");
    const pending = new Map<number, (v: unknown) => void>();
    setLibraryFetch(
      (url) =>
        new Promise((res) => {
          const id = Number(url.split("/").pop());
          pending.set(id, () =>
            res({ ok: true, json: async () => ({ data: { id, name: `Technique ${id}` } }) }),
          );
        }),
    );
    try {
      const { rerender } = render(<TechniqueDetailModal techniqueId={1} onClose={() => {}} />);
      expect(screen.getByText("Loading...")).toBeTruthy();
      rerender(<TechniqueDetailModal techniqueId={2} onClose={() => {}} />);
      await act(async () => pending.get(2)!(null));
      await act(async () => pending.get(1)!(null));
      expect(screen.getByRole("heading", { name: "Technique 2" })).toBeTruthy();
      expect(screen.queryByText("Technique 1")).toBeNull();
    } finally {
      setLibraryFetch(null);
    }
  });
});
