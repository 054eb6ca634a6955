// Organising: the layers of The Glass Key, from the beats in a scene's stack through chapters,
// acts and the manuscript up to its track and boards.
import { boardShown, click } from "../../e2e/plannerSteps.mjs";
import { clickText, closePopover, openExample, settle, switchBoard } from "../planningSteps.mjs";

const SCENE = (n) => `[data-track-lane] [data-slot="${n}"]`;
const VIEW = {
  develop: 'button[title="Develop: arrange your story across tracks"]',
  chapters: 'button[title="Beat cards grouped by chapters"]',
  manuscript: 'button[title="Manuscript: all beats as flowing prose"]',
};

export default {
  steps: [
    {
      id: "s01",
      async run({ app }) {
        await openExample(app, "glass-key", "The Aquarium Room");
        await settle();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await clickText(app, `${SCENE(0)} button`, "Expand");
        await app.waitFor(
          `return document.querySelectorAll(arguments[0] + " .qx-fan-card").length === 2`,
          {},
          SCENE(0),
        );
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await click(app, `${SCENE(0)} button[title="Open stack popup"]`);
        await app.waitFor(`return /primary/i.test(document.body.innerText)`);
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await app.keys("Escape");
        await app.waitFor(`return !/primary/i.test(document.body.innerText)`);
        // The stack may still be fanned out from the step before.
        if (
          await app.execute(
            `return !!document.querySelector(arguments[0] + ' button[title="Collapse inline view"]')`,
            SCENE(0),
          )
        )
          await click(app, `${SCENE(0)} button[title="Collapse inline view"]`);
        await app.waitFor(
          `return document.querySelectorAll(arguments[0] + " .qx-fan-card").length === 0`,
          {},
          SCENE(0),
        );
        await click(app, `${SCENE(1)} button[title="Chapter: One: Water — click to change"]`);
        await app.waitFor(`return !!document.querySelector('input[placeholder="Chapter name…"]')`);
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await app.keys("Escape");
        await app.waitFor(`return !document.querySelector('input[placeholder="Chapter name…"]')`);
        await click(app, `${SCENE(1)} button[title="Set act"]`);
        await app.waitFor(`return !!document.querySelector('input[placeholder="Custom act…"]')`);
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        // Act 1 for the second scene, which also closes the list.
        await clickText(app, "button", "Act 1");
        await app.waitFor(`return !document.querySelector('input[placeholder="Custom act…"]')`);
        await click(app, VIEW.chapters);
        await app.waitFor(`return /unallocated scenes/i.test(document.body.innerText)`);
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await click(app, 'button[title="Expand inline in track"]');
        await app.waitFor(
          `return [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "Collapse" && !b.title)`,
        );
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await click(app, VIEW.manuscript);
        await app.waitFor(`return document.body.innerText.includes("3 chapters")`);
        await settle();
      },
    },
    {
      id: "s09",
      async run({ app }) {
        await clickText(app, "button", "Planner");
        await click(app, VIEW.develop);
        await boardShown(app);
        await app.execute(`window.scrollTo(0, 0)`);
        const tracksOpen = `return !!document.querySelector('[role="dialog"][aria-label="Tracks"]')`;
        // The board is drawn afresh after the manuscript; a list opened meanwhile closes again.
        for (let i = 0; i < 5 && !(await app.execute(tracksOpen)); i++) {
          await settle(300);
          await click(app, '[data-tour="btn-add-track"]');
          await settle();
        }
        await app.waitFor(tracksOpen);
      },
    },
    {
      id: "s10",
      noPicture: true,
      async run({ app }) {
        await closePopover(app);
      },
    },
    {
      id: "s11",
      async run({ app }) {
        await click(app, '[data-tour="board-btn"]');
        await app.waitFor(
          `return !!document.querySelector('[role="dialog"][aria-label="Boards"]')`,
        );
        await settle();
      },
    },
    {
      id: "s12",
      async run({ app }) {
        await closePopover(app);
        await switchBoard(app, "Felix's Thread");
        await settle();
      },
    },
  ],
};
