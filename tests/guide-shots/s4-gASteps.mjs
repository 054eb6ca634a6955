// Steps shared by the guides captured on this branch: menu events, clicks found by a button's
// title or text, and a short settle before a picture once the state it shows is there.
import { click, pastWhatsNew } from "../e2e/plannerSteps.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Lets a transition finish before the picture; the state itself has been waited for. */
export const settle = () => sleep(350);

/** Sends the event a native menu item sends, with its detail when it has one. */
export const menu = (app, name, detail) =>
  app.execute(
    `window.dispatchEvent(new CustomEvent(arguments[0], arguments[1] == null ? undefined : { detail: arguments[1] }))`,
    name,
    detail ?? null,
  );

/** Marks the first shown element matching `css` whose title starts with, or whose text is, `what`. */
async function clickMarked(app, css, by, what) {
  await app.waitFor(
    `const t = arguments[1] === "title" ? (e) => (e.title || "").startsWith(arguments[2]) : (e) => e.textContent.trim() === arguments[2];
     const e = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length && t(e));
     if (!e) return false;
     document.querySelectorAll("[data-guide-target]").forEach((x) => x.removeAttribute("data-guide-target"));
     e.setAttribute("data-guide-target", "");
     return true;`,
    {},
    css,
    by,
    what,
  );
  await click(app, "[data-guide-target]");
}

/** Clicks the first shown element whose title starts with `title`. */
export const clickTitle = (app, title, css = "[title]") =>
  clickMarked(app, css, "title", title);

/** Clicks the first shown element matching `css` whose text is `text` (trimmed). */
export const clickText = (app, text, css = "button") =>
  clickMarked(app, css, "text", text);

/** Waits until the page shows `text` somewhere. */
export const shows = (app, text, timeout = 20000) =>
  app.waitFor(
    `return document.body.innerText.includes(arguments[0])`,
    { timeout },
    text,
  );

/** Waits for a dialog with this accessible name. */
export const dialog = (app, label) =>
  app.waitFor(
    `return !!document.querySelector('[role="dialog"][aria-label="' + arguments[0] + '"]')`,
    { timeout: 20000 },
    label,
  );

/** Clicks every shown close button of side panels and overlays (their titles start "Close"). */
export async function closePanels(app) {
  await app.execute(
    `[...document.querySelectorAll("button[title^='Close']")].filter((b) => b.getClientRects().length).forEach((b) => b.click())`,
  );
  await app.waitFor(
    `return ![...document.querySelectorAll("button[title^='Close']")].some((b) => b.getClientRects().length)`,
  );
}

/** Opens a Story Example from the welcome screen's menu event and waits for its board. */
export async function openExample(app, event, firstTitle) {
  await pastWhatsNew(app);
  await menu(app, event);
  await app.waitFor(
    `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].some((t) => t.value === arguments[0])`,
    { timeout: 30000 },
    firstTitle,
  );
}

/** Scrolls the element matching `css` (or the window) so that `y` pixels are above the view. */
export const scrollTo = (app, css, y) =>
  app.execute(
    `const e = arguments[0] ? document.querySelector(arguments[0]) : document.scrollingElement; e.scrollTop = arguments[1];`,
    css,
    y,
  );
