import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { resetSpelling } from "./dictionaryStore";
import { DICTIONARY_FAILED, SpellCheckPanel } from "./SpellCheckPanel";
import { bundledDictionaries } from "./testing";

vi.mock("@/project/bridge/desktopBridge", () => ({
  nativeReadJson: async () => null,
  nativeWriteJson: async () => true,
}));

afterEach(() => {
  cleanup();
  resetSpelling();
  localStorage.clear();
});

function mount(html: string) {
  const editor = document.createElement("div");
  editor.innerHTML = html;
  document.body.appendChild(editor);
  const onClose = vi.fn();
  render(<SpellCheckPanel editor={() => editor} frame={() => null} onClose={onClose} />);
  return { editor, onClose };
}

describe("the Spell Check panel", () => {
  it("ends Loading dictionary… with a message when the dictionary cannot be loaded", async () => {
    resetSpelling(async () => {
      throw new Error("missing");
    });
    mount("<p>teh</p>");
    expect(screen.getByText("Loading dictionary…")).toBeTruthy();
    expect((await screen.findByRole("alert")).textContent).toBe(DICTIONARY_FAILED);
  });

  it("walks the misspellings: Ignore all skips later ones, Escape closes only the panel", async () => {
    resetSpelling(bundledDictionaries);
    const { onClose } = mount("<p>teh zorp teh colour</p>");
    expect((await screen.findByTestId("spell-word")).textContent).toBe("teh");
    expect(screen.getByText("1 of 3")).toBeTruthy();
    fireEvent.mouseDown(screen.getByText("Ignore all"));
    expect((await screen.findByText("2 of 3")).textContent).toBe("2 of 3");
    expect(screen.getByTestId("spell-word").textContent).toBe("zorp");
    fireEvent.mouseDown(screen.getByText("Ignore once"));
    expect(await screen.findByText("All done")).toBeTruthy();
    const writer = vi.fn();
    document.addEventListener("keydown", writer);
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(writer).not.toHaveBeenCalled();
    document.removeEventListener("keydown", writer);
  });
});
