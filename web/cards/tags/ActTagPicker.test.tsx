import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { ActTagPicker } from "./ActTagPicker";

afterEach(cleanup);

const openMenu = () => {
  render(<ActTagPicker actTag={null} onActTagChange={() => {}} />);
  fireEvent.click(screen.getByText("+ act"));
  expect(screen.getByRole("menu", { name: "Act" })).toBeTruthy();
};
const menuShown = () => screen.queryByRole("menu", { name: "Act" }) !== null;

describe("the act menu", () => {
  it.each([
    ["Escape anywhere", () => fireEvent.keyDown(document.body, { key: "Escape" })],
    [
      "Escape in the custom act field",
      () => fireEvent.keyDown(screen.getByLabelText("Custom act"), { key: "Escape" }),
    ],
    ["a scroll of the board", () => fireEvent.scroll(document)],
    ["a window resize", () => fireEvent(window, new Event("resize"))],
  ])("closes on %s", (_n, act) => {
    openMenu();
    act();
    expect(menuShown()).toBe(false);
  });

  it("stays open for a scroll inside it, and keeps its Escape from what lies behind", () => {
    const behind = vi.fn();
    document.addEventListener("keydown", behind);
    openMenu();
    fireEvent.scroll(screen.getByRole("menu", { name: "Act" }));
    expect(menuShown()).toBe(true);
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(menuShown()).toBe(false);
    expect(behind).not.toHaveBeenCalled();
    document.removeEventListener("keydown", behind);
  });
});
