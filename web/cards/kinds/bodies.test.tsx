import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { readTimeCraftNote, writeTimeCraftNote } from "@/cards/stack/timeCraftEncoding";
import { readNoteList, writeNoteList } from "@/cards/stack/noteListEncoding";
import { StackCard } from "@/cards/stack/StackCard";
import { builtinCard } from "@/cards/model";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import { TimeCraftBody } from "./TimeCraftBody";
import { NoteListBody } from "./NoteListBody";

afterEach(cleanup);

describe("Time Craft body", () => {
  it("expands only its notes into the writer and writes them back into the fourth field", () => {
    let note = writeTimeCraftNote("Timeframe", "1888-03-03", "1889-01-01", "old notes");
    const onNoteChange = vi.fn((t: string) => (note = t));
    const openWriter = vi.fn();
    const { rerender } = render(
      <TimeCraftBody
        note={note}
        onNoteChange={onNoteChange}
        title=""
        openWriter={openWriter}
        face
      />,
    );
    fireEvent.click(screen.getByTitle("Expand notes"));
    const req = openWriter.mock.calls[0][0] as Partial<BeatWriterRequest>;
    expect(req).toMatchObject({
      note: "old notes",
      title: "Timeframe",
      synopsis: null,
      purpose: null,
    });
    // The card changed meanwhile; the writer's save keeps that change.
    note = writeTimeCraftNote("Timeframe", "1900-01-01", "1889-01-01", "old notes");
    rerender(
      <TimeCraftBody
        note={note}
        onNoteChange={onNoteChange}
        title=""
        openWriter={openWriter}
        face
      />,
    );
    req.onNoteChange!("new notes");
    expect(readTimeCraftNote(note)).toEqual({
      subType: "Timeframe",
      dateFrom: "1900-01-01",
      dateTo: "1889-01-01",
      notes: "new notes",
    });
  });
});

describe("Note/List body", () => {
  const five = writeNoteList(
    "bullet",
    ["a", "b", "", "d", "e"].map((x) => ({ x, c: false })),
  );

  it("folds past four items and counts them", () => {
    render(<NoteListBody note={five} onNoteChange={() => {}} />);
    expect(screen.getByText("and 2 more…")).toBeTruthy();
    expect(screen.getByText("item…")).toBeTruthy();
    expect(document.querySelector("[data-list-footer]")!.textContent).toContain("5 items");
  });

  it("removes an emptied row with Backspace and keeps one row when the last goes", () => {
    const onNoteChange = vi.fn();
    const one = writeNoteList("check", [{ x: "", c: false }]);
    const { rerender } = render(<NoteListBody note={five} onNoteChange={onNoteChange} />);
    fireEvent.click(screen.getByText("and 2 more…"));
    fireEvent.keyDown(screen.getAllByRole("textbox", { name: "List item" })[2], {
      key: "Backspace",
    });
    expect(readNoteList(onNoteChange.mock.calls[0][0])!.i.map((i) => i.x)).toEqual([
      "a",
      "b",
      "d",
      "e",
    ]);
    rerender(<NoteListBody note={one} onNoteChange={onNoteChange} />);
    fireEvent.click(screen.getByRole("button", { name: "Remove item" }));
    expect(readNoteList(onNoteChange.mock.calls[1][0])!.i).toEqual([{ x: "", c: false }]);
  });

  it("asks before a list becomes a note, and keeps plain text as the first item", () => {
    const onNoteChange = vi.fn();
    const confirm = vi.fn(() => false);
    const { rerender } = render(
      <NoteListBody note={five} onNoteChange={onNoteChange} confirm={confirm} />,
    );
    fireEvent.click(screen.getByRole("button", { name: "change" }));
    fireEvent.click(screen.getByRole("button", { name: /^Note/ }));
    expect(confirm).toHaveBeenCalled();
    expect(onNoteChange).not.toHaveBeenCalled();
    rerender(
      <NoteListBody note="remember the rope" onNoteChange={onNoteChange} confirm={confirm} />,
    );
    expect(screen.getByText("Select list type")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /^Checkboxes/ }));
    expect(readNoteList(onNoteChange.mock.calls[0][0])).toEqual({
      t: "check",
      i: [{ x: "remember the rope", c: false }],
    });
  });
});

describe("stack card", () => {
  it("draws a Time Craft body and the plant and question bar at mini height", () => {
    const tc = { ...builtinCard(-8)!, uid: "s-1" };
    render(
      <StackCard
        tech={tc}
        slotIndex={0}
        stackIndex={0}
        note={writeTimeCraftNote("Flashback", "2024-05-22", "", "")}
        compact
        miniView
        threads={{}}
        plantPayoffs={[
          {
            id: "p",
            name: "Gun",
            type: "object",
            status: "open",
            plantedAt: 0,
            appearances: [],
            payoffAt: null,
            cardUid: "s-1",
          },
        ]}
      />,
    );
    expect(document.querySelector("[data-date-block]")!.textContent).toContain("22ND MAY");
    expect(screen.getByRole("button", { name: "change type" })).toBeTruthy();
    expect(document.querySelector("[data-stack-label]")!.textContent).toBe("Flashback");
    expect(screen.getByRole("button", { name: "1 Plant" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "+ Question" }));
    expect(screen.getByRole("dialog", { name: "Story Questions" }).textContent).toContain(
      "No questions yet.",
    );
  });
});

describe("Photo Card pictures", () => {
  it("refuses a file over 6 MB before reading it", async () => {
    const { loadPhotoCardImage, PHOTO_TOO_BIG } = await import("./photoLoading");
    const big = new Blob([new Uint8Array(6291457)], { type: "image/png" });
    await expect(loadPhotoCardImage(big)).rejects.toThrow(PHOTO_TOO_BIG);
  });
});
