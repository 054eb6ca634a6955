// Draft to export on a saved copy of The Wizard of Oz: the Manuscript view, a gap marked in the
// beat writer and filled, and Compile Manuscript's contents, matter pages, formatting, draft
// notice and a Word file written through the save dialog.
import path from "node:path";

import {
  answerSaveDialog,
  boardShown,
  closeWriter,
  openSceneWriter,
  typeInto,
} from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  menu,
  savedExample,
  scrollBack,
  settle,
  typeInEditorAt,
} from "../writingAndExportSteps.mjs";

const COMPILE = '[role="dialog"][aria-label="Compile Manuscript"]';
const FLYOUT = "[data-notes-flyout]";
const FILL = 'input[aria-label="The words that replace […]"]';
const shown = (app, css) => app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
const gone = (app, css) => app.waitFor(`return !document.querySelector(arguments[0])`, {}, css);

/** Types into the focused field as keys. */
async function typeHere(app, text) {
  const el = await app.cmd("GET", "/element/active");
  await app.cmd("POST", `/element/${Object.values(el)[0]}/value`, { text });
}

const choose = (app, group, option) =>
  clickText(app, `${COMPILE} [role="radiogroup"][aria-label="${group}"] [role="radio"]`, option);

/** Scrolls the compile dialog's body so that the element matching `css` is at its top. */
const scrollDialogTo = (app, css, above = 12) =>
  app.execute(
    `const el = document.querySelector(arguments[0]);
     let box = el.parentElement;
     while (box && box.scrollHeight <= box.clientHeight + 1) box = box.parentElement;
     if (box) box.scrollTop += el.getBoundingClientRect().top - box.getBoundingClientRect().top - arguments[1];`,
    css,
    above,
  );

export default {
  start: () => savedExample("native-demo-oz", "Oz.tlwp"),
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await clickText(app, "button", "Manuscript", { match: "contains" });
        await shown(app, '[role="group"][aria-label="Mode"]');
        await settle(app);
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await clickText(app, "button", "10. The Guardian of the Gates", {
          match: "contains",
        });
        await app.waitFor(
          `const h = [...document.querySelectorAll("h1, h2, h3")].find((e) => e.textContent.trim() === "The Emerald City");
           if (!h) return false;
           const top = h.getBoundingClientRect().top;
           return top < window.innerHeight && top > -window.innerHeight;`,
        );
        await settle(app);
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await clickText(app, "button", "Planner");
        await boardShown(app);
        await openSceneWriter(app, 0);
        await typeInEditorAt(
          app,
          { after: "as grey as everything else." },
          " Once she had heard Aunt Em sing ",
        );
        // Four X's are the writer's sign for a gap: they turn into one as the last is typed.
        await typeHere(app, "XXXX");
        await shown(app, '[data-testid="gap-prompt"]');
        await typeHere(app, "the song");
        await settle(app);
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        await typeHere(app, "\uE007");
        await gone(app, '[data-testid="gap-prompt"]');
        await clickText(app, '[data-testid="beat-writer"] button', "Notes", {
          match: "prefix",
        });
        await shown(app, FLYOUT);
        await clickText(app, `${FLYOUT} *`, "the song", { match: "prefix" });
        await shown(app, FILL);
        await typeInto(app, FILL, "the old hymn about the river");
        await settle(app);
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        // The button sits below the fold of the notes panel; it is brought into view first.
        await app.execute(
          `const b = [...document.querySelectorAll(arguments[0] + " button")].find((b) => b.textContent.trim() === "Replace in manuscript");
           b.scrollIntoView({ block: "nearest" });`,
          FLYOUT,
        );
        await clickText(app, `${FLYOUT} button`, "Replace in manuscript");
        await app.waitFor(
          `return !!document.querySelector('[data-testid="beat-editor"] .bw-gap-filled')`,
        );
        await closeWriter(app);
        await menu(app, "native-file-compile-manuscript");
        await shown(app, COMPILE);
        await settle(app);
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await clickText(app, `${COMPILE} [role="tab"]`, "Front & Back Matter");
        await typeInto(app, `${COMPILE} input[aria-label="Author"]`, "L. Frank Baum");
        await typeInto(
          app,
          `${COMPILE} textarea[aria-label="Contact block"]`,
          "L. Frank Baum\uE007Chicago, Illinois",
        );
        await scrollBack(app);
        await settle(app);
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await clickText(app, `${COMPILE} button`, "+ Add");
        await clickText(app, `${COMPILE} button`, "Dedication");
        await shown(app, `${COMPILE} [aria-label="Page text"]`);
        await app.execute(
          `const ed = document.querySelector(arguments[0] + ' [aria-label="Page text"]');
           ed.focus();
           const s = getSelection();
           s.selectAllChildren(ed);`,
          COMPILE,
        );
        await typeHere(app, "To my good friend and comrade, my wife");
        await app.waitFor(
          `return document.querySelector(arguments[0] + ' [aria-label="Page text"]').innerText.includes("comrade")`,
          {},
          COMPILE,
        );
        await scrollDialogTo(app, `${COMPILE} input[aria-label="Page title"]`);
        await settle(app);
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        await clickText(app, `${COMPILE} [role="tab"]`, "Formatting");
        await choose(app, "Chapter headings", "Both");
        await scrollDialogTo(
          app,
          `${COMPILE} [role="radiogroup"][aria-label="Chapter headings"]`,
          40,
        );
        await settle(app);
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        await choose(app, "Draft notice", "On");
        await typeInto(app, `${COMPILE} input[aria-label="Reader name"]`, "Jane Editor");
        await app.waitFor(
          `return document.querySelector("[data-summary]")?.textContent.includes("Draft copy for Jane Editor")`,
        );
        await scrollDialogTo(app, `${COMPILE} input[aria-label="Reader name"]`);
        await settle(app);
      },
    },
    {
      id: "s10",
      run: async ({ app }) => {
        await clickText(app, `${COMPILE} button`, "Compile");
        await answerSaveDialog(path.join(app.home, "Documents", "The Wonderful Wizard of Oz.docx"));
        await app.waitFor(
          `return document.body.innerText.includes("Exported, and your project was saved")`,
          { timeout: 30000 },
        );
        await settle(app);
      },
    },
  ],
};
