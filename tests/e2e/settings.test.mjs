// The Settings dialog in the real program: Ctrl+, opens it, the theme changes the window at
// once, a shortcut recorded with real key presses drives the native menu after Save, and both
// survive a restart.
import assert from "node:assert/strict";
import { readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { click, freshHome, recordMenuEvents, welcomeScreen, withApp } from "./plannerSteps.mjs";

const SQ = '[data-shortcut-row="view_sq"] button[title]';
const tabButton = (label) =>
  `[role="tab"]:nth-child(${["General", "Appearance", "Writing", "Autosave & Backup", "Sharing", "Publishing", "Shortcuts"].indexOf(label) + 1})`;
const panelShows = (app, label) =>
  app.waitFor(
    `return !!document.querySelector('[role="tabpanel"][aria-label="' + arguments[0] + '"]')`,
    {},
    label,
  );
const isDark = (app) =>
  app.execute(`return document.documentElement.classList.contains("theme-obsidian")
    && getComputedStyle(document.body).backgroundColor`);

async function openShortcutsTab(app) {
  await click(app, tabButton("Shortcuts"));
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, SQ);
}

test("Settings: dark theme and a recorded shortcut reach the window, the menu and a restart", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await recordMenuEvents(app);
      await app.keys("ctrl+comma");
      await panelShows(app, "General");

      await click(app, tabButton("Appearance"));
      await click(app, '[role="group"][aria-label="Theme"] button:nth-child(3)');
      await app.waitFor(`return document.documentElement.classList.contains("theme-obsidian")`);
      const bg = await isDark(app);
      const [r, g, b] = bg.match(/\d+/g).map(Number);
      assert.ok(r + g + b < 200, `the window darkens (${bg})`);

      await openShortcutsTab(app);
      // A key the menu carries reaches the recorder, not the menu, and is refused as taken.
      await app.execute("window.__events.length = 0");
      await click(app, SQ);
      await app.keys("ctrl+shift+l");
      await app.waitFor(
        `return document.querySelector('[data-shortcut-row="view_sq"] [role="alert"]')?.innerText === "Already used by Locations"`,
      );
      assert.deepEqual(await app.execute("return window.__events.slice()"), []);
      await click(app, SQ);
      await app.waitFor(
        `return document.querySelector(arguments[0]).innerText === "Press keys…"`,
        {},
        SQ,
      );
      await app.keys("ctrl+alt+g");
      await app.waitFor(
        `return document.querySelector(arguments[0]).innerText === "Ctrl+Alt+G"`,
        {},
        SQ,
      );
      await app.execute(
        `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent === "Save").click()`,
      );
      await app.waitFor(
        `return document.querySelector('[role="dialog"]').innerText.includes("Saved")`,
      );
      const stored = JSON.parse(readFileSync(path.join(app.configDir, "shortcuts.json"), "utf8"));
      assert.equal(stored.view_sq, "CmdOrCtrl+Alt+G");

      await app.keys("Escape");
      await app.waitFor(`return !document.querySelector('[role="dialog"][aria-label="Settings"]')`);
      await app.execute("window.__events.length = 0");
      await app.keys("ctrl+alt+g");
      await app.waitFor("return window.__events.includes('native-view-sq')");
    });

    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await app.waitFor(`return document.documentElement.classList.contains("theme-obsidian")`);
      await app.keys("ctrl+comma");
      await panelShows(app, "General");
      await openShortcutsTab(app);
      await app.waitFor(
        `return document.querySelector(arguments[0]).innerText === "Ctrl+Alt+G"`,
        {},
        SQ,
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
