// Catching ideas on a saved copy of Hamlet: the Note Tray, a note with its options, a task, the
// stems, a line stemmed in the beat writer, a note tied to a scene and one dragged onto a scene.
import { click, closeWriter, openSceneWriter, typeInto } from "../../e2e/plannerSteps.mjs";
import { clickText, menu, savedExample, settle } from "../writingAndExportSteps.mjs";

const TRAY = "[data-notes-drawer]";
const NOTE = "[data-note-editor]";
const FLYOUT = "[data-notes-flyout]";
const IDEA = "Horatio is the one left to tell it: give him the last word.";
const TASK = "Check how long after the funeral the wedding comes.";
const SCENE_IDEA = "Gravediggers joke over an open grave";
const LINE = "Stand and show yourself.";
const GRAVEYARD = "#scene-card-18";

const shown = (app, css) => app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
const gone = (app, css) => app.waitFor(`return !document.querySelector(arguments[0])`, {}, css);

async function openTray(app) {
  if (await app.execute(`return !!document.querySelector(arguments[0])`, TRAY)) return;
  await menu(app, "native-view-notes");
  await shown(app, TRAY);
}

async function newNote(app, text) {
  await clickText(app, `${TRAY} button`, "New Note");
  await shown(app, NOTE);
  await typeInto(app, 'textarea[aria-label="Note text"]', text);
}

async function noteDone(app) {
  await clickText(app, `${NOTE} button`, "Done");
  await gone(app, NOTE);
}

const tab = (app, name) => clickText(app, `${TRAY} [role="tab"]`, name, { match: "prefix" });

/** Selects a line of the writer's text and right-clicks it, as a writer does. */
const rightClickLine = (app, line) =>
  app.execute(
    `const ed = document.querySelector('[data-testid="beat-editor"]');
     const walk = document.createTreeWalker(ed, NodeFilter.SHOW_TEXT);
     let node;
     while ((node = walk.nextNode())) {
       const i = node.data.indexOf(arguments[0]);
       if (i < 0) continue;
       const r = document.createRange();
       r.setStart(node, i);
       r.setEnd(node, i + arguments[0].length);
       const s = getSelection();
       s.removeAllRanges();
       s.addRange(r);
       const box = r.getBoundingClientRect();
       const o = { bubbles: true, cancelable: true, button: 2, clientX: box.left + 20, clientY: box.bottom - 4 };
       node.parentElement.dispatchEvent(new MouseEvent("mousedown", o));
       node.parentElement.dispatchEvent(new MouseEvent("contextmenu", o));
       return;
     }
     throw new Error("not in the writer: " + arguments[0]);`,
    line,
  );

/** Drags the tray tile holding `text` onto the scene card inside `to`, with the page's drag events. */
async function dragNoteOnto(app, text, to) {
  const r = await app.run(
    `const [text, to] = a;
     const dt = new DataTransfer();
     const fire = (el, type) =>
       el.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: dt }));
     const from = [...document.querySelectorAll("[data-notes-drawer] [data-note-tile]")].find((t) => t.textContent.includes(text));
     const card = document.querySelector(to + " [data-scene-card]");
     if (!from || !card) return "missing " + (!from ? "tile" : "card");
     fire(from, "dragstart");
     await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
     fire(card, "dragenter");
     fire(card, "dragover");
     fire(card, "drop");
     fire(from, "dragend");
     return true;`,
    text,
    to,
  );
  if (r !== true) throw new Error(`drag: ${r}`);
}

