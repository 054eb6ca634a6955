// The library pages end to end in the real program: Ctrl+2 opens the Story Atlas, a Structure
// goal narrows the techniques, a hearted technique shows on View ▸ Favourites, and a name
// clicked on Character Names lands on the system clipboard.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { rmSync } from "node:fs";
import { test } from "node:test";

import { click, freshHome, pastWhatsNew, until, withApp } from "./plannerSteps.mjs";

const pageText = (app, css) =>
  app.execute(`return document.querySelector(arguments[0])?.innerText ?? ""`, css);
const clipboard = () => {
  try {
    return execFileSync("xclip", ["-selection", "clipboard", "-o"], {
      encoding: "utf8",
    });
  } catch {
    return "";
  }
};

/** View ▸ Favourites through the menu bar: F10, right to View, then up from the bottom
 *  (Full Screen, Theme, Favourites), so items disabled away from the planner do not matter. */
async function viewFavourites(app) {
  await app.keys("F10");
  await app.keys(...Array(4).fill("Right"));
  await app.keys("Up", "Up", "Up", "Return");
}

test("Story Atlas to Favourites, and a character name copied to the clipboard", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await pastWhatsNew(app);
      await app.keys("ctrl+2");
      await app.waitFor(`return location.pathname.startsWith("/talewright")`);
      await click(app, '[data-atlas-tile="structure"]');
      await app.waitFor(`return !!document.querySelector("[data-count-line]")`);

      await click(app, 'button[title="Filter by what you\'re trying to do in your scene"]');
      await app.execute(
        `[...document.querySelectorAll(".atlas-dropdown button")][0].setAttribute("data-e2e-goal", "")`,
      );
      // The panel folds open over 0.28 s.
      await new Promise((r) => setTimeout(r, 500));
      await click(app, "[data-e2e-goal]");
      await app.waitFor(
        `return document.querySelector("[data-count-line]").innerText.includes("· Solutions")`,
      );
      const id = await app.execute(
        `return document.querySelector("[data-technique-tile]")?.getAttribute("data-technique-tile")`,
      );
      assert.ok(id, "a technique for the goal");
      const name = await app.execute(
        `return document.querySelector('[data-technique-tile="' + arguments[0] + '"]').title`,
        id,
      );

      await click(app, `[data-technique-tile="${id}"]`);
      await app.waitFor(`return !!document.querySelector("[data-technique-card]")`);
      await click(app, '[data-technique-card] button[aria-label="Add to favourites"]');
      await until(
        async () =>
          (await app.execute(`return localStorage.getItem("qx-favourites") ?? ""`)).includes(id),
        "the favourite stored",
      );
      await app.keys("Escape");

      await viewFavourites(app);
      await app.waitFor(`return location.pathname.startsWith("/favourites")`);
      await app.waitFor(
        `return !!document.querySelector('[data-technique-tile="' + arguments[0] + '"]')`,
        {},
        id,
      );
      assert.match(await pageText(app, "main"), /1 saved technique/);
      assert.ok((await pageText(app, "main")).includes(name));

      // Tools ▸ Character Names: the eighth menu, its only item.
      await app.keys("F10");
      await app.keys(...Array(7).fill("Right"));
      await app.keys("Down", "Return");
      await app.waitFor(`return location.pathname.startsWith("/names")`);
      await app.waitFor(`return !!document.querySelector("[data-name-theme]")`);
      await click(app, "[data-name-theme] button");
      await app.waitFor(`return !!document.querySelector("[data-name]")`);
      const chosen = await app.execute(
        `return document.querySelector("[data-name]").getAttribute("data-name")`,
      );
      await click(app, "[data-name]");
      await app.waitFor(
        `return document.querySelector("[data-names-toast]")?.innerText === arguments[0]`,
        {},
        `Copied “${chosen}”`,
      );
      await until(() => clipboard() === chosen, "the name on the clipboard");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
