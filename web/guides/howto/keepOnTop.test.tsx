import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { KEEP_ON_TOP_KEY, useKeepOnTop } from "./keepOnTop";
import { KeepOnTopToggle } from "./KeepOnTopToggle";

function Toggle({ apply }: { apply: boolean }) {
  const { on, toggle } = useKeepOnTop(apply);
  return <KeepOnTopToggle on={on} onToggle={toggle} />;
}

let calls: [string, unknown][];
let restore: () => void;
let fail: boolean;
beforeEach(() => {
  localStorage.clear();
  calls = [];
  fail = false;
  restore = setBridgeBackend(async (name, args) => {
    calls.push([name, args]);
    if (fail) throw "window gone";
    return null;
  });
});
afterEach(() => {
  cleanup();
  restore();
  vi.restoreAllMocks();
});

const onTop = (on: boolean) => ["plugin:window|set_always_on_top", { label: "main", onTop: on }];

describe("Keep on top", () => {
  it("is applied at load when stored on, and only where asked", () => {
    localStorage.setItem(KEEP_ON_TOP_KEY, "1");
    render(<Toggle apply={false} />);
    expect(calls).toEqual([]);
    cleanup();
    render(<Toggle apply />);
    expect(calls).toEqual([onTop(true)]);
    const button = screen.getByRole("button", { name: "Keep on top" });
    expect(button.getAttribute("aria-pressed")).toBe("true");
    expect(button.title).toBe("The guide stays above the planner. Click to turn off.");
  });

  it("a click flips every toggle, stores the choice and tells the window", () => {
    render(
      <>
        <Toggle apply />
        <Toggle apply={false} />
      </>,
    );
    const buttons = () => screen.getAllByRole("button", { name: "Keep on top" });
    expect(calls).toEqual([]);
    expect(buttons()[0].title).toBe("Keep the guide above the planner while you work.");
    fireEvent.click(buttons()[1]);
    expect(buttons().map((b) => b.getAttribute("aria-pressed"))).toEqual(["true", "true"]);
    expect(localStorage.getItem(KEEP_ON_TOP_KEY)).toBe("1");
    fireEvent.click(buttons()[0]);
    expect(buttons().map((b) => b.getAttribute("aria-pressed"))).toEqual(["false", "false"]);
    expect(localStorage.getItem(KEEP_ON_TOP_KEY)).toBe("0");
    expect(calls).toEqual([onTop(true), onTop(false)]);
  });

  it("logs a failing window call and keeps the choice", async () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    fail = true;
    render(<Toggle apply />);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Keep on top" })));
    expect(logged).toHaveBeenCalledWith("Keep on top error:", "window gone");
    expect(localStorage.getItem(KEEP_ON_TOP_KEY)).toBe("1");
  });

  it("counts unreadable storage as off", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    render(<Toggle apply />);
    expect(screen.getByRole("button").getAttribute("aria-pressed")).toBe("false");
    expect(calls).toEqual([]);
  });
});
