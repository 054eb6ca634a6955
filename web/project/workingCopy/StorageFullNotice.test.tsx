import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { StorageFullNotice } from "./StorageFullNotice";
import { STORAGE_FULL_TEXT } from "./storageFullNotice";

afterEach(cleanup);

describe("StorageFullNotice", () => {
  it("appears on a quota event and closes from its button", () => {
    render(<StorageFullNotice />);
    expect(screen.queryByRole("alert")).toBeNull();
    act(() => {
      window.dispatchEvent(new CustomEvent("qx-quota-exceeded"));
    });
    expect(screen.getByRole("alert").textContent).toContain(STORAGE_FULL_TEXT);
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
