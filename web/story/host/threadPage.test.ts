import { describe, expect, it } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { undo } from "@/planner/model/undo";
import { focusCharacter, initialScreenState, type PageModel } from "@/planner/screen/screenState";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { StoryQuestion } from "@/story/model/records";
import { addOrphanScene } from "@/planner/model/slotOps";
import { applyBuiltStep } from "@/story/threads/model/threadEdits";
import {
  anyThreadPathShown,
  cardThreadProps,
  closeThreadPath,
  openArcInPanel,
  openThreadPath,
  returnToArcsOverview,
  setThreadList,
  updateArcNote,
  withUndo,
} from "./threadPage";

const question: StoryQuestion = {
  id: "q1",
  text: "Who wrote the letter?",
  type: "central",
  status: "open",
  raisedAt: 1,
  answeredAt: null,
  stages: [2],
  notes: "Ink smudges",
};

/** Runs the card's callbacks against a state held here. */
function onCard(s0: PlannerState, slot: number, stack: number | null) {
  let s = s0;
  const edit = (op: (x: PlannerState) => PlannerState) => (s = op(s));
  return { props: cardThreadProps(s, edit, slot, stack), get: () => s };
}

describe("threads on the page", () => {
  it("a path pop-up counts as shown only while its element exists", () => {
    const s = fixtureState(4, { story: { storyQuestions: [question] } });
    expect(anyThreadPathShown(s)).toBe(false);
    expect(anyThreadPathShown(openThreadPath(s, "sq", "q1"))).toBe(true);
    expect(anyThreadPathShown(closeThreadPath(openThreadPath(s, "sq", "q1"), "sq"))).toBe(false);
    // A path left open for an element removed since shows nothing.
    expect(anyThreadPathShown(openThreadPath(s, "pp", "gone"))).toBe(false);
  });

  it("Remove after an undo snapshot comes back with its notes and arc notes", () => {
    let s = fixtureState(4, { story: { storyQuestions: [question] } });
    s = updateArcNote(s, "sq", "q1", 1, { note: "The first doubt", color: "#22c55e" });
    s = setThreadList(withUndo(s), "sq", []);
    expect(s.story.storyQuestions).toEqual([]);
    const back = undo(s).state.story.storyQuestions[0];
    expect([back.notes, back.arcNotes]).toEqual([
      "Ink smudges",
      { "1": { note: "The first doubt", color: "#22c55e" } },
    ]);
  });

  it("each card's threads follow the list and board they are asked with", () => {
    const s = setThreadList(fixtureState(4), "sq", [question]);
    const moved = setThreadList(s, "sq", [{ ...question, raisedAt: 3, stages: [] }]);
    const shown = (st: PlannerState) =>
      [0, 1, 2, 3].map((slot) =>
        cardThreadProps(st, () => {}, slot, null).storyQuestions.map((q) => q.id),
      );
    expect(shown(s)).toEqual([[], ["q1"], ["q1"], []]);
    expect(shown(moved)).toEqual([[], [], [], ["q1"]]);
    expect(shown(s)).toEqual([[], ["q1"], ["q1"], []]);
    const hidden = { ...s, activeId: "other", story: { ...s.story } };
    hidden.story.storyQuestions = [{ ...s.story.storyQuestions[0], plannerIds: ["elsewhere"] }];
    expect(shown(hidden)).toEqual([[], [], [], []]);
  });

  it("a list set by position gains the cards' uids", () => {
    const s = setThreadList(fixtureState(4), "sq", [question]);
    expect([s.story.storyQuestions[0].cardUid, s.story.storyQuestions[0].stageCardUids]).toEqual([
      "u1",
      ["u2"],
    ]);
  });

  it("a step built by + scene on an older board takes the new scene's card", () => {
    const before = fixtureState(4, { story: { storyQuestions: [question] } });
    const { state, slot } = addOrphanScene(before, { name: "ANSWERED: x", premise: "", chars: [] });
    const built = applyBuiltStep("sq", question, "end", slot, null);
    const s = setThreadList(state, "sq", [built]);
    const q = s.story.storyQuestions[0];
    expect([q.answeredAt, q.endCardUid]).toEqual([slot, state.board.slots[slot]!.uid]);
    expect(q.endCardUid).toBeTruthy();
  });

  it("a stacked card starts a question at itself, links an end and opens the path", () => {
    const c = onCard(fixtureState(4, { stacks: [0, 2] }), 1, 1);
    const shown = c.props.onAddStoryQuestion("Does he know?", "theme");
    const made = c.get().story.storyQuestions[0];
    expect([made.raisedAt, made.stackIdx, made.cardUid]).toEqual([1, 1, "u1.1"]);
    expect(shown).toEqual({
      id: made.id,
      label: "Does he know?",
      color: "#fb7185",
      subtype: "theme",
    });
    const d = onCard(c.get(), 3, null);
    d.props.onLinkStoryQuestion(made.id, "answeredAt", 3, "u3");
    d.props.onOpenSqPath(d.get().story.storyQuestions[0]);
    const after = d.get();
    expect([after.story.storyQuestions[0].endCardUid, after.view.threadPaths]).toEqual([
      "u3",
      { sq: made.id },
    ]);
    expect(onCard(after, 3, null).props.storyQuestions.map((x) => x.id)).toEqual([made.id]);
  });

  it("goes from the arcs overview to a panel and back", () => {
    const m: PageModel = { planner: null, screen: initialScreenState({ arcsOpen: true }) };
    const inPanel = openArcInPanel(m, "pp", "p1").screen;
    expect([
      inPanel.arcsOpen,
      inPanel.ppPanelOpen,
      inPanel.openSidePanels,
      inPanel.threadFocus,
      inPanel.arcReturnKind,
    ]).toEqual([false, true, ["pp"], { kind: "pp", id: "p1" }, "pp"]);
    const back = returnToArcsOverview({ ...m, screen: inPanel }).screen;
    expect([back.arcsOpen, back.ppPanelOpen, back.openSidePanels, back.arcReturnKind]).toEqual([
      true,
      false,
      [],
      null,
    ]);
  });

  it("a character asked for opens in a full character panel, or in the panel as it is", () => {
    const closed = focusCharacter(initialScreenState(), "Ines");
    expect([closed.focusChar, closed.charEngineState, closed.openSidePanels]).toEqual([
      "Ines",
      "full",
      ["char"],
    ]);
    const partial = focusCharacter(
      initialScreenState({ charEngineState: "partial", openSidePanels: ["char"] }),
      "Ada",
    );
    expect([partial.focusChar, partial.charEngineState]).toEqual(["Ada", "partial"]);
  });
});
