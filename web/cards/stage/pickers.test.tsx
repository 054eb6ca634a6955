import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { BLANK_SCENE_CARD } from "@/cards/model/builtinCards";
import { StageMarker } from "./StageMarker";
import { ChapterTagPicker } from "@/cards/tags/ChapterTagPicker";
import { StackCard } from "@/cards/stack/StackCard";

afterEach(cleanup);

describe("the stage pill's menu", () => {
  it("marks a research card done: back to writing first, then the stage", () => {
    const onSet = vi.fn();
    const onSetMode = vi.fn();
    render(
      <StageMarker
        status="draft2"
        variant="card"
        cardMode="research"
        onSet={onSet}
        onSetMode={onSetMode}
      />,
    );
    fireEvent.click(screen.getByTitle("Set stage"));
    fireEvent.click(screen.getByRole("menuitem", { name: "Mark as done" }));
    expect(onSetMode).toHaveBeenCalledWith("writing");
    expect(onSet).toHaveBeenCalledWith("draft2+done");
    expect(screen.queryByRole("menu")).toBeNull();
  });
});

describe("the chapter pill", () => {
  const names = ["Opening", "Storm"];
  it("asks before taking a chapter another slot uses, and takes it once the page agrees", () => {
    const onSelect = vi.fn();
    let go: ((n: string) => void) | null = null;
    render(
      <ChapterTagPicker
        allChapterNames={names}
        usedChapterTagNames={["Storm"]}
        chapterColorMap={{}}
        currentTag={null}
        onSelect={onSelect}
        onChapterConflict={(_, apply) => (go = apply)}
      />,
    );
    fireEvent.click(screen.getByTitle("Assign to a chapter"));
    fireEvent.click(screen.getByRole("button", { name: /Storm/ }));
    expect(onSelect).not.toHaveBeenCalled();
    go!("Storm");
    expect(onSelect).toHaveBeenCalledWith("Storm");
  });

  it("offers to create a new name", () => {
    const onSelect = vi.fn();
    render(
      <ChapterTagPicker
        allChapterNames={names}
        usedChapterTagNames={[]}
        chapterColorMap={{}}
        currentTag="Opening"
        onSelect={onSelect}
      />,
    );
    expect(screen.getByTitle("Chapter: Opening — click to change").textContent).toBe("Opening");
    fireEvent.click(screen.getByTitle("Chapter: Opening — click to change"));
    fireEvent.change(screen.getByLabelText("Chapter name"), { target: { value: "Coda" } });
    fireEvent.click(screen.getByRole("button", { name: "+ Create “Coda”" }));
    expect(onSelect).toHaveBeenCalledWith("Coda");
  });
});

it("a stacked card shows its stage, chapter and act pickers", () => {
  render(
    <StackCard
      tech={{ ...BLANK_SCENE_CARD, uid: "u1" }}
      slotIndex={0}
      stackIndex={1}
      status="draft3+done"
      chapterTag="Storm"
      allChapterNames={["Storm"]}
      onChapterTagChange={() => {}}
      actTag="Act 2"
      actInherited
      onActTagChange={() => {}}
    />,
  );
  expect(screen.getByTitle("Set stage").textContent).toBe("◌ Draft 3 ✓");
  expect(screen.getByTitle("Chapter: Storm — click to change")).toBeTruthy();
  expect(screen.getByTitle("Act: Act 2 (inherited from primary — click to override)")).toBeTruthy();
});
