// Plan a TV season on one board: the Holmes season's episodes as tracks, and its saved views.
import { click, typeInto } from "../../e2e/plannerSteps.mjs";
import { clickText, closePopover, openCardView, openExample, settle } from "../planningSteps.mjs";

const view = (name) => `button[title="Apply “${name}”"]`;
const laneOpen = (app, name, open) =>
  app.waitFor(
    `const lane = document.querySelector('[data-track-lane="' + arguments[0] + '"]');
     return !!lane && (lane.querySelectorAll("[data-scene-card]").length > 0) === arguments[1]`,
    {},
    name,
    open,
  );

export default {
  steps: [
    {
      id: "s01",
      async run({ app }) {
        await openExample(app, "holmes", "A Masked Visitor");
        await settle();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await openCardView(app);
        await click(app, '[data-card-cell="compact-stacked"]');
        await app.waitFor(`return !document.querySelector('[aria-label="Card view"]')`);
        await laneOpen(app, "The Red-Headed League", true);
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await clickText(app, "button", "Tracks");
        await app.waitFor(
          `return !!document.querySelector('[role="dialog"][aria-label="Tracks"]')`,
        );
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await closePopover(app);
        await openCardView(app);
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await click(app, view("A Scandal in Bohemia"));
        await laneOpen(app, "The Red-Headed League", false);
        await laneOpen(app, "A Scandal in Bohemia", true);
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await app.keys("ctrl+super+3");
        await laneOpen(app, "A Scandal in Bohemia", false);
        await laneOpen(app, "Season Spine", true);
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await app.keys("ctrl+super+1");
        await laneOpen(app, "The Red-Headed League", true);
        await openCardView(app);
        for (const track of [
          "A Scandal in Bohemia",
          "The Boscombe Valley Mystery",
          "The Man with the Twisted Lip",
          "The Adventure of the Blue Carbuncle",
          "The Adventure of the Speckled Band",
        ])
          await click(app, `button[title="${track} — Hide"]`);
        await click(app, 'button[title="Season Spine — Mini"]');
        await click(app, 'button[title="Snapshot the current track layout as a new view"]');
        await typeInto(app, 'input[placeholder="Name this view…"]', "League and Spine\uE007");
        await app.waitFor(
          `return !!document.querySelector('[data-saved-view="League and Spine"]')`,
        );
        await settle();
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await click(
          app,
          '[data-saved-view="League and Spine"] button[title="Always open this project in this view"]',
        );
        await app.waitFor(
          `return !!document.querySelector('[data-saved-view="League and Spine"] button[title="Remove as default view"]')`,
        );
        await settle();
      },
    },
  ],
};
