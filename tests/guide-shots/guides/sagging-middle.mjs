// A sagging middle: Hamlet's fourth act marked static, found by the waveform, Live Reporting and
// Reader Experience, a prescription from The Clinic, and the technique that lifts it placed there.
import { boardShown, click, clickButton, typeInto } from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  closeSdtEditor,
  dragIntoGap,
  menu,
  openExample,
  openReport,
  seeText,
  setSpeed,
  settle,
  slotOf,
  toTop,
} from "../craftSteps.mjs";

const TECHNIQUE = 7; // Midpoint Shift
const MODAL = "[data-technique-modal]";
const STATIC = [
  "IV.1 The Queen Reports",
  "IV.2 The Hidden Body",
  "IV.3 Sent to England",
  "IV.4 Fortinbras Marches",
];
const NEW_TITLE = "IV.2a Hamlet Turns";
const LIVE = "Live Reporting";

/** Shows the scene titled `title` near the left of the board, with the page at its top. */
async function showScene(app, title) {
  await toTop(app);
  const slot = await slotOf(app, title);
  await app.execute(
    `document.getElementById(arguments[0]).scrollIntoView({ block: "nearest", inline: "start" })`,
    `scene-card-${slot}`,
  );
  await toTop(app);
}

async function openLiveReporting(app) {
  await toTop(app);
  await clickButton(app, "Reporting");
  await seeText(app, LIVE);
}

export default {
  steps: [
    {
      id: "s01",
      async run({ app }) {
        await openExample(app, "hamlet");
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await setSpeed(app, "III.4 The Closet", 3);
        for (const t of STATIC) await setSpeed(app, t, 2);
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await closeSdtEditor(app);
        await menu(app, "native-view-waveform");
        await app.waitFor(`return document.body.innerText.includes("S · Speed")`);
        await showScene(app, "III.3 The King at Prayer");
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await openLiveReporting(app);
        await seeText(app, "4 consecutive static");
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await app.keys("Escape");
        await openReport(app, "experience", "Reader Experience");
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await menu(app, "native-navigate", "/clinic");
        await clickText(app, "a", "My middle sags");
        await app.waitFor(
          `return !!document.querySelector('[data-technique-tile="${TECHNIQUE}"]')`,
        );
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await click(app, `[data-technique-tile="${TECHNIQUE}"]`);
        await app.waitFor(
          `return document.querySelector("${MODAL}")?.textContent.includes("The Antidote")`,
        );
        await click(app, `${MODAL} [data-favourite]`);
        await seeText(app, "Saved to favourites");
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await click(app, `${MODAL} [aria-label="Close"]`);
        await app.waitFor(`return !document.querySelector("${MODAL}")`);
        await clickText(app, "a, button", "Planner");
        await boardShown(app);
        await app.waitFor(
          `return !!document.querySelector('[data-favourites-grid] [data-library-tile="${TECHNIQUE}"]')`,
          { timeout: 20000 },
        );
        const gap = await slotOf(app, "IV.3 Sent to England");
        await dragIntoGap(app, `[data-favourites-grid] [data-library-tile="${TECHNIQUE}"]`, gap);
        await app.waitFor(
          `return !!document.querySelector('#scene-card-${gap} [data-scene-card]')?.textContent.includes("Midpoint Shift")`,
        );
        await app.execute(
          `document.querySelectorAll("[data-e2e-title]").forEach((e) => e.removeAttribute("data-e2e-title"));
           document.querySelector('#scene-card-${gap} [aria-label="Scene title"]').setAttribute("data-e2e-title", "");`,
        );
        await typeInto(app, "[data-e2e-title]", NEW_TITLE);
        await showScene(app, "III.3 The King at Prayer");
        await settle();
      },
    },
    {
      id: "s09",
      async run({ app }) {
        // Leaving the planner for The Clinic closed the waveform; open it again.
        if (!(await app.execute(`return document.body.innerText.includes("S · Speed")`)))
          await menu(app, "native-view-waveform");
        await app.waitFor(`return document.body.innerText.includes("S · Speed")`);
        await showScene(app, "III.3 The King at Prayer");
        await settle();
      },
    },
    {
      id: "s10",
      async run({ app }) {
        await openLiveReporting(app);
        await app.waitFor(`return !document.body.innerText.includes("consecutive static")`);
        await settle();
      },
    },
  ],
};
