// "Turn character conflict into scenes" on Dracula: Arthur's want set against the Count's in the
// Character Motivation Matrix, the clash sent to the Orphan Scenes lane, a reaction from the
// Perceptions view sent after it, and the new scene written in the beat writer.
import { EDITOR, closeWriter, typeInEditor, typeInto } from "../../e2e/plannerSteps.mjs";
import {
  click,
  clickText,
  menu,
  openExample,
  openReport,
  picturesLoaded,
  scrollTop,
  settle,
  shows,
} from "../charactersAndWorldSteps.mjs";

const ARTHUR_WANT = "To save Lucy, then give her peace";
const COUNT_WANT = "To move to London and feed";
const NAME = "Lucy between them";
const LABEL = "Arthur keeps watch at Lucy's bedside; the Count comes to the window anyway";
const REACTION = "He would give his own blood, every drop of it, to keep her from him.";
const ORPHAN_TITLES = '[data-orphan-lane] [aria-label="Scene title"]';

/** Clicks the matrix cell of a motivation by its text. */
const pickCell = (app, text) => clickText(app, "[data-entry]", text, { exact: true });

export default {
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await openExample(app, "native-demo-dracula", "Bistritz");
        await settle();
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await menu(app, "native-cmm-matrix");
        await shows(app, "Click a motivation cell, then another on a different character");
        await picturesLoaded(app);
        await settle();
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await pickCell(app, ARTHUR_WANT);
        await shows(app, "Select a cell on one more character");
        await settle();
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        await pickCell(app, COUNT_WANT);
        await shows(app, "Ready — press Make Connection above");
        await settle();
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        await clickText(app, "button", "Make Connection", { exact: true });
        await shows(app, "What is the dramatic tension between these motivations?");
        await settle();
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await clickText(app, '[aria-label="New Connection"] button', "Clash");
        await app.waitFor(`return !document.querySelector('[aria-label="New Connection"]')`);
        await typeInto(app, 'input[placeholder="Name this connection…"]', NAME);
        await typeInto(app, 'textarea[placeholder^="Label this connection"]', LABEL);
        await settle();
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await clickText(app, "button", "Add to Orphan Scenes", { exact: true });
        await shows(app, "Added to Orphan Scenes");
        await settle();
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        await clickText(app, "button", "Confirm", { exact: true });
        await clickText(app, "button", "Perceptions", { exact: true });
        await clickText(app, "button", "Count Dracula", { exact: true });
        await clickText(app, "button", "Wants", { exact: true });
        await shows(app, "How do others relate?");
        await settle();
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        await typeInto(app, 'textarea[placeholder^="How does Arthur Holmwood relate"]', REACTION);
        await clickText(app, "button", "+ Save reaction", { exact: true });
        await shows(app, REACTION);
        await clickText(app, "button", "Add to Orphan Scenes", { exact: true });
        await app.waitFor(
          `return [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "Added")`,
        );
        await settle();
      },
    },
    {
      id: "s10",
      run: async ({ app }) => {
        await clickText(app, "button", "Planner", { exact: true });
        await app.waitFor(
          `return [...document.querySelectorAll(arguments[0])].map((t) => t.value).includes(arguments[1])`,
          {},
          ORPHAN_TITLES,
          LABEL,
        );
        await scrollTop(app);
        await settle();
      },
    },
    {
      id: "s11",
      run: async ({ app }) => {
        await click(app, '[data-orphan-lane] button[title="Open Beat Writer"]');
        await app.waitFor(`return !!document.activeElement?.matches(arguments[0])`, {}, EDITOR);
        await settle();
      },
    },
    {
      id: "s12",
      run: async ({ app }) => {
        await typeInEditor(
          app,
          "Arthur sits by the bed with the lamp turned low. At the window, something taps against the glass.",
        );
        await clickText(app, '[data-testid="beat-writer"] button', "+ Lucy Westenra", {
          exact: true,
        });
        await app.waitFor(
          `return ![...document.querySelectorAll('[data-testid="beat-writer"] button')].some((b) => b.textContent.trim() === "+ Lucy Westenra")`,
        );
        await settle();
      },
    },
    {
      id: "s13",
      run: async ({ app }) => {
        await closeWriter(app);
        await openReport(app, "relationships", "Staged on the page");
        await settle();
      },
    },
  ],
};
