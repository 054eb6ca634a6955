import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { bibleData } from "../testing/fixture";
import type { StoryBibleData } from "../types";
import { StoryBibleDialog } from "./StoryBibleDialog";

afterEach(cleanup);

function open(data: StoryBibleData = bibleData()) {
  const onGenerate = vi.fn(async () => {});
  const onClose = vi.fn();
  render(<StoryBibleDialog data={data} onClose={onClose} onGenerate={onGenerate} />);
  return { onGenerate, onClose };
}
const generate = () => screen.getByRole("button", { name: /^Generat/ }) as HTMLButtonElement;

describe("StoryBibleDialog", () => {
  it("counts nine sections on Select All without chapters and generates them unfiltered", async () => {
    const { onGenerate, onClose } = open(bibleData({ chapterOrder: [] }));
    expect(document.querySelector('[data-section="chapters"]')).toBeNull();
    expect(generate().disabled).toBe(true);
    expect(generate().textContent).toBe("Generate");
    fireEvent.click(screen.getByRole("radio", { name: "Select All" }));
    expect(screen.getByText("All 9 sections · all 3 characters · all 2 locations")).toBeTruthy();
    expect(generate().textContent).toBe("Generate (9)");
    fireEvent.click(screen.getByRole("radio", { name: "Markdown" }));
    expect(screen.getByText("Downloads as .zip with one file per section")).toBeTruthy();
    fireEvent.click(generate());
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    const [options, output] = onGenerate.mock.calls[0] as unknown as [
      { sections: string[]; charFilter: unknown },
      string,
    ];
    expect(output).toBe("markdown");
    expect(options.sections).toHaveLength(9);
    expect(options.charFilter).toBeNull();
  });

  it("chooses sections and filters, and Custom clears them", async () => {
    const { onGenerate } = open();
    expect(screen.getByText("Select the sections to include")).toBeTruthy();
    fireEvent.click(document.querySelector('[data-section="characters"]')!);
    fireEvent.click(document.querySelector('[data-section="overview"]')!);
    expect(
      screen.getByText("No characters selected, so the character sheets include every character."),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Mara" }));
    expect(screen.getByText("(1 selected)")).toBeTruthy();
    expect(generate().textContent).toBe("Generate (2)");
    fireEvent.click(generate());
    await waitFor(() => expect(onGenerate).toHaveBeenCalled());
    expect(onGenerate.mock.calls[0]).toEqual([
      { sections: ["overview", "characters"], charFilter: ["Mara"], locationFilter: null },
      "pdf",
    ]);
  });

  it("Custom after Select All starts from nothing", () => {
    open();
    fireEvent.click(document.querySelector('[data-section="overview"]')!);
    fireEvent.click(screen.getByRole("radio", { name: "Select All" }));
    fireEvent.click(screen.getByRole("radio", { name: "Custom" }));
    expect(generate().disabled).toBe(true);
  });
});
