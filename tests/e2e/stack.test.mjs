// Stacked beats end to end in the real program: Add ▸ Add to Stack on a scene of a new project
// fans a stack card out beside it, which takes a title, opens its beat in the writer and shows
// what was typed there once the writer closes; a scene's new title reaches its stacked beats.
// Each run has its own HOME.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  EDITOR,
  click,
  closeWriter,
  freshHome,
  boardShown,
  newBlankProject,
  pastWhatsNew,
  readProject,
  titleScene,
  until,
  writeProjectFile,
  typeInEditor,
  typeInto,
  welcomeScreen,
  withApp,
} from "./plannerSteps.mjs";

const FAN = "[data-track-lane] [data-fan-card]";
const TITLE = `${FAN} textarea[placeholder="beat title…"]`;
const LINE = "Below the harbour wall the second boat waited with its lamps out.";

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
      await app.waitFor(`return document.querySelectorAll(arguments[0]).length === 1`, {}, FAN);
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
      await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, EDITOR);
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

test("a handed-over project: a scene's new title reaches its untitled and same-titled stacked beats, and Ctrl+S saves them", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    slotStacks: [[-1, -1, -1], null, null],
    stackTitles: [[null, "Opening", "The night watch"], null, null],
  });
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await titleScene(app, 0, "Harbour at dawn");
      await click(app, '[data-track-lane] button[title="Expand inline in track"]');
      const want = ["Harbour at dawn", "Harbour at dawn", "The night watch"];
      await app.waitFor(
        `return JSON.stringify([...document.querySelectorAll(arguments[0])].map((t) => t.value)) === arguments[1]`,
        {},
        TITLE,
        JSON.stringify(want),
      );
      await app.keys("ctrl+s");
      await until(
        () =>
          JSON.stringify(readProject(file).planners[0].stackTitles?.[0]) === JSON.stringify(want),
        "the stacked titles in the saved file",
      );
      assert.equal(readProject(file).planners[0].titles[0], "Harbour at dawn");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
