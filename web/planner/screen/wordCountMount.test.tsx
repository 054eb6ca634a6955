import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, render } from "@testing-library/react";
import { useSyncExternalStore } from "react";
import { flushPendingEdits } from "@/cards/scene/pendingEdits";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { addDaysIsoDay, formatIsoDay } from "@/reports/dayText";
import { createPageStore } from "./pageStore";
import type { PlannerActions } from "./plannerActions";
import { initialScreenState } from "./screenState";
import { withWordCount, wordCountInputsOf } from "./wordCountMount";
import { writtenTotal } from "@/reports/progress/wordCountFigures";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function mount(isDemo = false) {
  const planner = fixtureState(3);
  const today = formatIsoDay();
  planner.board = { ...planner.board, wordHistory: { [addDaysIsoDay(today, -1)]: 1 } };
  const store = createPageStore({
    planner,
    screen: initialScreenState({ wordCountOpen: true, isDemo }),
  });
  const { SidePanels } = withWordCount();
  function Host() {
    const model = useSyncExternalStore(store.subscribe, store.get, store.get);
    return SidePanels ? (
      <SidePanels model={model} update={store.update} actions={{} as PlannerActions} />
    ) : null;
  }
  render(<Host />);
  const write = (note: string) =>
    act(() =>
      store.update((m) => ({
        ...m,
        planner: { ...m.planner!, board: { ...m.planner!.board, slotNotes: [note, null, null] } },
      })),
    );
  const history = () => store.get().planner!.board.wordHistory[today];
  const total = () => writtenTotal(wordCountInputsOf(store.get().planner!.board));
  return { write, history, total };
}

describe("the word-count host", () => {
  it("records the day's total 4 s after it last changed", () => {
    vi.useFakeTimers();
    const h = mount();
    h.write("one two three four");
    act(() => vi.advanceTimersByTime(3999));
    expect(h.history()).toBeUndefined();
    act(() => vi.advanceTimersByTime(1));
    expect(h.history()).toBe(4);
    expect(document.querySelector("[data-testid=wc-written]")?.textContent).toBe("4");
  });

  it("keeps no day entries for an example story, so opening one changes nothing", () => {
    vi.useFakeTimers();
    const h = mount(true);
    h.write("one two three");
    act(() => vi.advanceTimersByTime(5000));
    act(() => flushPendingEdits());
    expect(h.history()).toBeUndefined();
  });

  it("writes the day's entry at once before a save, a close or a quit", () => {
    vi.useFakeTimers();
    const h = mount();
    h.write("one two");
    act(() => flushPendingEdits());
    expect(h.history()).toBe(h.total());
  });
});
