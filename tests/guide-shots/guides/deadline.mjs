// Draft to deadline on The Glass Key: the Word Count panel's target, deadline and scene targets,
// a one-minute sprint written in the beat writer and logged, and Reports ▸ Draft Progress.
import { startApp } from "../../e2e/harness.mjs";
import { closeWriter, openSceneWriter, typeInto } from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  menu,
  openExample,
  scrollBack,
  settle,
  typeInEditorAt,
} from "../writingAndExportSteps.mjs";

const PANEL = '[data-testid="word-count-panel"]';
const BAR = '[data-testid="sprint-bar"]';
const shown = (app, css) => app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);

/** A day about three months after today, as the date field takes it. */
function deadlineDay() {
  const d = new Date();
  d.setMonth(d.getMonth() + 3);
  return d.toISOString().slice(0, 10);
}

const sprintWords = (app) =>
  app.execute(`return Number(document.body.innerText.match(/Sprint words: (\\d+)/)?.[1] ?? 0)`);

export default {
  start: async () => {
    const app = await startApp();
    await openExample(app, "native-demo-glass-key");
    return app;
  },
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await menu(app, "native-view-wc");
        await shown(app, PANEL);
        await settle(app);
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await clickText(app, `${PANEL} button`, "Novella");
        await shown(app, '[data-testid="wc-progress"]');
        await settle(app);
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await app.execute(
          `const i = document.querySelector('input[aria-label="Deadline"]');
           Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(i, arguments[0]);
           i.dispatchEvent(new Event("input", { bubbles: true }));
           i.dispatchEvent(new Event("change", { bubbles: true }));`,
          deadlineDay(),
        );
        await shown(app, '[data-testid="wc-quota"]');
        await settle(app);
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        const slots = await app.execute(
          `return [...document.querySelectorAll("[data-wc-slot]")].map((e) => e.getAttribute("data-wc-slot"))`,
        );
        for (const s of slots)
          await typeInto(app, `[data-wc-slot="${s}"] input[title="Target word count"]`, "5000");
        await app.waitFor(
          `return document.querySelector('[data-wc-section="tracks"]')?.innerText.includes("/30")`,
        );
        // Only the panel scrolls, to its track totals and scene targets.
        await scrollBack(app);
        await app.execute(
          `const panel = document.querySelector(arguments[0]);
           const part = panel.querySelector('[data-wc-section="tracks"]');
           panel.scrollTop += part.getBoundingClientRect().top - panel.getBoundingClientRect().top;`,
          PANEL,
        );
        await settle(app);
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        await scrollBack(app);
        await menu(app, "native-view-pomodoro");
        await shown(app, BAR);
        await clickText(app, `${BAR} button`, "Custom");
        await typeInto(app, 'input[aria-label="Work minutes"]', "1");
        await typeInto(app, 'input[aria-label="Goal words"]', "60");
        await app.waitFor(
          `return document.querySelector('input[aria-label="Work minutes"]').value === "1"`,
        );
        await scrollBack(app);
        await settle(app);
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await clickText(app, `${BAR} button`, "START");
        await app.waitFor(
          `return [...document.querySelectorAll(arguments[0] + " button")].some((b) => b.textContent.includes("Pause"))`,
          {},
          BAR,
        );
        await settle(app);
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await openSceneWriter(app, 1);
        await typeInEditorAt(
          app,
          { after: "listening for a flaw only he could hear." },
          " Mara waited for the end of the phrase. It did not come; he began it again from the top, the same four bars, as if the tune could be made to come out another way.",
        );
        await app.waitFor(`return /Sprint words: [1-9]/.test(document.body.innerText)`);
        await settle(app);
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        // The one-minute sprint ends by itself; the writer then shows the check-in.
        await app.waitFor(`return document.body.innerText.includes("Check-in")`, {
          timeout: 120000,
          interval: 500,
        });
        const words = await sprintWords(app);
        await closeWriter(app);
        await typeInto(app, 'input[aria-label="Words written"]', String(words || 30));
        await clickText(app, `${BAR} button`, "Save & Break");
        await shown(app, '[data-testid="sprint-tally"]');
        await settle(app);
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        await menu(app, "native-open-reports", "progress");
        await app.waitFor(
          `return document.querySelector(".rh-canvas h2")?.textContent === "Draft Progress"`,
        );
        await settle(app);
      },
    },
    { id: "s10", noPicture: true, run: async () => {} },
  ],
};
