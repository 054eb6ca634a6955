import { afterEach, describe, expect, it, onTestFinished, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { card, fixtureState } from "@/planner/model/testing/boardFixture";
import type { PlannerState } from "@/planner/model/boardTypes";
import { PlannerPage } from "./PlannerPage";
import { createPageStore } from "./pageStore";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import {
  insertBlankBeat,
  popupCards,
  removeFromStack,
  replaceStackCard,
  setPileText,
  stackChapterOf,
  stackElementsOf,
} from "./stackCardOps";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const menu = (name: string) => act(() => void window.dispatchEvent(new CustomEvent(name)));
const board = (store: ReturnType<typeof createPageStore>) => store.get().planner!.board;

/** A blank project with one scene, selected, so the menu's Add ▸ Add to Stack targets it. */
function pageWithScene() {
  const store = createPageStore();
  render(<PlannerPage store={store} />);
  fireEvent.click(screen.getByRole("button", { name: /New Project/ }));
  const lane = () => document.querySelector('[data-track-lane="Track 1"]')!;
  fireEvent.click(lane().querySelector('button[title="Add blank scene card — ready to fill in"]')!);
  const scene = lane().querySelector("[data-scene-card]")!;
  fireEvent.click(scene);
  const slot = Number(scene.closest("[data-slot]")!.getAttribute("data-slot"));
  return { store, lane, slot };
}

describe("stacked beats on the planner board", () => {
  it("a beat added to a scene's stack shows fanned as a stack card, stacked only in the popup", () => {
    const { store, lane, slot } = pageWithScene();
    menu("native-add-beat-to-stack");
    menu("native-add-beat-to-stack");
    expect(board(store).stacks[slot]).toHaveLength(2);

    // Fanned: the stack cards stand in the lane beside their scene.
    const fan = () => lane().querySelectorAll("[data-fan-card]");
    expect([...fan()].map((f) => f.getAttribute("data-fan-card"))).toEqual([
      `${slot}.0`,
      `${slot}.1`,
    ]);
    expect(fan()[0].querySelector('[data-testid="stack-card"]')).toBeTruthy();

    // Editing a stacked card's title writes that position of the slot's stack titles.
    const title = () => fan()[1].querySelector('textarea[placeholder="beat title…"]')!;
    fireEvent.change(title(), { target: { value: "The second boat" } });
    expect(board(store).stackTitles[slot]).toEqual([null, "The second boat"]);
    expect((title() as HTMLTextAreaElement).value).toBe("The second boat");
    expect(board(store).slotTitles[slot]).toBeNull();

    // Stacked: no fan; the scene card counts its pile and its popup lists every card.
    menu("native-view-spread-stack");
    expect(fan()).toHaveLength(0);
    expect(lane().querySelector("[data-stack-count]")!.textContent).toBe("×3 cards");
    fireEvent.click(lane().querySelector('button[title="Open stack popup"]')!);
    const popup = screen.getByTestId("stack-popup-backdrop");
    expect(within(popup).getByText("3 techniques")).toBeTruthy();
    const titles = within(popup).getAllByPlaceholderText("beat title…") as HTMLInputElement[];
    expect(titles.map((t) => t.value)).toEqual(["", "", "The second boat"]);
    fireEvent.change(titles[1], { target: { value: "Low tide" } });
    fireEvent.change(titles[0], { target: { value: "Harbour" } });
    expect(board(store).stackTitles[slot]).toEqual(["Low tide", "The second boat"]);
    expect(board(store).slotTitles[slot]).toBe("Harbour");

    // Fanning again closes nothing it should not and shows the cards inline once more.
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByTestId("stack-popup-backdrop")).toBeNull();
    menu("native-view-spread-fan");
    expect(fan()).toHaveLength(2);
  });

  it("a stack card opens its beat in the writer; removing the last one unfans the scene", async () => {
    const { store, lane, slot } = pageWithScene();
    menu("native-add-beat-to-stack");
    const fanCard = () => lane().querySelector("[data-fan-card]");
    fireEvent.click(
      within(fanCard() as HTMLElement).getByRole("button", { name: "Open beat writer" }),
    );
    // The writer's code loads when a beat is first opened.
    expect(await screen.findByTestId("beat-writer")).toBeTruthy();
    fireEvent.click(screen.getByTestId("writer-close"));
    expect(screen.queryByTestId("beat-writer")).toBeNull();

    // Its colour label goes to the stack's colour list at its position.
    fireEvent.click(within(fanCard() as HTMLElement).getByTitle("Set colour label"));
    fireEvent.click(screen.getByLabelText("Fill #ffe08f"));
    expect(board(store).stackColors[slot]).toEqual(["fill:#ffe08f"]);

    fireEvent.click(within(fanCard() as HTMLElement).getByTitle("Delete from track"));
    expect(board(store).stacks[slot]).toBeNull();
    expect(store.get().planner!.view.fannedSlots).not.toContain(slot);
    expect(fanCard()).toBeNull();
  });
});

