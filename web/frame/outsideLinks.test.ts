import { describe, expect, it } from "vitest";
import { outsideLinkTarget } from "./outsideLinks";

const PAGE = "talewright://localhost/planner/";

describe("outside links", () => {
  it.each([
    ["https://example.org/a?b=1", "https://example.org/a?b=1"],
    ["http://example.org", "http://example.org/"],
    ["mailto:someone@example.org", "mailto:someone@example.org"],
    ["tel:+441234", "tel:+441234"],
    ["/help", null],
    ["../guide", null],
    ["talewright://localhost/names", null],
    ["javascript:alert(1)", null],
    ["file:///etc/passwd", null],
    ["http://[bad", null],
  ])("%s → %s", (href, expected) => {
    expect(outsideLinkTarget(href, PAGE)).toBe(expected);
  });

  it("a link to the page's own http origin stays in the web view", () => {
    expect(outsideLinkTarget("/x", "http://127.0.0.1:5000/")).toBeNull();
    expect(outsideLinkTarget("http://127.0.0.1:5000/y", "http://127.0.0.1:5000/")).toBeNull();
    expect(outsideLinkTarget("http://127.0.0.1:5001/y", "http://127.0.0.1:5000/")).toBe(
      "http://127.0.0.1:5001/y",
    );
  });
});
