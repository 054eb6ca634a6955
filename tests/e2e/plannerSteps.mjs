// What a writer does on the planner page, as steps over the real program: elements are found and
// clicked or typed into through WebDriver, conditions are waited for, never slept on.
import { execFileSync } from "node:child_process";
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  writeFileSync,
} from "node:fs";
import os from "node:os";
import path from "node:path";

import { alive, startApp } from "./harness.mjs";

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** A fresh HOME for one run, with the folders the harness expects. */
export function freshHome() {
  const home = mkdtempSync(path.join(os.tmpdir(), "talewright-e2e-"));
  for (const d of ["data", "config", "Documents"])
    mkdirSync(path.join(home, d), { recursive: true });
  return home;
}

export const BOARD_ID = "5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11";

/**
 * A small project file as a writer would have it: one track of three scenes, the first titled.
 * `board` adds or replaces keys of its board record.
 */
export function writeProjectFile(home, name = "Harbour.tlwp", board = {}) {
  const file = path.join(home, "Documents", name);
  const project = {
    version: 1,
    savedAt: "2026-01-05T10:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "Harbour",
        slotIds: [-1, -1, -1],
        titles: ["Opening", null, null],
        notes: [null, null, null],
        chapterTitles: ["Track 1", null, null],
        ...board,
      },
    ],
    activeId: BOARD_ID,
  };
  writeFileSync(file, JSON.stringify(project, null, 2));
  return file;
}

export const readProject = (file) => JSON.parse(readFileSync(file, "utf8"));

export const backupsOf = (app) => {
  const dir = path.join(app.dataDir, "Backups");
  return existsSync(dir) ? readdirSync(dir).filter((f) => f.endsWith(".tlwp")) : [];
};

