// Setup for pantsers: a blank project written scene by scene in the beat writer first, then
// titles, characters found in the prose, chapters, and a structure laid over what is written.
import {
  boardShown,
  click,
  clickButton,
  closeWriter,
  openSceneWriter,
  titleScene,
  typeInEditor,
  typeInto,
  welcomeScreen,
} from "../../e2e/plannerSteps.mjs";
import { clickFound, clickText, settle } from "../planningSteps.mjs";

const SCENE = (n) => `[data-track-lane] [data-slot="${n}"]`;
const PROSE = [
  "The lamp went out at ten past two, and Ada Crane knew before she reached the stair that the glass had not cracked by itself. Someone had climbed the tower in the storm.",
  "At first light a boat lay on its side below the rocks. Ada Crane found a young man in it, alive, who said his name was Tom Reyes and asked whether the light had been put out on purpose.",
  "Three days later the supply boat brought the inspector, and Tom Reyes was gone from the spare room. Ada Crane told the inspector nothing about the glass.",
];

async function newScene(app, n) {
  await clickButton(app, "Add Blank Scene Card");
  await app.waitFor(
    `return document.querySelectorAll("[data-track-lane] [data-scene-card]").length === arguments[0]`,
    {},
    n + 1,
  );
}

async function addCharacter(app, name) {
  await app.execute(`window.dispatchEvent(new Event("native-add-character"))`);
  await app.waitFor(`return document.body.innerText.includes("New Character")`);
  await typeInto(app, '[role="dialog"] input[placeholder="Name"]', name);
  await clickText(app, '[role="dialog"] button', "Add");
  await app.waitFor(`return !document.body.innerText.includes("New Character")`);
}

const keysOf = (text) => [...text].map((c) => (c === " " ? "space" : c));

async function openChapterList(app, n) {
  await clickFound(
    app,
    `[...document.querySelectorAll(arg + " button")].find((b) => b.textContent === "+ chapter")`,
    SCENE(n),
  );
  await app.waitFor(`return document.activeElement?.matches('input[placeholder="Chapter name…"]')`);
}

/** Starts a new chapter on a scene by typing its name into the scene's chapter list. */
async function chapter(app, n, name) {
  await openChapterList(app, n);
  await app.keys(...keysOf(name), "Return");
  await app.waitFor(
    `return document.querySelector(arguments[0])?.innerText.includes("CH: " + arguments[1])`,
    {},
    SCENE(n),
    name,
  );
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
        await clickButton(app, "Create Project");
        await boardShown(app);
        await settle();
      },
    },
    {
      id: "s02",
      async run({ app }) {
        await openSceneWriter(app, 0);
        await settle();
      },
    },
    {
      id: "s03",
      async run({ app }) {
        await typeInEditor(app, PROSE[0]);
        await settle();
      },
    },
    {
      id: "s04",
      async run({ app }) {
        await closeWriter(app);
        await newScene(app, 1);
        await openSceneWriter(app, 1);
        await typeInEditor(app, PROSE[1]);
        await settle();
      },
    },
    {
      id: "s05",
      async run({ app }) {
        await closeWriter(app);
        await newScene(app, 2);
        await openSceneWriter(app, 2);
        await typeInEditor(app, PROSE[2]);
        await closeWriter(app);
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s06",
      async run({ app }) {
        await titleScene(app, 0, "The Lamp Goes Out");
        await titleScene(app, 1, "The Boat on the Rocks");
        await titleScene(app, 2, "The Inspector Comes");
        await app.execute(`document.activeElement?.blur(); window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s07",
      async run({ app }) {
        await addCharacter(app, "Ada Crane");
        await app.execute(`window.dispatchEvent(new Event("native-add-character"))`);
        await app.waitFor(`return document.body.innerText.includes("New Character")`);
        await typeInto(app, '[role="dialog"] input[placeholder="Name"]', "Tom Reyes");
        await settle();
      },
    },
    {
      id: "s08",
      async run({ app }) {
        await clickText(app, '[role="dialog"] button', "Add");
        await app.waitFor(`return !document.body.innerText.includes("New Character")`);
        // A new character opens the Character Engine beside the board.
        if (
          !(await app.execute(
            `return !!document.querySelector('button[title="Scan beats for character mentions"]')`,
          ))
        )
          await click(app, 'button[title="Open Character Engine"]');
        await click(app, 'button[title="Scan beats for character mentions"]');
        await app.waitFor(`return !!document.querySelector('[aria-label="Character Mentions"]')`);
        await settle();
      },
    },
    {
      id: "s09",
      async run({ app }) {
        await clickText(app, '[aria-label="Character Mentions"] button', "Apply");
        await app.waitFor(`return !document.querySelector('[aria-label="Character Mentions"]')`);
        await app.waitFor(
          `return document.querySelector(arguments[0])?.innerText.includes("Tom Reyes")`,
          {},
          SCENE(2),
        );
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s10",
      async run({ app }) {
        await openChapterList(app, 0);
        await app.keys(...keysOf("The Storm"));
        await settle();
      },
    },
    {
      id: "s11",
      async run({ app }) {
        await app.keys("Return");
        await app.waitFor(
          `return document.querySelector(arguments[0])?.innerText.includes("CH: The Storm")`,
          {},
          SCENE(0),
        );
        await chapter(app, 1, "The Wreck");
        await chapter(app, 2, "The Inspector");
        await app.execute(`window.scrollTo(0, 0)`);
        await settle();
      },
    },
    {
      id: "s12",
      async run({ app }) {
        await click(app, 'button[title="Beat cards grouped by chapters"]');
        await app.waitFor(`return /unallocated scenes/i.test(document.body.innerText)`);
        await app.execute(`window.dispatchEvent(new Event("native-tmpl-structures"))`);
        await app.waitFor(`return document.body.innerText.includes("Seven-Point Story Structure")`);
        await clickFound(
          app,
          `[...document.querySelectorAll("button, [role=button]")].find((b) => b.textContent.startsWith(arg))`,
          "Seven-Point Story Structure",
        );
        await app.waitFor(`return document.body.innerText.includes("Arc only")`);
        await settle();
      },
    },
    {
      id: "s13",
      async run({ app }) {
        await clickButton(app, "Arc only");
        await app.waitFor(`return !document.body.innerText.includes("Arc only")`);
        await app.execute(`window.scrollTo(0, 0)`);
        await settle(600);
      },
    },
    {
      id: "s14",
      async run({ app }) {
        await app.execute(`window.dispatchEvent(new Event("native-view-wc"))`);
        await app.waitFor(`return document.body.innerText.includes("words written")`);
        await settle();
      },
    },
  ],
};
