// A mystery in The Glass Key: the story questions and one question's path, a new question and a
// new plant for the lipstick clue, the misdirection in Story Knowledge, the arcs overview, and
// the Reader Debt and Plot Threads reports.
import { click, typeInto } from "../../e2e/plannerSteps.mjs";
import {
  chooseAfterLabel,
  clickText,
  menu,
  openExample,
  openReport,
  seeText,
  settle,
  toTop,
} from "../craftSteps.mjs";

const panel = (name) => `.sticky-side-panel:has([title="Close ${name}"])`;
const SQ = panel("Story Questions");
const PP = panel("Plants & Payoffs");
const KN = panel("Story Knowledge");
const QUESTION = "Whose lipstick is on the glass?";
const PLANT = "The lipstick on the glass";

const openPanel = async (app, event, scope) => {
  await menu(app, event);
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, scope);
};

/** Expands the row titled `title` in a thread panel, unless it is open already. */
async function expand(app, scope, title, field) {
  const open = await app.execute(
    `return [...document.querySelectorAll(arguments[0] + " [role=button][aria-expanded=true]")].some((r) => r.textContent.includes(arguments[1]))`,
    scope,
    title,
  );
  if (!open) await clickText(app, `${scope} [role=button][aria-expanded]`, title);
  await app.waitFor(
    `return document.querySelector(arguments[0]).textContent.includes(arguments[1])`,
    {},
    scope,
    field,
  );
}

/** Add ▸ <item>: its small dialog answered with `name`. */
async function addFromMenu(app, event, input, name) {
  await menu(app, event);
  await typeInto(app, `[role="dialog"] ${input}`, name);
  await clickText(app, '[role="dialog"] button', "Add");
}

export default {
  steps: [
    {
      id: "s01",
      async run({ app }) {
        await openExample(app, "glass-key");
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await openPanel(app, "native-view-sq", SQ);
        await seeText(app, "Who killed Leo Danner?");
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await expand(app, SQ, "Who killed Leo Danner?", "Answered in");
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await clickText(app, `${SQ} button`, "View path");
        await seeText(app, "scenes in chain");
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await click(app, '[aria-label$=" path"] [aria-label="Close"]');
        await app.waitFor(`return !document.body.innerText.includes("scenes in chain")`);
        await addFromMenu(app, "native-add-sq", 'input[placeholder="Question text"]', QUESTION);
        await expand(app, SQ, QUESTION, "Raised in");
        await chooseAfterLabel(app, SQ, "Raised in", "The Aquarium Room");
        await chooseAfterLabel(app, SQ, "Developed", "The Glass Cabinet");
        await app.waitFor(
          `return document.querySelector(arguments[0]).textContent.includes("The Glass Cabinet✕")`,
          {},
          SQ,
        );
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await click(app, '[title="Close Story Questions"]');
        await addFromMenu(app, "native-add-pp", 'input[placeholder="Name"]', PLANT);
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, PP);
        await expand(app, PP, PLANT, "Planted in");
        await chooseAfterLabel(app, PP, "Planted in", "The Aquarium Room");
        await chooseAfterLabel(app, PP, "Appears in", "The Glass Cabinet");
        await chooseAfterLabel(app, PP, "Paid off in", "The Hearing");
        await app.waitFor(
          `return document.querySelector(arguments[0]).textContent.includes("The Glass Cabinet✕")`,
          {},
          PP,
        );
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await click(app, '[title="Close Plants & Payoffs"]');
        await openPanel(app, "native-view-kn", KN);
        await expand(app, KN, "Felix was at the Fitzroy", "Introduced in");
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await clickText(app, `${KN} button`, "View all Arcs");
        await seeText(app, "Timeframes");
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s09",
      async run({ app }) {
        await click(app, '[aria-label="Arcs"] button[title="Close"]');
        await app.waitFor(`return !document.querySelector('[aria-label="Arcs"]')`);
        await openReport(app, "reader-debt", "Reader Debt");
        await settle();
      },
    },
    {
      id: "s10",
      async run({ app }) {
        await openReport(app, "threads", "Plot Threads");
        await seeText(app, "question with no answer yet");
        await settle();
      },
    },
  ],
};
