// Answers the program's own GTK file dialogs as a person would: the dialog is found by its
// title, the path typed into its location field and confirmed with Return.
import { execFileSync } from "node:child_process";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function dialogWindow(title, timeout) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    try {
      const ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", `^${title}$`], {
        encoding: "utf8",
      })
        .split("\n")
        .filter(Boolean);
      if (ids.length) return ids.at(-1);
    } catch {
      // not shown yet
    }
    execFileSync("sleep", ["0.1"]);
  }
  throw new Error(`no "${title}" dialog appeared`);
}

/** Types `path` into the open "Save" or "Open" dialog and confirms it; `folder` for a folder dialog. */
export async function answerFileDialog(title, path, { timeout = 15000, folder = false } = {}) {
  const id = dialogWindow(title, timeout);
  execFileSync("xdotool", ["windowfocus", "--sync", id]);
  await sleep(300);
  // Ctrl+L shows the location field in every mode; in a save dialog the name field has focus.
  if (title !== "Save") execFileSync("xdotool", ["key", "--clearmodifiers", "ctrl+l"]);
  execFileSync("xdotool", ["key", "--clearmodifiers", "ctrl+a"]);
  execFileSync("xdotool", ["type", "--delay", "5", path]);
  await sleep(500);
  // The location field completes a folder name inline (selected text): Delete drops it.
  execFileSync("xdotool", ["key", "--clearmodifiers", "Delete"]);
  execFileSync("xdotool", ["key", "--clearmodifiers", "Return"]);
  if (folder) {
    // Return enters the folder; the Open button (Alt+O) then chooses the folder shown.
    await sleep(800);
    execFileSync("xdotool", ["key", "--clearmodifiers", "alt+o"]);
  }
  // The dialog goes once the program has the answer.
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    await sleep(200);
    try {
      execFileSync("xdotool", ["search", "--onlyvisible", "--name", `^${title}$`], {
        stdio: "ignore",
      });
    } catch {
      return;
    }
  }
  throw new Error(`the "${title}" dialog did not close`);
}
