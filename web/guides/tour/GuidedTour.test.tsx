import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { GuidedTour } from "./GuidedTour";
import { TOUR_STEPS } from "./tourSteps";

const key = (k: string) => act(() => void fireEvent.keyDown(window, { key: k }));
const counter = () => screen.getByText(/^\d+ \/ 59$/).textContent;
const layer = () => document.querySelector<HTMLElement>("[data-guided-tour]")!;
const card = () => document.querySelector<HTMLElement>("[data-tour-card]")!;

function setup(extra: Partial<Parameters<typeof GuidedTour>[0]> = {}) {
  const props = { onClose: vi.fn(), onFinish: vi.fn(), onAction: vi.fn(), ...extra };
  const r = render(<GuidedTour open {...props} />);
  return {
    ...props,
    rerender: (open: boolean) => r.rerender(<GuidedTour open={open} {...props} />),
  };
}

/** A page element for a step's target, laid out where the test says. */
function anchor(name: string) {
  const el = document.createElement("div");
  el.setAttribute("data-tour", name);
  el.getBoundingClientRect = () => ({ left: 100, top: 200, width: 300, height: 40 }) as DOMRect;
  document.body.appendChild(el);
  return el;
}

beforeEach(() => {
  window.scrollTo = vi.fn() as unknown as typeof window.scrollTo;
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(() => {
  cleanup();
  document.querySelectorAll("[data-tour]").forEach((e) => e.remove());
});

describe("the guided tour's card", () => {
  it("moves with the arrow keys, stops at both ends and closes on Escape", () => {
    const t = setup();
    expect(counter()).toBe("1 / 59");
    expect(screen.getByRole("heading").textContent).toBe("Welcome to Talewright");
    expect(screen.queryByText("Back")).toBeNull();
    key("ArrowLeft");
    expect(counter()).toBe("1 / 59");
    key("ArrowRight");
    expect(counter()).toBe("2 / 59");
    expect(screen.getByText("New Section")).toBeTruthy();
    key("ArrowLeft");
    expect(counter()).toBe("1 / 59");
    for (let i = 0; i < 70; i++) key("ArrowRight");
    expect(counter()).toBe("59 / 59");
    expect(t.onFinish).not.toHaveBeenCalled();
    key("Escape");
    expect(t.onClose).toHaveBeenCalledOnce();
  });

  it("sends each step's action as it is shown, and starts again at step 1", () => {
    const t = setup();
    expect(t.onAction).toHaveBeenLastCalledWith(undefined);
    for (let i = 0; i < 10; i++) key("ArrowRight");
    expect(t.onAction).toHaveBeenLastCalledWith("beat-writer");
    key("ArrowRight");
    expect(t.onAction).toHaveBeenLastCalledWith(undefined);
    t.rerender(false);
    t.rerender(true);
    expect(counter()).toBe("1 / 59");
  });

  it("has Back and Next buttons, and Get Started finishes on the last step", () => {
    const t = setup();
    fireEvent.click(screen.getByText("Next →"));
    fireEvent.click(screen.getByText("Next →"));
    fireEvent.click(screen.getByText("Back"));
    expect(counter()).toBe("2 / 59");
    for (let i = 0; i < 60; i++) key("ArrowRight");
    expect(screen.queryByText("Skip tour")).toBeNull();
    fireEvent.click(screen.getByText("Get Started"));
    expect(t.onFinish).toHaveBeenCalledOnce();
    expect(t.onClose).not.toHaveBeenCalled();
    cleanup();
    const alone = setup({ onFinish: undefined });
    fireEvent.click(screen.getByText("Skip tour"));
    expect(alone.onClose).toHaveBeenCalledOnce();
  });

  it("fills the group words of the writing style", () => {
    setup({ writingStyle: "script" });
    for (let i = 0; i < 16; i++) key("ArrowRight");
    expect(card().querySelector("h2")?.textContent).toBe("Scenes");
  });

  it("closes on a click during a centred step, never during a targeted one", async () => {
    anchor(TOUR_STEPS[2].target!.match(/'(.+)'/)![1]);
    const t = setup();
    key("ArrowRight");
    key("ArrowRight");
    await waitFor(() => expect(layer().dataset.targetFound).toBe("true"));
    expect(document.querySelector("[data-tour-hole]")).toBeTruthy();
    expect(document.querySelector("[data-tour-sparkles]")?.children.length).toBe(13);
    expect(card().dataset.shown).toBe("true");
    fireEvent.click(layer());
    expect(t.onClose).not.toHaveBeenCalled();
    key("ArrowLeft");
    fireEvent.click(layer());
    expect(t.onClose).toHaveBeenCalledOnce();
  });

  it("shows a step whose target is missing centred after a wait, with no hole", async () => {
    setup();
    key("ArrowRight");
    key("ArrowRight");
    expect(layer().dataset.stepId).toBe("starter-beats-bar");
    expect(card().dataset.shown).toBe("false");
    await waitFor(() => expect(card().dataset.shown).toBe("true"), { timeout: 5000 });
    expect(layer().dataset.targetFound).toBe("false");
    expect(document.querySelector("[data-tour-hole]")).toBeNull();
  });
});
