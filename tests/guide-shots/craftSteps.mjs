// Menu commands and waits the craft, middle, mystery and story-time guides share: each menu item
// is sent as the event the native menu sends, and every step waits for what it shows.
import { execFileSync } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";

import { boardShown, click, pastWhatsNew } from "../e2e/plannerSteps.mjs";

/** Sends a native menu event, with its detail when it has one. */
export const menu = (app, event, detail) =>
  app.execute(
    `window.dispatchEvent(arguments[1] === null ? new Event(arguments[0]) : new CustomEvent(arguments[0], { detail: arguments[1] }))`,
    event,
    detail ?? null,
  );

/** File ▸ Story Examples ▸ <story>, waited for until its board shows. */
export async function openExample(app, id) {
  await pastWhatsNew(app);
  await menu(app, `native-demo-${id}`);
  await boardShown(app);
}

/** Waits until the page's text holds `text`. */
export const seeText = (app, text, timeout = 15000) =>
  app.waitFor(`return document.body.innerText.includes(arguments[0])`, { timeout }, text);

/** Clicks the first element matching `css` whose text contains `text`. */
export async function clickText(app, css, text) {
  await app.waitFor(
    `return [...document.querySelectorAll(arguments[0])].some((e) => e.textContent.includes(arguments[1]))`,
    {},
    css,
    text,
  );
  await app.execute(
    `document.querySelectorAll("[data-guide-target]").forEach((e) => e.removeAttribute("data-guide-target"));
     [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.includes(arguments[1])).setAttribute("data-guide-target", "");`,
    css,
    text,
  );
  await click(app, "[data-guide-target]");
}

/** Scrolls the first element matching `css` (optionally holding `text`) to the middle of its view. */
export const scrollTo = (app, css, text = "", block = "center") =>
  app.execute(
    `const e = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.includes(arguments[1]));
     e?.scrollIntoView({ block: arguments[2], inline: "center" });
     return !!e;`,
    css,
    text,
    block,
  );

/** The short wait before a picture, for transitions to finish. */
export const settle = () => sleep(350);

/** Scrolls the window back to the top of the page. */
export const toTop = (app) => app.execute(`window.scrollTo(0, 0)`);

/** The slot index of the scene card titled `title` on the board. */
export const slotOf = (app, title) =>
  app.execute(
    `const f = [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].find((t) => t.value === arguments[0]);
     const cell = f?.closest('[id^="scene-card-"]');
     return cell ? Number(cell.id.slice("scene-card-".length)) : null;`,
    title,
  );

/** Drags the element `fromCss` into the board's gap `gap`, as the web view's own drag events. */
export const dragIntoGap = (app, fromCss, gap) =>
  app.run(
    `const [fromCss, gap] = a;
     const dt = new DataTransfer();
     const fire = (el, type) =>
       el.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: dt }));
     const from = document.querySelector(fromCss);
     fire(from, "dragstart");
     let strip = null;
     for (let k = 0; k < 60 && !strip; k++) {
       await new Promise((r) => setTimeout(r, 50));
       strip = document.querySelector('[data-gap-index="' + gap + '"]');
     }
     if (!strip) throw new Error("no gap " + gap);
     fire(strip, "dragenter");
     fire(strip, "dragover");
     fire(strip, "drop");
     fire(from, "dragend");
     return true;`,
    fromCss,
    gap,
  );

/** Presses a button inside `scope` by its exact text, through the page (hover-only buttons too). */
export const pressIn = (app, scope, label) =>
  app.execute(
    `const b = [...document.querySelectorAll(arguments[0] + " button")].find((x) => x.textContent.trim() === arguments[1]);
     if (!b) throw new Error("no button " + arguments[1]);
     b.click();`,
    scope,
    label,
  );

const SDT_EDITOR = '[role="dialog"][aria-label="Speed, Demand and Tension"]';

/** Opens the Speed/Demand/Tension editor of the scene titled `title` and sets its Speed step. */
export async function setSpeed(app, title, step) {
  const slot = await slotOf(app, title);
  await scrollTo(app, `#scene-card-${slot}`);
  await closeSdtEditor(app);
  await click(app, `#scene-card-${slot} [title="Speed / Demand / Tension — click to edit"]`);
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, SDT_EDITOR);
  await click(app, `${SDT_EDITOR} [title="S = ${step}"]`);
  return slot;
}

/** Closes an open Speed/Demand/Tension editor with a press outside it. */
export async function closeSdtEditor(app) {
  await app.execute(`document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))`);
  await app.waitFor(`return !document.querySelector(arguments[0])`, {}, SDT_EDITOR);
}

/** Reports ▸ <view>: the Story Reports window open at that view. */
export async function openReport(app, view, heading) {
  await menu(app, "native-open-reports", view);
  await app.waitFor(
    `return [...document.querySelectorAll("h1, h2")].some((h) => h.textContent.trim() === arguments[0])`,
    {},
    heading,
  );
}

/**
 * Chooses `option` in the first select that follows the field label `label` inside `scope`, as a
 * writer's choice: the select's value changes and it reports the change.
 */
export const chooseAfterLabel = (app, scope, label, option) =>
  app.execute(
    `const [scope, label, option] = arguments;
     const root = document.querySelector(scope);
     const head = [...root.querySelectorAll("*")].find((e) => e.children.length === 0 && e.textContent.trim() === label);
     if (!head) throw new Error("no label " + label);
     const select = [...root.querySelectorAll("select")].find(
       (s) => head.compareDocumentPosition(s) & Node.DOCUMENT_POSITION_FOLLOWING,
     );
     const o = [...select.options].find((o) => o.textContent.trim() === option);
     if (!o) throw new Error("no option " + option);
     Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(select, o.value);
     select.dispatchEvent(new Event("change", { bubbles: true }));`,
    scope,
    label,
    option,
  );

/**
 * Gives the program's window the focus back after a GTK dialog and waits until the page has
 * painted two frames, so the next picture shows the page as it now is.
 */
export async function backToWindow(app) {
  const ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Talewright$"], {
    encoding: "utf8",
  })
    .split("\n")
    .filter(Boolean);
  for (const id of ids) {
    try {
      execFileSync("xdotool", ["windowfocus", "--sync", id], {
        stdio: "ignore",
      });
      break;
    } catch {
      // not a window that takes the focus
    }
  }
  await app.run(`await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));`);
}
