import { describe, expect, it, vi } from "vitest";
import { createServiceFetch } from "./serviceFetch";

const KEY = "ab".repeat(32);

function setup(options: { local?: Response | null; base?: string; key?: string } = {}) {
  const nativeFetch = vi.fn(async () => new Response("from the network"));
  const serve = vi.fn(async () => options.local ?? null);
  const fetch = createServiceFetch({
    nativeFetch: nativeFetch as unknown as typeof globalThis.fetch,
    serveFromCatalogue: serve,
    serviceBase: options.base ?? "https://service.example",
    appKey: options.key ?? KEY,
  });
  return { fetch, nativeFetch, serve };
}

describe("request layer", () => {
  it("answers from the local catalogue when it can", async () => {
    const local = new Response('{"data":[]}');
    const { fetch, nativeFetch, serve } = setup({ local });
    const res = await fetch("/api/techniques/batch?ids=1,2");
    expect(res).toBe(local);
    expect(serve).toHaveBeenCalledWith("/api/techniques/batch?ids=1,2", {
      method: undefined,
      body: undefined,
    });
    expect(nativeFetch).not.toHaveBeenCalled();
  });

  it("passes method and body to the catalogue", async () => {
    const { fetch, serve } = setup({ local: new Response("{}") });
    await fetch("/api/psych-cards/by-ids", { method: "POST", body: '{"ids":[1]}' });
    expect(serve).toHaveBeenCalledWith("/api/psych-cards/by-ids", {
      method: "POST",
      body: '{"ids":[1]}',
    });
  });

  it("sends what the catalogue declines to the service with the key and cookies", async () => {
    const { fetch, nativeFetch } = setup();
    await fetch("/api/help", { method: "GET", headers: { Accept: "application/json" } });
    const [url, init] = nativeFetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe("https://service.example/api/help");
    expect(init.credentials).toBe("include");
    expect(init.method).toBe("GET");
    const headers = new Headers(init.headers);
    expect(headers.get("x-kw-app-key")).toBe(KEY);
    expect(headers.get("accept")).toBe("application/json");
  });

  it("keeps a caller's own key", async () => {
    const { fetch, nativeFetch } = setup();
    await fetch("/api/help/7", { headers: { "x-kw-app-key": "mine" } });
    const init = (nativeFetch.mock.calls[0] as unknown as [string, RequestInit])[1];
    expect(new Headers(init.headers).get("x-kw-app-key")).toBe("mine");
  });

  it("adds no key header when the build has none", async () => {
    const { fetch, nativeFetch } = setup({ key: "" });
    await fetch("/api/help");
    const init = (nativeFetch.mock.calls[0] as unknown as [string, RequestInit])[1];
    expect(new Headers(init.headers).has("x-kw-app-key")).toBe(false);
  });

  it.each([
    ["an absolute URL", "https://service.example/api/version"],
    ["a page asset", "/catalogue/techniques.json"],
    ["a request object", new Request("https://service.example/api/help")],
    ["a URL object", new URL("https://elsewhere.example/api/x")],
  ])("leaves %s unchanged", async (_, input) => {
    const { fetch, nativeFetch, serve } = setup();
    await fetch(input as RequestInfo);
    expect(serve).not.toHaveBeenCalled();
    expect(nativeFetch).toHaveBeenCalledWith(input, undefined);
  });

  it("without a service base nothing leaves: a plain failure answer, no cookies, no key", async () => {
    const { fetch, nativeFetch } = setup({ base: "" });
    const res = await fetch("/api/help");
    expect(res.status).toBe(503);
    expect(res.ok).toBe(false);
    expect(await res.json()).toEqual({ error: "The Talewright service is not available." });
    expect(nativeFetch).not.toHaveBeenCalled();
  });
});
