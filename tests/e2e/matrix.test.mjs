// The motivation matrix and the character map in the real program: Characters ▸ Conflicts &
// Connections by its accelerator, a Clash between two characters' entries, then on the map a
// romantic relationship, Tidy up, Undo and Tidy up again; Ctrl+S writes all of it.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { test } from "node:test";

import {
  boardShown,
  click,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const shown = (app, css) =>
  app.waitFor(`return !!document.querySelector(arguments[0])`, { timeout: 20000 }, css);

const nodeX = (app, name) =>
  app.execute(
    `const t = document.querySelector('[data-node="' + arguments[0] + '"]')?.getAttribute("transform") ?? "";
     return Number(/translate\\(([-\\d.e]+)/.exec(t)?.[1]);`,
    name,
  );

test("a clash, a romantic relationship and a tidied map reach the file", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Lighthouse.tlwp");
  const doc = readProject(file);
  doc.extraChars = ["Ines", "Tomas"];
  doc.charProfiles = {
    Ines: [{ id: "e-ines", type: "what", text: "Keep the light burning" }],
    Tomas: [{ id: "e-tomas", type: "what", text: "Leave the island" }],
  };
  writeFileSync(file, JSON.stringify(doc, null, 2));
  await withApp({ home, args: [file] }, async (app) => {
    await pastWhatsNew(app);
    await boardShown(app);
    await app.keys("ctrl+alt+shift+m");
    await shown(app, '[aria-label="Character Motivation Matrix"] [data-entry="e-ines"]');
    await click(app, '[data-entry="e-ines"]');
    await click(app, '[data-entry="e-tomas"]');
    await clickButton(app, "Make Connection");
    await shown(app, '[aria-label="New Connection"]');
    await clickButton(app, "Clash");
    await shown(app, 'input[placeholder="Name this connection…"]');

    await clickButton(app, "Character Map");
    await shown(app, '[data-node="Tomas"]');
    await click(app, "[data-map-link]");
    await click(app, '[data-node="Ines"] [data-node-square]');
    await click(app, '[data-node="Tomas"] [data-node-square]');
    await clickButton(app, "Romantic");
    await clickButton(app, "Add Connection (2 characters)");
    await shown(app, "[data-rel]");
    const before = await nodeX(app, "Tomas");
    await clickButton(app, "Tidy up");
    await until(async () => (await nodeX(app, "Tomas")) !== before, "tidied");
    await clickButton(app, "Undo");
    await until(async () => (await nodeX(app, "Tomas")) === before, "undone");
    await clickButton(app, "Tidy up");
    await until(async () => (await nodeX(app, "Tomas")) !== before, "tidied again");

    await app.keys("ctrl+s");
    await app.waitFor(
      `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
    );
  });

  const saved = readProject(file);
  const [link] = saved.cmmState.links;
  assert.equal(link.linkType, "clash");
  assert.deepEqual(
    link.entries.map((e) => [e.char, e.entryId]),
    [
      ["Ines", "e-ines"],
      ["Tomas", "e-tomas"],
    ],
  );
  const [rel] = saved.charRelTree.relationships;
  assert.equal(rel.type, "romantic");
  assert.deepEqual(rel.chars, ["Ines", "Tomas"]);
  const { Ines, Tomas } = saved.charRelTree.nodePositions;
  assert.ok(Math.abs(Math.hypot(Ines.x - Tomas.x, Ines.y - Tomas.y) - 820) < 0.001);
});
