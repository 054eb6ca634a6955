// The How-to Guide and the help page in the real program. Help ▸ How-to Guide (its menu event)
// opens the guide window; "Keep on top" there puts it above the planner through the window
// manager, and after a restart with the same folders the guide opens on top again. Help ▸
// Talewright Help opens "/help", which without a service address says where articles come from.
// Keeping a window above others is the window manager's work: bare Xvfb has none, so this file
// starts openbox on the display when nothing else manages it.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { rmSync } from "node:fs";
import { after, before, test } from "node:test";

import { click, freshHome, pastWhatsNew, until, withApp } from "./plannerSteps.mjs";

const SEEN = `localStorage.setItem("kw-whats-new-seen", "1.10.10"); localStorage.setItem("kw-whats-new-hide", "1")`;
// The scripts the menu evaluates for Help ▸ How-to Guide and Help ▸ Talewright Help.
const OPEN_GUIDE = `window.dispatchEvent(new CustomEvent('native-open-guide'))`;
const OPEN_HELP = `window.dispatchEvent(new CustomEvent('native-navigate',{detail:'/help'}))`;

const run = (cmd, args) => {
  try {
    return execFileSync(cmd, args, {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "ignore"],
    });
  } catch {
    return "";
  }
};
const windowManaged = () => /window id #/.test(run("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"]));

let openbox = null;
before(async () => {
  if (windowManaged()) return;
  openbox = spawn("openbox", [], { stdio: "ignore" });
  await until(windowManaged, "openbox managing the display");
});
after(async () => {
  if (!openbox || openbox.exitCode !== null) return;
  const gone = new Promise((resolve) => openbox.once("exit", resolve));
  openbox.kill("SIGTERM");
  await gone;
});

/** The guide window's X windows and whether the window manager keeps any of them above. */
function guideAbove() {
  const ids = run("xdotool", ["search", "--onlyvisible", "--name", "^How-to Guide$"])
    .split("\n")
    .filter(Boolean);
  return ids.some((id) =>
    run("xprop", ["-id", id, "_NET_WM_STATE"]).includes("_NET_WM_STATE_ABOVE"),
  );
}

/** Opens the guide from the main window's menu event and switches WebDriver to it. */
async function openGuide(app) {
  const main = await app.cmd("GET", "/window");
  await app.execute(OPEN_GUIDE);
  const handles = await until(async () => {
    const list = await app.cmd("GET", "/window/handles");
    return list.length === 2 ? list : null;
  }, "the guide window among WebDriver's handles");
  await app.cmd("POST", "/window", { handle: handles.find((h) => h !== main) });
  await app.waitFor(`return location.pathname.startsWith("/guide")`);
  await app.waitFor(
    `return document.querySelector(".guide-article h1")?.textContent === "Overview of the platform"`,
  );
  await app.waitFor(`return !!document.querySelector("[data-keep-on-top]")`);
}

const pressed = `return document.querySelector("[data-keep-on-top]").getAttribute("aria-pressed")`;

test("Help ▸ How-to Guide opens the guide window; Keep on top holds across a restart", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await pastWhatsNew(app);
      await app.execute(SEEN);
      await openGuide(app);
      assert.equal(
        await app.execute(`return document.querySelector("[data-top-bar-title]").innerText`),
        "HOW-TO GUIDE",
      );
      assert.equal(await app.execute(pressed), "false");
      assert.equal(guideAbove(), false);
      await click(app, "[data-keep-on-top]");
      await app.waitFor(`return localStorage.getItem("guide-keep-on-top") === "1"`);
      await until(guideAbove, "the guide window kept above");
    });

    await withApp({ home }, async (app) => {
      await pastWhatsNew(app);
      await openGuide(app);
      await app.waitFor(`${pressed} === "true"`);
      await until(guideAbove, "the guide window above again after the restart");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("Help ▸ Talewright Help without a service shows an empty sidebar and says why", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await pastWhatsNew(app);
      await app.execute(OPEN_HELP);
      await app.waitFor(`return location.pathname.startsWith("/help")`);
      await app.waitFor(
        `return document.querySelector("[data-help-offline]")?.textContent === arguments[0]`,
        {},
        "Help articles could not be loaded. They come from the Talewright service, which this copy cannot reach.",
      );
      assert.deepEqual(
        await app.execute(`return [
          document.querySelector("[data-top-bar-title]").innerText,
          document.querySelectorAll(".help-sidebar button").length,
          document.body.innerText.includes("Loading…"),
        ]`),
        ["HELP", 0, false],
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
