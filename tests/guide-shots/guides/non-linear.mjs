// "Plotting non-linearly" on The Glass Key: a track of its own for Felix's thread, scenes written
// where they fall, the Orphan Scenes lane, the second board, the story-time order against the
// running order, and the Chapters, Glance and Manuscript views of the whole shape.
import { EDITOR, closeWriter, typeInEditor, typeInto } from "../../e2e/plannerSteps.mjs";
import {
  click,
  clickText,
  doubleClick,
  dragCard,
  menu,
  openExample,
  scrollIntoView,
  scrollUnderToolbar,
  scrollTop,
  settle,
  shows,
  typeFocused,
} from "../charactersAndWorldSteps.mjs";

const TRACK = "Felix's Secret";
// The new track's cells follow the six of The Investigation: slot 6 sits under scene 01.
const FELIX_CELL = "#scene-card-7";
const FELIX_LANE = `[data-track-lane="${TRACK}"]`;
const ORPHAN = "Felix pawns the piano";
const ORPHAN_TITLE = '[data-orphan-lane] [aria-label="Scene title"]';
const sceneShown = (app, title) =>
  app.waitFor(
    `return [...document.querySelectorAll('[data-track-lane] [aria-label="Scene title"]')].some((t) => t.value === arguments[0])`,
    {},
    title,
  );
const laneCount = (app, n) =>
  app.waitFor(
    `return document.querySelectorAll("[data-track-lane]").length === arguments[0]`,
    {},
    n,
  );

export default {
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await openExample(app, "native-demo-glass-key", "The Aquarium Room");
        await settle();
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await menu(app, "native-view-mini-stacked");
        await settle();
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await clickText(app, "button", "Manage tracks");
        await shows(app, "Drag tracks up and down to reorder");
        await settle();
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        await clickText(app, "button", "New Track", { exact: true });
        await laneCount(app, 2);
        await doubleClick(app, '[data-track-idx="1"] [data-track-title]');
        await app.waitFor(
          `return document.activeElement?.getAttribute("aria-label") === "Track title"`,
        );
        await app.execute(`document.activeElement.select()`);
        await typeFocused(app, `${TRACK}\uE007`);
        await app.waitFor(
          `return !!document.querySelector('[data-track-lane="' + arguments[0] + '"]')`,
          {},
          TRACK,
        );
        await scrollIntoView(app, '[data-track-idx="1"]', "end");
        await settle();
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        await click(app, '[data-track-idx="1"] [data-track-title]');
        await click(app, '[data-starter-card][title^="Blank Scene Card"]');
        await app.waitFor(
          `return !!document.querySelector(arguments[0] + " [data-scene-card]")`,
          {},
          FELIX_CELL,
        );
        await typeInto(app, `${FELIX_CELL} [aria-label="Scene title"]`, "Felix at the Fitzroy");
        await scrollIntoView(app, '[data-track-idx="1"]', "end");
        await settle();
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await click(app, `${FELIX_CELL} button[aria-label="Open Beat Writer"]`);
        await app.waitFor(`return !!document.activeElement?.matches(arguments[0])`, {}, EDITOR);
        await typeInEditor(
          app,
          "The barman at the Fitzroy remembered the piano tuner, but only after half past two, and only for a price.",
        );
        // The writer offers the characters the scene's title names.
        await clickText(app, '[data-testid="beat-writer"] button', "+ Felix Vell", { exact: true });
        await app.waitFor(
          `return ![...document.querySelectorAll('[data-testid="beat-writer"] button')].some((b) => b.textContent.trim() === "+ Felix Vell")`,
        );
        await settle();
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await closeWriter(app);
        await scrollTop(app);
        await clickText(app, "button", "Manage boards");
        await shows(app, "Felix's Thread");
        await settle();
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        await clickText(app, "button", "Felix's Thread", { exact: true });
        await sceneShown(app, "Sold Debt");
        await settle();
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        await clickText(app, "button", "Manage boards");
        await clickText(app, "button", "The Glass Key", { exact: true });
        await sceneShown(app, "The Aquarium Room");
        await menu(app, "native-view-timeline");
        await shows(app, "The night of the drowning");
        await settle();
      },
    },
    {
      id: "s10",
      run: async ({ app }) => {
        await menu(app, "native-view-timeline");
        await app.waitFor(`return !document.body.innerText.includes("The night of the drowning")`);
        await menu(app, "native-filter-matrix");
        await clickText(app, '[aria-label="Filter beats"] button', "Felix Vell", { exact: true });
        await app.waitFor(
          `const m = document.body.innerText.match(/Showing (\\d+) of (\\d+) beats/);
           return !!m && m[1] !== m[2];`,
        );
        await settle();
      },
    },
    {
      id: "s11",
      run: async ({ app }) => {
        await clickText(app, '[aria-label="Filter beats"] button', "Done", {
          exact: true,
          last: true,
        });
        await app.waitFor(`return !document.querySelector('[aria-label="Filter beats"]')`);
        await scrollTop(app);
        await settle();
      },
    },
    {
      id: "s12",
      run: async ({ app }) => {
        await menu(app, "native-filter-matrix");
        await clickText(app, '[aria-label="Filter beats"] button', "Clear all", { exact: true });
        await clickText(app, '[aria-label="Filter beats"] button', "Done", {
          exact: true,
          last: true,
        });
        await app.waitFor(`return !document.querySelector('[aria-label="Filter beats"]')`);
        await scrollTop(app);
        await click(app, '[data-orphan-lane] [aria-label="Expand track"]');
        await app.waitFor(
          `return !!document.querySelector('[data-orphan-lane] [aria-label="Scene title"]')`,
        );
        await typeInto(app, ORPHAN_TITLE, ORPHAN);
        await click(app, "[data-orphan-lane] [data-track-title]");
        await settle();
      },
    },
    {
      id: "s13",
      run: async ({ app }) => {
        // Felix's alibi moves from under scene 02 to the empty cell under scene 05.
        await app.execute(
          `document.querySelectorAll("[data-gc-cell]").forEach((e) => e.removeAttribute("data-gc-cell"));
           const lane = document.querySelector('[data-track-lane="' + arguments[0] + '"]');
           lane.querySelectorAll('[id^="scene-card-"]')[4].setAttribute("data-gc-cell", "");`,
          TRACK,
        );
        await dragCard(app, `${FELIX_LANE} [data-scene-card]`, "[data-gc-cell] [data-empty-cell]");
        await app.waitFor(`return !!document.querySelector("[data-gc-cell] [data-scene-card]")`);
        await scrollIntoView(app, '[data-track-idx="2"]', "end");
        await settle();
      },
    },
    {
      id: "s14",
      run: async ({ app }) => {
        await scrollTop(app);
        await clickText(app, "button", "Beat cards grouped by chapters");
        await app.waitFor(`return /three: glass/i.test(document.body.innerText)`);
        await settle();
      },
    },
    {
      id: "s15",
      run: async ({ app }) => {
        await clickText(app, "button", "Develop: arrange your story");
        await app.waitFor(`return !!document.querySelector("[data-develop-view]")`);
        await clickText(app, "button", "Glance: whole story");
        await app.waitFor(`return !!document.querySelector('[data-tour="glance-page"]')`);
        await scrollUnderToolbar(app, '[data-glance-group="The Investigation"]');
        await settle();
      },
    },
    {
      id: "s16",
      run: async ({ app }) => {
        await clickText(app, "button", "Manuscript: all beats");
        await shows(app, "The Blue Tern closed at three");
        await settle();
      },
    },
  ],
};
