import { describe, expect, it } from "vitest";
import { latestOnly } from "./latestOnly";

function deferred<T>() {
  let resolve!: (v: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

describe("latest only", () => {
  it("an older answer that arrives last is marked stale", async () => {
    const pending = new Map<string, ReturnType<typeof deferred<string>>>();
    const search = latestOnly((q: string) => {
      const d = deferred<string>();
      pending.set(q, d);
      return d.promise;
    });
    const first = search("ca");
    const second = search("cat");
    pending.get("cat")!.resolve("results for cat");
    pending.get("ca")!.resolve("results for ca");
    expect(await second).toEqual({ stale: false, value: "results for cat" });
    expect(await first).toEqual({ stale: true });
  });

  it("a superseded request's failure is stale too; the newest one's failure is reported", async () => {
    let fail = true;
    const search = latestOnly(async () => {
      if (fail) throw new Error("offline");
      return "ok";
    });
    const first = search();
    fail = false;
    expect(await search()).toEqual({ stale: false, value: "ok" });
    expect(await first).toEqual({ stale: true });
    fail = true;
    await expect(search()).rejects.toThrow("offline");
  });

  it("a lone request keeps its answer", async () => {
    const search = latestOnly(async (q: string) => q.toUpperCase());
    expect(await search("a")).toEqual({ stale: false, value: "A" });
  });
});