export default {
  start: () => savedExample("native-demo-hamlet", "Hamlet.tlwp"),
  steps: [
    {
      id: "s01",
      run: async ({ app }) => {
        await openTray(app);
        await settle(app);
      },
    },
    {
      id: "s02",
      run: async ({ app }) => {
        await newNote(app, IDEA);
        await settle(app);
      },
    },
    {
      id: "s03",
      run: async ({ app }) => {
        await clickText(app, `${NOTE} button`, "Theme");
        await clickText(app, `${NOTE} button`, "Add");
        await clickText(app, `${NOTE} button`, "Horatio");
        await app.waitFor(
          `return [...document.querySelectorAll(arguments[0] + " button[aria-pressed=true]")].some((b) => b.textContent.trim() === "Horatio")`,
          {},
          NOTE,
        );
        await clickText(app, `${NOTE} button`, "Less");
        await settle(app);
      },
    },
    {
      id: "s04",
      run: async ({ app }) => {
        await noteDone(app);
        await newNote(app, TASK);
        await clickText(app, `${NOTE} button`, "Continuity");
        await noteDone(app);
        await tab(app, "Tasks");
        await app.waitFor(
          `return [...document.querySelectorAll(arguments[0] + " [data-note-tile]")].some((t) => t.textContent.includes(arguments[1]))`,
          {},
          TRAY,
          TASK,
        );
        await settle(app);
      },
    },
    {
      id: "s05",
      run: async ({ app }) => {
        await tab(app, "Stems");
        await app.waitFor(
          `return document.querySelectorAll(arguments[0] + " [data-note-tile]").length >= 20`,
          {},
          TRAY,
        );
        await settle(app);
      },
    },
    {
      id: "s06",
      run: async ({ app }) => {
        await openSceneWriter(app, 0);
        await rightClickLine(app, LINE);
        await shown(app, '[data-testid="tag-stem"]');
        await settle(app);
      },
    },
    {
      id: "s07",
      run: async ({ app }) => {
        await click(app, '[data-testid="tag-stem"]');
        await app.waitFor(
          `return document.querySelector(arguments[0])?.innerText.includes("Form")`,
          {},
          FLYOUT,
        );
        await clickText(app, `${FLYOUT} button`, "Dialogue");
        await shown(
          app,
          `${FLYOUT} button[aria-pressed=true][title="Something a character says."]`,
        );
        await app.execute(
          `document.querySelectorAll("[data-gs-bloom]").forEach((e) => e.removeAttribute("data-gs-bloom"));
           [...document.querySelectorAll(arguments[0] + ' button[aria-label="Mark as a bloom"]')].pop().setAttribute("data-gs-bloom", "")`,
          FLYOUT,
        );
        await click(app, "[data-gs-bloom]");
        await shown(app, `${FLYOUT} button[aria-label="Remove bloom"]`);
        await settle(app);
      },
    },
    {
      id: "s08",
      run: async ({ app }) => {
        await closeWriter(app);
        await openTray(app);
        await tab(app, "Notes");
        await clickText(app, `${TRAY} [data-note-tile]`, IDEA, {
          match: "contains",
        });
        await shown(app, NOTE);
        await clickText(app, `${NOTE} button`, "Not linked", {
          match: "prefix",
        });
        await shown(app, '[role="option"]');
        await app.execute(
          `[...document.querySelectorAll('[role="option"]')].find((o) => o.textContent.includes("V.2 The Duel")).scrollIntoView({ block: "nearest" })`,
        );
        await settle(app);
      },
    },
    {
      id: "s09",
      run: async ({ app }) => {
        await clickText(app, '[role="option"]', "V.2 The Duel", {
          match: "contains",
        });
        await app.waitFor(
          `return document.querySelector("[data-note-anchor]")?.textContent === "#20"`,
        );
        await noteDone(app);
        await newNote(app, SCENE_IDEA);
        await noteDone(app);
        await dragNoteOnto(app, SCENE_IDEA, GRAVEYARD);
        await app.waitFor(
          `return document.querySelector(arguments[0])?.innerText.includes("×4 cards")`,
          {},
          GRAVEYARD,
        );
        await clickText(app, `${GRAVEYARD} button`, "View");
        await app.waitFor(
          `return [...document.querySelectorAll("input, textarea")].some((f) => f.value === arguments[0])`,
          {},
          SCENE_IDEA,
        );
        await settle(app);
      },
    },
    {
      id: "s10",
      noPicture: true,
      run: async ({ app }) => {
        await app.keys("Escape");
        await app.keys("ctrl+s");
      },
    },
  ],
};
