// The dashboard window in the real program: Ctrl+D opens a second window that WebDriver can
// drive; it connects to the planner over the broadcast channel, an edit made there reaches the
// planner and its file, and Ctrl+D again keeps one dashboard.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  boardShown,
  click,
  clickButton,
  typeInto,
  freshHome,
  pastWhatsNew,
  readProject,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const handles = (app) => app.cmd("GET", "/window/handles");
const onScreen = (title) => {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--name", title], {
      encoding: "utf8",
    })
      .split("\n")
      .filter(Boolean).length;
  } catch {
    return 0;
  }
};

test("Ctrl+D opens the dashboard; a target set there reaches the planner and the saved file", async () => {
  const home = freshHome();
  const file = writeProjectFile(home);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      const main = await app.cmd("GET", "/window");
      // As "Don't show this again at launch" would: the dashboard's own What's New stays shut.
      await app.execute(
        `localStorage.setItem("kw-whats-new-seen", "1.10.10"); localStorage.setItem("kw-whats-new-hide", "1")`,
      );

      await app.keys("ctrl+d");
      const both = await until(async () => {
        const list = await handles(app);
        return list.length === 2 ? list : null;
      }, "a second window among WebDriver's handles");
      await until(
        () => onScreen("^Talewright — Dashboard$") === 1,
        "the dashboard window on screen",
      );
      const dashboard = both.find((h) => h !== main);
      await app.cmd("POST", "/window", { handle: dashboard });
      await app.waitFor(`return location.pathname.startsWith("/planner/dashboard")`);
      await app.waitFor(
        `return document.querySelector("[data-dashboard-status]")?.textContent === "Connected"`,
      );
      assert.equal(
        await app.execute(
          `return getComputedStyle(document.querySelector(".dashboard-window")).backgroundColor`,
        ),
        "rgb(13, 17, 23)",
      );
      // The dashboard's document has its own splash.
      await app.waitFor(`return !document.querySelector(".launch-splash")`, { timeout: 20000 });
      await app.screenshot("dashboard.png");
      await app.execute(
        `[...document.querySelectorAll("button")].find((b) => b.textContent === "Novel").setAttribute("data-e2e-novel", "")`,
      );
      await click(app, "[data-e2e-novel]");
      // A story question raised in the dashboard's panel.
      await clickButton(app, "+ Add Story Question Event");
      await typeInto(
        app,
        'textarea[placeholder="What is the story question?"]',
        "Who rang the bell?",
      );

      await app.cmd("POST", "/window", { handle: main });
      // The planner shows it about a second after the last keystroke (600 ms of quiet, then the
      // post); a busy machine gets longer.
      await app.execute(`window.dispatchEvent(new CustomEvent("native-view-sq"))`);
      await app.waitFor(
        `return document.querySelector('[data-thread-panel="sq"]')?.innerText.includes("Who rang the bell?")`,
        { timeout: 20000 },
      );
      await app.keys("ctrl+s");
      await until(
        () => readProject(file).planners[0].targetWordCount === 90000,
        "the target in the file",
      );
      assert.deepEqual(
        readProject(file).storyQuestions.map((q) => q.text),
        ["Who rang the bell?"],
      );

      await app.keys("ctrl+d");
      await new Promise((r) => setTimeout(r, 1000));
      assert.equal((await handles(app)).length, 2);
      assert.equal(onScreen("^Talewright — Dashboard$"), 1);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
