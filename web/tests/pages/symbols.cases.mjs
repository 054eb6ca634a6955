// Every symbol the program's own texts use must draw from a served or installed face: each is
// drawn on a canvas in the page's font stack and compared with the box of a character no font has.
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { expectEqual } from "./harness.mjs";

const WEB = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const SKIP = new Set(["node_modules", ".next", "out", "tests", "public", "scripts"]);

/** Non-ASCII symbols and punctuation of the sources, with a file that uses each. */
function programSymbols() {
  const found = new Map();
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      if (SKIP.has(name)) continue;
      const p = path.join(dir, name);
      if (statSync(p).isDirectory()) walk(p);
      else if (/\.tsx?$/.test(name) && !/\.test\./.test(name))
        for (const [c] of readFileSync(p, "utf8").matchAll(/[\p{S}\p{P}\p{No}]/gu))
          if (c.codePointAt(0) > 0x7f && !found.has(c)) found.set(c, path.relative(WEB, p));
    }
  };
  walk(WEB);
  return found;
}

export function defineSymbolCases(h) {
  h.test(
    "fonts: every symbol of the program's texts draws a glyph, not the missing-glyph box",
    async () => {
      const symbols = programSymbols();
      const page = await h.open("/planner/", { clock: false });
      const missing = await page.evaluate(
        async (chars) => {
          const family = getComputedStyle(document.body).fontFamily;
          const font = `40px ${family}`;
          // A face that fails to load leaves its characters to the box, which the comparison reports.
          await Promise.allSettled(chars.map((c) => document.fonts.load(font, c)));
          await document.fonts.ready;
          const canvas = document.createElement("canvas");
          canvas.width = 64;
          canvas.height = 64;
          const ctx = canvas.getContext("2d", { willReadFrequently: true });
          const draw = (c) => {
            ctx.clearRect(0, 0, 64, 64);
            ctx.font = font;
            ctx.fillStyle = "#000";
            ctx.textBaseline = "middle";
            ctx.fillText(c, 4, 32);
            return ctx.getImageData(0, 0, 64, 64).data.join(",");
          };
          // A character of the last private plane: no face carries it.
          const box = draw("\u{10FFFD}");
          return chars.filter((c) => draw(c) === box);
        },
        [...symbols.keys()],
      );
      expectEqual(
        missing.map(
          (c) => `${c} (U+${c.codePointAt(0).toString(16).toUpperCase()}, ${symbols.get(c)})`,
        ),
        [],
        "symbols drawn as the missing-glyph box",
      );
    },
  );
}
