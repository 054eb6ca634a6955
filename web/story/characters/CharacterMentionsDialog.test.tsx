import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { CharacterMentionsDialog, mentionsSummary } from "./CharacterMentionsDialog";

afterEach(cleanup);

const results = [
  {
    name: "Mara",
    matches: [
      { slotIdx: 0, stackIdx: null },
      { slotIdx: 2, stackIdx: 1 },
    ],
  },
  { name: "Will", matches: [{ slotIdx: 1, stackIdx: null }] },
];

describe("Character Mentions", () => {
  it.each([
    [["Mara", "Will"], "3 tags across 2 characters"],
    [["Will"], "1 tag across 1 character"],
    [[], "Nothing selected"],
  ])("with %j ticked reads %s", (on, text) => {
    expect(mentionsSummary(results, new Set(on))).toBe(text);
  });

  it("applies only the ticked names, and nothing once all are unticked", () => {
    const applied: unknown[] = [];
    render(
      <CharacterMentionsDialog
        results={results}
        onApply={(c) => applied.push(c)}
        onClose={() => {}}
      />,
    );
    expect(
      screen.getByText("2 characters found in beat titles or text, not yet tagged"),
    ).toBeTruthy();
    expect(screen.getByText("2 cards")).toBeTruthy();
    fireEvent.click(screen.getAllByRole("checkbox")[1]);
    fireEvent.click(screen.getByText("Apply"));
    expect(applied).toEqual([[results[0]]]);
    fireEvent.click(screen.getAllByRole("checkbox")[0]);
    expect((screen.getByText("Apply") as HTMLButtonElement).disabled).toBe(true);
    expect(screen.getByTestId("mentions-summary").textContent).toBe("Nothing selected");
  });

  it("says so when every match is tagged, and closes from the backdrop", () => {
    let closed = 0;
    render(<CharacterMentionsDialog results={[]} onApply={() => {}} onClose={() => closed++} />);
    expect(screen.getByText("No new mentions found — every match is already tagged.")).toBeTruthy();
    fireEvent.mouseDown(screen.getByTestId("mentions-backdrop"));
    expect(closed).toBe(1);
  });
});
