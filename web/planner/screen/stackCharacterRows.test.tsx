import { describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import type { PlannerState } from "@/planner/model/boardTypes";
import { FanCard, PlannerStackPopup } from "./stackMount";
import { createPageStore } from "./pageStore";
import { initialScreenState } from "./screenState";
import type { PlannerActions } from "./plannerActions";

describe("a stacked card's characters and location rows", () => {
  it("adds a character and sets the location of that stack card only", () => {
    let s: PlannerState = fixtureState(2, { stacks: [2, 0] });
    s.board.stackChars[0] = [null, null];
    s.board.stackLocations[0] = [null, null];
    const edit = (op: (p: PlannerState) => PlannerState) => void (s = op(s));
    render(<FanCard planner={s} edit={edit} slot={0} k={1} compact={false} />);
    const input = screen.getByPlaceholderText("characters…");
    fireEvent.change(input, { target: { value: "Ines," } });
    fireEvent.keyDown(input, { key: "Enter" });
    expect(s.board.stackChars[0]).toEqual([null, ["Ines"]]);
    fireEvent.click(screen.getByText(/\+ location/));
    const loc = screen.getByPlaceholderText("location name…");
    fireEvent.change(loc, { target: { value: " Harbour Inn " } });
    fireEvent.blur(loc);
    expect(s.board.stackLocations[0]).toEqual([null, "Harbour Inn"]);
    cleanup();
  });
});

describe("the stack popup's character chips", () => {
  it("a right-click sets and clears the point of view at once", () => {
    const s: PlannerState = fixtureState(1, { stacks: [1] });
    s.board.slotChars[0] = ["Ana", "Bo"];
    s.board.slotPovChars[0] = null;
    s.board.stackChars[0] = [null];
    s.board.stackPovChars[0] = [null];
    const store = createPageStore({ planner: s, screen: initialScreenState() });
    const view = () => (
      <PlannerStackPopup
        model={store.get()}
        actions={{} as PlannerActions}
        update={store.update}
        slot={0}
        onClose={() => {}}
      />
    );
    const r = render(view());
    const chip = (name: string) => document.querySelector(`[data-char-chip="${name}"]`)!;
    fireEvent.contextMenu(chip("Bo"));
    expect(store.get().planner!.board.slotPovChars[0]).toBe("Bo");
    r.rerender(view());
    fireEvent.contextMenu(chip("Bo"));
    expect(store.get().planner!.board.slotPovChars[0]).toBeNull();
    expect(screen.queryByText("Set as POV")).toBeNull();
    cleanup();
  });
});
