// "Plan your cast's arcs" on Hamlet: the Character Engine's motivations, Ophelia's missing need
// and lie filled in, the gaps found in the Character Motivation Matrix and the presence report,
// and the Hamlet–Ophelia relationship given the arc it travels.
import { typeInto } from "../../e2e/plannerSteps.mjs";
import {
  chooseOption,
  click,
  clickText,
  menu,
  openExample,
  openReport,
  picturesLoaded,
  settle,
  shows,
} from "../charactersAndWorldSteps.mjs";

const ENGINE = '[data-tour="btn-char-engine"]';
const row = (name) => `.qx-char-row[data-char="${name}"]`;
const SIDEBAR = '[aria-label="Map sidebar"]';

/** Adds a motivation of `type` to the character shown in the Character Engine. */
async function addMotivation(app, type, text) {
  await clickText(app, "button", "+ Add Motivation", { exact: true });
  await chooseOption(app, "select", type);
  await typeInto(app, "textarea", text);
  await clickText(app, "button", "+ Add Motivation Entry", { exact: true });
  await shows(app, text);
}

export default {
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await openExample(app, "native-demo-hamlet", "I.1 The Battlements");
        await settle();
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await click(app, ENGINE);
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, row("Ophelia"));
        await settle();
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await click(app, row("Hamlet"));
        await shows(app, "That thinking a thing through is the same as being ready to do it");
        await settle();
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        await clickText(app, "button", "All characters", { exact: true });
        await click(app, row("Ophelia"));
        await shows(app, "Being thought dishonourable");
        await settle();
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        await addMotivation(
          app,
          "need",
          "To choose for herself, not as her father or her brother bids",
        );
        await settle();
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await addMotivation(app, "lie", "That an obedient daughter is a safe one");
        await settle();
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await menu(app, "native-cmm-matrix");
        await shows(app, "Click a motivation cell, then another on a different character");
        await picturesLoaded(app);
        await settle();
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        await clickText(app, "button", "Needs work", { exact: true });
        // Hamlet has all four of want, need, fear and lie, so his column leaves the grid.
        await app.waitFor(
          `return !document.body.innerText.includes("To act without first being certain")`,
        );
        await settle();
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        await clickText(app, "button", "Planner", { exact: true });
        await openReport(app, "chars", "Presence matrix");
        await settle();
      },
    },
    {
      id: "s10",
      run: async ({ app }) => {
        await clickText(app, "button", "‹ Planner", { exact: true });
        await menu(app, "native-cmm-tree");
        await shows(app, "Relationship Links");
        await picturesLoaded(app);
        await settle();
      },
    },
    {
      id: "s11",
      run: async ({ app }) => {
        await clickText(app, `${SIDEBAR} *`, "Beloved", { last: true });
        await shows(app, "shared scenes");
        await clickText(app, `${SIDEBAR} button`, "Edit", { exact: true });
        await typeInto(app, `${SIDEBAR} input[placeholder="e.g. Strangers"]`, "Secret sweethearts");
        await typeInto(app, `${SIDEBAR} input[placeholder="e.g. Allies"]`, "Estranged");
        await settle();
      },
    },
    {
      id: "s12",
      run: async ({ app }) => {
        await clickText(app, `${SIDEBAR} button`, "Done", { exact: true });
        await clickText(app, "button", "Planner", { exact: true });
        await openReport(app, "relationships", "Never staged together");
        await settle();
      },
    },
  ],
};
