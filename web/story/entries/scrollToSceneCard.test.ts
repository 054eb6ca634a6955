import { describe, expect, it, vi } from "vitest";
import { scrollToSceneCard } from "./scrollToSceneCard";

describe("scrollToSceneCard", () => {
  it.each([
    ["block", "scene-card-3"],
    ["contents", "inner"],
  ])("a %s wrapper scrolls %s", (display, scrolled) => {
    document.body.innerHTML = `<div id="scene-card-3" style="display:${display}"><div id="inner"></div></div>`;
    const calls: string[] = [];
    for (const el of document.querySelectorAll("div"))
      el.scrollIntoView = vi.fn(() => void calls.push(el.id));
    scrollToSceneCard(3, { block: "center" });
    expect(calls).toEqual([scrolled]);
    scrollToSceneCard(9, { block: "center" });
    expect(calls).toEqual([scrolled]);
  });

  it("scrolls to a far cell's placeholder, which draws the cell once near", () => {
    document.body.innerHTML = `<div id="scene-card-3"></div><div id="far" data-slot-place="40"></div>`;
    const calls: string[] = [];
    for (const el of document.querySelectorAll("div"))
      el.scrollIntoView = vi.fn(() => void calls.push(el.id));
    scrollToSceneCard(40, { inline: "center" });
    expect(calls).toEqual(["far"]);
  });
});
