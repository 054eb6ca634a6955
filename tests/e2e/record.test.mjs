// The writing record end to end: a new project keeps one, a beat-writer session lands in it, the
// saved file's chain is re-derived by an independent script, Reports ▸ Writing Record verifies
// it, a ts altered outside the program is caught, and the mirror is keyed by the open file.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  EDITOR,
  boardShown,
  click,
  clickButton,
  closeWriter,
  freshHome,
  pastWhatsNew,
  readProject,
  typeInEditor,
  until,
  welcomeScreen,
  withApp,
} from "./plannerSteps.mjs";

const CHAIN_SCRIPT = path.join(path.dirname(new URL(import.meta.url).pathname), "recordChain.py");
const chainOf = (file) => {
  try {
    return {
      ok: true,
      out: execFileSync("python3", [CHAIN_SCRIPT, file], {
        encoding: "utf8",
      }).trim(),
    };
  } catch (e) {
    return { ok: false, out: String(e.stdout ?? "").trim() };
  }
};

function findProjects(dir) {
  const out = [];
  for (const name of readdirSync(dir)) {
    const p = path.join(dir, name);
    if (statSync(p).isDirectory()) out.push(...findProjects(p));
    else if (name.endsWith(".tlwp") && !p.includes(`${path.sep}Backups${path.sep}`)) out.push(p);
  }
  return out;
}

/** Reports ▸ Writing Record through the menu bar: the fifteenth item of Reports. */
async function openWritingRecord(app) {
  await app.keys("F10");
  await app.keys(...Array(8).fill("Right"));
  await app.keys(...Array(15).fill("Down"), "Return");
  await app.waitFor(
    `return document.querySelector('.rh-canvas h2')?.textContent === "Writing Record"`,
  );
}

const integrity = (app) =>
  app.execute(`return document.querySelector("[data-integrity]")?.textContent ?? ""`);

test("a kept writing record: a session saved, re-derived outside, verified, and a changed ts caught", async () => {
  const home = freshHome();
  let file;
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await app.keys("ctrl+n");
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="New Project"]')`,
      );
      await click(app, '[role="dialog"][aria-label="New Project"] input[aria-checked]');
      await app.waitFor(
        `return document.querySelector('[role="dialog"][aria-label="New Project"] input[aria-checked]').checked`,
      );
      await clickButton(app, "Create Project");
      await boardShown(app);

      await app.execute(
        `document.querySelector("[data-track-lane] [data-scene-card] button[aria-label='Open Beat Writer']").setAttribute("data-e2e-writer", "")`,
      );
      await click(app, "[data-e2e-writer]");
      await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, EDITOR);
      await typeInEditor(app, "The lamp was lit before anyone came.");
      await closeWriter(app);

      // Ctrl+S on a project without a file asks where to save it: Return takes the suggestion.
      await app.keys("ctrl+s");
      let dialog = "";
      await until(() => {
        try {
          dialog = execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Save"], {
            encoding: "utf8",
          }).split("\n")[0];
          return !!dialog;
        } catch {
          return false;
        }
      }, "the Save dialog");
      await new Promise((r) => setTimeout(r, 800));
      // The name field takes a full path; Return saves.
      const target = path.join(home, "Documents", "Recorded.tlwp");
      execFileSync("xdotool", ["windowfocus", "--sync", dialog]);
      execFileSync("xdotool", ["key", "--clearmodifiers", "ctrl+a"]);
      execFileSync("xdotool", ["type", "--delay", "20", target]);
      await new Promise((r) => setTimeout(r, 300));
      execFileSync("xdotool", ["key", "--clearmodifiers", "Return"]);
      // Save As first shows what the file will include; everything stays ticked.
      await app.waitFor(
        `return [...document.querySelectorAll('[role="dialog"] button')].some((b) => b.textContent.trim() === "Save")`,
      );
      await app.execute(
        `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.trim() === "Save").setAttribute("data-e2e-save", "")`,
      );
      await click(app, "[data-e2e-save]");
      await until(() => findProjects(home).length > 0, "the saved project file");
      file = findProjects(home)[0];

      const project = readProject(file);
      assert.equal(project.trackWritingRecord, true);
      const entries = project.writingRecord.entries;
      assert.deepEqual(
        entries.map((e) => [e.seq, e.type]),
        [
          [0, "mark"],
          [1, "session"],
        ],
      );
      assert.deepEqual(entries[0].payload, { event: "tracking-on" });
      assert.ok(entries[1].payload.keystrokes >= 30);
      assert.deepEqual(chainOf(file), { ok: true, out: "intact 2" });

      await openWritingRecord(app);
      await app.waitFor(
        `return document.querySelector("[data-integrity]")?.textContent.includes("Verified: chain intact")`,
      );
      assert.match(await integrity(app), /2 linked entries/);
      await app.screenshot("record-verified.png");

      // The mirror bears the project and the open file's key, and holds the same chain.
      const projectId = project.planners[0].id;
      const key = createHash("sha256").update(file).digest("hex").slice(0, 16);
      const mirror = path.join(app.dataDir, `qx-record-v1-${projectId}-${key}.json`);
      await until(() => existsSync(mirror), "the record mirror");
      assert.deepEqual(
        JSON.parse(readFileSync(mirror, "utf8")).entries.map((e) => e.hash),
        entries.map((e) => e.hash),
      );
    });

    // One ts changed outside the program.
    const altered = execFileSync("jq", [".writingRecord.entries[1].ts += 1", file], {
      encoding: "utf8",
    });
    writeFileSync(file, altered);
    assert.deepEqual(chainOf(file), { ok: false, out: "broken at 1" });

    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await openWritingRecord(app);
      await app.waitFor(
        `return document.querySelector("[data-integrity]")?.textContent.includes("Chain broken")`,
      );
      assert.match(await integrity(app), /Tampering detected at entry #1\./);
      await app.screenshot("record-tampered.png");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
