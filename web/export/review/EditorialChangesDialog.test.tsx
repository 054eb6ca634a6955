import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { EditorialChangesDialog } from "./EditorialChangesDialog";
import type { ReviewEntry, ReviewPlan } from "./types";

const plan = (id: string, over: Partial<ReviewPlan>): ReviewPlan => ({
  id,
  kind: "clean",
  targetStage: "draft1",
  liveStage: "draft1",
  sentStage: "draft1",
  applyAs: "draft",
  drifted: false,
  untracked: false,
  revisions: 1,
  comments: 0,
  note: "Applies cleanly to Draft 1.",
  ...over,
});
const entry = (id: string, title: string, over: Partial<ReviewPlan> = {}): ReviewEntry => ({
  plan: plan(id, over),
  returned: {
    id,
    paragraphs: [
      [
        { kind: "same", text: "The" },
        { kind: "ins", text: " red", author: "Ed" },
        { kind: "same", text: " door" },
      ],
    ],
    sent: ["The door"],
    revisions: [{ kind: "ins", author: "Ed", date: "", text: "red" }],
    comments: [{ id: "0", author: "Jo", date: "", text: "Why red?", anchor: "red" }],
  },
  noteHtml: "<p>The door</p>",
  baseHtml: "<p>The door</p>",
  title,
});

describe("the Editorial changes dialog", () => {
  it("walks the scenes and writes the accepted ones merged", async () => {
    const onApply = vi.fn(async () => true);
    const onClose = vi.fn();
    render(
      <EditorialChangesDialog
        review={{ exportId: "e", beats: [], authors: ["Ed", "Jo"] }}
        beats={[
          entry("a", "Arrival"),
          entry("b", "Storm", { kind: "superseded", applyAs: "take", untracked: true }),
          entry("c", "Gone", { kind: "orphaned", applyAs: null, targetStage: null }),
        ]}
        onApply={onApply}
        onClose={onClose}
      />,
    );
    expect(screen.getByText("3 scenes came back from Ed and Jo · 0 of 3 reviewed")).toBeTruthy();
    expect(screen.getByText("on “red”")).toBeTruthy();
    expect(screen.getByTestId("review-revisions").innerHTML).toContain("<ins");
    fireEvent.click(screen.getByText("Accept into Draft 2"));
    expect(screen.getByText("Superseded · edited without track changes")).toBeTruthy();
    fireEvent.click(screen.getByText("Accept as a take"));
    expect(screen.getByText("This scene is no longer in the project.")).toBeTruthy();
    expect(screen.getByText("2 scenes accepted, not yet written")).toBeTruthy();
    fireEvent.click(screen.getByText("Apply 2 accepted"));
    fireEvent.click(screen.getByText("Write 2 into the book"));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(onApply).toHaveBeenCalledWith([
      { plan: expect.objectContaining({ id: "a" }), html: "<p>The red door</p>" },
      { plan: expect.objectContaining({ id: "b" }), html: "<p>The red door</p>" },
    ]);
  });

  it("stays open when the apply did not go through", async () => {
    const onClose = vi.fn();
    render(
      <EditorialChangesDialog
        review={{ exportId: null, beats: [], authors: [] }}
        beats={[entry("a", "Arrival")]}
        onApply={async () => false}
        onClose={onClose}
      />,
    );
    expect(screen.getByText("1 scene came back · 0 of 1 reviewed")).toBeTruthy();
    fireEvent.click(screen.getByText("Accept into Draft 2"));
    fireEvent.click(screen.getByText("Apply 1 accepted"));
    fireEvent.click(screen.getByText("Write 1 into the book"));
    await waitFor(() => expect(screen.getByText("Apply 1 accepted")).toBeTruthy());
    expect(onClose).not.toHaveBeenCalled();
  });
});
