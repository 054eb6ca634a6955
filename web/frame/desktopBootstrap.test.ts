import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { installDesktopBootstrap } from "./desktopBootstrap";

const calls: [string, unknown][] = [];
let restore: () => void;
const originalFetch = window.fetch;

beforeAll(() => {
  restore = setBridgeBackend(async (name, args) => {
    calls.push([name, args]);
    return null;
  });
  window.fetch = vi.fn(async () => new Response("asset")) as unknown as typeof fetch;
  document.body.innerHTML = `
    <div id="native-drag-region"><span id="in-strip"></span></div>
    <a id="outside" href="https://example.org/page">out</a>
    <a id="mail" href="mailto:editor@example.org">mail</a>
    <a id="inside" href="/help">in</a>
    <a id="handled" href="https://example.org/handled">handled</a>`;
  installDesktopBootstrap();
});
afterAll(() => {
  restore();
  window.fetch = originalFetch;
});

function click(id: string) {
  const event = new MouseEvent("click", { bubbles: true, cancelable: true });
  document.getElementById(id)!.dispatchEvent(event);
  return event;
}

describe("desktop bootstrap", () => {
  it("blocks the browser's context menu everywhere", () => {
    const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    document.getElementById("inside")!.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
  });

  it.each([
    ["outside", "https://example.org/page"],
    ["mail", "mailto:editor@example.org"],
  ])("hands the %s link to the system", async (id, url) => {
    calls.length = 0;
    expect(click(id).defaultPrevented).toBe(true);
    expect(calls).toEqual([["plugin:opener|open_url", { url }]]);
  });

  it("keeps same-origin links in the web view and leaves handled clicks alone", () => {
    calls.length = 0;
    let prevented: boolean | null = null;
    // Runs after the bootstrap's listener; stops jsdom from trying to navigate.
    const record = (e: Event) => {
      prevented = e.defaultPrevented;
      e.preventDefault();
    };
    window.addEventListener("click", record);
    click("inside");
    window.removeEventListener("click", record);
    expect(prevented).toBe(false);
    const handled = document.getElementById("handled")!;
    const stop = (e: Event) => e.preventDefault();
    handled.addEventListener("click", stop);
    click("handled");
    handled.removeEventListener("click", stop);
    expect(calls).toEqual([]);
  });

  it("starts a window drag from the strip with the primary button only", () => {
    calls.length = 0;
    const strip = document.getElementById("in-strip")!;
    strip.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 2 }));
    document
      .getElementById("inside")!
      .dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
    expect(calls).toEqual([]);
    strip.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
    expect(calls).toEqual([["plugin:window|start_dragging", { label: "main" }]]);
  });

  it("installs the request layer once, even without a service", async () => {
    const layered = window.fetch;
    installDesktopBootstrap();
    expect(window.fetch).toBe(layered);
    expect((window as { __serviceFetchInstalled?: boolean }).__serviceFetchInstalled).toBe(true);
    // No service is configured in tests: what the catalogue declines fails softly, locally.
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const res = await window.fetch("/api/help");
    warn.mockRestore();
    expect(res.status).toBe(503);
  });
});
