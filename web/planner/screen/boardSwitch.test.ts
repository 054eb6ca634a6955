import { afterEach, describe, expect, it, vi } from "vitest";
import { boardB, fixtureState } from "@/planner/model/testing/boardFixture";
import { EMPTY_BEAT_FILTER } from "@/planner/model/beatFilter";
import { jumpToSlot, JUMP_AFTER_SWITCH_MS, JUMP_SAME_BOARD_MS } from "./boardSwitch";
import { withProject } from "./plannerActions";
import { initialScreenState, type PageModel } from "./screenState";

function store(m0: PageModel) {
  let m = m0;
  return { get: () => m, update: (f: (x: PageModel) => PageModel) => void (m = f(m)) };
}

describe("jumpToSlot", () => {
  afterEach(() => {
    vi.useRealTimers();
    document.body.innerHTML = "";
  });

  it.each([
    ["board-b", JUMP_AFTER_SWITCH_MS],
    ["board-a", JUMP_SAME_BOARD_MS],
  ])(
    "to %s: selects, flashes and opens the slot, then centres it after %i ms",
    (boardId, delay) => {
      vi.useFakeTimers();
      const s = store({
        planner: fixtureState(4, { otherBoards: [boardB()] }),
        screen: initialScreenState({ chapterView: true }),
      });
      const el = document.createElement("div");
      el.id = "scene-card-2";
      el.scrollIntoView = vi.fn();
      document.body.append(el);
      jumpToSlot(s.update, s.get, boardId, 2, { openStack: true });
      const m = s.get();
      expect([m.planner!.activeId, m.screen.flashSlot, m.screen.chapterView]).toEqual([
        boardId,
        2,
        false,
      ]);
      expect(m.planner!.view.stackPopupSlot).toBe(2);
      expect(m.planner!.view.selectedCardUid).toBe(m.planner!.board.slots[2]!.uid);
      vi.advanceTimersByTime(delay - 1);
      expect(el.scrollIntoView).not.toHaveBeenCalled();
      vi.advanceTimersByTime(1);
      expect(el.scrollIntoView).toHaveBeenCalledWith({
        behavior: "smooth",
        block: "center",
        inline: "center",
      });
      vi.advanceTimersByTime(3000);
      expect(s.get().screen.flashSlot).toBeNull();
    },
  );
});

describe("the beat filter's lifetime", () => {
  it("empties when a project is put in place", () => {
    const screen = initialScreenState({ filters: { ...EMPTY_BEAT_FILTER, selChars: ["Ana"] } });
    const next = withProject({ planner: null, screen }, fixtureState(2));
    expect(next.screen.filters).toEqual(EMPTY_BEAT_FILTER);
  });
});
