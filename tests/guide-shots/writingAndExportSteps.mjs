// Steps shared by the guide captures of the writing and finishing guides: an example story
// opened from the menu (and kept as a saved copy), menu commands sent as the menu sends them,
// clicks on visible texts, and typing at a chosen place in the beat writer.
import { existsSync } from "node:fs";
import path from "node:path";

import { startApp } from "../e2e/harness.mjs";
import {
  EDITOR,
  answerSaveDialog,
  boardShown,
  click,
  element,
  until,
  welcomeScreen,
} from "../e2e/plannerSteps.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/**
 * Right before a picture: two painted frames of the page, then a short pause for transitions
 * (a dialog fading out, a panel sliding in) to finish.
 */
export async function settle(app) {
  if (app)
    await app.run(
      `await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));`,
    );
  await sleep(350);
}

/** Sends a menu command's event to the page, as the native menu does. */
export const menu = (app, event, detail) =>
  app.execute(
    `window.dispatchEvent(arguments[1] == null ? new Event(arguments[0]) : new CustomEvent(arguments[0], { detail: arguments[1] }))`,
    event,
    detail ?? null,
  );

/**
 * Clicks the first element matching `css` whose trimmed text is `text`; `match` "prefix" or
 * "contains" loosens that.
 */
export async function clickText(app, css, text, { match = "exact" } = {}) {
  const find = `const t = (e) => e.textContent.trim();
    const m = { exact: (e) => t(e) === arguments[1], prefix: (e) => t(e).startsWith(arguments[1]),
      contains: (e) => t(e).includes(arguments[1]) }[arguments[2]];
    return [...document.querySelectorAll(arguments[0])].find(m)`;
  await app.waitFor(`${find} ? true : false`, {}, css, text, match);
  await app.execute(
    `document.querySelectorAll("[data-gs-target]").forEach((e) => e.removeAttribute("data-gs-target"));
     const f = (() => { ${find}; })(); f.setAttribute("data-gs-target", "");`,
    css,
    text,
    match,
  );
  await click(app, "[data-gs-target]");
}

/** Chooses `value` in the select matching `css` (the n-th of them), as a change event. */
export async function chooseOption(app, css, value, n = 0) {
  await app.waitFor(`return !!document.querySelectorAll(arguments[0])[arguments[1]]`, {}, css, n);
  await app.execute(
    `const s = document.querySelectorAll(arguments[0])[arguments[2]];
     const o = [...s.options].find((o) => o.value === arguments[1] || o.textContent.trim() === arguments[1]);
     if (!o) throw new Error("no option " + arguments[1]);
     Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(s, o.value);
     s.dispatchEvent(new Event("change", { bubbles: true }));`,
    css,
    value,
    n,
  );
}

/**
 * Scrolls the window and every element back to the top, except those matching `keep`: typing
 * into a field as keys scrolls whatever holds it, the page included, to show the field.
 */
export const scrollBack = (app, keep = null) =>
  app.execute(
    `for (const e of [document.scrollingElement, ...document.querySelectorAll("*")])
       if (e && e.scrollTop > 0 && !(arguments[0] && e.matches?.(arguments[0]))) e.scrollTop = 0;`,
    keep,
  );

/** Waits until the page's text holds `text`. */
export const seeText = (app, text, timeout = 15000) =>
  app.waitFor(`return document.body.innerText.includes(arguments[0])`, { timeout }, text);

/** Opens a Story Example from File ▸ Story Examples on a fresh program. */
export async function openExample(app, event) {
  await welcomeScreen(app);
  await menu(app, event);
  await boardShown(app);
}

/** File ▸ Save As… answered with `file`, every part of the project kept in it. */
export async function saveAs(app, file) {
  await menu(app, "native-file-save-as");
  await answerSaveDialog(file);
  await clickText(app, '[role="dialog"] button', "Save");
  await until(() => existsSync(file), `the saved file ${file}`);
  await app.waitFor(
    `return !document.querySelector('[role="dialog"][aria-label="What this file includes"]')`,
  );
}

/** A fresh program with a Story Example saved as a copy under Documents. */
export async function savedExample(event, name) {
  const app = await startApp();
  await openExample(app, event);
  await saveAs(app, path.join(app.home, "Documents", name));
  return app;
}

/**
 * Puts the beat writer's caret right after `after` (or selects `select`) inside its text, then
 * types `text` there as keys.
 */
export async function typeInEditorAt(app, { after, select }, text) {
  await app.execute(
    `const ed = document.querySelector(arguments[0]);
     ed.focus();
     const needle = arguments[1] ?? arguments[2];
     const walk = document.createTreeWalker(ed, NodeFilter.SHOW_TEXT);
     let node;
     while ((node = walk.nextNode())) {
       const i = node.data.indexOf(needle);
       if (i < 0) continue;
       const r = document.createRange();
       if (arguments[1] != null) { r.setStart(node, i + needle.length); r.collapse(true); }
       else { r.setStart(node, i); r.setEnd(node, i + needle.length); }
       const sel = getSelection(); sel.removeAllRanges(); sel.addRange(r);
       node.parentElement.scrollIntoView({ block: "center" });
       return true;
     }
     throw new Error("not in the editor: " + needle);`,
    EDITOR,
    after ?? null,
    select ?? null,
  );
  await app.cmd("POST", `/element/${await element(app, EDITOR)}/value`, {
    text,
  });
  await app.waitFor(
    `return document.querySelector(arguments[0])?.innerText.includes(arguments[1])`,
    {},
    EDITOR,
    text.trim(),
  );
}
