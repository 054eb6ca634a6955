// Characters and locations in the real program: Characters ▸ Profiles and View ▸ Locations by
// their accelerators, a character with a dated fact linked to a scene, a photo and a rename, a
// location with an entry; Ctrl+S writes them, and they are still there after a restart.
import assert from "node:assert/strict";
import { rmSync, writeFileSync } from "node:fs";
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
import { jpegSize, png } from "../../web/tests/images.mjs";

const ENTER = "\uE007";

/** Sends text to an element as it stands: a file path to a file input, keys to a field. */
async function sendKeys(app, css, text) {
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
  const found = await app.cmd("POST", "/element", {
    using: "css selector",
    value: css,
  });
  const id = Object.values(found)[0];
  await app.cmd("POST", `/element/${id}/value`, { text });
}

const has = (app, css) =>
  app.waitFor(`return !!document.querySelector(arguments[0])`, { timeout: 20000 }, css);

test("a character and a location made in their panels reach the file and survive a restart", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp");
  const photo = path.join(home, "wide.png");
  writeFileSync(photo, png(4000, 1000));
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      // Characters ▸ Profiles.
      await app.keys("ctrl+alt+shift+c");
      await has(app, '[aria-label="Character Engine"]');
      await clickButton(app, "+ Add Character");
      await typeInto(app, 'input[placeholder="Character name…"]', `Ines Calder${ENTER}`);
      await click(app, '[data-char="Ines Calder"]');
      await click(app, '[role="tab"][title^="What is true"]');
      await clickButton(app, "+ Add Fact");
      await typeInto(app, 'textarea[placeholder="Add a fact…"]', `Keeps the ledger${ENTER}`);
      await click(app, ".qx-entry-row");
      await click(app, '.qx-link-scene option[value="1.p"]');
      await has(app, ".qx-scene-chip");
      await click(app, ".qx-date-button");
      await clickButton(app, "1 year ago");
      await sendKeys(app, 'input[data-photo-input="character"]', photo);
      await app.waitFor(
        `return !!document.querySelector('.qx-char-profile button[title="Remove photo"]')`,
      );
      await click(app, 'button[title="Click to rename"]');
      // Typed over the old name: clearing the field would leave it, which ends the rename.
      await sendKeys(app, ".qx-rename", `\uE009a\uE009Ines Marlow${ENTER}`);
      await app.waitFor(`return document.body.innerText.includes("Ines Marlow")`);

      // View ▸ Locations.
      await app.keys("ctrl+shift+l");
      await has(app, '[aria-label="Location Engine"]');
      await clickButton(app, "+ Add Location");
      await typeInto(app, 'input[placeholder="Location name…"]', `Harbour Inn${ENTER}`);
      await click(app, '[data-location="Harbour Inn"]');
      await typeInto(
        app,
        'input[placeholder="Why does this place exist in the story?…"]',
        `Where the smugglers meet${ENTER}`,
      );
      await app.waitFor(`return document.body.innerText.includes("Where the smugglers meet")`);

      await app.keys("ctrl+s");
      await app.waitFor(
        `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
      );
    });

    const check = (doc) => {
      assert.equal(doc.charFacts["Ines Calder"], undefined);
      const [fact] = doc.charFacts["Ines Marlow"];
      assert.equal(fact.text, "Keeps the ledger");
      assert.deepEqual(fact.sceneRefs, [1]);
      assert.match(fact.date, /^\d{4}-\d\d-\d\d$/);
      assert.equal(doc.planners[0].slotDateValues[1], fact.date);
      const url = doc.charPhotos["Ines Marlow"];
      assert.match(url, /^data:image\/jpeg;base64,/);
      assert.deepEqual(jpegSize(Buffer.from(url.split(",")[1], "base64")), {
        w: 512,
        h: 128,
      });
      const [entry] = doc.locationProfiles["Harbour Inn"].entries;
      assert.equal(entry.field, "purpose");
      assert.equal(entry.text, "Where the smugglers meet");
    };
    check(readProject(file));

    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await app.keys("ctrl+alt+shift+c");
      await has(app, '[data-char="Ines Marlow"]');
      await app.keys("ctrl+shift+l");
      await has(app, '[data-location="Harbour Inn"]');
    });
    check(readProject(file));
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
