// The Word review round trip on a saved copy of The Wizard of Oz: compiled for review, an
// editor's tracked changes and a comment written into the returned file, then brought back
// scene by scene into a new draft.
import { existsSync } from "node:fs";
import path from "node:path";

import { answerFileDialog } from "../../e2e/fileDialogs.mjs";
import { boardShown, openSceneWriter, until } from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  dialog,
  editorsPass,
  keepEverything,
  menu,
  openExample,
  press,
  settle,
  shows,
  step,
} from "../startAndShareSteps.mjs";

const REVIEW = '[role="dialog"][aria-label="Editorial changes"]';

export default {
  steps: [
    step("s01", async (ctx) => {
      const { app } = ctx;
      await openExample(app, "native-demo-oz", "1. The Cyclone");
      ctx.docs = path.join(app.home, "Documents");
      await menu(app, "native-file-save-as");
      await answerFileDialog("Save", path.join(ctx.docs, "The Wizard of Oz.tlwp"));
      await keepEverything(app);
      await app.waitFor(`return document.title === "The Wizard of Oz.tlwp — Talewright"`);
      await settle();
    }),
    step("s02", async ({ app }) => {
      await menu(app, "native-file-compile-review");
      await shows(app, "How this works");
      await settle();
    }),
    step("s03", async (ctx) => {
      const { app } = ctx;
      ctx.sent = path.join(ctx.docs, "The Wizard of Oz - for review.docx");
      await press(app, "Compile");
      await answerFileDialog("Save", ctx.sent);
      await shows(app, "Exported, and your project was saved");
      await settle();
    }),
    step("s04", async (ctx) => {
      const { app } = ctx;
      await press(app, "Done");
      await until(() => existsSync(ctx.sent), "the review copy");
      await clickText(app, "Manuscript");
      await shows(app, "Dorothy lived in the middle");
      // Meanwhile the editor's pass, as Word saves it with Track Changes on.
      ctx.back = path.join(ctx.docs, "The Wizard of Oz - edited.docx");
      await editorsPass(ctx.sent, ctx.back, {
        author: "Eve Editor",
        edits: [
          { phrase: "great Kansas prairies", by: "wide Kansas prairies" },
          { phrase: "A bump woke her.", by: "A sudden jolt woke her." },
        ],
        comment: {
          on: "Uncle Henry never laughed.",
          text: "Could we see this rather than be told it?",
        },
      });
      await settle();
    }),
    step("s05", async (ctx) => {
      const { app } = ctx;
      await clickText(app, "Planner");
      await boardShown(app);
      await menu(app, "native-file-import-word");
      await answerFileDialog("Open", ctx.back);
      await app.waitFor(
        `return !!document.querySelector(arguments[0])`,
        { timeout: 20000 },
        REVIEW,
      );
      await shows(app, "0 of 2 reviewed");
      await settle();
    }),
    step("s06", async ({ app }) => {
      await press(app, "Accept into Draft 2");
      await shows(app, "A sudden jolt woke her.");
      await settle();
    }),
    step("s07", async ({ app }) => {
      await press(app, "Accept into Draft 2");
      await shows(app, "2 scenes accepted, not yet written");
      await settle();
    }),
    step("s08", async ({ app }) => {
      await press(app, "Apply 2 accepted");
      await shows(app, "Write 2 into the book");
      await settle();
    }),
    step("s09", async (ctx) => {
      const { app } = ctx;
      await press(app, "Write 2 into the book");
      await answerFileDialog("Save", path.join(ctx.docs, "The Wizard of Oz - edited.tlwp"));
      await shows(app, "This is a normal Save As.");
      await settle();
    }),
    step("s10", async ({ app }) => {
      await keepEverything(app);
      await app.waitFor(`return !document.querySelector(arguments[0])`, { timeout: 20000 }, REVIEW);
      await app.waitFor(`return document.title === "The Wizard of Oz - edited.tlwp — Talewright"`);
      await settle();
    }),
    step("s11", async ({ app }) => {
      await openSceneWriter(app, 0);
      // Versions sits on the tool bar, or under More tools when the bar is full.
      if (
        !(await app.execute(`return !!document.querySelector('[data-testid="tool-versions"]')`))
      ) {
        await press(app, "", '[data-testid="tool-more"]');
      }
      await app.execute(
        `(document.querySelector('[data-testid="tool-versions"]') ?? [...document.querySelectorAll('[role="menuitem"]')].find((b) => b.textContent === "Versions")).click()`,
      );
      await shows(app, "Draft 1");
      await settle();
    }),
  ],
};
