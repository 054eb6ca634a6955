// The tour of the program on the Dracula example: the board, a stack, the story panels, the
// overviews, the beat writer, the reports and the compile dialog.
import { boardShown, closeWriter, openSceneWriter } from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  clickTitle,
  closePanels,
  dialog,
  menu,
  openExample,
  settle,
  shows,
  step,
} from "../startAndShareSteps.mjs";

export default {
  steps: [
    step("s01", async ({ app }) => {
      await openExample(app, "native-demo-dracula", "Bistritz");
      await settle();
    }),
    step("s02", async ({ app }) => {
      // The lower half of the first cards: cast, place and threads.
      await app.execute(
        `const card = document.querySelector("[data-track-lane] [data-scene-card]");
         card.scrollIntoView({ block: "start" });
         // Back far enough that the card's number and title clear the sticky toolbar.
         for (let e = card.parentElement; e; e = e.parentElement) if (e.scrollTop > 0) { e.scrollTop -= 150; break; }`,
      );
      await settle();
    }),
    step("s03", async ({ app }) => {
      await clickTitle(app, "Open stack popup");
      await shows(app, "drag to reorder");
      await settle();
    }),
    step("s04", async ({ app }) => {
      await app.keys("Escape");
      await app.waitFor(`return !document.body.innerText.includes("drag to reorder")`);
      await clickText(app, "Scenes");
      await shows(app, "40 unassigned");
      await settle();
    }),
    step("s05", async ({ app }) => {
      await clickText(app, "Develop");
      await boardShown(app);
      await clickTitle(app, "Open Character Engine");
      await clickText(app, "Mina Harker", ".qx-char-list span");
      await shows(app, "Tagged Notes");
      await settle();
    }),
    step("s06", async ({ app }) => {
      await closePanels(app);
      await clickTitle(app, "Character Motivation Matrix");
      await shows(app, "Groups & Connections");
      await settle();
    }),
    step("s07", async ({ app }) => {
      await closePanels(app);
      await clickTitle(app, "Open Location Engine");
      await app.waitFor(`return !!document.querySelector(".qx-loc-list [data-location]")`);
      await settle();
    }),
    step("s08", async ({ app }) => {
      await closePanels(app);
      await clickTitle(app, "Open Story Questions");
      await shows(app, "+ Add Story Question Event");
      await settle();
    }),
    step("s09", async ({ app }) => {
      await closePanels(app);
      await menu(app, "native-view-pp");
      await shows(app, "+ Add Plant & Payoff Event");
      await settle();
    }),
    step("s10", async ({ app }) => {
      await closePanels(app);
      await menu(app, "native-view-kn");
      await shows(app, "+ Add Knowledge Event");
      await settle();
    }),
    step("s11", async ({ app }) => {
      await closePanels(app);
      await clickTitle(app, "Arcs — every");
      await shows(app, "Timeframes");
      await shows(app, "Will Jonathan escape the castle?");
      await settle();
    }),
    step("s12", async ({ app }) => {
      await closePanels(app);
      await menu(app, "native-view-waveform");
      await shows(app, "S · Speed");
      await settle();
    }),
    step("s13", async ({ app }) => {
      await menu(app, "native-view-timeline");
      await shows(app, "Transylvania, May");
      await settle();
    }),
    step("s14", async ({ app }) => {
      await closePanels(app);
      await menu(app, "native-view-waveform");
      await app.waitFor(`return !document.body.innerText.includes("S · Speed")`);
      await menu(app, "native-filter-matrix");
      await dialog(app, "Filter beats");
      await settle();
    }),
    step("s15", async ({ app }) => {
      // Done sits below the dialog's fold; the dialog scrolls it into reach.
      await app.execute(`document.querySelector("[data-filter-clear-all] + button").click()`);
      await app.waitFor(
        `return !document.querySelector('[role="dialog"][aria-label="Filter beats"]')`,
      );
      await app.execute(
        `document.querySelectorAll('[data-track-lane] [data-scene-card] button[aria-label="Open Beat Writer"]')[1].scrollIntoView({ block: "center" })`,
      );
      await openSceneWriter(app, 1);
      await settle();
    }),
    step("s16", async ({ app }) => {
      await closeWriter(app);
      await menu(app, "native-view-wc");
      await app.waitFor(`return !!document.querySelector('[aria-label="Project target"]')`);
      await settle();
    }),
    step("s17", async ({ app }) => {
      await closePanels(app);
      await menu(app, "native-open-reports", "health");
      await shows(app, "Manuscript readiness");
      await settle();
    }),
    step("s18", async ({ app }) => {
      await closePanels(app);
      await menu(app, "native-file-compile-manuscript");
      await dialog(app, "Compile Manuscript");
      await settle();
    }),
  ],
};
