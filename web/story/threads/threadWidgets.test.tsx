import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { ScenePicker } from "./ScenePicker";
import { CharacterFilterDropdown } from "./CharacterFilterDropdown";
import { ArcNoteEditor } from "./ArcNoteEditor";
import { selectStyle } from "./threadFields";
import { PlantPathPopup } from "./PathPopup";
import type { PlantPayoff } from "@/story/model/records";

afterEach(cleanup);

describe("thread panel widgets", () => {
  it("the scene select splits its keys and reports the placeholder as no scene", () => {
    const onChange = vi.fn();
    render(
      <ScenePicker
        label="Raised in"
        value={null}
        onChange={onChange}
        slotTitles={["Opening", null]}
        stackTitles={[null, [null]]}
      />,
    );
    const select = screen.getByLabelText("Raised in");
    fireEvent.change(select, { target: { value: "1.0" } });
    fireEvent.change(select, { target: { value: "0" } });
    fireEvent.change(select, { target: { value: "" } });
    expect(onChange.mock.calls).toEqual([
      [1, 0],
      [0, null],
      [null, null],
    ]);
    expect([...select.querySelectorAll("option")].map((o) => o.textContent)).toEqual([
      "—",
      "Opening",
      "Scene 02",
      "↳ Stack 2",
    ]);
  });

  it("dark scene and type selects draw their own dark box, so their text stays readable", () => {
    const src = { slotTitles: ["Opening"], stackTitles: [null] };
    render(<ScenePicker label="Raised in" value={0} onChange={() => {}} {...src} />);
    render(<ScenePicker label="On white" light value={0} onChange={() => {}} {...src} />);
    const dark = (screen.getByLabelText("Raised in") as HTMLSelectElement).style;
    expect([dark.appearance, dark.colorScheme, dark.backgroundColor, dark.color]).toEqual([
      "none",
      "dark",
      "rgb(30, 41, 59)",
      "rgb(226, 232, 240)",
    ]);
    // On a light panel the platform's own light select already reads well.
    expect((screen.getByLabelText("On white") as HTMLSelectElement).style.appearance).toBe("");
    expect(selectStyle).toMatchObject({
      appearance: "none",
      colorScheme: "dark",
      color: "#e2e8f0",
    });
  });

  it("the character filter counts ticked names and clears them", () => {
    const onToggle = vi.fn();
    const onClear = vi.fn();
    const { rerender } = render(
      <CharacterFilterDropdown
        allChars={["Ada", "Ben"]}
        filterChars={[]}
        onToggle={onToggle}
        onClear={onClear}
        accentColor="#8baede"
      />,
    );
    fireEvent.click(screen.getByText("All characters"));
    fireEvent.click(screen.getByText("Ben"));
    expect(onToggle).toHaveBeenCalledWith("Ben");
    rerender(
      <CharacterFilterDropdown
        allChars={["Ada", "Ben"]}
        filterChars={["Ada", "Ben"]}
        onToggle={onToggle}
        onClear={onClear}
        accentColor="#8baede"
      />,
    );
    expect(screen.getByText("2 chars")).toBeTruthy();
    fireEvent.click(screen.getByText("Clear all"));
    expect(onClear).toHaveBeenCalledTimes(1);
  });

  it("an arc note keeps its colour without text and goes once both are cleared", () => {
    const onUpdate = vi.fn();
    render(
      <ArcNoteEditor slotIdx={4} arcNote={{ note: "Cold", color: null }} onUpdate={onUpdate} />,
    );
    fireEvent.click(screen.getByTitle("Temperature colour"));
    expect(screen.getByText("Cold → Hot")).toBeTruthy();
    fireEvent.click(screen.getByLabelText("#dc2626"));
    const text = screen.getByPlaceholderText("Key info for this arc beat.");
    fireEvent.change(text, { target: { value: "" } });
    fireEvent.click(screen.getByTitle("Temperature colour"));
    fireEvent.click(screen.getByTitle("Clear colour"));
    expect(onUpdate.mock.calls).toEqual([
      [4, { note: "Cold", color: "#dc2626" }],
      [4, { note: "", color: "#dc2626" }],
      [4, null],
    ]);
  });
});

describe("the path pop-up's strip chart", () => {
  it("shows the whole halo of a step at the top of the guide curve", () => {
    const plant = {
      id: "pp-1",
      name: "The gun",
      type: "object",
      status: "open",
      plantedAt: 0,
      appearances: [1],
      payoffAt: null,
    } as unknown as PlantPayoff;
    render(
      <PlantPathPopup
        question={plant}
        slotTitles={["One", "Two"]}
        slotNotes={[null, null]}
        slotChars={[null, null]}
        slotColors={[null, null]}
        slotTechs={[null, null]}
        guideCurve={[1, 1]}
        onClose={() => {}}
      />,
    );
    const chart = document.querySelector<SVGSVGElement>("[data-path-chart]")!;
    const tops = [...chart.querySelectorAll("circle")].map(
      (c) => Number(c.getAttribute("cy")) - Number(c.getAttribute("r")),
    );
    // What the chart may draw above its own box: nothing while it clips, else the room the
    // scrolling area leaves above it.
    const room =
      chart.style.overflow === "visible"
        ? parseFloat((chart.parentElement as HTMLElement).style.paddingTop) || 0
        : 0;
    expect(Math.min(...tops)).toBeGreaterThanOrEqual(-room);
  });
});
