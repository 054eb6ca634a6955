// Story threads in the real program: View ▸ Story Questions (bound here to Ctrl+Alt+G), a question
// raised in the first scene, developed in a stacked beat, answered by a new orphan scene, an arc
// note on its path; Ctrl+S writes it, and the fanned-out stacked card opens the same path.
import assert from "node:assert/strict";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  boardShown,
  click,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  typeInto,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const has = (app, css) =>
  app.waitFor(`return !!document.querySelector(arguments[0])`, { timeout: 20000 }, css);
const selectValue = (app, label) =>
  app.execute(
    `return document.querySelector(arguments[0])?.value ?? null`,
    `select[aria-label="${label}"]`,
  );

test("a story question placed through its panel reaches the file, and a stacked card opens its path", async () => {
  const home = freshHome();
  const config = path.join(home, "config", "talewright");
  mkdirSync(config, { recursive: true });
  writeFileSync(
    path.join(config, "shortcuts.json"),
    JSON.stringify({ version: 6, view_sq: "CmdOrCtrl+Alt+G" }),
  );
  const file = writeProjectFile(home, "Harbour.tlwp", {
    slotIds: [-1, -1, -1, null],
    titles: ["Opening", "The bell", "Storm", null],
    notes: [null, null, null, null],
    chapterTitles: ["Track 1", null, null, "Orphan Scenes"],
    slotStacks: [null, [-1], null, null],
    stackTitles: [null, [null], null, null],
  });
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await app.keys("ctrl+alt+g");
      await has(app, '[data-thread-panel="sq"]');
      await clickButton(app, "+ Add Story Question Event");
      await typeInto(
        app,
        'textarea[placeholder="What is the story question?"]',
        "Who rang the bell?",
      );
      await click(app, 'select[aria-label="Raised in"] option[value="0"]');
      await app.waitFor(
        `return document.querySelector('select[aria-label="Raised in"]').value === "0"`,
      );
      // The stacked beat is listed under its scene as "↳ Stack 2".
      assert.equal(
        await app.execute(
          `return document.querySelector('select[aria-label="Developed"] option[value="1.0"]').textContent`,
        ),
        "↳ Stack 2",
      );
      await click(app, 'select[aria-label="Developed"] option[value="1.0"]');
      await has(app, "[data-thread-editor] [data-chip]");
      await click(app, '[data-scene-role="ANSWERED"]');
      await app.waitFor(
        `return document.querySelector('select[aria-label="Answered in"]').value === "3"`,
      );
      assert.equal(await selectValue(app, "Answered in"), "3");
      await clickButton(app, "View path");
      await has(app, '[data-path-popup="sq"]');
      await typeInto(app, '[data-arc-note="0"] textarea', "The first ring at midnight");
      await app.keys("ctrl+s");
      await app.waitFor(
        `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
      );
      const doc = readProject(file);
      const [q] = doc.storyQuestions;
      assert.equal(q.text, "Who rang the bell?");
      assert.equal(q.raisedAt, 0);
      assert.deepEqual(q.stages, [1]);
      assert.deepEqual(q.stageStacks, [0]);
      assert.equal(q.answeredAt, 3);
      assert.equal(doc.planners[0].titles[3], "ANSWERED: Who rang the bell?");
      assert.equal(q.arcNotes["0"].note, "The first ring at midnight");

      // Fanned out, the stacked card's linked row opens the same path.
      await click(app, '[data-path-popup="sq"] button[aria-label="Close"]');
      await app.waitFor(`return !document.querySelector('[data-path-popup="sq"]')`);
      await app.keys("ctrl+alt+shift+Right");
      await has(app, '[data-fan-card="1.0"] [data-linked="sq"]');
      await click(app, '[data-fan-card="1.0"] [data-linked="sq"]');
      await has(app, '[data-path-popup="sq"]');
      assert.match(
        await app.execute(`return document.querySelector('[data-path-popup="sq"]').innerText`),
        /Who rang the bell\?[\s\S]*3 scenes in chain/,
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
