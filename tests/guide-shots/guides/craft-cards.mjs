// Craft cards: a saved copy of Hamlet, a technique found through The Clinic and the Story Atlas,
// kept as a favourite, and put on the board between two scenes where the waveform shows it.
import { existsSync } from "node:fs";
import path from "node:path";

import {
  answerSaveDialog,
  boardShown,
  click,
  clickButton,
  closeWriter,
  typeInto,
  until,
} from "../../e2e/plannerSteps.mjs";
import {
  backToWindow,
  clickText,
  dragIntoGap,
  menu,
  openExample,
  scrollTo,
  seeText,
  settle,
  slotOf,
  toTop,
} from "../craftSteps.mjs";

const TECHNIQUE = 179; // The Delayed Reaction
const MODAL = "[data-technique-modal]";
const SEARCH = 'input[aria-label="Search techniques"]';
const NEW_TITLE = "IV.4a The Queen Alone";
const WRITER = '[data-testid="beat-writer"]';
const COPY_DIALOG = '[role="dialog"][aria-label="What this file includes"]';

const toPlanner = async (app) => {
  await clickText(app, "a, button", "Planner");
  await boardShown(app);
};

export default {
  steps: [
    {
      id: "s01",
      async run({ app }) {
        await openExample(app, "hamlet");
        await menu(app, "native-file-save-as");
        const file = path.join(app.home, "Documents", "Hamlet.tlwp");
        await answerSaveDialog(file);
        await seeText(app, "What this file includes");
        await clickText(app, `${COPY_DIALOG} button`, "Save");
        await until(() => existsSync(file), "the saved copy");
        await app.waitFor(`return !document.querySelector(arguments[0])`, {}, COPY_DIALOG);
        await boardShown(app);
        await backToWindow(app);
        await settle();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await menu(app, "native-navigate", "/clinic");
        await seeText(app, "Diagnose and resolve narrative issues.");
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await clickText(app, "a", "The big emotional scene doesn't land");
        await seeText(app, "techniques prescribed");
        await app.waitFor(
          `return !!document.querySelector('[data-technique-tile="${TECHNIQUE}"]')`,
        );
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await click(app, `[data-technique-tile="${TECHNIQUE}"]`);
        await app.waitFor(
          `return document.querySelector("${MODAL}")?.textContent.includes("The Antidote")`,
        );
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await click(app, `${MODAL} [aria-label="View Speed, Demand and Tension"]`);
        await app.waitFor(`return !!document.querySelector("[data-sdt-panel]")`);
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await app.execute(
          `document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))`,
        );
        await app.waitFor(`return !document.querySelector("[data-sdt-panel]")`);
        await click(app, `${MODAL} [data-favourite]`);
        await seeText(app, "Saved to favourites");
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await click(app, `${MODAL} [aria-label="Close"]`);
        await app.waitFor(`return !document.querySelector("${MODAL}")`);
        await toPlanner(app);
        await clickButton(app, "Techniques");
        await seeText(app, "Not sure what's wrong?");
        await clickText(app, "a, button", "Refining");
        await app.waitFor(`return location.pathname.includes("refining")`);
        await seeText(app, "techniques");
        await settle();
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await menu(app, "native-navigate", "/archive");
        await seeText(app, "Power Filters");
        await clickButton(app, "Power Filters");
        await clickButton(app, "▲ Acceleration");
        await app.waitFor(
          `return /\\d+ techniques/.test(document.body.innerText) && !document.body.innerText.includes("750 techniques")`,
        );
        await settle();
      },
    },
    {
      id: "s09",
      async run({ app }) {
        await toPlanner(app);
        await clickButton(app, "Favourites");
        await app.waitFor(
          `return !!document.querySelector('[data-favourites-grid] [data-library-tile="${TECHNIQUE}"]')`,
          { timeout: 20000 },
        );
        // The jump scrolls smoothly; wait until the panel has come to rest near the top.
        await app.waitFor(
          `const t = document.getElementById("planner-fav-panel").getBoundingClientRect().top;
           const end = window.scrollY + window.innerHeight >= document.documentElement.scrollHeight - 2;
           return t < window.innerHeight - 200 && (t < 200 || end)`,
        );
        await settle();
      },
    },
    {
      id: "s10",
      async run({ app }) {
        await typeInto(app, SEARCH, "delayed");
        await app.waitFor(`return !!document.querySelector('[data-technique-row="${TECHNIQUE}"]')`);
        await settle();
      },
    },
    {
      id: "s11",
      async run({ app }) {
        await app.keys("Escape");
        await app.waitFor(`return !document.querySelector("[data-search-results]")`);
        await click(app, "[data-deck-picker]");
        await clickText(app, '[role="tab"]', "Craft Packs");
        await seeText(app, "Cross-genre card sets to master one skill");
        await settle();
      },
    },
    {
      id: "s12",
      async run({ app }) {
        await clickText(app, '[role="tab"]', "Favourites ·");
        await app.waitFor(
          `return !!document.querySelector('[data-favourites-grid] [data-library-tile="${TECHNIQUE}"]')`,
        );
        const gap = await slotOf(app, "IV.5 Ophelia's Madness");
        await dragIntoGap(app, `[data-favourites-grid] [data-library-tile="${TECHNIQUE}"]`, gap);
        await app.waitFor(
          `return !!document.querySelector('#scene-card-${gap} [data-scene-card]')?.textContent.includes("The Delayed Reaction")`,
        );
        await app.execute(
          `document.querySelectorAll("[data-e2e-title]").forEach((e) => e.removeAttribute("data-e2e-title"));
           document.querySelector('#scene-card-${gap} [aria-label="Scene title"]').setAttribute("data-e2e-title", "");`,
        );
        await typeInto(app, "[data-e2e-title]", NEW_TITLE);
        await toTop(app);
        await scrollTo(app, `#scene-card-${gap}`, "", "start");
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s13",
      async run({ app }) {
        const slot = await slotOf(app, NEW_TITLE);
        await click(app, `#scene-card-${slot} button[aria-label="Open Beat Writer"]`);
        await click(app, `${WRITER} button[title="View technique card"]`);
        await app.waitFor(
          `return document.querySelector("${MODAL}")?.textContent.includes("In your arc")`,
        );
        await settle();
      },
    },
    {
      id: "s14",
      async run({ app }) {
        await app.keys("Escape");
        await app.waitFor(`return !document.querySelector("${MODAL}")`);
        if (await app.execute(`return !!document.querySelector(arguments[0])`, WRITER))
          await closeWriter(app);
        await clickText(app, '[role="tab"]', "In Track ·");
        await seeText(app, `↳ ${NEW_TITLE}`);
        await scrollTo(app, "#planner-fav-panel", "", "start");
        await settle();
      },
    },
    {
      id: "s15",
      async run({ app }) {
        await menu(app, "native-view-waveform");
        await toTop(app);
        const gap = await slotOf(app, NEW_TITLE);
        await scrollTo(app, `#scene-card-${gap}`, "", "start");
        await toTop(app);
        await settle();
      },
    },
  ],
};
