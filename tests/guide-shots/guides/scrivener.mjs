// A Scrivener project built from the Oz example's chapters, imported through the program's own
// Scrivener import, then organised and its cast tagged.
import path from "node:path";

import { answerFileDialog } from "../../e2e/fileDialogs.mjs";
import { startApp } from "../../e2e/harness.mjs";
import {
  boardShown,
  click,
  clickButton,
  closeWriter,
  EDITOR,
  freshHome,
  typeInto,
  welcomeScreen,
} from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  clickTitle,
  closePanels,
  dialog,
  menu,
  ozChapters,
  press,
  settle,
  shows,
  step,
  writeScrivenerProject,
} from "../startAndShareSteps.mjs";

const NAME = "The Wonderful Wizard of Oz";

const CAST = [
  ["Dorothy", "A girl from a grey Kansas farm. Brave without knowing it; wants only to go home."],
  ["Scarecrow", "Stuffed with straw and sure he has no brains. Has the best ideas on the road."],
  ["Tin Woodman", "Once a woodman of flesh, now of tin. Weeps easily and so rusts."],
  ["Cowardly Lion", "Roars to hide his fear. Fights hardest when a friend is in danger."],
  ["Toto", "Dorothy's little black dog. Runs off at the worst moments."],
];

/** The chapters grouped into parts, each chapter a folder of its scenes, one per paragraph. */
function draftTree() {
  const parts = [];
  for (const ch of ozChapters()) {
    if (parts.at(-1)?.title !== ch.part) parts.push({ title: ch.part, folder: [] });
    parts.at(-1).folder.push({
      title: ch.title,
      folder: ch.paragraphs.map((p) => ({
        title: p
          .split(/\s+/)
          .slice(0, 5)
          .join(" ")
          .replace(/[,.;:]$/, ""),
        text: [p],
      })),
    });
  }
  return parts;
}

export default {
  async start(ctx) {
    const home = freshHome();
    ctx.scriv = path.join(home, "Documents", `${NAME}.scriv`);
    writeScrivenerProject(ctx.scriv, NAME, draftTree(), [
      {
        title: "Characters",
        folder: CAST.map(([title, text]) => ({ title, text: [text] })),
      },
      {
        title: "Research",
        type: "ResearchFolder",
        folder: [
          {
            title: "Kansas prairie",
            text: ["Flat grey land to the edge of the sky; cyclone cellars dug under farmhouses."],
          },
        ],
      },
      { title: "Trash", type: "TrashFolder", folder: [] },
    ]);
    return startApp({ home });
  },
  steps: [
    step("s01", async (ctx) => {
      const { app } = ctx;
      await welcomeScreen(app);
      await menu(app, "native-file-import-scriv");
      await answerFileDialog("Open", ctx.scriv, { folder: true });
      await dialog(app, "Import from Scrivener");
      await settle();
    }),
    step("s02", async ({ app }) => {
      await typeInto(app, '[aria-label="Board 1 name"]', NAME);
      await typeInto(app, '[aria-label="Board 2 name"]', "Cast");
      await app.waitFor(
        `return [...document.querySelectorAll('[aria-label="Route Characters"] option')].some((o) => o.selected && o.textContent === "Cast")`,
      );
      await settle();
    }),
    step("s03", async ({ app }) => {
      await click(app, '[aria-label="Shallower chapters"]');
      await shows(app, "8 chapters");
      await settle();
    }),
    step("s04", async ({ app }) => {
      await click(app, '[aria-label="Deeper chapters"]');
      await shows(app, "24 chapters");
      await clickButton(app, "Build Project");
      await boardShown(app);
      await app.waitFor(
        `return document.querySelector('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')?.value === "1. The Cyclone"`,
      );
      await settle();
    }),
    step("s05", async ({ app }) => {
      await clickTitle(app, "Open stack popup");
      await shows(app, "drag to reorder");
      await settle();
    }),
    step("s06", async ({ app }) => {
      // The stack's first scene document: the second card of the popup.
      await app.execute(
        `document.querySelectorAll('button[title="Open Beat Writer"]:not([aria-label])')[1].setAttribute("data-guide-writer", "")`,
      );
      await click(app, "[data-guide-writer]");
      await app.waitFor(
        `return document.querySelector(arguments[0])?.innerText.includes("Dorothy lived in the middle")`,
        {},
        EDITOR,
      );
      await settle();
    }),
    step("s07", async ({ app }) => {
      await closeWriter(app);
      // The writer was opened from the stack, which is still open under it.
      if (await app.execute(`return document.body.innerText.includes("drag to reorder")`)) {
        await app.keys("Escape");
        await app.waitFor(`return !document.body.innerText.includes("drag to reorder")`);
      }
      await clickTitle(app, "Beat cards grouped by");
      await shows(app, "The Cyclone");
      await settle();
    }),
    step("s08", async ({ app }) => {
      await clickText(app, "Develop");
      await boardShown(app);
      await clickTitle(app, "Open Character Engine");
      for (const [name] of CAST) {
        await clickText(app, "+ Add Character");
        await typeInto(app, 'input[placeholder="Character name…"]', `${name}\uE007`);
        await app.waitFor(
          `return [...document.querySelectorAll(".qx-char-list span")].some((s) => s.textContent.trim() === arguments[0])`,
          {},
          name,
        );
      }
      await settle();
    }),
    step("s09", async ({ app }) => {
      await clickTitle(app, "Scan beats for character mentions");
      await dialog(app, "Character Mentions");
      await shows(app, "not yet tagged");
      await settle();
    }),
    step(
      "s10",
      async ({ app }) => {
        await press(app, "Apply");
        await app.waitFor(
          `return !document.querySelector('[role="dialog"][aria-label="Character Mentions"]')`,
        );
      },
      true,
    ),
    step("s11", async ({ app }) => {
      await closePanels(app);
      await app.waitFor(
        `return document.querySelectorAll("[data-track-lane] [data-scene-card]")[0].textContent.includes("Dorothy")`,
      );
      await settle();
    }),
  ],
};
