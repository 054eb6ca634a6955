// The special cards in the real program: a handed-over project whose cells hold a Time Craft, a
// Note/List and a Photo Card is filled in, saved with Ctrl+S and reopened as it was left.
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
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";
import { jpegSize, png } from "../../web/tests/images.mjs";

const US = "\u001f";
const card = (slot) => `#scene-card-${slot} [data-scene-card]`;

/** Sends a file path to a file input, as the system file chooser would hand it over. */
async function sendFile(app, css, file) {
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
  const found = await app.cmd("POST", "/element", { using: "css selector", value: css });
  await app.cmd("POST", `/element/${Object.values(found)[0]}/value`, { text: file });
}

/** Sets a date input the way the system date picker does. */
const pickDate = (app, css, iso) =>
  app.execute(
    `const el = document.querySelector(arguments[0]);
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(el, arguments[1]);
     el.dispatchEvent(new Event("input", { bubbles: true }));`,
    css,
    iso,
  );

/** Clicks the button in `scope` whose text is exactly `text`. */
async function clickIn(app, scope, text) {
  await app.waitFor(
    `return [...document.querySelectorAll(arguments[0] + " button")].some((b) => b.textContent.trim() === arguments[1])`,
    {},
    scope,
    text,
  );
  await app.execute(
    `[...document.querySelectorAll(arguments[0] + " button")].find((b) => b.textContent.trim() === arguments[1]).setAttribute("data-e2e-target", "")`,
    scope,
    text,
  );
  await click(app, "[data-e2e-target]");
  await app.execute(
    `document.querySelector("[data-e2e-target]")?.removeAttribute("data-e2e-target")`,
  );
}

const shows = (app, scope, text) =>
  app.waitFor(
    `return (document.querySelector(arguments[0])?.innerText ?? "").includes(arguments[1])`,
    { timeout: 20000 },
    scope,
    text,
  );

test("Time Craft, Note/List and Photo Cards are saved and reopened as left", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    slotIds: [-8, -9, -10],
    titles: ["The crossing", "Checklist", "The harbour"],
    notes: [null, null, null],
  });
  const picture = path.join(home, "wide.png");
  writeFileSync(picture, png(3500, 2000));
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await shows(app, card(0), "Select type");
      await clickIn(app, card(0), "Time Jump");
      await shows(app, card(0), "Add date…");
      await pickDate(app, `${card(0)} input[aria-label="Date / Time"]`, "1888-03-03");
      await shows(app, card(0), "3RD MAR");

      await shows(app, card(1), "Select list type");
      await app.execute(
        `[...document.querySelectorAll(arguments[0] + " button")].find((b) => b.textContent.startsWith("Scene Requirements")).setAttribute("data-e2e-target", "")`,
        card(1),
      );
      await click(app, "[data-e2e-target]");
      await app.execute(
        `document.querySelector("[data-e2e-target]")?.removeAttribute("data-e2e-target")`,
      );
      await clickIn(app, card(1), "and 3 more…");
      await click(app, `${card(1)} [data-list-row="0"] input[type="checkbox"]`);
      await click(app, `${card(1)} [data-list-row="3"] input[type="checkbox"]`);
      await shows(app, `${card(1)} [data-list-footer]`, "2 / 6");

      await shows(app, card(2), "Drop or click");
      await sendFile(app, `${card(2)} input[type="file"]`, picture);
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="Frame photo"]')`,
        {
          timeout: 20000,
        },
      );
      await clickButton(app, "Set");
      await app.waitFor(
        `return !!document.querySelector(arguments[0])`,
        {},
        `${card(2)} [data-photo] img`,
      );

      await app.keys("ctrl+s");
      await app.waitFor(
        `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
      );
    });

    const doc = readProject(file);
    const board = doc.planners[0];
    assert.equal(board.notes[0], `Time Jump${US}1888-03-03${US}${US}`);
    assert.equal(board.notes[0].split(US).length, 4);
    const list = JSON.parse(board.notes[1]);
    assert.equal(list.t, "scene");
    assert.equal(list.i.length, 6);
    assert.equal(list.i.filter((i) => i.c).length, 2);
    const photo = (doc.slotPhotos ?? board.slotPhotos)[2];
    assert.match(photo.dataUrl, /^data:image\/jpeg;base64,/);
    assert.deepEqual(jpegSize(Buffer.from(photo.dataUrl.split(",")[1], "base64")), {
      w: 700,
      h: 400,
    });

    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await shows(app, card(0), "3RD MAR");
      await shows(app, card(0), "Time Jump");
      await shows(app, `${card(1)} [data-list-footer]`, "2 / 6");
      await shows(app, `${card(1)} [data-list-footer]`, "Scene Req.");
      await app.waitFor(
        `return !!document.querySelector(arguments[0])`,
        {},
        `${card(2)} [data-photo] img`,
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
