// Drafts, takes and auditioning scenes, on a saved copy of Hamlet: a second draft of the first
// scene, a named take, a rewrite, the audition of two versions and a take put back.
import { click, clickButton, openSceneWriter, typeInto } from "../../e2e/plannerSteps.mjs";
import {
  chooseOption,
  clickText,
  savedExample,
  settle,
  typeInEditorAt,
} from "../writingAndExportSteps.mjs";

const PANEL = '[data-testid="versions-panel"]';
const AUDITION = '[data-testid="audition"]';

async function openVersions(app) {
  await click(app, '[data-testid="tool-versions"]');
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, PANEL);
}

async function closeVersions(app) {
  await app.keys("Escape");
  await app.waitFor(`return !document.querySelector(arguments[0])`, {}, PANEL);
}

export default {
  start: () => savedExample("native-demo-hamlet", "Hamlet.tlwp"),
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await app.waitFor(`return document.title.startsWith("Hamlet.tlwp")`);
        await settle(app);
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await openSceneWriter(app, 0);
        await settle(app);
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await openVersions(app);
        await settle(app);
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        await clickButton(app, "+ New draft");
        await app.waitFor(
          `return document.querySelector(arguments[0]).innerText.includes("Draft 2 Live")`,
          {},
          PANEL,
        );
        await settle(app);
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        await clickButton(app, "+ Save new take");
        await app.waitFor(`return !!document.querySelector('input[placeholder="Name this take"]')`);
        await typeInto(app, 'input[placeholder="Name this take"]', "The Ghost stays silent");
        await chooseOption(app, `${PANEL} select`, "More restrained");
        await settle(app);
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await clickText(app, `${PANEL} button`, "Save");
        await app.waitFor(
          `return document.querySelector(arguments[0]).innerText.includes("1 saved")`,
          {},
          PANEL,
        );
        await closeVersions(app);
        await typeInEditorAt(
          app,
          { select: "It stalks away in silence." },
          "It turns, opens its mouth as if to answer, and is gone.",
        );
        await settle(app);
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await openVersions(app);
        await settle(app);
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        await clickButton(app, "Audition takes");
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, AUDITION);
        await settle(app);
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        await chooseOption(app, `${AUDITION} select`, "Draft 1", 0);
        await app.waitFor(
          `return [...document.querySelectorAll(arguments[0] + " button")].some((b) => b.textContent.trim() === "Switch to Draft 1")`,
          {},
          AUDITION,
        );
        await settle(app);
      },
    },
    {
      id: "s10",
      run: async ({ app }) => {
        await clickText(app, `${AUDITION} button`, "Use this take");
        await app.waitFor(
          `return document.querySelector(arguments[0]).innerText.includes("Replace current draft")`,
          {},
          AUDITION,
        );
        await settle(app);
      },
    },
    {
      id: "s11",
      run: async ({ app }) => {
        await clickText(app, `${AUDITION} button`, "Replace current draft");
        await app.waitFor(`return !document.querySelector(arguments[0])`, {}, AUDITION);
        await app.waitFor(`return !document.querySelector(arguments[0])`, {}, PANEL);
        await openVersions(app);
        await app.waitFor(
          `return document.querySelector(arguments[0]).innerText.includes("Replaced by")`,
          {},
          PANEL,
        );
        await settle(app);
      },
    },
  ],
};
