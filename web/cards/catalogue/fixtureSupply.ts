// The small fixture catalogue of the tests, read through the same file supply as the program.
import { readFileSync } from "node:fs";
import path from "node:path";
import { createFileSupply } from "./supply";

export const FIXTURE_DIR = path.join(__dirname, "fixture");

export type FixtureFiles = Record<string, unknown>;

/** A fetch over the fixture folder; `overrides` replaces a file's content (undefined: missing). */
export function fixtureFetch(overrides: FixtureFiles = {}) {
  const calls: string[] = [];
  const fetchFile = async (url: string): Promise<Response> => {
    calls.push(url);
    const name = url.replace(/^\/catalogue\//, "");
    if (Object.hasOwn(overrides, name)) {
      const value = overrides[name];
      if (value === undefined) return new Response("not found", { status: 404 });
      if (value instanceof Error) throw value;
      const body = typeof value === "string" ? value : JSON.stringify(value);
      return new Response(body, { headers: { "content-type": "application/json" } });
    }
    try {
      return new Response(readFileSync(path.join(FIXTURE_DIR, name), "utf8"), {
        headers: { "content-type": "application/json" },
      });
    } catch {
      return new Response("not found", { status: 404 });
    }
  };
  return { fetchFile, calls };
}

export function fixtureSupply(overrides: FixtureFiles = {}) {
  const { fetchFile, calls } = fixtureFetch(overrides);
  return { supply: createFileSupply(fetchFile), calls };
}
