import { describe, expect, it, vi } from "vitest";
import { sendVisit, shouldReportVisit } from "./visitReport";

describe("visit report", () => {
  it.each([
    ["/planner", null, true],
    ["/help", "/planner", true],
    ["/help", "/help", false],
    ["", null, false],
    [null, null, false],
    ["/_next/static/x.js", null, false],
    ["/api/help", null, false],
    ["/admin/users", null, false],
  ])("%s after %s: %s", (path, last, expected) => {
    expect(shouldReportVisit(path, last)).toBe(expected);
  });

  it("posts the path as JSON with the service's cookies", async () => {
    const fetchFn = vi.fn(async () => new Response(null, { status: 204 }));
    sendVisit(fetchFn as unknown as typeof fetch, "https://service.example", "/names");
    expect(fetchFn).toHaveBeenCalledWith("https://service.example/api/track-visit", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      credentials: "include",
      body: '{"page":"/names"}',
    });
  });

  it("sends nothing without a service, and ignores a failure", async () => {
    const fetchFn = vi.fn(async () => {
      throw new TypeError("offline");
    });
    sendVisit(fetchFn as unknown as typeof fetch, "", "/names");
    expect(fetchFn).not.toHaveBeenCalled();
    sendVisit(fetchFn as unknown as typeof fetch, "https://service.example", "/names");
    await Promise.resolve();
    expect(fetchFn).toHaveBeenCalledTimes(1);
  });
});
