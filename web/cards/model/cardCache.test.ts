import { beforeEach, describe, expect, it } from "vitest";
import type { Card } from "./card";
import {
  ensureCards,
  fetchPsychCards,
  fetchTechniqueCard,
  fetchTechniqueCards,
  registerBuiltinCards,
  rememberCard,
  resolveCard,
  resolveStack,
  type CardFetch,
} from "./cardCache";

type Call = { url: string; method: string; body?: unknown };

/** A stand-in catalogue: techniques 1-999 exist except 404; psych ids 1-50 exist. */
function fakeCatalogue(
  opts: { failBatch?: number; failPsych?: boolean; bad?: "json" | "nodata" } = {},
) {
  const calls: Call[] = [];
  let batch = 0;
  const fetch: CardFetch = async (url, init) => {
    const method = init?.method ?? "GET";
    calls.push({ url, method, body: init?.body ? JSON.parse(init.body) : undefined });
    const ok = (data: unknown) => ({ ok: true, json: async () => ({ data }) });
    if (url.startsWith("/api/techniques/batch")) {
      batch++;
      if (opts.failBatch === batch) throw new TypeError("network down");
      if (opts.bad === "json") return { ok: true, json: async () => JSON.parse("<html>") };
      if (opts.bad === "nodata") return { ok: true, json: async () => ({ error: "x" }) };
      const ids = new URL(url, "http://x").searchParams.get("ids")!.split(",").map(Number);
      return ok(
        ids
          .filter((id) => id !== 404)
          .map((id) => ({ id, name: `T${id}`, techniqueNumber: String(id) })),
      );
    }
    if (url === "/api/psych-cards/by-ids") {
      if (opts.failPsych) return { ok: false, status: 502, json: async () => ({}) };
      const { ids } = JSON.parse(init!.body!) as { ids: number[] };
      return ok(
        ids.filter((id) => id <= 50).map((id) => ({ id, title: `P${id}`, cardNum: `P${id}` })),
      );
    }
    const m = /^\/api\/techniques\/(\d+)$/.exec(url);
    if (m) return ok(Number(m[1]) === 404 ? null : { id: Number(m[1]), name: `T${m[1]}` });
    return { ok: false, status: 404, json: async () => ({}) };
  };
  return { fetch, calls };
}

let cache: Map<number, Card>;
beforeEach(() => {
  cache = new Map();
});

describe("fetchTechniqueCards", () => {
  it("sends 95 uncached ids as batches of 40, 40 and 15, one after the other", async () => {
    const cat = fakeCatalogue();
    const ids = Array.from({ length: 95 }, (_, i) => i + 1);
    const report = await fetchTechniqueCards([...ids, ...ids, -1, null, -100003], {
      fetch: cat.fetch,
      cache,
    });
    expect(cat.calls.map((c) => c.url.split("=")[1].split(",").length)).toEqual([40, 40, 15]);
    expect(cat.calls[0].url).toBe(`/api/techniques/batch?ids=${ids.slice(0, 40).join(",")}`);
    expect(cache.size).toBe(95);
    expect(report).toEqual({ requested: ids, failed: [], missing: [] });
  });

  it("asks only for ids not yet cached, and not twice while a request runs", async () => {
    const cat = fakeCatalogue();
    await fetchTechniqueCards([1, 2], { fetch: cat.fetch, cache });
    await Promise.all([
      fetchTechniqueCards([2, 3, 4], { fetch: cat.fetch, cache }),
      fetchTechniqueCards([3, 4], { fetch: cat.fetch, cache }),
    ]);
    expect(cat.calls.map((c) => c.url)).toEqual([
      "/api/techniques/batch?ids=1,2",
      "/api/techniques/batch?ids=3,4",
    ]);
    expect([...cache.keys()].sort()).toEqual([1, 2, 3, 4]);
  });

  it("keeps going after a failed batch and asks for the failed ids again next time", async () => {
    const cat = fakeCatalogue({ failBatch: 1 });
    const ids = Array.from({ length: 50 }, (_, i) => i + 1);
    const report = await fetchTechniqueCards(ids, { fetch: cat.fetch, cache });
    expect(cat.calls).toHaveLength(2);
    expect(report.failed).toEqual(ids.slice(0, 40));
    expect(cache.has(41) && !cache.has(1)).toBe(true);
    await fetchTechniqueCards(ids, { fetch: cat.fetch, cache });
    expect(cat.calls[2].url).toBe(`/api/techniques/batch?ids=${ids.slice(0, 40).join(",")}`);
    expect(cache.size).toBe(50);
  });

  it.each(["json", "nodata"] as const)("counts a %s answer as a failed batch", async (bad) => {
    const cat = fakeCatalogue({ bad });
    const report = await fetchTechniqueCards([1, 2], { fetch: cat.fetch, cache });
    expect(report.failed).toEqual([1, 2]);
    expect(cache.size).toBe(0);
  });

  it("reports ids the catalogue does not have and stores no record it did not ask for", async () => {
    const fetch: CardFetch = async () => ({
      ok: true,
      json: async () => ({ data: [{ id: 1, name: "one" }, { id: 77, name: "stray" }, null, "x"] }),
    });
    const report = await fetchTechniqueCards([1, 404], { fetch, cache });
    expect(report.missing).toEqual([404]);
    expect([...cache.keys()]).toEqual([1]);
  });
});

