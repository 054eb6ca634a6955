import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import type { PlantPayoff, StoryQuestion } from "@/story/model/records";
import { ThreadPopup } from "./ThreadPopup";
import { GoalsDialog } from "./GoalsDialog";
import { AddToSceneRow, SUGGEST_DELAY_MS } from "./AddToSceneRow";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const q = (id: string, text: string, more: Partial<StoryQuestion> = {}): StoryQuestion => ({
  id,
  text,
  type: "central",
  status: "open",
  raisedAt: null,
  stages: [],
  answeredAt: null,
  ...more,
});
const questions = [
  q("q1", "Will Elena leave the harbour?"),
  q("q2", "Who sank the ferry?", { type: "subplot" }),
  q("q3", "Does Ann know?", { charNames: ["Ann"] }),
  q("q4", "What is the theme?", { type: "theme" }),
  q("q5", "Dropped one", { status: "dropped" }),
];
const card = {
  uid: null,
  slotIndex: 2,
  title: "Elena at the harbour",
  povChar: "Ann",
  chars: ["Elena"],
  location: "Harbour",
};

describe("question pop-up", () => {
  it("lists linked, suggested and typed groups, and filters away the suggestions", () => {
    const onClose = vi.fn();
    render(
      <ThreadPopup kind="questions" onClose={onClose} allStoryQuestions={questions} {...card} />,
    );
    const pop = screen.getByRole("dialog", { name: "Story Questions" });
    const text = pop.textContent!;
    expect(text).toMatch(/Linked to this scene1Does Ann know\?/);
    expect(text).toMatch(/Suggested1based on characters & location/);
    expect(text.indexOf("Will Elena")).toBeLessThan(text.indexOf("Who sank the ferry?"));
    expect(pop.querySelectorAll("[data-thread-group]").length).toBe(2);
    expect(text).not.toContain("Dropped one");
    // More than three open questions: the filter takes the focus.
    const filter = screen.getByPlaceholderText("Filter questions…");
    expect(document.activeElement).toBe(filter);
    fireEvent.change(filter, { target: { value: "ferry" } });
    expect(pop.textContent).not.toContain("Suggested");
    expect(pop.textContent).toContain("Who sank the ferry?");
    fireEvent.change(filter, { target: { value: "zzz" } });
    expect(pop.textContent).toContain('No questions match "zzz"');
    // Escape clears the filter first, then closes.
    fireEvent.keyDown(filter, { key: "Escape" });
    expect((filter as HTMLInputElement).value).toBe("");
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(filter, { key: "Escape" });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("toggles call the page with this slot, and do nothing without one", () => {
    const link = vi.fn();
    const stage = vi.fn();
    const { unmount } = render(
      <ThreadPopup
        kind="questions"
        onClose={() => {}}
        allStoryQuestions={[q("a", "A?", { raisedAt: 2 })]}
        slotIndex={2}
        onLinkStoryQuestion={link}
        onToggleStageQuestion={stage}
      />,
    );
    const row = within(document.querySelector('[data-thread-row="a"]') as HTMLElement);
    expect(row.getByRole("button", { name: "raised" }).getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(row.getByRole("button", { name: "raised" }));
    fireEvent.click(row.getByRole("button", { name: "answered" }));
    fireEvent.click(row.getByRole("button", { name: "stage" }));
    expect(link.mock.calls).toEqual([
      ["a", "raisedAt", null, null],
      ["a", "answeredAt", 2, null],
    ]);
    expect(stage.mock.calls).toEqual([["a", 2, null]]);
    unmount();
    render(
      <ThreadPopup
        kind="questions"
        onClose={() => {}}
        allStoryQuestions={[q("a", "A?")]}
        onLinkStoryQuestion={link}
        onToggleStageQuestion={stage}
      />,
    );
    fireEvent.click(screen.getByRole("button", { name: "stage" }));
    expect(stage).toHaveBeenCalledTimes(1);
  });

  it("raises a new question of the chosen type and closes", () => {
    const add = vi.fn();
    const onClose = vi.fn();
    const memory = { current: "central" };
    render(
      <ThreadPopup
        kind="questions"
        onClose={onClose}
        allStoryQuestions={[]}
        onAddStoryQuestion={add}
        questionType={memory}
      />,
    );
    expect(screen.getByRole("dialog").textContent).toContain("No open questions yet.");
    fireEvent.click(screen.getByRole("button", { name: "Theme" }));
    const input = screen.getByPlaceholderText("Raise a new question…");
    fireEvent.change(input, { target: { value: "  Why now?  " } });
    fireEvent.keyDown(input, { key: "Enter" });
    expect(add).toHaveBeenCalledWith("Why now?", "theme");
    expect(onClose).toHaveBeenCalled();
    cleanup();
    render(
      <ThreadPopup
        kind="questions"
        onClose={onClose}
        allStoryQuestions={[]}
        questionType={memory}
      />,
    );
    expect(screen.getByRole("button", { name: "Theme" }).getAttribute("aria-pressed")).toBe("true");
  });
});

describe("plant pop-up", () => {
  const pp = (id: string, name: string, more: Partial<PlantPayoff> = {}): PlantPayoff => ({
    id,
    name,
    type: "object",
    status: "open",
    plantedAt: null,
    appearances: [],
    payoffAt: null,
    ...more,
  });
  it("splits linked and other plants and leaves dropped ones out", () => {
    render(
      <ThreadPopup
        kind="plants"
        onClose={() => {}}
        slotIndex={1}
        allPlantPayoffs={[
          pp("a", "Gun", { payoffAt: 1 }),
          pp("b", "Map"),
          pp("c", "Old", { status: "dropped" }),
        ]}
      />,
    );
    const text = screen.getByRole("dialog", { name: "Plants & Payoffs" }).textContent!;
    expect(text).toMatch(/Linked to this scene1Gun/);
    expect(text).toMatch(/Other plants1Map/);
    expect(text).not.toContain("Old");
    expect(screen.queryByPlaceholderText("Filter plants…")).toBeNull();
  });
});

describe("goals dialog", () => {
  it("selects the first character, stores null for a cleared goal, adds a new character's entry", () => {
    const purpose = vi.fn();
    const motiv = vi.fn();
    const chars = vi.fn();
    render(
      <GoalsDialog
        onClose={() => {}}
        chars={["Ann", "Bo"]}
        allChars={["Ann", "Bo"]}
        purpose={{ goal: "Win", conflict: "Rain", outcome: null }}
        onPurposeChange={purpose}
        charMotivations={{}}
        onCharMotivationsChange={motiv}
        onCharsChange={chars}
        title="Storm"
      />,
    );
    expect(screen.getByRole("button", { name: "Ann" }).getAttribute("aria-pressed")).toBe("true");
    expect(document.querySelector('[data-step="2"] [data-step-done]')).not.toBeNull();
    fireEvent.change(screen.getByPlaceholderText("What does the protagonist want in this scene?"), {
      target: { value: "" },
    });
    expect(purpose).toHaveBeenLastCalledWith({ goal: null, conflict: "Rain", outcome: null });
    const add = screen.getByPlaceholderText("+ character");
    fireEvent.change(add, { target: { value: "Cy" } });
    fireEvent.keyDown(add, { key: "Enter" });
    expect(chars).toHaveBeenLastCalledWith(["Ann", "Bo", "Cy"]);
    expect(screen.getByText("Cy has no wants entries yet — add them below.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Fears" }));
    const entry = screen.getByPlaceholderText("Fears for Cy…");
    fireEvent.change(entry, { target: { value: "Drowning" } });
    fireEvent.keyDown(entry, { key: "Enter" });
    const map = motiv.mock.calls.at(-1)![0];
    expect(map.Cy).toEqual([
      { id: expect.stringMatching(/^\d+-[0-9a-z]+$/), type: "fear", text: "Drowning" },
    ]);
  });
});

describe("Add to scene", () => {
  it("offers names 600 ms after an edit, adds one and forgets dismissed ones", () => {
    vi.useFakeTimers();
    const addChar = vi.fn();
    const props = {
      chars: [],
      allChars: ["Elena Vasquez", "Bo"],
      location: null,
      acceptsLocation: true,
      allLocationNames: ["Harbour"],
      onAddChar: addChar,
      onSetLocation: () => {},
    };
    const { rerender } = render(<AddToSceneRow title="Elena" synopsis="" {...props} />);
    act(() => void vi.advanceTimersByTime(SUGGEST_DELAY_MS));
    expect(screen.queryByText("Add to scene")).toBeNull();
    rerender(<AddToSceneRow title="Elena and Bo at the Harbour" synopsis="" {...props} />);
    act(() => void vi.advanceTimersByTime(SUGGEST_DELAY_MS - 1));
    expect(screen.queryByText("Add to scene")).toBeNull();
    act(() => void vi.advanceTimersByTime(1));
    fireEvent.click(screen.getByTitle("Add Elena Vasquez to this scene"));
    expect(addChar).toHaveBeenCalledWith("Elena Vasquez");
    expect(screen.getByTitle("Set location to Harbour")).toBeTruthy();
    fireEvent.click(screen.getByTitle("Dismiss suggestions"));
    rerender(
      <AddToSceneRow
        title="Elena and Bo at the Harbour!"
        synopsis=""
        {...props}
        chars={["Elena Vasquez"]}
      />,
    );
    act(() => void vi.advanceTimersByTime(SUGGEST_DELAY_MS));
    expect(screen.queryByText("Add to scene")).toBeNull();
  });
});
