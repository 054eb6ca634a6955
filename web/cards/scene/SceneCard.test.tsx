import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { BLANK_SCENE_CARD, builtinCard, type Card } from "@/cards/model";
import { BeatWriterContext } from "@/writer/editor/BeatWriterContext";
import { SceneCard, type SceneCardProps } from "./SceneCard";
import { CollapsedSceneCard } from "./CollapsedSceneCard";
import { CardDropGap } from "./CardDropGap";
import { flushPendingEdits } from "./pendingEdits";
import { sceneCardPropsEqual } from "./sceneCardLogic";

const blank: Card = { ...BLANK_SCENE_CARD, uid: "u-1" };
const technique: Card = {
  id: 12,
  name: "Ticking Clock",
  techniqueNumber: "12",
  categoryName: "Suspense",
  lensColor: "#ef4444",
  pacingDelta: "Acceleration",
  cognitiveLoad: null,
  powerSuspense: 5,
  definition: "",
  uid: "u-2",
};

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const draw = (p: Partial<SceneCardProps>) => render(<SceneCard slot={blank} index={0} {...p} />);

describe("SceneCard displays", () => {
  it.each([
    ["full", {}, { rows: true, bottom: true, footer: true }],
    ["mini", { compact: true, miniView: true }, { rows: false, bottom: true, footer: true }],
    ["compact", { compact: true }, { rows: false, bottom: false, footer: false }],
  ] as const)("%s shows what its mode shows", (mode, flags, want) => {
    const { container } = draw({
      ...flags,
      chars: ["Ann"],
      primaryChars: ["Ann"],
      onCharsChange: () => {},
      onChapterTagChange: () => {},
    });
    expect(container.querySelector("[data-scene-card]")!.getAttribute("data-display")).toBe(mode);
    expect(!!screen.queryByLabelText("Add character")).toBe(want.rows);
    expect(!!screen.queryByText("+ Plant")).toBe(want.bottom);
    expect(!!screen.queryByText("Blank Scene Card")).toBe(want.footer);
    expect(!!container.querySelector("[data-mini-chips]")).toBe(mode === "mini");
  });

  it("hides the footer in the orphan lane", () => {
    draw({ compact: true, miniView: true, isOrphanLane: true });
    expect(screen.queryByText("Blank Scene Card")).toBe(null);
  });

  it("shows a pile of four with two ghosts; an empty slot with two stacked shows 2", () => {
    const { container } = draw({ stackCount: 4, onOpenStack: () => {} });
    expect(screen.getByText("×4 cards")).toBeTruthy();
    expect(container.querySelectorAll("[data-ghost-card]").length).toBe(2);
    cleanup();
    draw({ stackCount: 2 });
    expect(screen.getByText("×2 cards")).toBeTruthy();
  });

  it("shows the scene label or the two-digit number", () => {
    draw({ index: 6 });
    expect(screen.getByText("07")).toBeTruthy();
    cleanup();
    draw({ index: 2, sceneLabel: "03b" });
    expect(screen.getByText("03b")).toBeTruthy();
  });

  it("names a catalogue card in its footer and opens its preview", () => {
    const onOpen = vi.fn();
    draw({ slot: technique, onOpen });
    fireEvent.click(screen.getByText(/Ticking Clock/));
    expect(onOpen).toHaveBeenCalledOnce();
    expect(screen.getByText("Suspense")).toBeTruthy();
  });
});

