// The planner page end to end in the real program: a new project on the board, saving a file
// handed over at start, the lock against a second copy, reopening after a restart, and a kill
// during autosave. Each run has its own HOME.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  backupsOf,
  boardShown,
  click,
  clickButton,
  freshHome,
  newBlankProject,
  pastWhatsNew,
  programPid,
  readProject,
  recordMenuEvents,
  sceneTitles,
  titleScene,
  until,
  welcomeScreen,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const titlesOnDisk = (file) => readProject(file).planners[0].titles;

test("Ctrl+N makes a project; three scenes, a title, planner-only menu items reach the page", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await recordMenuEvents(app);
      await app.keys("ctrl+n");
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="New Project"]')`,
      );
      await clickButton(app, "Create Project");
      await boardShown(app);
      const before = (await sceneTitles(app)).length;
      for (let i = 0; i < 3; i++) {
        await click(
          app,
          '[data-track-lane] button[title="Add blank scene card — ready to fill in"]',
        );
        await app.waitFor(
          `return document.querySelectorAll("[data-track-lane] [data-scene-card]").length === arguments[0]`,
          {},
          before + i + 1,
        );
      }
      await titleScene(app, 1, "The heist");
      assert.equal((await sceneTitles(app))[1], "The heist");

      // View ▸ Locations is planner-only: it reaches the page only while the planner is active.
      await app.execute("window.__events.length = 0");
      await app.keys("ctrl+shift+l");
      await app.waitFor("return window.__events.includes('native-view-locations')");
      assert.ok(
        (await app.execute("return window.__events")).includes("native-file-new") === false,
      );
      await app.screenshot("planner-board.png");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a file handed over at start: type a title, Ctrl+S writes the project and a backup; a second copy meets the lock", async () => {
  const home = freshHome();
  const file = writeProjectFile(home);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      assert.deepEqual((await sceneTitles(app)).slice(0, 3), ["Opening", "", ""]);
      await titleScene(app, 1, "Midnight at the docks");
      await app.keys("ctrl+s");
      const saved = await until(() => {
        const t = titlesOnDisk(file);
        return t[1] === "Midnight at the docks" && t;
      }, "the title in the saved file");
      const doc = readProject(file);
      assert.equal(doc.version, 1);
      assert.equal(doc.activeId, doc.planners[0].id);
      assert.equal(saved[0], "Opening");
      await app.waitFor(
        `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
      );
      await until(() => backupsOf(app).length > 0, "a backup under Backups");

      // A second copy of the program, same folders, same file, while the first runs.
      await withApp({ home, args: [file] }, async (second) => {
        await pastWhatsNew(second);
        await second.waitFor(
          `return [...document.querySelectorAll('[role="dialog"]')].some((d) => d.textContent.includes("open in another copy of Talewright"))`,
          { timeout: 20000 },
        );
      });
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("write a scene, quit, start again: the recent project reopens with the scene", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Lighthouse.tlwp");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await titleScene(app, 2, "The keeper's letter");
      await app.keys("ctrl+s");
      await until(() => titlesOnDisk(file)[2] === "The keeper's letter", "the saved title");
    });
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await click(app, '.kw-recent-tile[title$="/Lighthouse.tlwp"]');
      await boardShown(app);
      assert.equal((await sceneTitles(app))[2], "The keeper's letter");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("killing the program during autosave leaves the saved project whole", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Storm.tlwp");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      // Autosave writes an open file three seconds after the last edit.
      await titleScene(app, 1, "First squall");
      await until(() => titlesOnDisk(file)[1] === "First squall", "the first autosave", 20000);
      await app.waitFor(
        `return /Autosaved/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
      );
      // A second edit: the program is killed as soon as its autosave shows "Saving…".
      await app.execute(`
        window.__saving = false;
        new MutationObserver(() => {
          const t = document.querySelector("[data-save-indicator]")?.textContent ?? "";
          if (t.includes("Saving")) window.__saving = true;
        }).observe(document.body, { subtree: true, childList: true, characterData: true });`);
      await titleScene(app, 2, "Second squall");
      await app.waitFor("return window.__saving", {
        timeout: 20000,
        interval: 10,
      });
      process.kill(programPid(app), "SIGKILL");
      // No session is left to end: the driver goes the same way.
      app.driver.kill("SIGKILL");
      app.stop = async () => {};
    });
    const doc = readProject(file);
    assert.equal(doc.version, 1);
    assert.equal(doc.planners[0].titles[0], "Opening");
    assert.equal(doc.planners[0].titles[1], "First squall");
    assert.ok([null, "", "Second squall"].includes(doc.planners[0].titles[2] ?? null));

    // The file still opens in the program.
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      assert.equal((await sceneTitles(app))[1], "First squall");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

/** Waits for a visible X window titled `title` and returns its id. */
async function xWindow(title) {
  return until(() => {
    try {
      return execFileSync("xdotool", ["search", "--onlyvisible", "--name", `^${title}$`], {
        encoding: "utf8",
      })
        .split("\n")
        .filter(Boolean)[0];
    } catch {
      return null;
    }
  }, `the ${title} window`);
}

test("the first save of a new project with a name typed without .tlwp writes <name>.tlwp", async () => {
  const home = freshHome();
  const typed = path.join(home, "Documents", "My Novel");
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await newBlankProject(app);
      await titleScene(app, 0, "Arrival");
      await app.keys("ctrl+s");
      // The GTK save dialog: the whole path, typed as a writer types a name.
      const dialog = await xWindow("Save");
      execFileSync("xdotool", ["windowfocus", "--sync", dialog]);
      execFileSync("xdotool", ["key", "--clearmodifiers", "ctrl+a"]);
      execFileSync("xdotool", ["type", "--delay", "20", typed]);
      execFileSync("xdotool", ["key", "--clearmodifiers", "Return"]);
      // The page's own step: what the file carries (everything).
      await app.waitFor(
        `return [...document.querySelectorAll('[role="dialog"] button')].some((b) => b.textContent === "Save")`,
      );
      await app.execute(
        `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent === "Save").click()`,
      );
      const file = `${typed}.tlwp`;
      await until(() => existsSync(file), "the saved file");
      assert.equal(readProject(file).planners[0].titles[0], "Arrival");
      assert.equal(existsSync(typed), false);
      await app.waitFor(`return document.title.startsWith("My Novel.tlwp")`);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
