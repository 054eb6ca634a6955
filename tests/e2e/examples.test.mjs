// The example stories in the running program: each File ▸ Story Examples event replaces the
// project with its story (the board-list mirror names its boards), the welcome screen lists the
// five cards with their pictures, and Ctrl+S on an example asks for a file and writes nothing.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { test } from "node:test";

import {
  boardShown,
  click,
  freshHome,
  saveDialogWindow,
  until,
  welcomeScreen,
  withApp,
} from "./plannerSteps.mjs";

const STORIES = [
  [
    "native-demo-hamlet",
    "hamlet",
    [
      ["demo-hamlet-play", "Hamlet", 20],
      ["demo-ham-court", "The Court's Counter-Plot", 8],
      ["demo-hamlet-chars", "Hamlet: Characters", 8],
      ["demo-hamlet-locs", "Hamlet: Locations and Themes", 9],
    ],
  ],
  [
    "native-demo-oz",
    "oz",
    [
      ["demo-woz-main", "The Wonderful Wizard of Oz", 24],
      ["demo-woz-witch", "The Witch's Counter-Campaign", 8],
      ["demo-woz-chars", "Characters", 12],
      ["demo-woz-locs", "Locations and Themes", 15],
    ],
  ],
  [
    "native-demo-holmes",
    "holmes",
    [
      ["demo-sh-season", "Season One", 58],
      ["demo-sh-chars", "Characters", 10],
      ["demo-sh-places", "London and the Cases", 13],
      ["demo-sh-dev", "Development", 12],
    ],
  ],
  [
    "native-demo-dracula",
    "dracula",
    [
      ["demo-dracula-main", "Dracula", 40],
      ["demo-dracula-chars", "Dracula: Characters", 8],
      ["demo-dracula-locs", "Dracula: Locations and Themes", 16],
    ],
  ],
  [
    "native-demo-glass-key",
    "glass-key",
    [
      ["demo-tour-main", "The Glass Key", 6],
      ["demo-tour-subplot", "Felix's Thread", 6],
    ],
  ],
];

const mirror = (app) => {
  const file = path.join(app.dataDir, "qx-planners-v1.json");
  if (!existsSync(file)) return null;
  const list = JSON.parse(readFileSync(file, "utf8"));
  return list.planners.map((b) => [b.id, b.name, b.slotIds.length]);
};

const projectFiles = (dir) =>
  readdirSync(dir, { withFileTypes: true, recursive: true })
    .filter((e) => e.isFile() && e.name.endsWith(".tlwp"))
    .map((e) => e.name);

test("the welcome screen lists the five examples; each menu event opens its story", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await click(app, 'button[aria-expanded="false"]');
      await app.waitFor(`return document.querySelectorAll('[role="group"] img').length === 5`, {
        timeout: 20000,
      });
      await app.waitFor(
        `return [...document.querySelectorAll('[role="group"] img')].every((i) => i.complete && i.naturalWidth > 0)`,
      );
      assert.deepEqual(
        await app.execute(
          `return [...document.querySelectorAll('[role="group"]')].map((g) => g.getAttribute("aria-label"))`,
        ),
        [
          "Hamlet",
          "The Wizard of Oz",
          "The Adventures of Sherlock Holmes",
          "Dracula",
          "The Glass Key",
        ],
      );
      // Shown once the panel has opened (its height animates).
      await app.waitFor(
        `return document.body.innerText.includes("4 boards · 20 scenes · 5 acts · 9 characters")`,
      );
      await app.screenshot("examples-welcome.png");

      for (const [event, name, boards] of STORIES) {
        await app.execute(`window.dispatchEvent(new Event(arguments[0]))`, event);
        await until(
          () => JSON.stringify(mirror(app)) === JSON.stringify(boards),
          `${name}'s boards in the mirror`,
          30000,
        );
        await boardShown(app);
        await app.screenshot(`examples-${name}.png`);
        // Past the load's dirty-flag reset, so the next example needs no question.
        await sleep(1200);
      }

      // An example has no file: Ctrl+S goes to Save As, and cancelling writes nothing.
      await app.keys("ctrl+s");
      const dialog = await until(saveDialogWindow, "the Save dialog");
      execFileSync("xdotool", ["windowfocus", "--sync", dialog]);
      execFileSync("xdotool", ["key", "--clearmodifiers", "Escape"]);
      await until(() => !saveDialogWindow(), "the Save dialog to close");
      assert.deepEqual(projectFiles(home), []);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