describe("fetchPsychCards", () => {
  it("POSTs the psych ids as JSON and stores cards under offset ids", async () => {
    const cat = fakeCatalogue();
    const report = await fetchPsychCards([7, 7, 60], { fetch: cat.fetch, cache });
    expect(cat.calls).toEqual([
      { url: "/api/psych-cards/by-ids", method: "POST", body: { ids: [7, 60] } },
    ]);
    expect(cache.get(-100007)?.name).toBe("P7");
    expect(report.missing).toEqual([60]);
  });

  it("swallows a failed request", async () => {
    const cat = fakeCatalogue({ failPsych: true });
    await expect(fetchPsychCards([7], { fetch: cat.fetch, cache })).resolves.toMatchObject({
      failed: [7],
    });
  });
});

describe("fetchTechniqueCard", () => {
  it("stores one technique, and gives null for an unknown id or a failure", async () => {
    const cat = fakeCatalogue();
    expect((await fetchTechniqueCard(12, { fetch: cat.fetch, cache }))?.name).toBe("T12");
    expect(cache.has(12)).toBe(true);
    expect(await fetchTechniqueCard(404, { fetch: cat.fetch, cache })).toBeNull();
    const down: CardFetch = async () => {
      throw new Error("offline");
    };
    expect(await fetchTechniqueCard(13, { fetch: down, cache })).toBeNull();
  });
});

describe("resolving a board's ids", () => {
  it("loads technique, psychology and built-in cards; unresolvable ids become placeholders", async () => {
    const cat = fakeCatalogue();
    const slotIds = [5, -100007, -2, null, -1, 404, -55];
    await ensureCards(slotIds, { fetch: cat.fetch, cache });
    const cards = slotIds.map((id, i) => resolveCard(id, `u${i}`, cache));
    expect(cards.map((c) => c && [c.id, c.name, c.placeholder?.reason ?? "card"])).toEqual([
      [5, "T5", "card"],
      [-100007, "P7", "card"],
      [-2, "Chapter Header", "legacy"],
      null,
      [-1, "Blank Scene Card", "card"],
      [404, "Technique #404 (not available)", "unresolved"],
      [-55, "Unknown card", "unknown"],
    ]);
    expect(cards.map((c) => c?.uid ?? null)).toEqual(["u0", "u1", "u2", null, "u4", "u5", "u6"]);
  });

  it("keeps every card when the catalogue is unreachable, and fills in on the next load", async () => {
    const down: CardFetch = async () => {
      throw new TypeError("Failed to fetch");
    };
    await ensureCards([5, -100007], { fetch: down, cache });
    expect(
      resolveStack([5, -100007], ["a", "b"], cache)?.map((c) => [c.placeholder?.reason, c.uid]),
    ).toEqual([
      ["unresolved", "a"],
      ["unresolved", "b"],
    ]);
    await ensureCards([5, -100007], { fetch: fakeCatalogue().fetch, cache });
    expect(resolveStack([5, -100007], ["a", "b"], cache)?.map((c) => [c.name, c.uid])).toEqual([
      ["T5", "a"],
      ["P7", "b"],
    ]);
  });

  it("keeps stack positions, gives stored uids back and mints missing ones", async () => {
    registerBuiltinCards(cache);
    const stack = resolveStack([-1, 999, null, -8], ["x", null], cache)!;
    expect(stack.map((c) => c.id)).toEqual([-1, 999, 0, -8]);
    expect(stack[0].uid).toBe("x");
    expect(stack[1].placeholder).toEqual({ reason: "unresolved", storedId: 999 });
    expect(stack[2].placeholder?.storedId).toBeNull();
    expect(new Set(stack.map((c) => c.uid)).size).toBe(4);
    expect(resolveStack(null, null, cache)).toBeNull();
    expect(resolveStack([], [], cache)).toBeNull();
  });

  it("never caches a placeholder or a placement uid", () => {
    rememberCard({ id: 3, name: "x", uid: "u" } as Card, cache);
    expect(cache.get(3)).not.toHaveProperty("uid");
    rememberCard(resolveCard(8, "u", cache), cache);
    expect(cache.has(8)).toBe(false);
  });

  it("registers built-ins without replacing what is cached", () => {
    cache.set(-1, { id: -1, name: "Custom" } as Card);
    registerBuiltinCards(cache);
    expect(cache.get(-1)?.name).toBe("Custom");
    expect(cache.has(-2)).toBe(false);
    expect(cache.size).toBe(9);
  });
});
