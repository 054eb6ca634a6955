// Stacked beats end to end in the real program: Add ▸ Add to Stack on a scene of a new project
// fans a stack card out beside it, which takes a title, opens its beat in the writer and shows
// what was typed there once the writer closes. Each run has its own HOME.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  EDITOR,
  click,
  closeWriter,
  freshHome,
  newBlankProject,
  typeInEditor,
  typeInto,
  welcomeScreen,
  withApp,
} from "./plannerSteps.mjs";

const FAN = "[data-track-lane] [data-fan-card]";
const TITLE = `${FAN} textarea[placeholder="beat title…"]`;
const LINE =
  "Below the harbour wall the second boat waited with its lamps out.";

/** Every text the first stack card shows, its fields' values included. */
const fanCardText = (app) =>
  app.execute(
    `const c = document.querySelector(arguments[0]);
     return c ? [c.innerText, ...[...c.querySelectorAll("textarea")].map((t) => t.value)].join("\\n") : null;`,
    FAN,
  );

test("a new project: add a beat to the first scene's stack, title it, write a line in the beat writer; the stack card shows it", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await newBlankProject(app);

      // The first scene is the menu's target once selected; Add ▸ Add to Stack is Ctrl+Alt+S.
      await click(app, "[data-track-lane] [data-scene-card]");
      await app.keys("ctrl+alt+s");
      await app.waitFor(
        `return document.querySelectorAll(arguments[0]).length === 1`,
        {},
        FAN,
      );
      assert.equal(
        await app.execute(
          `return document.querySelector(arguments[0]).closest("[data-slot]")
             === document.querySelector("[data-track-lane] [data-scene-card]").closest("[data-slot]")`,
          FAN,
        ),
        true,
      );
      assert.match(
        await app.execute(
          `return document.querySelector("[data-track-lane] [data-stack-count]")?.textContent ?? ""`,
        ),
        /×2 cards/,
      );

      await typeInto(app, TITLE, "The second boat");
      await app.waitFor(
        `return document.querySelector(arguments[0])?.value === "The second boat"`,
        {},
        TITLE,
      );

      await click(app, `${FAN} button[aria-label="Open beat writer"]`);
      await app.waitFor(
        `return !!document.querySelector(arguments[0])`,
        {},
        EDITOR,
      );
      assert.equal(
        await app.execute(
          `return document.querySelector('[data-testid="writer-title"]')?.value ?? null`,
        ),
        "The second boat",
      );
      await typeInEditor(app, LINE);
      await closeWriter(app);

      await app.waitFor(
        `const c = document.querySelector(arguments[0]);
         return !!c && (c.innerText.includes(arguments[1]) ||
           [...c.querySelectorAll("textarea")].some((t) => t.value.includes(arguments[1])));`,
        {},
        FAN,
        LINE,
      );
      const shown = await fanCardText(app);
      assert.ok(shown.includes("The second boat"), shown);
      // The scene card's own beat is untouched.
      assert.ok(
        !(
          await app.execute(
            `return document.querySelector("[data-track-lane] [data-scene-card]").innerText`,
          )
        ).includes(LINE),
      );
      await app.screenshot("stack-card.png");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
