// The card library end to end in the real program: a handed-over project, the library panel's
// search, a technique put on the track and saved, its modal from the card's 🎓, a favourite and
// a starter pack's card; after a restart the favourite is still there. Each run has its own HOME.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  boardShown,
  click,
  freshHome,
  pastWhatsNew,
  readProject,
  typeInto,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const SEARCH = 'input[aria-label="Search techniques"]';
const NAME = "Iceberg Worldbuilding";
const ID = 79;

const slotIdsOnDisk = (file) => readProject(file).planners[0].slotIds ?? [];
const visibleText = (app, css) =>
  app.execute(`return document.querySelector(arguments[0])?.innerText ?? ""`, css);

/** Clicks a button inside `scope` by its text, through the page (hover-only buttons included). */
const pressIn = (app, scope, label) =>
  app.execute(
    `const b = [...document.querySelectorAll(arguments[0] + " button")].find((x) => x.textContent.trim() === arguments[1]);
     if (!b) return false;
     b.click();
     return true;`,
    scope,
    label,
  );

test("the card library: search, + Track, save, the modal, a favourite and a starter pack; the favourite outlives a restart", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Atlas.tlwp");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await app.waitFor(`return !!document.getElementById("planner-fav-panel")`);

      // "tim" offers the Time Craft tool card.
      await typeInto(app, SEARCH, "tim");
      await app.waitFor(
        `const l = document.querySelector("[data-search-results]");
         return !!l && l.textContent.includes("Tool Cards") && l.textContent.includes("Time Craft")`,
      );

      // A technique by name onto the track.
      await typeInto(app, SEARCH, NAME);
      await app.waitFor(`return !!document.querySelector('[data-technique-row="${ID}"]')`);
      assert.equal(await pressIn(app, `[data-technique-row="${ID}"]`, "+ Track"), true);
      await app.waitFor(
        `return [...document.querySelectorAll("[data-scene-card] button")].some((b) => b.textContent.trim() === arguments[0])`,
        {},
        `🎓 ${NAME}`,
      );
      await app.keys("ctrl+s");
      await until(() => slotIdsOnDisk(file).includes(ID), "the technique's id in slotIds");

      // Its 🎓 opens the modal with the hook line and the antidote; Escape closes it.
      await app.execute(
        `[...document.querySelectorAll("[data-scene-card] button")].find((b) => b.textContent.trim() === arguments[0]).click()`,
        `🎓 ${NAME}`,
      );
      await app.waitFor(
        `const m = document.querySelector("[data-technique-modal]");
         return !!m && !!m.querySelector("[data-hook-line]") && m.textContent.includes("The Antidote")`,
      );
      const hook = await visibleText(app, "[data-technique-modal] [data-hook-line]");
      assert.match(hook, /Iceberg Worldbuilding in a breath/);
      await app.keys("Escape");
      await app.waitFor(`return !document.querySelector("[data-technique-modal]")`);

      // "♡ Favourites" on the search row.
      await typeInto(app, SEARCH, NAME);
      await app.waitFor(`return !!document.querySelector('[data-technique-row="${ID}"]')`);
      assert.equal(await pressIn(app, `[data-technique-row="${ID}"]`, "♡ Favourites"), true);
      await app.waitFor(
        `return [...document.querySelectorAll('[role="tab"]')].some((t) => t.textContent.trim() === "Favourites · 1")`,
      );

      // A starter pack's "Add to track" puts its technique on the board.
      const before = await app.execute(
        `return document.querySelectorAll("[data-scene-card]").length`,
      );
      await click(app, "[data-deck-picker]");
      await click(app, '[data-deck="writer-basics"]');
      await app.waitFor(
        `return !!document.querySelector('[data-open-deck] [data-library-tile="1"]')`,
      );
      assert.equal(await pressIn(app, '[data-library-tile="1"]', "Add to track"), true);
      await app.waitFor(
        `return document.querySelectorAll("[data-scene-card]").length === arguments[0] + 1`,
        {},
        before,
      );
    });

    // After a restart the favourite is still listed.
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await app.waitFor(
        `return !!document.querySelector('[data-favourites-grid] [data-library-tile="${ID}"]')`,
        {
          timeout: 20000,
        },
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
