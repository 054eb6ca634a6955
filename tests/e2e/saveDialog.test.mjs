// Where the GTK save dialog starts when it is offered only a file name: the open project's
// folder, else the documents folder, never the folder the program was started from. Return in
// the dialog saves under the suggested name in the folder it opened in.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, renameSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  boardShown,
  clickButton,
  freshHome,
  newBlankProject,
  pastWhatsNew,
  saveDialogWindow,
  until,
  welcomeScreen,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const projectsIn = (dir) => readdirSync(dir).filter((f) => f.endsWith(".tlwp"));

/** Ctrl+Shift+S, Return in the GTK dialog, then "Save" in the page's copy dialog. */
async function saveAsWithSuggestedName(app) {
  await app.keys("ctrl+shift+s");
  const dialog = await until(saveDialogWindow, "the save dialog");
  execFileSync("xdotool", ["windowfocus", "--sync", dialog]);
  execFileSync("xdotool", ["key", "--clearmodifiers", "Return"]);
  await clickButton(app, "Save");
}

test("Save As of a new project starts in Documents; of an opened file, in its folder", async () => {
  const home = freshHome();
  const started = path.join(home, "started-here");
  mkdirSync(started);
  const novels = path.join(home, "Novels");
  mkdirSync(novels);
  const opened = writeProjectFile(home, "Tide.tlwp");
  const inNovels = path.join(novels, "Tide.tlwp");
  renameSync(opened, inNovels);
  try {
    await withApp({ home, cwd: started }, async (app) => {
      await welcomeScreen(app);
      await newBlankProject(app);
      await saveAsWithSuggestedName(app);
      await until(
        () => projectsIn(path.join(home, "Documents")).length === 1,
        "a project in Documents",
      );
    });
    await withApp({ home, args: [inNovels], cwd: started }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await saveAsWithSuggestedName(app);
      await until(() => projectsIn(novels).length === 2, "a second project beside Tide.tlwp");
    });
    assert.deepEqual(readdirSync(started), []);
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
