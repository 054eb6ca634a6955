// Steps the non-linear, cast-arcs, conflict-scenes and places-research guide captures share:
// opening an example story, clicking by what a writer reads on screen, and settling before a
// picture. Everything waits for a state; the only pause is the short settle before a picture.
import { existsSync } from "node:fs";

import { answerFileDialog } from "../e2e/fileDialogs.mjs";
import { boardShown, click, pastWhatsNew, until } from "../e2e/plannerSteps.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Lets a panel's opening animation finish before the picture. */
export const settle = () => sleep(350);

/** Sends a native menu event as the menu item would; `detail` for items that carry one. */
export const menu = (app, event, detail) =>
  app.execute(
    `const [name, detail] = arguments;
     window.dispatchEvent(detail == null ? new Event(name) : new CustomEvent(name, { detail }));`,
    event,
    detail ?? null,
  );

/** Past What's New, then File ▸ Story Examples ▸ <story> until its board shows `firstTitle`. */
export async function openExample(app, event, firstTitle) {
  await pastWhatsNew(app);
  await menu(app, event);
  await boardShown(app);
  await app.waitFor(
    `return [...document.querySelectorAll('[data-track-lane] [aria-label="Scene title"]')].some((t) => t.value === arguments[0])`,
    { timeout: 20000 },
    firstTitle,
  );
}

/** Marks the first (or `last`) element matching `css` whose text (or title) contains `text`, and clicks it. */
export async function clickText(app, css, text, { exact = false, last = false } = {}) {
  await app.waitFor(
    `const [css, text, exact, last] = arguments;
     document.querySelectorAll("[data-gc-target]").forEach((e) => e.removeAttribute("data-gc-target"));
     const all = [...document.querySelectorAll(css)];
     const hit = (last ? all.reverse() : all).find((e) => {
       const t = (e.textContent ?? "").trim();
       const all = [t, e.getAttribute("title") ?? "", e.getAttribute("aria-label") ?? ""];
       return all.some((s) => (exact ? s === text : s.includes(text)));
     });
     if (!hit) return false;
     hit.setAttribute("data-gc-target", "");
     return true;`,
    {},
    css,
    text,
    exact,
    last,
  );
  await click(app, "[data-gc-target]");
}

/** Waits until the page shows `text` somewhere. */
export const shows = (app, text, timeout = 15000) =>
  app.waitFor(`return document.body.innerText.includes(arguments[0])`, { timeout }, text);

/** Scrolls the element into the middle of the window. */
export const scrollIntoView = (app, css, block = "center") =>
  app.waitFor(
    `const e = document.querySelector(arguments[0]);
     if (!e) return false;
     e.scrollIntoView({ block: arguments[1], inline: "nearest" });
     return true;`,
    {},
    css,
    block,
  );

/** Scrolls the page back to its top. */
export const scrollTop = (app) => app.execute(`window.scrollTo(0, 0); return true;`);

/** A double-click as the page's own event (the title fields rename on double-click). */
export const doubleClick = (app, css) =>
  app.waitFor(
    `const e = document.querySelector(arguments[0]);
     if (!e) return false;
     e.dispatchEvent(new MouseEvent("dblclick", { bubbles: true, cancelable: true }));
     return true;`,
    {},
    css,
  );

/** Types keys into whatever holds the focus (e.g. a field a double-click just opened). */
export async function typeFocused(app, text) {
  const active = await app.cmd("GET", "/element/active");
  const id = Object.values(active)[0];
  await app.cmd("POST", `/element/${id}/value`, { text });
}

export { boardShown, click };

/**
 * Drags a card onto a cell as the web view's own drag events with one data transfer, the way the
 * board sees a mouse drag; the drop waits until the board has taken up the drag (the dragged
 * card fades).
 */
export const dragCard = (app, fromCss, toCss) =>
  app.run(
    `const [fromCss, toCss] = a;
     const dt = new DataTransfer();
     const fire = (el, type) =>
       el.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: dt }));
     const from = document.querySelector(fromCss);
     const to = document.querySelector(toCss);
     if (!from || !to) throw new Error("no " + (from ? toCss : fromCss));
     fire(from, "dragstart");
     for (let k = 0; k < 60 && document.querySelector(fromCss)?.style.opacity !== "0.4"; k++)
       await new Promise((r) => setTimeout(r, 50));
     fire(to, "dragenter");
     fire(to, "dragover");
     fire(to, "drop");
     fire(from, "dragend");
     return true;`,
    fromCss,
    toCss,
  );

/** Scrolls the element's scroller so that its top sits just under the sticky toolbar. */
export const scrollUnderToolbar = (app, css, gap = 140) =>
  app.waitFor(
    `const e = document.querySelector(arguments[0]);
     if (!e) return false;
     const by = e.getBoundingClientRect().top - arguments[1];
     // Done once a scroll of an earlier try has held (a view may scroll itself as it opens).
     if (Math.abs(by) < 4) return true;
     let box = e.parentElement;
     while (box && !(box.scrollHeight > box.clientHeight && /auto|scroll/.test(getComputedStyle(box).overflowY)))
       box = box.parentElement;
     const scroller = box ?? document.scrollingElement;
     const before = scroller.scrollTop;
     scroller.scrollBy(0, by);
     // At the end of the page it cannot scroll further: that is as close as it gets.
     return scroller.scrollTop === before && before > 0;`,
    {},
    css,
    gap,
  );

/** Chooses an option in the first select matching `css` that offers it (React hears the change). */
export const chooseOption = (app, css, value) =>
  app.waitFor(
    `const sel = [...document.querySelectorAll(arguments[0])].find((s) =>
       [...s.options].some((o) => o.value === arguments[1]),
     );
     if (!sel) return false;
     Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(sel, arguments[1]);
     sel.dispatchEvent(new Event("change", { bubbles: true }));
     return sel.value === arguments[1];`,
    {},
    css,
    value,
  );

/** Opens a report of the Story Reports hub as its Reports menu item does. */
export const openReport = (app, id, heading) =>
  app
    .execute(
      `window.dispatchEvent(new CustomEvent("native-open-reports", { detail: arguments[0] }))`,
      id,
    )
    .then(() => shows(app, heading));

/** Waits until every picture on the page has loaded (the portraits of a freshly opened view). */
export const picturesLoaded = (app) =>
  app.waitFor(`return [...document.images].every((i) => i.complete)`);

/**
 * Answers the program's GTK "Save" dialog with an absolute path, then `confirm` (what the page
 * asks after the dialog, if anything); resolves once the file exists.
 */
export async function answerSave(target, confirm = async () => {}) {
  await answerFileDialog("Save", target);
  await confirm();
  await until(() => existsSync(target), `${target} to be written`);
}
