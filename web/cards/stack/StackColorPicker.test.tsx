import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { BLANK_SCENE_CARD } from "@/cards/model/builtinCards";
import type { ColorSpec } from "@/writer/format/cardColor";
import { StackCard } from "./StackCard";

afterEach(cleanup);

function renderCard(colorLabel: ColorSpec | undefined, onColorChange = vi.fn()) {
  render(
    <StackCard
      tech={{ ...BLANK_SCENE_CARD, uid: "u1" }}
      slotIndex={0}
      stackIndex={0}
      colorLabel={colorLabel}
      onColorChange={onColorChange}
    />,
  );
  return onColorChange;
}

describe("stack card colour label", () => {
  it("writes fill: and accent: specs from the popover, closing it on every choice", () => {
    const onChange = renderCard(null);
    fireEvent.click(screen.getByTitle("Set colour label"));
    fireEvent.click(screen.getByLabelText("Fill #1d3866"));
    expect(onChange).toHaveBeenLastCalledWith("fill:#1d3866");
    expect(screen.queryByRole("dialog", { name: "Colour label" })).toBeNull();

    fireEvent.click(screen.getByTitle("Set colour label"));
    // Both accent rows hold the pastels' strips; the first row's is the full palette's.
    fireEvent.click(screen.getAllByLabelText("Accent #ec4899")[0]);
    expect(onChange).toHaveBeenLastCalledWith("accent:#ec4899");

    fireEvent.click(screen.getByTitle("Set colour label"));
    fireEvent.click(screen.getByTestId("stack-color-layer"));
    expect(screen.queryByRole("dialog", { name: "Colour label" })).toBeNull();
    expect(onChange).toHaveBeenCalledTimes(2);
  });

  it("paints a dark fill with light text, rings the current choice and removes it", () => {
    const onChange = renderCard("fill:#1d1d1d");
    const face = screen.getByTestId("stack-card").firstElementChild as HTMLElement;
    expect(face.style.background).toBe("rgb(29, 29, 29)");
    expect(face.style.color).toBe("rgba(255, 255, 255, 0.96)");
    fireEvent.click(screen.getByTitle("Set colour label"));
    expect(screen.getByLabelText("Fill #1d1d1d").getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(screen.getByText("Remove colour"));
    expect(onChange).toHaveBeenLastCalledWith(null);
  });

  it("ignores a stored colour that is not a hex colour", () => {
    renderCard("fill:red;background:url(x)" as ColorSpec);
    const face = screen.getByTestId("stack-card").firstElementChild as HTMLElement;
    expect(face.style.background).toBe("rgb(255, 255, 255)");
    const dot = screen.getByTitle("Set colour label");
    expect(dot.style.background).not.toMatch(/url/);
  });
});