describe("SceneCard fields", () => {
  it("reports the title 400 ms after the last keystroke, without line breaks", () => {
    vi.useFakeTimers();
    const onTitleChange = vi.fn();
    draw({ onTitleChange });
    const field = screen.getByLabelText("Scene title");
    fireEvent.change(field, { target: { value: "The\nheist" } });
    act(() => void vi.advanceTimersByTime(399));
    expect(onTitleChange).not.toHaveBeenCalled();
    act(() => void vi.advanceTimersByTime(1));
    expect(onTitleChange).toHaveBeenCalledWith("Theheist");
  });

  it("reports a held-back title at once when pending edits are flushed or the card goes", () => {
    vi.useFakeTimers();
    const onTitleChange = vi.fn();
    const { unmount } = draw({ onTitleChange });
    fireEvent.change(screen.getByLabelText("Scene title"), { target: { value: "Dawn" } });
    act(() => flushPendingEdits());
    expect(onTitleChange).toHaveBeenCalledExactlyOnceWith("Dawn");
    act(() => void vi.advanceTimersByTime(1000));
    expect(onTitleChange).toHaveBeenCalledOnce();
    fireEvent.change(screen.getByLabelText("Scene title"), { target: { value: "Dusk" } });
    unmount();
    expect(onTitleChange).toHaveBeenLastCalledWith("Dusk");
    act(() => flushPendingEdits());
    expect(onTitleChange).toHaveBeenCalledTimes(2);
  });

  it("reports an empty cell's title at once", () => {
    const onTitleChange = vi.fn();
    draw({ slot: null, onTitleChange });
    fireEvent.change(screen.getByLabelText("Scene title"), { target: { value: "Arrival" } });
    expect(onTitleChange).toHaveBeenCalledWith("Arrival");
  });

  it("adds a typed name on a comma and removes it with Backspace in the empty input", () => {
    const onCharsChange = vi.fn();
    const { rerender } = draw({ chars: [], primaryChars: [], onCharsChange });
    fireEvent.change(screen.getByLabelText("Add character"), { target: { value: "Mara," } });
    expect(onCharsChange).toHaveBeenLastCalledWith(["Mara"]);
    rerender(
      <SceneCard
        slot={blank}
        index={0}
        chars={["Mara"]}
        primaryChars={["Mara"]}
        onCharsChange={onCharsChange}
      />,
    );
    fireEvent.keyDown(screen.getByLabelText("Add character"), { key: "Backspace" });
    expect(onCharsChange).toHaveBeenLastCalledWith([]);
  });

  it.each([
    ["0", null],
    ["abc", null],
    ["1200", 1200],
  ])("word target %s gives %s", (text, want) => {
    const onWordCountChange = vi.fn();
    draw({ onWordCountChange, wordCount: 50 });
    fireEvent.change(screen.getByLabelText("Word count target"), { target: { value: text } });
    expect(onWordCountChange).toHaveBeenLastCalledWith(want);
  });

  it("clears Tension when its current step is clicked again", () => {
    const onSlotChange = vi.fn();
    draw({ slot: { ...blank, powerSuspense: 3 }, onSlotChange });
    fireEvent.click(screen.getByTitle("Speed / Demand / Tension — click to edit"));
    fireEvent.click(screen.getByTitle("T = 2"));
    expect(onSlotChange.mock.calls[0][0].powerSuspense).toBe(null);
  });

  it("asks the page before taking a chapter name another slot uses, also on Enter", () => {
    const onChapterTagChange = vi.fn();
    const onChapterConflict = vi.fn();
    draw({
      onChapterTagChange,
      onChapterConflict,
      allChapterNames: ["Dawn"],
      usedChapterTagNames: ["Dawn"],
    });
    fireEvent.click(screen.getByText("+ chapter"));
    const input = screen.getByLabelText("Chapter name");
    fireEvent.change(input, { target: { value: "Dawn" } });
    fireEvent.keyDown(input, { key: "Enter" });
    expect(onChapterConflict).toHaveBeenCalledOnce();
    expect(onChapterConflict.mock.calls[0][0]).toBe("Dawn");
    expect(onChapterTagChange).not.toHaveBeenCalled();
    onChapterConflict.mock.calls[0][1]("Dawn");
    expect(onChapterTagChange).toHaveBeenCalledWith("Dawn");
  });

  it("opens the beat writer from a read-only HTML note when there is no synopsis setter", () => {
    const openBeatWriter = vi.fn();
    render(
      <BeatWriterContext.Provider value={{ openBeatWriter }}>
        <SceneCard
          slot={blank}
          index={3}
          note="<p>Rain on the glass.</p>"
          onNoteChange={() => {}}
          title="Storm"
        />
      </BeatWriterContext.Provider>,
    );
    fireEvent.click(screen.getByTitle("Written in the beat writer. Click to open it."));
    const req = openBeatWriter.mock.calls[0][0];
    expect([req.slotIdx, req.stackIdx, req.title, req.cardUid]).toEqual([3, -1, "Storm", "u-1"]);
  });

  it("hands a title and synopsis typed just before opening the writer to the board and the writer", () => {
    vi.useFakeTimers();
    const openBeatWriter = vi.fn();
    const onTitleChange = vi.fn();
    const onSynopsisChange = vi.fn();
    render(
      <BeatWriterContext.Provider value={{ openBeatWriter }}>
        <SceneCard
          slot={blank}
          index={0}
          title="Old title"
          onTitleChange={onTitleChange}
          synopsis="Old synopsis"
          onSynopsisChange={onSynopsisChange}
        />
      </BeatWriterContext.Provider>,
    );
    fireEvent.change(screen.getByLabelText("Scene title"), { target: { value: "The Aquarium" } });
    fireEvent.click(screen.getByText("Old synopsis"));
    fireEvent.change(screen.getByLabelText("Scene synopsis"), { target: { value: "Fish" } });
    fireEvent.click(screen.getByTitle("Open Beat Writer"));
    expect(onTitleChange).toHaveBeenCalledWith("The Aquarium");
    expect(onSynopsisChange).toHaveBeenCalledWith("Fish");
    const req = openBeatWriter.mock.calls[0][0];
    expect([req.title, req.synopsis]).toEqual(["The Aquarium", "Fish"]);
  });

  it("sets a fill colour from the picker and switches to research mode", () => {
    const onColorChange = vi.fn();
    const onCardModeChange = vi.fn();
    draw({ onColorChange, onCardModeChange });
    fireEvent.click(screen.getByLabelText("Set colour label"));
    fireEvent.click(screen.getAllByRole("button", { name: /^Fill #/ })[0]);
    expect(onColorChange.mock.calls[0][0]).toMatch(/^fill:#/);
    fireEvent.click(screen.getByLabelText("Switch to Research mode"));
    expect(onCardModeChange).toHaveBeenCalledWith("research");
  });

  it("is drawn again for changed values, never for changed callbacks alone", () => {
    const base = { slot: blank, index: 0, title: "A", onTitleChange: () => {} };
    expect(sceneCardPropsEqual(base, { ...base, onTitleChange: () => {} })).toBe(true);
    expect(sceneCardPropsEqual({ ...base, chars: ["a"] }, { ...base, chars: ["a"] })).toBe(true);
    expect(sceneCardPropsEqual(base, { ...base, title: "B" })).toBe(false);
  });

  it("compares records of callbacks and lists by their values", () => {
    const list = [{ id: "q1", text: "Who?" }];
    const rec = (o: Record<string, unknown>) => ({ threadProps: { cardUid: "u1", list, ...o } });
    const cases: [Record<string, unknown>, Record<string, unknown>, boolean][] = [
      [rec({ on: () => 1 }), rec({ on: () => 2 }), true],
      [rec({}), { threadProps: { cardUid: "u1", list: [{ id: "q1", text: "Who?" }] } }, true],
      [rec({}), { threadProps: { cardUid: "u2", list } }, false],
      [rec({}), { threadProps: { cardUid: "u1", list: [{ id: "q1", text: "Why?" }] } }, false],
      [rec({}), { threadProps: { list, cardUid: "u1" } }, false],
      [{ style: { a: 1 } }, { style: { a: 1 } }, true],
      [{ style: { a: 1 } }, { style: { a: 2 } }, false],
      [{ style: { a: 1, b: undefined } }, { style: { a: 1 } }, true],
    ];
    for (const [a, b, equal] of cases) expect(sceneCardPropsEqual(a, b)).toBe(equal);
  });
});

describe("CollapsedSceneCard and CardDropGap", () => {
  it("shows Untitled for an untitled empty slot, else the title or card name", () => {
    render(<CollapsedSceneCard slot={null} sceneLabel="01" />);
    expect(screen.getByLabelText("Untitled")).toBeTruthy();
    cleanup();
    render(<CollapsedSceneCard slot={builtinCard(-5)} title="  " />);
    expect(screen.getByLabelText("Flashback")).toBeTruthy();
  });

  it("opens the card from its beat-writer button", () => {
    const onOpen = vi.fn();
    render(<CollapsedSceneCard slot={blank} title="Dawn" onOpen={onOpen} />);
    fireEvent.click(screen.getByLabelText("Open beat writer"));
    expect(onOpen).toHaveBeenCalledOnce();
  });

  it.each([
    [3, 3, "spacer"],
    [4, 3, "spacer"],
    [2, 3, "idle"],
    [5, 3, "idle"],
    [3, -1, "idle"],
  ])("gap %i while dragging from %i is %s", (gap, from, kind) => {
    const { container } = render(<CardDropGap gapIndex={gap} fromIndex={from} isActive={false} />);
    expect(container.firstElementChild!.getAttribute("data-drop-gap")).toBe(kind);
  });

  it("shows Drop here while active and reports the drop", () => {
    const onDrop = vi.fn();
    const { container } = render(
      <CardDropGap gapIndex={1} fromIndex={-1} isActive onDrop={onDrop} />,
    );
    expect(screen.getByText("Drop here")).toBeTruthy();
    fireEvent.drop(container.firstElementChild!);
    expect(onDrop).toHaveBeenCalledOnce();
  });
});
