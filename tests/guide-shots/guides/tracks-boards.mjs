// Tracks or boards: a saved copy of Hamlet, its boards, a new track beside the play, and a scene
// moved from that track onto a board of its own.
import path from "node:path";

import { answerSaveDialog, click, typeInto, until } from "../../e2e/plannerSteps.mjs";
import { existsSync } from "node:fs";
import {
  clickText,
  dragOnto,
  openExample,
  scrollTo,
  settle,
  switchBoard,
  typeFresh,
} from "../planningSteps.mjs";

const BOARDS = '[role="dialog"][aria-label="Boards"]';
const TRACKS = '[role="dialog"][aria-label="Tracks"]';
const NEW_LANE = '[data-track-lane="Fortinbras"]';

export default {
  steps: [
    {
      id: "s01",
      noPicture: true,
      async run({ app }) {
        await openExample(app, "hamlet", "I.1 The Battlements");
        const file = path.join(app.home, "Documents", "Hamlet copy.tlwp");
        await app.keys("ctrl+shift+s");
        await answerSaveDialog(file);
        await app.waitFor(`return document.body.innerText.includes("What this file includes")`);
        await clickText(
          app,
          '[role="dialog"][aria-label="What this file includes"] button',
          "Save",
        );
        await until(() => existsSync(file), "the saved copy");
        await app.waitFor(`return !document.body.innerText.includes("What this file includes")`);
        // Back to the program's window from the file dialog, so that it paints again.
        await app.keys();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await click(app, '[data-tour="board-btn"]');
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, BOARDS);
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await clickText(app, `${BOARDS} button`, "The Court's Counter-Plot");
        await app.waitFor(
          `return !!document.querySelector('[data-track-lane="The Counter-Plot"] [data-scene-card]')`,
        );
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await switchBoard(app, "Hamlet");
        await click(app, '[data-tour="btn-add-track"]');
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, TRACKS);
        await clickText(app, `${TRACKS} button`, "New Track");
        await app.waitFor(
          `return !!document.querySelector('[data-track-lane="Track 2"] [data-empty-cell]')`,
        );
        await scrollTo(app, '[data-track-lane="Track 2"]', "end");
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await click(app, '[data-tour="btn-add-track"]');
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, TRACKS);
        await click(app, `${TRACKS} [data-track-row="Track 2"] button:nth-of-type(2)`);
        await app.waitFor(
          `return !!document.activeElement?.matches(arguments[0])`,
          {},
          `${TRACKS} input`,
        );
        await app.keys("ctrl+a", ..."Fortinbras".split(""), "Return");
        await app.waitFor(
          `return !!document.querySelector(arguments[0])`,
          {},
          `${TRACKS} [data-track-row="Fortinbras"]`,
        );
        await app.execute(
          `document.querySelector("[data-popover-layer]").dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))`,
        );
        await dragOnto(app, '[data-tour="starter-beat-0"]', `${NEW_LANE} [data-empty-cell]`);
        await app.waitFor(
          `return !!document.querySelector(arguments[0])`,
          {},
          `${NEW_LANE} [data-scene-card]`,
        );
        await settle();
        await typeFresh(
          app,
          `${NEW_LANE} [data-scene-card] [aria-label="Scene title"]`,
          "Norway Marches on Poland",
        );
        await app.waitFor(
          `return document.querySelector(arguments[0])?.value === "Norway Marches on Poland"`,
          {},
          `${NEW_LANE} [data-scene-card] [aria-label="Scene title"]`,
        );
        await scrollTo(app, NEW_LANE, "end");
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await app.execute(
          `document.querySelector(arguments[0] + ' [data-scene-card] button[aria-label="Move to board"]').click()`,
          NEW_LANE,
        );
        await app.waitFor(
          `return !!document.querySelector('[role="menu"][aria-label="Move card to board"]')`,
        );
        await clickText(
          app,
          '[role="menu"][aria-label="Move card to board"] button',
          "↑ The Court's Counter-Plot",
        );
        await app.waitFor(
          `return document.body.innerText.includes("Move to “The Court's Counter-Plot”?")`,
        );
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await clickText(app, "button", "Move card");
        await app.waitFor(
          `return !document.querySelector(arguments[0] + " [data-scene-card]")`,
          {},
          NEW_LANE,
        );
        await switchBoard(app, "The Court's Counter-Plot");
        await app.waitFor(
          `return [...document.querySelectorAll('[data-orphan-lane] [aria-label="Scene title"]')].some((t) => t.value === "Norway Marches on Poland")`,
        );
        await settle();
      },
    },
    {
      id: "s08",
      noPicture: true,
      async run({ app }) {
        await app.keys("ctrl+s");
        await app.waitFor(
          `return /Saved [0-9]/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
        );
      },
    },
  ],
};
