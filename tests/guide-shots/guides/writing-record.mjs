// Show how you wrote it: a new project that keeps a Writing Record, a session in the beat writer,
// the record inside the saved file, Reports ▸ Writing Record, its demo, and Save as PDF.
import path from "node:path";

import { startApp } from "../../e2e/harness.mjs";
import {
  answerSaveDialog,
  boardShown,
  click,
  clickButton,
  closeWriter,
  openSceneWriter,
  typeInEditor,
  until,
  welcomeScreen,
} from "../../e2e/plannerSteps.mjs";
import { clickText, menu, scrollBack, settle } from "../writingAndExportSteps.mjs";

const NEW = '[role="dialog"][aria-label="New Project"]';
const INCLUDES = '[role="dialog"][aria-label="What this file includes"]';
const shown = (app, css) => app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
const gone = (app, css) => app.waitFor(`return !document.querySelector(arguments[0])`, {}, css);
const heading = (app, text) =>
  app.waitFor(
    `return document.querySelector(".rh-canvas h2")?.textContent === arguments[0]`,
    {},
    text,
  );

/** Scrolls the report so that the panel titled `title` is at the top. */
const toPanel = (app, title) =>
  app.execute(
    `const t = [...document.querySelectorAll(".rh-canvas *")].find((e) => e.children.length === 0 && e.textContent.trim() === arguments[0]);
     if (!t) throw new Error("no panel " + arguments[0]);
     t.scrollIntoView({ block: "start" });`,
    title,
  );

export default {
  start: async () => {
    const app = await startApp();
    await welcomeScreen(app);
    return app;
  },
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await app.keys("ctrl+n");
        await shown(app, NEW);
        await click(app, `${NEW} input[aria-checked]`);
        await app.waitFor(
          `return document.querySelector(arguments[0] + " input[aria-checked]").checked`,
          {},
          NEW,
        );
        await settle(app);
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await clickText(app, `${NEW} button`, "Learn more");
        await shown(app, '[data-testid="record-explainer"]');
        await settle(app);
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await app.keys("Escape");
        if (
          await app.execute(`return !!document.querySelector('[data-testid="record-explainer"]')`)
        )
          await app.execute(`document.querySelector('[data-testid="record-explainer"]').click()`);
        await gone(app, '[data-testid="record-explainer"]');
        await clickButton(app, "Create Project");
        await boardShown(app);
        await openSceneWriter(app, 0);
        await typeInEditor(
          app,
          "The lamp in the lighthouse had been lit every night for forty years, and tonight nobody came up the stairs to light it.",
        );
        await settle(app);
      },
    },
    {
      id: "s04",
      run: async (ctx) => {
        const { app } = ctx;
        await closeWriter(app);
        await app.keys("ctrl+s");
        const file = path.join(app.home, "Documents", "Lighthouse.tlwp");
        await answerSaveDialog(file);
        await shown(app, INCLUDES);
        await app.execute(
          `[...document.querySelectorAll(arguments[0] + " *")].find((e) => e.children.length === 0 && e.textContent.trim() === "Writing record")?.scrollIntoView({ block: "center" })`,
          INCLUDES,
        );
        ctx.file = file;
        await settle(app);
      },
    },
    {
      id: "s05",
      run: async ({ app, file }) => {
        await clickText(app, `${INCLUDES} button`, "Save");
        await until(() => import("node:fs").then((fs) => fs.existsSync(file)), "the saved project");
        await gone(app, INCLUDES);
        await menu(app, "native-open-reports", "record");
        await heading(app, "Writing Record");
        await app.waitFor(
          `return document.querySelector("[data-integrity]")?.textContent.includes("Verified: chain intact")`,
        );
        await settle(app);
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await toPanel(app, "Writing days");
        await settle(app);
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await scrollBack(app);
        await clickText(app, ".rh-canvas button", "View demo");
        await app.waitFor(
          `return document.querySelector(".rh-canvas").innerText.includes("Example data")`,
        );
        await settle(app);
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        await toPanel(app, "Gaps & flags");
        await settle(app);
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        // Back to the project's own record through the menu: the report opens without the demo.
        await app.keys("Escape");
        await gone(app, ".rh-canvas");
        await menu(app, "native-open-reports", "record");
        await heading(app, "Writing Record");
        await app.waitFor(
          `return document.querySelector(".rh-canvas").innerText.includes("Tracking on")`,
        );
        await clickText(app, "button", "Save as PDF");
        await until(() => app.openedUrls().length > 0, "the print copy handed to the viewer");
        await settle(app);
      },
    },
  ],
};
