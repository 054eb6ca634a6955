// Steps the planning guides' captures share: opening a Story Example, closing a toolbar
// pop-over, pointing at an element found by its text, and scrolling one into view.
import { boardShown, click, clickButton, element, pastWhatsNew } from "../e2e/plannerSteps.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** A short pause for a transition to finish before a picture is taken. */
export const settle = (ms = 350) => sleep(ms);

// The page shows a text, in its words or in a field (scene titles are fields).
const SHOWS = `(document.body.innerText.includes(arguments[0]) ||
  [...document.querySelectorAll("input, textarea")].some((f) => f.value === arguments[0]))`;

/**
 * Opens a Story Example as File ▸ Story Examples does (`id` as in "native-demo-<id>") and waits
 * until its board shows `expect`. Unsaved work of an earlier project is let go.
 */
export async function openExample(app, id, expect) {
  await pastWhatsNew(app);
  // The menu's events reach the planner once its welcome screen or board is up.
  await app.waitFor(
    `return document.body.innerText.includes("Welcome to Talewright") ||
       document.querySelectorAll("[data-track-lane] [data-scene-card]").length > 0`,
    { timeout: 20000 },
  );
  await app.execute(`window.dispatchEvent(new Event(arguments[0]))`, `native-demo-${id}`);
  await app.waitFor(
    `return ${SHOWS} ||
       [...document.querySelectorAll("button")].some((b) => b.textContent === "Open without Saving")`,
    { timeout: 20000 },
    expect,
  );
  if (
    await app.execute(
      `return [...document.querySelectorAll("button")].some((b) => b.textContent === "Open without Saving")`,
    )
  )
    await clickButton(app, "Open without Saving");
  await boardShown(app);
  await app.waitFor(`return ${SHOWS}`, {}, expect);
  await app.execute(`window.scrollTo(0, 0)`);
}

/** Closes the open toolbar pop-over as a press outside it does. */
export async function closePopover(app) {
  await app.execute(
    `document.querySelector("[data-popover-layer]")?.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))`,
  );
  await app.waitFor(`return !document.querySelector("[data-popover-layer]")`);
}

/**
 * Marks the element a script finds (`find` is an expression over `document` and `arg`) and
 * clicks it through the driver, so the page sees a real press.
 */
export async function clickFound(app, find, arg) {
  await app.waitFor(`const arg = arguments[0]; return !!(${find})`, {}, arg);
  await app.execute(
    `document.querySelectorAll("[data-guide-target]").forEach((e) => e.removeAttribute("data-guide-target"));
     const arg = arguments[0];
     (${find}).setAttribute("data-guide-target", "");`,
    arg,
  );
  await click(app, "[data-guide-target]");
}

/** Clicks the first element matching `css` whose text is exactly `text`. */
export const clickText = (app, css, text) =>
  clickFound(
    app,
    `[...document.querySelectorAll(${JSON.stringify(css)})].find((e) => e.textContent.trim() === arg)`,
    text,
  );

/** Scrolls the element matching `css` into view (`block` as for scrollIntoView). */
export async function scrollTo(app, css, block = "start") {
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
  await app.execute(
    `document.querySelector(arguments[0]).scrollIntoView({ block: arguments[1], inline: "nearest" })`,
    css,
    block,
  );
}

/** Opens the card view pop-over under the toolbar's View button. */
export async function openCardView(app) {
  await click(app, 'button[title="Card view — card height and stack spread"]');
  await app.waitFor(`return !!document.querySelector('[role="dialog"][aria-label="Card view"]')`);
}

/**
 * Drags the element matching `fromCss` onto the one matching `toCss` with the web view's own
 * drag events sharing one data transfer, as a drag with the mouse delivers them.
 */
export const dragOnto = (app, fromCss, toCss) =>
  app.run(
    `const [fromCss, toCss] = a;
     const dt = new DataTransfer();
     const fire = (el, type) =>
       el.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: dt }));
     const from = document.querySelector(fromCss);
     const to = document.querySelector(toCss);
     if (!from || !to) throw new Error("nothing to drag from " + fromCss + " to " + toCss);
     fire(from, "dragstart");
     await new Promise((r) => requestAnimationFrame(() => r()));
     fire(to, "dragenter");
     fire(to, "dragover");
     fire(to, "drop");
     fire(from, "dragend");`,
    fromCss,
    toCss,
  );

/** Switches to the board named `name` through the board button's list. */
export async function switchBoard(app, name) {
  await click(app, '[data-tour="board-btn"]');
  await app.waitFor(`return !!document.querySelector('[role="dialog"][aria-label="Boards"]')`);
  await clickText(app, '[role="dialog"][aria-label="Boards"] button', name);
  await app.waitFor(
    `return !document.querySelector('[role="dialog"][aria-label="Boards"]') &&
       document.querySelector('[data-tour="board-btn"]')?.textContent.includes(arguments[0])`,
    {},
    name.slice(0, 12),
  );
  await boardShown(app);
  await app.execute(`window.scrollTo(0, 0)`);
}

/** The lanes of the board as "name:scene cards", in order. */
export const laneCounts = (app) =>
  app.execute(
    `return [...document.querySelectorAll("[data-track-lane]")].map((l) => l.dataset.trackLane + ":" + l.querySelectorAll("[data-scene-card]").length)`,
  );

/**
 * Types into an empty field as keys. A field that is drawn afresh while the page settles (a card
 * just dropped) is found again and typed into once more.
 */
export async function typeFresh(app, css, text) {
  for (let attempt = 0; ; attempt++) {
    await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
    try {
      const id = await element(app, css);
      await app.cmd("POST", `/element/${id}/value`, { text });
      return;
    } catch (e) {
      if (attempt > 3 || !String(e).includes("stale")) throw e;
      await settle(200);
    }
  }
}
