// The symbol and colour emoji faces in the real engine: the program's own symbols and emoji (a
// scene card's location pin) come from the small faces cut at build time, and a whole font is
// fetched only for a character of the writer's that the small faces lack, which it then draws
// (an emoji in colour).
import assert from "node:assert/strict";
import { readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { ROOT } from "./harness.mjs";
import { boardShown, freshHome, pastWhatsNew, withApp, writeProjectFile } from "./plannerSteps.mjs";

/** The first of `candidates` that the program's cut face `face` lacks. */
function notInCut(face, candidates) {
  const held = readFileSync(
    path.join(ROOT, "web", "generated", "fonts", `${face}.woff2.codepoints`),
    "utf8",
  ).split(",");
  return candidates.find(
    (ch) => !held.includes(`U+${ch.codePointAt(0).toString(16).toUpperCase()}`),
  );
}

// A red emoji that no text of the program's uses, so the small face lacks it.
const WRITERS = notInCut("ui-emoji", ["\u{1F34E}", "\u{1F353}", "\u{1F352}", "\u{1F339}"]);
// A symbol the bundled symbols font holds that no text of the program's uses.
const WRITERS_SYMBOL = notInCut("ui-symbols-symbols", ["\u265E", "\u2657", "\u2656", "\u2658"]);

/** Text of the writer's, in the program's own font stack. */
const writeInProgramFont = (app, text) =>
  app.execute(
    `const s = document.createElement("span");
     s.textContent = arguments[0];
     s.style.fontFamily = "var(--font-inter)";
     document.body.appendChild(s);`,
    text,
  );

const loadedFaces = (app) =>
  app.execute(
    `return [...document.fonts].filter((f) => f.status === "loaded").map((f) => f.family)`,
  );

// Red pixels of one character drawn in a family on a canvas: the pin and the writer's emoji are
// red in colour, and no face draws them in red without their colour glyphs.
const RED_PIXELS = `
  await document.fonts.load('40px "' + a[1] + '"', a[0]);
  const c = document.createElement("canvas");
  c.width = c.height = 60;
  const g = c.getContext("2d");
  g.font = '40px "' + a[1] + '"';
  g.textBaseline = "top";
  g.fillText(a[0], 4, 4);
  const px = g.getImageData(0, 0, 60, 60).data;
  let red = 0;
  for (let i = 0; i < px.length; i += 4) if (px[i] > 150 && px[i + 1] < 110 && px[i + 2] < 110) red++;
  return red;`;

test("a board's symbols and pins come from the program's faces; a writer's other symbol or emoji loads the whole font, an emoji in colour", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    slotLocations: ["Harbour", null, null],
  });
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await app.waitFor(`return document.body.innerText.includes("\u{1F4CD}")`);
      // Whatever the board draws has been laid out and painted.
      await app.run("await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 300)));");
      const faces = await loadedFaces(app);
      assert.ok(faces.includes("Talewright Emoji"), faces.join(", "));
      assert.ok(!faces.includes("Noto Color Emoji"), faces.join(", "));
      // The board's own symbols (its menus' ▾, say) need none of the whole symbols font.
      assert.ok(faces.includes("Talewright Symbols"), faces.join(", "));
      assert.ok(!faces.includes("Noto Sans Symbols 2"), faces.join(", "));
      assert.ok(
        (await app.run(RED_PIXELS, "\u{1F4CD}", "Talewright Emoji")) > 40,
        "the pin is drawn in colour",
      );

      assert.ok((await app.run(RED_PIXELS, WRITERS, "Talewright Emoji")) < 5);
      await writeInProgramFont(app, WRITERS);
      await app.waitFor(
        `return [...document.fonts].some((f) => f.family === "Noto Color Emoji" && f.status === "loaded")`,
      );
      await writeInProgramFont(app, WRITERS_SYMBOL);
      await app.waitFor(
        `return [...document.fonts].some((f) => f.family === "Noto Sans Symbols 2" && f.status === "loaded")`,
      );
      assert.ok(
        (await app.run(RED_PIXELS, WRITERS, "Noto Color Emoji")) > 40,
        "the whole font draws the writer's emoji in colour",
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
