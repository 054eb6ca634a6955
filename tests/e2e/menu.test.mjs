// The native menu end to end: an accelerator typed at the window reaches the
// page as its menu event, and planner-only items stay inert until the planner
// reports itself active.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startApp } from "./harness.mjs";

let app;
before(async () => {
  app = await startApp();
  // Record every menu event the shell dispatches on the page.
  await app.execute(`
    window.__events = [];
    const dispatch = window.dispatchEvent.bind(window);
    window.dispatchEvent = (e) => {
      if (e.type.startsWith('native-')) window.__events.push(e.type);
      return dispatch(e);
    };`);
});
after(async () => {
  await app?.stop();
  app?.cleanup();
});

const events = () => app.execute("return window.__events.slice()");

test("an always-enabled accelerator reaches the page: Ctrl+Comma opens the settings", async () => {
  await app.keys("ctrl+comma");
  await app.waitFor("return window.__events.includes('native-open-settings')");
});

test("planner-only accelerators do nothing until the planner is active; then Ctrl+S is native-file-save", async () => {
  await app.invoke("set_planner_menu_active", { active: false });
  await app.execute("window.__events.length = 0");
  // File ▸ Save and View ▸ Locations (Ctrl+Shift+L by default) are planner-only.
  await app.keys("ctrl+s", "ctrl+shift+l");
  await new Promise((r) => setTimeout(r, 500));
  assert.deepEqual(await events(), []);
  assert.deepEqual(await app.invoke("set_planner_menu_active", { active: true }), {
    ok: true,
    value: null,
  });
  // Save may open the Save As dialog, which would take the keys after it: send it last, then Escape.
  await app.keys("ctrl+shift+l", "ctrl+s");
  await app.waitFor("return window.__events.length >= 2");
  await app.keys("Escape");
  assert.deepEqual(await events(), ["native-view-locations", "native-file-save"]);
});

test("a radio command sets the check marks without firing menu events", async () => {
  await app.execute("window.__events.length = 0");
  for (const [command, active] of [
    ["set_card_view", "card-mini-stacked"],
    ["set_autosave_menu", "autosave-off"],
    ["set_theme_menu", "theme-dark"],
  ])
    assert.equal((await app.invoke(command, { active })).ok, true);
  await new Promise((r) => setTimeout(r, 300));
  assert.deepEqual(await events(), []);
});
