// Blank page to structured outline: a blank project, the Three-Act Structure built into its
// track, scene titles, story time zones, pacing and a technique, then the Chapters view.
import {
  boardShown,
  click,
  clickButton,
  titleScene,
  typeInto,
  welcomeScreen,
} from "../../e2e/plannerSteps.mjs";
import { clickFound, clickText, dragOnto, scrollTo, settle } from "../planningSteps.mjs";

const TIMELINE = '[aria-label="Story Timeline"]';
const SCENE = (n) => `[data-track-lane] [data-slot="${n}"]`;
const SDT = '[role="dialog"][aria-label="Speed, Demand and Tension"]';

async function addZone(app, name) {
  await clickText(app, `${TIMELINE} button`, "+ Add date zone");
  await typeInto(
    app,
    `${TIMELINE} input[placeholder="e.g. The Trial, Five Years Later"]`,
    `${name}\uE007`,
  );
  await app.waitFor(
    `return [...document.querySelectorAll(arguments[0] + " [data-zone-row]")].some((r) => r.textContent.includes(arguments[1]))`,
    {},
    TIMELINE,
    name,
  );
}

async function assign(app, slot, zone) {
  // Unassigned scenes sit in a folded list at the foot of the panel.
  if (
    !(await app.execute(
      `return !!document.querySelector(arguments[0])`,
      `${TIMELINE} [data-timeline-item="${slot}"]`,
    ))
  )
    await clickFound(
      app,
      `[...document.querySelectorAll(arg + " button")].find((b) => b.textContent.startsWith("Unassigned"))`,
      TIMELINE,
    );
  await click(app, `${TIMELINE} [data-timeline-item="${slot}"]`);
  await app.waitFor(
    `return !!document.querySelector('[role="menu"][aria-label="Assign to zone"]')`,
  );
  if (zone) {
    await clickText(app, '[role="menu"][aria-label="Assign to zone"] button', zone);
    await app.waitFor(
      `return !document.querySelector('[role="menu"][aria-label="Assign to zone"]')`,
    );
  }
}

export default {
  steps: [
    {
      id: "s01",
      async run({ app }) {
        await welcomeScreen(app);
        await app.keys("ctrl+n");
        await app.waitFor(
          `return !!document.querySelector('[role="dialog"][aria-label="New Project"]')`,
        );
        await settle();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await clickButton(app, "Create Project");
        await boardShown(app);
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await app.execute(`window.dispatchEvent(new Event("native-tmpl-structures"))`);
        await app.waitFor(`return document.body.innerText.includes("Three-Act Structure")`);
        await app.execute(`window.scrollTo(0, 0)`);
        await settle(600);
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await clickFoundCard(app, "Three-Act Structure");
        await app.waitFor(`return document.body.innerText.includes("Build the track")`);
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await clickButton(app, "Build the track");
        await app.waitFor(
          `return document.querySelectorAll("[data-track-lane] [data-scene-card]").length === 12`,
        );
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await titleScene(app, 0, "The Lamp Goes Out");
        await titleScene(app, 1, "A Boat in the Storm");
        await titleScene(app, 2, "The Stranger Gives No Name");
        await app.execute(`document.activeElement?.blur(); window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await app.execute(`window.dispatchEvent(new Event("native-view-timeline"))`);
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, TIMELINE);
        await clickText(app, `${TIMELINE} [role="tab"]`, "Zones");
        await addZone(app, "The Storm Night");
        await addZone(app, "Three Days Later");
        await settle();
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await clickText(app, `${TIMELINE} [role="tab"]`, "Timeline");
        await assign(app, 0, "The Storm Night");
        await assign(app, 1, "The Storm Night");
        await assign(app, 2, null);
        await settle();
      },
    },
    {
      id: "s09",
      async run({ app }) {
        await clickText(
          app,
          '[role="menu"][aria-label="Assign to zone"] button',
          "Three Days Later",
        );
        await click(app, `${TIMELINE} button[title="Close"]`);
        await app.waitFor(`return !document.querySelector(arguments[0])`, {}, TIMELINE);
        await click(app, `${SCENE(1)} button[title="Speed / Demand / Tension — click to edit"]`);
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, SDT);
        await click(app, `${SDT} button[title="D = 2"]`);
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s10",
      async run({ app }) {
        // A press outside closes the pacing editor.
        await app.execute(
          `document.querySelector("[data-orphan-lane]").dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))`,
        );
        await app.waitFor(`return !document.querySelector(arguments[0])`, {}, SDT);
        await typeInto(app, 'input[placeholder="Search techniques…"]', "hook");
        await app.waitFor(`return !!document.querySelector("[data-technique-row]")`);
        await scrollTo(app, 'input[placeholder="Search techniques…"]', "center");
        await settle();
      },
    },
    {
      id: "s11",
      async run({ app }) {
        await dragOnto(app, "[data-technique-row]", `${SCENE(0)} [data-scene-card]`);
        await app.waitFor(
          `return document.querySelector(arguments[0])?.innerText.includes("×2 cards")`,
          {},
          SCENE(0),
        );
        await clickText(app, `${SCENE(0)} button`, "Expand");
        await app.waitFor(
          `return !!document.querySelector(arguments[0] + " .qx-fan-card")`,
          {},
          SCENE(0),
        );
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s12",
      async run({ app }) {
        await click(app, 'button[title="Beat cards grouped by chapters"]');
        await app.waitFor(`return /unallocated scenes/i.test(document.body.innerText)`);
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
  ],
};

/** Clicks the template card whose text starts with `name`. */
const clickFoundCard = (app, name) =>
  clickFound(
    app,
    `[...document.querySelectorAll("button, [role=button]")].find((b) => b.textContent.startsWith(arg))`,
    name,
  );
