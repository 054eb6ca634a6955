// "Building the world: places, research and the Story Bible" on a saved copy of Hamlet: the
// churchyard given its purpose in the Location Engine, a research card that stays out of the
// manuscript, the Location Usage report, and a Markdown Story Bible written to a file.
import path from "node:path";

import { typeInto } from "../../e2e/plannerSteps.mjs";
import {
  answerSave,
  chooseOption,
  click,
  clickText,
  menu,
  openExample,
  openReport,
  picturesLoaded,
  scrollIntoView,
  scrollTop,
  settle,
  shows,
} from "../charactersAndWorldSteps.mjs";

const PLACE = "The Churchyard";
const PURPOSE =
  "Where every death in the play is weighed, and Hamlet holds his own mortality in his hand";
const RESEARCH = "How a suicide was buried in 1600";
const LAST_CELL = '[data-track-lane] [id^="scene-card-"]:last-of-type';

export default {
  steps: [
    {
      id: "s01",
      run: async ({ app, home }) => {
        await openExample(app, "native-demo-hamlet", "I.1 The Battlements");
        await menu(app, "native-file-save-as");
        // Save As asks what the file should include; a copy for oneself keeps everything.
        await answerSave(path.join(home, "Documents", "Hamlet.tlwp"), () =>
          clickText(app, '[aria-label="What this file includes"] button', "Save", { exact: true }),
        );
        await settle();
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await menu(app, "native-view-locations");
        await app.waitFor(
          `return !!document.querySelector(arguments[0])`,
          {},
          `.qx-loc-row[data-location="${PLACE}"]`,
        );
        await settle();
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await click(app, `.qx-loc-row[data-location="${PLACE}"]`);
        await shows(app, "Used In");
        await picturesLoaded(app);
        await settle();
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        await chooseOption(app, "select", "purpose");
        await typeInto(
          app,
          'input[placeholder="Why does this place exist in the story?…"]',
          PURPOSE,
        );
        await clickText(app, "button", "+ Add Location Entry", { exact: true });
        await shows(app, PURPOSE);
        await scrollIntoView(app, 'input[placeholder="Why does this place exist in the story?…"]');
        await settle();
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        await menu(app, "native-view-locations");
        await app.waitFor(`return !document.querySelector(".qx-loc-row")`);
        const before = await app.execute(
          `return document.querySelectorAll('[data-track-lane] [id^="scene-card-"]').length`,
        );
        await click(app, '[data-starter-card][title^="Blank Scene Card"]');
        await app.waitFor(
          `return document.querySelectorAll('[data-track-lane] [id^="scene-card-"]').length > arguments[0]`,
          {},
          before,
        );
        await app.execute(
          `document.querySelectorAll("[data-gc-card]").forEach((e) => e.removeAttribute("data-gc-card"));
           [...document.querySelectorAll('[data-track-lane] [id^="scene-card-"]')].pop().setAttribute("data-gc-card", "");`,
        );
        await typeInto(app, '[data-gc-card] [aria-label="Scene title"]', RESEARCH);
        await click(app, '[data-gc-card] [aria-label="Switch to Research mode"]');
        await shows(app, "Not in Manuscript");
        await app.execute(
          `document.querySelector("[data-gc-card]").scrollIntoView({ inline: "center", block: "nearest" })`,
        );
        await scrollTop(app);
        await settle();
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await openReport(app, "locations", "Location Usage");
        await settle();
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await clickText(app, "button", "‹ Planner", { exact: true });
        await menu(app, "native-file-bible");
        await shows(app, "Select the sections to include");
        await settle();
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        for (const section of [
          "Story Overview",
          "Location Profiles",
          "Scene Outline",
          "Project Notes",
        ])
          await clickText(app, '[role="dialog"] button', section);
        await clickText(app, '[role="dialog"] [role="radio"]', "Markdown", {
          exact: true,
        });
        await shows(app, "Downloads as .zip with one file per section");
        await settle();
      },
    },
    {
      id: "s09",
      noPicture: true,
      run: async ({ app, home }) => {
        await clickText(app, '[role="dialog"] button', "Generate (4)", {
          exact: true,
        });
        await answerSave(path.join(home, "Documents", "Hamlet Story Bible.zip"));
      },
    },
  ],
};
