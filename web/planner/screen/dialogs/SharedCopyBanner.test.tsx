import { describe, expect, it } from "vitest";
import { fireEvent, render, screen } from "@testing-library/react";
import { SharedCopyBanner } from "./SharedCopyBanner";

describe("shared-copy banner", () => {
  it("names what was left out, hides on Dismiss and shows again for another copy", () => {
    const first = { at: "2026-01-01", removed: ["versions", "mystery"] };
    const { rerender } = render(<SharedCopyBanner marker={first} />);
    expect(screen.getByRole("status").textContent).toBe(
      "Shared copy.This file was saved without version history, mystery. The person who made it kept the full project.Dismiss",
    );
    fireEvent.click(screen.getByRole("button", { name: "Dismiss" }));
    expect(screen.queryByRole("status")).toBeNull();
    rerender(<SharedCopyBanner marker={{ at: "2026-02-01", removed: ["notes"] }} />);
    expect(screen.getByRole("status").textContent).toContain("without notes, tasks and stems.");
    rerender(<SharedCopyBanner marker={{ at: "2026-02-01", removed: [] }} />);
    expect(screen.queryByRole("status")).toBeNull();
  });
});
