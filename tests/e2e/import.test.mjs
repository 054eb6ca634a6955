// Imports end to end in the real program: a Scrivener project folder picked in the real folder
// dialog and built, and a hostile OPML outline refused with the open project left as it was.
import assert from "node:assert/strict";
import { cpSync, existsSync, readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { answerFileDialog } from "./fileDialogs.mjs";
import { ROOT } from "./harness.mjs";
import {
  boardShown,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  sceneTitles,
  until,
  welcomeScreen,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const FIXTURES = path.join(ROOT, "web", "export", "import", "fixtures");
const menu = (app, name) =>
  app.execute("window.dispatchEvent(new CustomEvent(arguments[0]))", name);
const recordAlerts = (app) =>
  app.execute("window.__alerts = []; window.alert = (m) => window.__alerts.push(String(m));");

test("a Scrivener project folder becomes boards with chapter tags and converted text", async () => {
  const home = freshHome();
  const pkg = path.join(home, "Documents", "Lighthouse.scriv");
  cpSync(path.join(FIXTURES, "Lighthouse.scriv"), pkg, { recursive: true });
  const saved = path.join(home, "Documents", "Imported.tlwp");
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await recordAlerts(app);
      await menu(app, "native-file-import-scriv");
      await answerFileDialog("Open", pkg, { folder: true });
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="Import from Scrivener"]')`,
      );
      await clickButton(app, "Build Project");
      await boardShown(app);
      assert.deepEqual((await sceneTitles(app)).slice(0, 2), ["Chapter", "Chapter"]);
      assert.deepEqual(await app.execute("return window.__alerts"), []);

      // Saved where the writer says: the file shows what the import built.
      await app.keys("ctrl+s");
      await answerFileDialog("Save", saved);
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="What this file includes"]')`,
      );
      await app.execute(
        `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent === "Save").click()`,
      );
      const doc = await until(() => existsSync(saved) && readProject(saved), "the saved import");
      assert.deepEqual(
        doc.planners.map((b) => b.name),
        ["Manuscript", "Other"],
      );
      const draft = doc.planners[0];
      assert.deepEqual(draft.slotChapterTags.slice(0, 2), ["Chapter", "Chapter (2)"]);
      assert.deepEqual(draft.stackTitles[0], ["Arrival", "Storm"]);
      assert.match(
        draft.stackNotes[0][0],
        /Nell\u2019s ferry came in at dawn\. <strong>The gulls<\/strong>/,
      );
      assert.match(draft.stackNotes[0][1], /The keeper\u2019s lamp/);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a hostile OPML outline is refused and the open project stays as it was", async () => {
  const home = freshHome();
  const file = writeProjectFile(home);
  const opml = path.join(home, "Documents", "entities.opml");
  cpSync(path.join(FIXTURES, "entities.opml"), opml);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      const before = readFileSync(file);
      await recordAlerts(app);
      await menu(app, "native-file-import");
      await answerFileDialog("Open", opml);
      await app.waitFor("return window.__alerts.length > 0");
      assert.deepEqual(await app.execute("return window.__alerts"), [
        "Could not parse the OPML file — it may be corrupted or not valid XML.",
      ]);
      assert.equal((await sceneTitles(app))[0], "Opening");
      assert.equal(await app.title(), "Harbour.tlwp — Talewright");
      assert.deepEqual(readFileSync(file), before);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