describe("show in track", () => {
  it("closes the popup, centres the scene card and flashes it for 2600 ms", () => {
    const { store, lane, slot } = pageWithScene();
    menu("native-add-beat-to-stack");
    menu("native-view-spread-stack");
    fireEvent.click(lane().querySelector('button[title="Open stack popup"]')!);
    const scroll = vi.fn();
    const had = Element.prototype.scrollIntoView;
    Element.prototype.scrollIntoView = scroll;
    onTestFinished(() => void (Element.prototype.scrollIntoView = had));
    vi.useFakeTimers();
    fireEvent.click(screen.getByTitle("Close this preview and show the card in the track"));
    expect(screen.queryByTestId("stack-popup-backdrop")).toBeNull();
    expect(store.get().planner!.view.stackPopupSlot).toBeNull();
    expect(store.get().screen.flashSlot).toBe(slot);
    act(() => void vi.advanceTimersByTime(100));
    expect(scroll).toHaveBeenCalledWith(expect.objectContaining({ block: "center" }));
    expect(scroll.mock.contexts[0]).toBe(document.getElementById(`scene-card-${slot}`));
    act(() => void vi.advanceTimersByTime(2400));
    expect(store.get().screen.flashSlot).toBe(slot);
    act(() => void vi.advanceTimersByTime(100));
    expect(store.get().screen.flashSlot).toBeNull();
  });
});

describe("stack card operations", () => {
  const state = (): PlannerState => {
    const s = fixtureState(2, { stacks: [0, 2] });
    return { ...s, view: { ...s.view, fannedSlots: [1], stackPopupSlot: 1 } };
  };

  it("routes pile position −1 to the slot's lists and k to the stack's", () => {
    let s = setPileText(state(), ["slotTitles", "stackTitles"], 1, -1, "Top");
    s = setPileText(s, ["slotNotes", "stackNotes"], 1, 1, "Under");
    expect(s.board.slotTitles[1]).toBe("Top");
    expect(s.board.stackNotes[1]).toEqual(["stackNotes:1.0", "Under"]);
    expect(popupCards(s.board, 1).map((c) => [c.stackIndex, c.isPrimary, c.title])).toEqual([
      [-1, true, "Top"],
      [0, false, "stackTitles:1.0"],
      [1, false, "stackTitles:1.1"],
    ]);
    expect(popupCards(fixtureState(2, { empty: [0] }).board, 0)).toEqual([]);
  });

  it("keeps a stacked card's Speed/Demand/Tension in stackSwt, beside its new record", () => {
    const s = replaceStackCard(state(), 1, 1, { ...card("u1.1"), pacingDelta: "Static" });
    expect(s.board.stacks[1]![1].pacingDelta).toBe("Static");
    expect(s.board.stackSwt[1]![1]).toEqual({ s: "Static", w: null, t: null });
    expect(replaceStackCard(s, 1, 5, card("x"))).toBe(s);
  });

  it("finds the story elements of a stacked card by its uid, on this board only", () => {
    const s = state();
    const uid = s.board.stacks[1]![1].uid!;
    const story = {
      ...s.story,
      storyQuestions: [
        storyQuestion({ id: "here", cardUid: uid }),
        storyQuestion({ id: "elsewhere", cardUid: uid, plannerIds: ["another-board"] }),
        storyQuestion({ id: "other-card", cardUid: s.board.stacks[1]![0].uid! }),
      ],
    };
    expect(stackElementsOf({ ...s, story }, 1, 1).sq.map((q) => q.id)).toEqual(["here"]);
  });

  it("puts a beat inserted before or after a stacked card in its scene's chapter, not its track's", () => {
    const s = insertBlankBeat(state(), 1, 1);
    expect(s.board.stacks[1]).toHaveLength(3);
    expect(stackChapterOf(s.board, 1, 1)).toBe("slotChapterTags:1");
    expect(s.board.chapterBeatOrder["slotChapterTags:1"]).toEqual([{ slotIdx: 1, stackIdx: 1 }]);
    expect(s.board.chapterBeatOrder["Track 1"]).toBeUndefined();
    // A scene outside every chapter leaves its new beat untagged.
    const bare = state();
    bare.board.slotChapterTags[1] = null;
    expect(insertBlankBeat(bare, 1, 0).board.stackChapterTags[1]![0]).toBeFalsy();
  });

  it("unfans the slot and closes its popup only when the last stacked card goes", () => {
    const one = removeFromStack(state(), 1, 0);
    expect(one.view).toMatchObject({ fannedSlots: [1], stackPopupSlot: 1 });
    const none = removeFromStack(one, 1, 0);
    expect(none.board.stacks[1]).toBeNull();
    expect(none.view).toMatchObject({ fannedSlots: [], stackPopupSlot: null });
  });
});
