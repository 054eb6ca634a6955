// The story reports end to end in the real program: a project given on the command line opens,
// Reports ▸ Reader Debt shows its figures, Save as PDF writes the print document into the data
// folder and hands it to the opener, and Debian's Chromium prints that document to a PDF whose
// text poppler reads back. Escape with a scene drawer open closes the drawer only.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  BOARD_ID,
  boardShown,
  click,
  clickButton,
  freshHome,
  pastWhatsNew,
  recordMenuEvents,
  until,
  withApp,
} from "./plannerSteps.mjs";

/** Three scenes, two characters, a plant set up in scene 1 and paid off in scene 3, an open question raised in scene 2. */
function writeHarbour(home) {
  const file = path.join(home, "Documents", "Harbour.tlwp");
  const thread = {
    type: "object",
    notes: "",
    stackIdx: null,
    cardUid: null,
    plannerIds: null,
  };
  writeFileSync(
    file,
    JSON.stringify({
      version: 1,
      savedAt: "2026-01-05T10:00:00.000Z",
      planners: [
        {
          id: BOARD_ID,
          name: "Harbour",
          slotIds: [-1, -1, -1],
          titles: ["Arrival", "Night watch", "The reckoning"],
          notes: [null, null, null],
          chapterTitles: ["Track 1", null, null],
          sceneChars: [["Ann"], ["Bo"], ["Ann", "Bo"]],
          actMarkers: [],
        },
      ],
      activeId: BOARD_ID,
      plantPayoffs: [
        {
          ...thread,
          id: "p1",
          name: "Brass key",
          status: "paid-off",
          plantedAt: 0,
          appearances: [],
          payoffAt: 2,
        },
      ],
      storyQuestions: [
        {
          ...thread,
          id: "q1",
          text: "Who lit the lamp?",
          type: "central",
          status: "open",
          raisedAt: 1,
          stages: [],
          answeredAt: null,
        },
      ],
    }),
  );
  return file;
}

const hubText = (app) =>
  app.execute(`return document.querySelector('.report-overlay')?.innerText ?? ""`);
const tile = (app, label) =>
  app.execute(
    `const t = document.querySelector('.report-overlay [data-tile="' + arguments[0] + '"]');
     return t ? [t.querySelector('.rh-tile-big').textContent, t.querySelector('.rh-tile-sub')?.textContent ?? ""] : null;`,
    label,
  );

/** Reports ▸ Reader Debt through the menu bar: F10 opens it, the arrows walk to the item. */
async function openReaderDebt(app) {
  // Menus before Reports: the application menu, File, Edit, Add, View, Characters, Navigate, Tools.
  // The menu bar takes the arrows only once F10 has opened its first menu.
  await app.keys("F10");
  await app.keys(...Array(8).fill("Right"));
  // Story Health, Reader Experience, Character Presence, Plot Threads, then Reader Debt.
  await app.keys("Down", "Down", "Down", "Down", "Down", "Return");
}

test("Reports ▸ Reader Debt: figures, Save as PDF to the system viewer, and Escape over the drawer", async () => {
  const home = freshHome();
  const file = writeHarbour(home);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await recordMenuEvents(app);
      await openReaderDebt(app);
      assert.deepEqual(await app.execute("return window.__events"), ["native-open-reports"]);
      await app.waitFor(
        `return document.querySelector('.rh-canvas h2')?.textContent === "Reader Debt"`,
      );

      assert.equal(
        await app.execute(
          `return document.querySelector('[data-testid="hub-summary"]').textContent`,
        ),
        "3 scenes · 1 act · 2 characters",
      );
      assert.deepEqual(await tile(app, "Peak debt"), ["2", "at scene 2"]);
      assert.deepEqual(await tile(app, "Unresolved at the end"), ["1", "loops still open"]);

      await clickButton(app, "Save as PDF");
      const printed = path.join(app.dataDir, "print-export.html");
      await until(() => existsSync(printed) && app.openedUrls().length > 0, "the print hand-over");
      assert.deepEqual(app.openedUrls(), [`file://${printed}`]);
      const html = readFileSync(printed, "utf8");
      assert.match(html, /<title>Harbour — Reader Debt<\/title>/);
      assert.equal(await app.execute(`return !!document.querySelector('[role="alert"]')`), false);

      const pdf = path.join(home, "report.pdf");
      execFileSync(
        "chromium",
        [
          "--headless",
          "--disable-gpu",
          "--no-sandbox",
          "--no-pdf-header-footer",
          `--print-to-pdf=${pdf}`,
          `file://${printed}`,
        ],
        {
          stdio: "ignore",
          timeout: 60000,
          env: { ...process.env, HOME: home },
        },
      );
      const text = execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" });
      for (const words of [
        "Harbour",
        "Reader Debt · 3 scenes",
        "Peak debt",
        "at scene 2",
        "Unresolved at the end",
        "Promises tracked",
      ])
        assert.ok(text.includes(words), `the PDF reads "${words}"`);
      assert.match(
        execFileSync("pdfinfo", [pdf], { encoding: "utf8" }),
        /Title:\s+Harbour — Reader Debt/,
      );

      await click(app, '.report-overlay button[aria-label="Scene 2 · 2 open"]');
      await app.waitFor(`return !!document.querySelector("[data-scene-drawer]")`);
      assert.match(
        await app.execute(`return document.querySelector("[data-scene-drawer]").innerText`),
        /Night watch/,
      );
      await app.keys("Escape");
      await app.waitFor(`return !document.querySelector("[data-scene-drawer]")`);
      assert.match(await hubText(app), /Story Reports/);
      await app.keys("Escape");
      await app.waitFor(`return !document.querySelector(".report-overlay")`);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
