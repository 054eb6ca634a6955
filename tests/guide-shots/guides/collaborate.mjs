// Collaboration between two program copies, each with its own folders: the owner sends a
// collaboration copy of a saved Glass Key, the collaborator edits it and sends it back the same
// way, and the owner takes the changes into a new file.
import { existsSync } from "node:fs";
import path from "node:path";

import { answerFileDialog } from "../../e2e/fileDialogs.mjs";
import { startApp } from "../../e2e/harness.mjs";
import {
  boardShown,
  clickButton,
  element,
  freshHome,
  pastWhatsNew,
  titleScene,
  typeInto,
  until,
} from "../../e2e/plannerSteps.mjs";
import {
  dialog,
  keepEverything,
  menu,
  openExample,
  settle,
  shows,
  step,
} from "../startAndShareSteps.mjs";

const OWNER = "Alex";
const THEM = "Rowan";
const dated = (story, who) => `${story}_${who}_${new Date().toISOString().slice(0, 10)}.tlwp`;

/** Fills in Save for Collaboration and saves the copy to `file`. */
async function saveForCollaboration(app, name, notes, file) {
  await menu(app, "native-file-save-collab");
  await dialog(app, "Save for Collaboration");
  await typeInto(app, "#collab-name", name);
  await typeInto(app, "#collab-notes", notes);
  return async () => {
    await clickButton(app, "Save File…");
    await answerFileDialog("Save", file);
    await app.waitFor(
      `return !document.querySelector('[role="dialog"][aria-label="Save for Collaboration"]')`,
    );
  };
}

// Runs a collaborator's step; should it fail, their program is ended before the owner's is.
async function asCollaborator(ctx, body) {
  try {
    await body(ctx.app);
  } catch (e) {
    if (ctx.owner && ctx.app !== ctx.owner) {
      await ctx.app.stop();
      ctx.app.cleanup();
      ctx.app = ctx.owner;
    }
    throw e;
  }
}

export default {
  steps: [
    step("s01", async (ctx) => {
      const { app } = ctx;
      await openExample(app, "native-demo-glass-key", "The Aquarium Room");
      ctx.file = path.join(app.home, "Documents", "The Glass Key.tlwp");
      await menu(app, "native-file-save-as");
      await answerFileDialog("Save", ctx.file);
      await keepEverything(app);
      await app.waitFor(`return document.title === "The Glass Key.tlwp — Talewright"`);
      ctx.finishSave = await saveForCollaboration(
        app,
        OWNER,
        "Here is the draft. Could you look hard at the middle scenes?",
        (ctx.copy = path.join(app.home, "Documents", dated("The Glass Key", OWNER))),
      );
      await settle();
    }),
    step("s02", async (ctx) => {
      await ctx.finishSave();
      await until(async () => existsSync(ctx.copy), "the copy");
      // The collaborator's own program, with its own folders, opens the copy.
      ctx.owner = ctx.app;
      ctx.app = await startApp({ home: freshHome(), args: [ctx.copy] });
      await asCollaborator(ctx, async (them) => {
        await pastWhatsNew(them);
        await boardShown(them);
        await settle();
      });
    }),
    step("s03", (ctx) =>
      asCollaborator(ctx, async (them) => {
        await titleScene(them, 1, "A Brother at the Piano, Playing Late");
        await them.execute(
          `document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Add character"]')[2].setAttribute("data-guide-char", "")`,
        );
        await typeInto(them, "[data-guide-char]", "Tobias,");
        await them.waitFor(
          `return document.querySelectorAll('[data-track-lane] [data-scene-card]')[2].textContent.includes("Tobias")`,
        );
        await settle();
      }),
    ),
    step("s04", (ctx) =>
      asCollaborator(ctx, async (them) => {
        ctx.back = path.join(them.home, "Documents", dated("The Glass Key", THEM));
        ctx.finishSave = await saveForCollaboration(
          them,
          THEM,
          "Retitled the piano scene and gave the court scene a witness, Tobias.",
          ctx.back,
        );
        await settle();
      }),
    ),
    step("s05", async (ctx) => {
      await asCollaborator(ctx, async () => {
        await ctx.finishSave();
        await until(async () => existsSync(ctx.back), "the returned copy");
      });
      const them = ctx.app;
      ctx.app = ctx.owner;
      ctx.owner = null;
      await them.stop();
      // Their folders hold the returned copy, so they go once the owner has read it.
      ctx.collaborator = them;
      const { app } = ctx;
      await menu(app, "native-file-merge");
      await dialog(app, "Import Changes from Collaborator");
      await shows(app, "Choose a collaboration .tlwp file");
      await settle();
    }),
    step("s06", async (ctx) => {
      const { app } = ctx;
      await clickButton(app, "Choose File...");
      await answerFileDialog("Open", ctx.back);
      await shows(app, `Changes by ${THEM}`);
      ctx.collaborator.cleanup();
      await settle();
    }),
    step("s07", async ({ app }) => {
      await clickButton(app, "Choose what to take");
      await app.waitFor(`return !!document.querySelector("[data-tick-count]")`);
      // Tick the board's group: every change under it.
      await app.execute(
        `document.querySelector('[role="dialog"] input[type="checkbox"]').setAttribute("data-guide-tick", "")`,
      );
      await app.cmd("POST", `/element/${await element(app, "[data-guide-tick]")}/click`, {});
      await app.waitFor(
        `return document.querySelector("[data-tick-count]").textContent.startsWith("1 of 1")`,
      );
      await settle();
    }),
    step("s08", async ({ app }) => {
      await app.execute(
        `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.startsWith("Merge (")).setAttribute("data-guide-merge", "")`,
      );
      await app.execute(`document.querySelector("[data-guide-merge]").click()`);
      await answerFileDialog("Save", path.join(app.home, "Documents", "The Glass Key merged.tlwp"));
      await keepEverything(app);
      await app.waitFor(`return document.title === "The Glass Key merged.tlwp — Talewright"`);
      await app.waitFor(
        `return !document.querySelector('[role="dialog"]') && !document.body.innerText.includes("What this file includes")`,
      );
      await app.waitFor(
        `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].some((t) => t.value === "A Brother at the Piano, Playing Late")`,
      );
      await settle();
    }),
  ],
};
