import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { ManuscriptDocumentView, type ManuscriptDocumentViewProps } from "./ManuscriptDocumentView";
import { sampleSource } from "./testing";

afterEach(cleanup);

function setup(over: Partial<ManuscriptDocumentViewProps> = {}) {
  const props: ManuscriptDocumentViewProps = {
    ...sampleSource(),
    plannerName: "Salt",
    targetWordCount: 100,
    setSlotNotes: vi.fn(),
    setStackNotes: vi.fn(),
    beatStyleOf: () => "book",
    onClose: vi.fn(),
    onBeforeReplaceAll: vi.fn(),
    onSaveExport: vi.fn(),
    initialMode: "review",
    onModeChange: vi.fn(),
    fontSize: 16,
    lineSpacing: 1.8,
    onLayoutChange: vi.fn(),
    startDark: false,
    ...over,
  };
  const view = render(<ManuscriptDocumentView {...props} />);
  return { props, view, blocks: () => screen.getAllByTestId("doc-beat") };
}

const type = (el: HTMLElement, html: string) => {
  el.innerHTML = html;
  fireEvent.input(el);
};

describe("the manuscript view", () => {
  it("a Review visit stores nothing, mints no id and converts no plain text", () => {
    const { props, blocks } = setup();
    expect(blocks()).toHaveLength(5);
    expect(blocks()[4].innerHTML).toBe("<p>plain line one</p><p>line two</p>");
    expect(blocks()[0].getAttribute("contenteditable")).toBe("false");
    fireEvent.keyDown(document, { key: "Escape" });
    expect(props.onClose).toHaveBeenCalledTimes(1);
    expect(props.setSlotNotes).not.toHaveBeenCalled();
    expect(props.setStackNotes).not.toHaveBeenCalled();
  });

  it("Escape right after typing in Edit stores the beat at once, with an id", () => {
    const { props, blocks } = setup({ initialMode: "edit" });
    type(blocks()[0], "<p>Fog and more fog.</p>");
    type(blocks()[2], "<p>She waited long.</p>");
    fireEvent.keyDown(document, { key: "Escape" });
    expect(props.setSlotNotes).toHaveBeenCalledTimes(1);
    const [slot, text] = vi.mocked(props.setSlotNotes).mock.calls[0];
    expect(slot).toBe(2);
    expect(text).toMatch(
      /^<span data-beat-id="[A-Za-z0-9-]+" style="display:none"><\/span><p>Fog and more fog\.<\/p>$/,
    );
    expect(props.setStackNotes).toHaveBeenCalledWith(
      0,
      0,
      expect.stringContaining("She waited long."),
    );
    expect(props.onClose).toHaveBeenCalledTimes(1);
  });

  it("stores a beat 800 ms after its last input and recounts the words", () => {
    vi.useFakeTimers();
    try {
      const { props, blocks } = setup({ initialMode: "edit" });
      expect(screen.getByTestId("doc-total").textContent).toBe("14 words");
      type(blocks()[0], "<p>one two three four</p>");
      act(() => void vi.advanceTimersByTime(799));
      expect(props.setSlotNotes).not.toHaveBeenCalled();
      act(() => void vi.advanceTimersByTime(1));
      expect(props.setSlotNotes).toHaveBeenCalledTimes(1);
      expect(screen.getByTestId("doc-total").textContent).toBe("16 words");
    } finally {
      vi.useRealTimers();
    }
  });

  it("reloads when the beats change places though their number stays the same", () => {
    const { props, view, blocks } = setup();
    expect(blocks()[0].textContent).toBe("Fog & salt.");
    const moved = { ...props, chapterSlotOrder: { Arrival: [0, 2] } };
    view.rerender(<ManuscriptDocumentView {...moved} />);
    expect(blocks()).toHaveLength(5);
    expect(blocks()[0].textContent).toBe("The ship came in.");
    expect(blocks()[2].textContent).toBe("Fog & salt.");
  });

  it("a beat typed in just before the list changes keeps the typed text", () => {
    const { props, view, blocks } = setup({ initialMode: "edit" });
    type(blocks()[0], "<p>Typed before the filter.</p>");
    const filtered = {
      ...props,
      isBeatVisible: (_: number, stack: number | null) => stack === null,
    };
    view.rerender(<ManuscriptDocumentView {...filtered} />);
    expect(blocks()).toHaveLength(3);
    expect(blocks()[0].textContent).toBe("Typed before the filter.");
    expect(props.setSlotNotes).toHaveBeenCalledWith(
      2,
      expect.stringContaining("Typed before the filter."),
    );
  });

  it("Replace all takes one undo step and stores only the beats it changed", () => {
    const { props } = setup({ initialMode: "edit" });
    fireEvent.keyDown(document, { key: "f", ctrlKey: true });
    fireEvent.change(screen.getByPlaceholderText("Find…"), { target: { value: "SHIP" } });
    fireEvent.change(screen.getByPlaceholderText("Replace with…"), { target: { value: "boat" } });
    fireEvent.click(within(screen.getByTestId("doc-find")).getByText("Find"));
    expect(screen.getByTestId("doc-find-count").textContent).toBe("1 of 1");
    fireEvent.click(screen.getByText("Replace all"));
    expect(props.onBeforeReplaceAll).toHaveBeenCalledTimes(1);
    expect(props.setSlotNotes).toHaveBeenCalledTimes(1);
    expect(props.setSlotNotes).toHaveBeenCalledWith(
      0,
      expect.stringContaining("The boat came in."),
    );
    expect(props.setStackNotes).not.toHaveBeenCalled();
    // Escape in the find field closes the bar only.
    fireEvent.keyDown(screen.getByPlaceholderText("Find…"), { key: "Escape" });
    expect(screen.queryByTestId("doc-find")).toBeNull();
    expect(props.onClose).not.toHaveBeenCalled();
  });

  it("shows beat titles as dividers inside a chapter only", () => {
    setup();
    fireEvent.click(screen.getByText("Beat titles"));
    expect(screen.getAllByTestId("doc-divider").map((d) => d.textContent)).toEqual([
      "Fog",
      "Harbour",
      "Beat 2",
    ]);
  });

  it("steps font size and line spacing within what the settings keep", () => {
    const { props } = setup({ fontSize: 28, lineSpacing: 2.6 });
    expect(screen.getByLabelText("Larger text").hasAttribute("disabled")).toBe(true);
    expect(screen.getByLabelText("Looser lines").hasAttribute("disabled")).toBe(true);
    fireEvent.click(screen.getByLabelText("Smaller text"));
    expect(props.onLayoutChange).toHaveBeenCalledWith(24, 2.6);
    fireEvent.click(screen.getByLabelText("Tighter lines"));
    expect(props.onLayoutChange).toHaveBeenLastCalledWith(28, 2.4);
  });

  it("an empty manuscript says how to begin and goes back", () => {
    const { props } = setup({ allChapterNamesOrdered: [] });
    expect(screen.getByRole("heading", { name: "Nothing to read yet" })).toBeTruthy();
    fireEvent.click(screen.getByText("Back"));
    expect(props.onClose).toHaveBeenCalled();
  });

  describe("tagging in Edit", () => {
    const selectIn = (el: HTMLElement, from: number, to: number) => {
      const text = el.querySelector("p")!.firstChild!;
      const r = document.createRange();
      r.setStart(text, from);
      r.setEnd(text, to);
      const sel = window.getSelection()!;
      sel.removeAllRanges();
      sel.addRange(r);
    };
    const rightClick = (el: HTMLElement) => {
      fireEvent.mouseDown(el, { button: 2 });
      fireEvent.contextMenu(el, { clientX: 40, clientY: 40 });
    };
    const tagged = () => {
      const onStickyNotesChange = vi.fn();
      const onAfterCapture = vi.fn();
      const t = setup({
        initialMode: "edit",
        tagTools: () => ({ allChars: [], stickyNotes: [], onStickyNotesChange, onAfterCapture }),
        sceneInfo: { notes: () => <div>the notes</div> },
      });
      return { ...t, onStickyNotesChange, onAfterCapture };
    };

    it("a stem taken from the selection wraps it in a marker, stores the beat and opens the notes", () => {
      const { props, blocks, onStickyNotesChange, onAfterCapture } = tagged();
      // The first block is "Fog & salt.": "salt" is selected.
      selectIn(blocks()[0], 6, 10);
      rightClick(blocks()[0]);
      expect(screen.getByText("Tag selected text as…")).toBeTruthy();
      fireEvent.mouseDown(screen.getByTestId("tag-stem"));
      expect(screen.queryByText("Tag selected text as…")).toBeNull();
      const note = onStickyNotesChange.mock.calls[0][0][0];
      expect(note).toMatchObject({ text: "salt", stem: "line", slotIndex: 2 });
      expect(onAfterCapture).toHaveBeenCalledWith(note, "stems");
      const [slot, text] = vi.mocked(props.setSlotNotes).mock.calls[0];
      expect(slot).toBe(2);
      const marker = new DOMParser()
        .parseFromString(text, "text/html")
        .querySelector("span.beat-marker")!;
      expect(marker.className).toBe("beat-marker bm-stem");
      expect(marker.textContent).toBe("salt");
      expect(marker.getAttribute("data-bm-id")).toBe(note.id);
      expect(marker.getAttribute("data-bm-iid")).toMatch(/^bm-\d+-[0-9a-z]{4}$/);
      expect(screen.getByText("the notes")).toBeTruthy();

      // On the marker the popup offers only to remove it; the text stays, the marker goes.
      rightClick(blocks()[0].querySelector<HTMLElement>("span.beat-marker")!);
      expect(screen.getByText("Marked text")).toBeTruthy();
      fireEvent.mouseDown(screen.getByRole("button", { name: /Remove tag/ }));
      const last = vi.mocked(props.setSlotNotes).mock.calls.at(-1)![1];
      expect(last).not.toContain("beat-marker");
      expect(last).toContain("<p>Fog &amp; salt.</p>");
    });

    it("takes no right-click without a selection made before it, nor in Review", () => {
      const { blocks } = tagged();
      rightClick(blocks()[0]);
      expect(screen.queryByText("Tag selected text as…")).toBeNull();
      // A selection made after the button went down is not the one the writer right-clicked.
      fireEvent.mouseDown(blocks()[0], { button: 2 });
      selectIn(blocks()[0], 0, 3);
      fireEvent.contextMenu(blocks()[0]);
      expect(screen.queryByText("Tag selected text as…")).toBeNull();
      fireEvent.click(screen.getByRole("button", { name: "Review" }));
      selectIn(blocks()[0], 0, 3);
      rightClick(blocks()[0]);
      expect(screen.queryByText("Tag selected text as…")).toBeNull();
    });

    it("shows the open tab's markers in the text only in Edit with the panel open", () => {
      setup({
        initialMode: "edit",
        sceneInfo: { notes: () => null, reveal: { markers: "stems", css: ".x{}" } },
      });
      const text = screen.getByTestId("doc-text");
      expect(text.className).toBe("");
      fireEvent.click(screen.getByRole("button", { name: "Scene info" }));
      expect(text.className).toBe("bw-marks-stem");
      fireEvent.click(screen.getByRole("button", { name: "Review" }));
      expect(text.className).toBe("");
    });
  });

  describe("text changed outside the view", () => {
    const withSlot2 = (props: ManuscriptDocumentViewProps, text: string) => ({
      ...props,
      slotNotes: props.slotNotes.map((n, i) => (i === 2 ? text : n)),
    });
    const flushing = () => {
      const t = setup({
        initialMode: "edit",
        sceneInfo: {
          notes: (_b, ops) => <button onClick={ops.storePending}>store typing</button>,
        },
      });
      fireEvent.click(screen.getByRole("button", { name: "Scene info" }));
      return t;
    };

    it("shows in a beat without input of its own, and is recounted", () => {
      const { props, view, blocks } = setup();
      view.rerender(
        <ManuscriptDocumentView {...withSlot2(props, "<p>Fog and rain and salt.</p>")} />,
      );
      expect(blocks()[0].textContent).toBe("Fog and rain and salt.");
      expect(screen.getByTestId("doc-total").textContent).toBe("17 words");
      expect(props.setSlotNotes).not.toHaveBeenCalled();
    });

    it("never replaces input not yet stored: that input is stored over it", () => {
      const { props, view, blocks } = setup({ initialMode: "edit" });
      type(blocks()[0], "<p>Typed here.</p>");
      view.rerender(<ManuscriptDocumentView {...withSlot2(props, "<p>From outside.</p>")} />);
      expect(blocks()[0].textContent).toBe("Typed here.");
      fireEvent.keyDown(document, { key: "Escape" });
      expect(props.setSlotNotes).toHaveBeenCalledWith(2, expect.stringContaining("Typed here."));
    });

    it("after the typing is stored, the outside change and later typing both stay", () => {
      const { props, view, blocks } = flushing();
      type(blocks()[0], "<p>First words.</p>");
      fireEvent.click(screen.getByRole("button", { name: "store typing" }));
      const stored = vi.mocked(props.setSlotNotes).mock.calls[0][1];
      expect(stored).toContain("First words.");
      // The view's own store coming back changes nothing.
      let now = withSlot2(props, stored);
      view.rerender(<ManuscriptDocumentView {...now} />);
      expect(blocks()[0].textContent).toBe("First words.");
      now = withSlot2(props, stored.replace("First words.", "First words, filled."));
      view.rerender(<ManuscriptDocumentView {...now} />);
      expect(blocks()[0].textContent).toBe("First words, filled.");
      type(blocks()[0], blocks()[0].innerHTML.replace("filled.", "filled. Then more."));
      fireEvent.keyDown(document, { key: "Escape" });
      const last = vi.mocked(props.setSlotNotes).mock.calls.at(-1)!;
      expect(last[0]).toBe(2);
      expect(last[1]).toContain("First words, filled. Then more.");
      // The beat keeps the one id it was given.
      expect(last[1].slice(0, 60)).toBe(stored.slice(0, 60));
    });

    it("two stores of the view's own arriving late do not bring the older back", () => {
      const { props, view, blocks } = flushing();
      type(blocks()[0], "<p>One.</p>");
      fireEvent.click(screen.getByRole("button", { name: "store typing" }));
      type(blocks()[0], "<p>Two.</p>");
      fireEvent.click(screen.getByRole("button", { name: "store typing" }));
      const [a, b] = vi.mocked(props.setSlotNotes).mock.calls.map((c) => c[1]);
      view.rerender(<ManuscriptDocumentView {...withSlot2(props, a)} />);
      expect(blocks()[0].textContent).toBe("Two.");
      view.rerender(<ManuscriptDocumentView {...withSlot2(props, b)} />);
      expect(blocks()[0].textContent).toBe("Two.");
    });
  });
});
