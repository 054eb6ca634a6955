// Story time in The Glass Key: the flashback's date in the beat writer, a new scene dated a week
// after the hearing, the Story Timeline's zones and a new zone for it, a story marker, and the
// Story Chronology report.
import { click, closeWriter, typeInto, until } from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  menu,
  openExample,
  openReport,
  scrollTo,
  seeText,
  settle,
  slotOf,
  toTop,
} from "../craftSteps.mjs";

const WRITER = '[data-testid="beat-writer"]';
const TIMELINE = "[data-timeline-panel]";
const NEW_SCENE = "The Week After";
const NEW_ZONE = "The week after";

/** Opens the beat writer on the scene titled `title` through the card's own button. */
async function openWriterOn(app, title) {
  const slot = await slotOf(app, title);
  await scrollTo(app, `#scene-card-${slot}`);
  await click(app, `#scene-card-${slot} button[aria-label="Open Beat Writer"]`);
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, WRITER);
  await app.waitFor(`return !!document.querySelector('[data-testid="chip-date"]')`);
}

const writerShows = (app, title) =>
  app.execute(
    `return [...document.querySelectorAll(arguments[0] + " input")].some((i) => i.value === arguments[1])`,
    WRITER,
    title,
  );

const timelineTab = (app, name) => clickText(app, `${TIMELINE} [role="tab"]`, name);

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
        await openWriterOn(app, "What Felix Heard");
        await seeText(app, "2 Nov 1938");
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await closeWriter(app);
        await scrollTo(app, ".qx-add-tile button", "Add Blank Scene Card");
        await clickText(app, ".qx-add-tile button", "Add Blank Scene Card");
        await app.waitFor(
          `return document.querySelectorAll('[data-track-lane] [data-scene-card]').length >= 7`,
        );
        const slot = await app.execute(
          `const cells = [...document.querySelectorAll('[data-track-lane] [id^="scene-card-"]')].filter((c) => c.querySelector("[data-scene-card]"));
           return Number(cells[cells.length - 1].id.slice("scene-card-".length));`,
        );
        await app.execute(
          `document.querySelectorAll("[data-e2e-title]").forEach((e) => e.removeAttribute("data-e2e-title"));
           document.querySelector('#scene-card-${slot} [aria-label="Scene title"]').setAttribute("data-e2e-title", "");`,
        );
        await typeInto(app, "[data-e2e-title]", NEW_SCENE);
        // The card reports its title a moment after the last keystroke; open the writer once the
        // title has reached it.
        await until(async () => {
          await openWriterOn(app, NEW_SCENE);
          if (await writerShows(app, NEW_SCENE)) return true;
          await closeWriter(app);
          return false;
        }, "the writer to show the new title");
        await click(app, '[data-testid="chip-date"]');
        await seeText(app, "Choose a date…");
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        // The system date picker is outside the page; its answer arrives as the field's change.
        await app.execute(
          `const f = document.querySelector('[data-testid="date-picker"]');
           Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(f, "1938-11-15");
           f.dispatchEvent(new Event("input", { bubbles: true }));
           f.dispatchEvent(new Event("change", { bubbles: true }));`,
        );
        await app.waitFor(
          `return document.querySelector('[data-testid="chip-date"]')?.textContent.includes("15 Nov 1938")`,
        );
        await app.execute(
          `document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))`,
        );
        await app.waitFor(
          `return !document.body.innerText.includes("Choose a date…") && !document.body.innerText.includes("1 year earlier")`,
        );
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await closeWriter(app);
        await menu(app, "native-view-timeline");
        await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, TIMELINE);
        await seeText(app, "The night of the drowning");
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await timelineTab(app, "Zones");
        await clickText(app, `${TIMELINE} button`, "+ Add date zone");
        await typeInto(
          app,
          `${TIMELINE} input[placeholder="e.g. The Trial, Five Years Later"]`,
          NEW_ZONE,
        );
        await app.keys("Return");
        await app.waitFor(
          `return [...document.querySelectorAll(arguments[0] + " [data-zone-row]")].some((r) => r.textContent.includes(arguments[1]))`,
          {},
          TIMELINE,
          NEW_ZONE,
        );
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await timelineTab(app, "Timeline");
        await clickText(app, `${TIMELINE} [data-zone="unassigned"] button`, "Unassigned");
        await clickText(app, `${TIMELINE} [data-timeline-item]`, NEW_SCENE);
        await app.waitFor(
          `return !!document.querySelector('[role="menu"][aria-label="Assign to zone"]')`,
        );
        await settle();
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await clickText(
          app,
          '[role="menu"][aria-label="Assign to zone"] [role="menuitem"]',
          NEW_ZONE,
        );
        await app.waitFor(
          `const z = [...document.querySelectorAll(arguments[0] + " [data-zone]")].find((s) => s.textContent.includes(arguments[1]));
           return !!z && z.textContent.includes(arguments[2])`,
          {},
          TIMELINE,
          NEW_ZONE,
          NEW_SCENE,
        );
        await toTop(app);
        await settle();
      },
    },
    {
      id: "s09",
      async run({ app }) {
        await openReport(app, "chronology", "Story Chronology");
        await settle();
      },
    },
  ],
};