/** Waits for a node-side condition (a file on disk) without fixed sleeps. */
export async function until(check, what, timeout = 15000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    try {
      last = await check();
      if (last) return last;
    } catch (e) {
      last = e;
    }
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what} (last: ${last})`);
}

export async function element(app, css) {
  const found = await app.cmd("POST", "/element", {
    using: "css selector",
    value: css,
  });
  return found[ELEMENT];
}

export async function click(app, css) {
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
  await app.cmd("POST", `/element/${await element(app, css)}/click`, {});
}

/** Clicks the first button whose text contains `text`. */
export async function clickButton(app, text) {
  await app.waitFor(
    `return [...document.querySelectorAll("button")].some((b) => b.textContent.includes(arguments[0]))`,
    {},
    text,
  );
  await app.execute(
    `const b = [...document.querySelectorAll("button")].find((b) => b.textContent.includes(arguments[0]));
     b.setAttribute("data-e2e-target", "");`,
    text,
  );
  await click(app, "[data-e2e-target]");
  await app.execute(
    `document.querySelector("[data-e2e-target]")?.removeAttribute("data-e2e-target")`,
  );
}

/** Types into a field as keys, after clearing it. */
export async function typeInto(app, css, text) {
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
  const id = await element(app, css);
  await app.cmd("POST", `/element/${id}/clear`, {});
  await app.cmd("POST", `/element/${id}/value`, { text });
}

const text = (app) => app.execute("return document.body.innerText");

/** Past What's New (shown to a fresh data folder) onto the planner's welcome screen or board. */
export async function pastWhatsNew(app) {
  await app.waitFor(
    `return !!document.querySelector(".whats-new-begin") || !!document.querySelector("[data-planner-page]")`,
    { timeout: 20000 },
  );
  // The launch splash covers the page for its first seconds; What's New opens under it.
  await app.waitFor(`return !document.querySelector(".launch-splash")`, {
    timeout: 20000,
  });
  if (await app.execute(`return !!document.querySelector(".whats-new-begin")`)) {
    await click(app, ".whats-new-begin");
    await app.waitFor(`return !document.querySelector(".whats-new-begin")`);
  }
}

export async function welcomeScreen(app) {
  await pastWhatsNew(app);
  await app.waitFor(`return document.body.innerText.includes("Welcome to Talewright")`);
}

/** Waits until the board shows a lane holding a scene card. */
export const boardShown = (app) =>
  app.waitFor(
    `return document.querySelectorAll("[data-track-lane] [data-scene-card]").length > 0`,
    {
      timeout: 20000,
    },
  );

/** The values of every scene title field of the Develop view's lanes, in order. */
export const sceneTitles = (app) =>
  app.execute(
    `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].map((t) => t.value)`,
  );

/** Types a title into the n-th scene card of the lanes. */
export async function titleScene(app, n, title) {
  await app.execute(
    `document.querySelectorAll("[data-e2e-title]").forEach((e) => e.removeAttribute("data-e2e-title"));
     const f = document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')[arguments[0]];
     f.setAttribute("data-e2e-title", "");`,
    n,
  );
  await typeInto(app, "[data-e2e-title]", title);
  await app.waitFor(
    `return document.querySelector("[data-e2e-title]")?.value === arguments[0]`,
    {},
    title,
  );
}

/** The save indicator's text, or "". */
export const saveIndicator = (app) =>
  app.execute(`return document.querySelector("[data-save-indicator]")?.textContent ?? ""`);

/** Records every native menu event the page receives from now on. */
export const recordMenuEvents = (app) =>
  app.execute(`
    window.__events = [];
    const dispatch = window.dispatchEvent.bind(window);
    window.dispatchEvent = (e) => {
      if (e.type.startsWith('native-')) window.__events.push(e.type);
      return dispatch(e);
    };`);

/** The program's own process: the child the app's WebKitWebDriver started. */
export function programPid(app) {
  const out = execFileSync("ps", ["-o", "pid=,comm=", "--ppid", String(app.driver.pid)], {
    encoding: "utf8",
  });
  const line = out
    .split("\n")
    .map((l) => l.trim())
    .find((l) => l.endsWith("talewright"));
  if (!line) throw new Error(`no program under the driver: ${out}`);
  return Number(line.split(/\s+/)[0]);
}

export { text as pageText };

/** Runs `body` with an app started in `home`; afterwards the program and its driver are gone. */
export async function withApp(opts, body) {
  const app = await startApp(opts);
  const pid = programPid(app);
  try {
    return await body(app);
  } finally {
    await app.stop();
    for (const [what, gone, end] of [
      ["the program", () => !alive(pid), () => alive(pid) && process.kill(pid, "SIGKILL")],
      [
        "its driver",
        () => app.driver.exitCode !== null || app.driver.signalCode !== null,
        () => app.driver.kill("SIGKILL"),
      ],
    ])
      await until(gone, `${what} to quit`, 10000).catch(end);
  }
}

/** A blank project from Ctrl+N's New Project dialog, shown on the board. */
export async function newBlankProject(app) {
  await app.keys("ctrl+n");
  await app.waitFor(`return !!document.querySelector('[role="dialog"][aria-label="New Project"]')`);
  await clickButton(app, "Create Project");
  await boardShown(app);
}

export const EDITOR = '[data-testid="beat-editor"]';

/** Opens the beat writer on the n-th scene card of the lanes through its own button. */
export async function openSceneWriter(app, n) {
  await app.execute(
    `document.querySelectorAll("[data-e2e-writer]").forEach((e) => e.removeAttribute("data-e2e-writer"));
     const cards = document.querySelectorAll("[data-track-lane] [data-scene-card]");
     cards[arguments[0]].querySelector('button[aria-label="Open Beat Writer"]').setAttribute("data-e2e-writer", "");`,
    n,
  );
  await click(app, "[data-e2e-writer]");
  // The writer takes the focus a moment after it opens; keys sent before then reach the page.
  await app.waitFor(`return !!document.activeElement?.matches(arguments[0])`, {}, EDITOR);
}

/** Types into the beat writer's editor as keys, at the end of what it holds. */
export async function typeInEditor(app, text) {
  await click(app, EDITOR);
  await app.cmd("POST", `/element/${await element(app, EDITOR)}/value`, {
    text,
  });
  await app.waitFor(
    `return document.querySelector(arguments[0])?.innerText.includes(arguments[1])`,
    {},
    EDITOR,
    text,
  );
}

export const editorText = (app) =>
  app.execute(`return document.querySelector(arguments[0])?.innerText ?? null`, EDITOR);

export async function closeWriter(app) {
  await click(app, '[data-testid="writer-close"]');
  await app.waitFor(`return !document.querySelector('[data-testid="beat-writer"]')`);
}

/** The id of the first visible window whose title matches `title` (a regular expression), or null. */
function visibleWindow(title) {
  try {
    return (
      execFileSync("xdotool", ["search", "--onlyvisible", "--name", title], { encoding: "utf8" })
        .split("\n")
        .filter(Boolean)[0] ?? null
    );
  } catch {
    return null;
  }
}

/** The id of the visible GTK file dialog titled "Save …", or null. */
export const saveDialogWindow = () => visibleWindow("^Save");

// The GTK save dialog, answered as a person would: the whole name replaced by an absolute path.
export async function answerSaveDialog(target) {
  const id = await until(() => visibleWindow("^Save$"), "the save dialog");
  execFileSync("xdotool", ["windowfocus", "--sync", id]);
  await sleep(300);
  execFileSync("xdotool", ["key", "--clearmodifiers", "ctrl+a"]);
  execFileSync("xdotool", ["type", "--delay", "15", target]);
  await sleep(200);
  execFileSync("xdotool", ["key", "--clearmodifiers", "Return"]);
}
