// Ctrl+Super shortcuts from the real keyboard: WebKitGTK reports Super as a key of its own and
// leaves it out of the next key's modifiers, and the page still sees both keys held.
import assert from "node:assert/strict";
import { copyFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { ROOT } from "./harness.mjs";
import {
  boardShown,
  closeWriter,
  freshHome,
  openSceneWriter,
  pastWhatsNew,
  withApp,
} from "./plannerSteps.mjs";

const FIXTURE = path.join(ROOT, "web", "project", "testing", "everyKeyProject.json");
const cardsShown = (app) =>
  app.execute(`return document.querySelectorAll("[data-track-lane] [data-scene-card]").length`);

test("Ctrl+Super+E turns the writer's focus mode on and off; Ctrl+Super+1 opens the first saved view", async () => {
  const home = freshHome();
  const file = path.join(home, "Documents", "Views.tlwp");
  copyFileSync(FIXTURE, file);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);

      await openSceneWriter(app, 0);
      await app.keys("ctrl+super+e");
      await app.waitFor(`return !!document.querySelector('[data-testid="exit-focus"]')`);
      assert.equal(
        await app.execute(`return !!document.querySelector('[data-testid="tool-row"]')`),
        false,
      );
      await app.waitFor(`return !!document.activeElement?.matches('[data-testid="beat-editor"]')`);
      await app.keys("ctrl+super+e");
      await app.waitFor(`return !!document.querySelector('[data-testid="tool-row"]')`);
      await closeWriter(app);

      // The file's first view lists no tracks and hides those it does not list.
      assert.ok((await cardsShown(app)) > 0);
      await app.keys("ctrl+super+1");
      await app.waitFor(
        `return document.querySelectorAll("[data-track-lane] [data-scene-card]").length === 0`,
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
