// Every "/icons/…" image the code names is a file the asset table serves.
import { describe, expect, it } from "vitest";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";

const ROOT = path.resolve(__dirname, "..");
const SKIP = new Set(["node_modules", ".next", "out", "public", "tests"]);

function sources(dir: string): string[] {
  const out: string[] = [];
  for (const name of readdirSync(dir)) {
    if (SKIP.has(name)) continue;
    const p = path.join(dir, name);
    if (statSync(p).isDirectory()) out.push(...sources(p));
    else if (/\.(tsx?|mjs|css)$/.test(name)) out.push(p);
  }
  return out;
}

describe("icon paths", () => {
  const named = new Map<string, string>();
  for (const file of sources(ROOT))
    for (const m of readFileSync(file, "utf8").matchAll(/\/icons\/[A-Za-z0-9_.-]+\.(?:png|svg)/g))
      named.set(m[0], path.relative(ROOT, file));

  it("names the icons of the view switch and the beat-writer buttons", () => {
    for (const icon of ["theatre", "clapperboard", "book", "manuscript"])
      expect(named.has(`/icons/${icon}.png`)).toBe(true);
  });

  it("finds every named icon in public/icons", () => {
    const missing = [...named].filter(([p]) => !existsSync(path.join(ROOT, "public", p)));
    expect(missing).toEqual([]);
  });

  it("serves real PNG images", () => {
    for (const p of named.keys())
      if (p.endsWith(".png"))
        expect(
          readFileSync(path.join(ROOT, "public", p))
            .subarray(1, 4)
            .toString(),
        ).toBe("PNG");
  });
});
