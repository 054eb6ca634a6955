// The beat writer's tools end to end in the real program: a gap typed with the trigger and
// labelled reaches the saved file with its note; a word tagged as a new story question puts a
// marker in the beat and the question in the project; a Markdown export goes through the real
// GTK save dialog. Each run has its own HOME.
import assert from "node:assert/strict";
import { readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  EDITOR,
  boardShown,
  click,
  closeWriter,
  element,
  freshHome,
  openSceneWriter,
  pastWhatsNew,
  readProject,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";
import { answerFileDialog } from "./fileDialogs.mjs";

/** Sends keys to an element without clearing it first. */
async function typeKeys(app, css, text) {
  await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, css);
  await app.cmd("POST", `/element/${await element(app, css)}/value`, { text });
}

const savedIndicator = (app) =>
  app.waitFor(
    `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
  );

test("a labelled gap, a word tagged as a new story question and a Markdown export of the beat", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    notes: ["<p>The key was under the mat.</p>", null, null],
  });
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await openSceneWriter(app, 0);

      // The trigger leaves a red gap and asks what is missing.
      await click(app, EDITOR);
      await app.execute(
        `const ed = document.querySelector(arguments[0]); const r = document.createRange();
         r.selectNodeContents(ed); r.collapse(false); getSelection().removeAllRanges(); getSelection().addRange(r);`,
        EDITOR,
      );
      await typeKeys(app, EDITOR, " He left XXXX");
      await app.waitFor(`return !!document.querySelector('[data-testid="gap-label"]')`);
      await typeKeys(app, '[data-testid="gap-label"]', "the weapon\uE007");
      await app.waitFor(
        `return document.querySelector(arguments[0] + " span.bw-gap")?.getAttribute("data-gap-label") === "the weapon"`,
        {},
        EDITOR,
      );
      await app.keys("ctrl+s");
      await savedIndicator(app);
      const saved = await until(() => {
        const board = readProject(file).planners[0];
        const gapNote = (board.stickyNotes ?? []).find((n) => n.kind === "gap");
        return (board.notes[0] ?? "").includes('data-gap-label="the weapon"') && gapNote && board;
      }, "the gap and its note in the file");
      const gapNote = saved.stickyNotes.find((n) => n.kind === "gap");
      assert.equal(gapNote.gapLabel, "the weapon");
      assert.ok(saved.notes[0].includes(`data-gap-id="${gapNote.gapId}"`));

      // A right-click on a selected word tags it as a new story question.
      await app.execute(
        `const ed = document.querySelector(arguments[0]); const t = ed.querySelector("p").firstChild;
         const at = t.data.indexOf("key"); const r = document.createRange();
         r.setStart(t, at); r.setEnd(t, at + 3); getSelection().removeAllRanges(); getSelection().addRange(r);
         const box = r.getBoundingClientRect();
         ed.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true, clientX: box.left + 2, clientY: box.top + 2 }));`,
        EDITOR,
      );
      await app.waitFor(`return !!document.querySelector('[data-testid="tag-popup"]')`);
      const press = (css) =>
        app.execute(
          `document.querySelector(arguments[0]).dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true }))`,
          css,
        );
      await press('[data-testid="tag-sq"]');
      await app.waitFor(`return !!document.querySelector('[data-testid="tag-new"]')`);
      await press('[data-testid="tag-new"]');
      await typeKeys(app, '[data-testid="tag-create-text"]', "Who hid the key?");
      await app.execute(
        `[...document.querySelectorAll('[data-testid="tag-popup"] button')].find((b) => b.textContent === "Create & Tag")
           .dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true }))`,
      );
      await app.waitFor(
        `return !!document.querySelector(arguments[0] + ' span.beat-marker[data-bm-type="sq"]')`,
        {},
        EDITOR,
      );
      await app.keys("ctrl+s");
      const project = await until(() => {
        const p = readProject(file);
        return (
          (p.planners[0].notes[0] ?? "").includes('data-bm-type="sq"') &&
          p.storyQuestions?.length &&
          p
        );
      }, "the marker and the question in the file");
      const q = project.storyQuestions.find((x) => x.text === "Who hid the key?");
      assert.ok(q, "the question is stored");
      assert.equal(q.raisedAt, 0);
      assert.ok(project.planners[0].notes[0].includes(`data-bm-id="${q.id}"`));

      // Export the beat as Markdown through the GTK save dialog, into an absolute folder.
      const target = path.join(home, "Documents", "opening-beat.md");
      await click(app, '[data-testid="tool-export"]');
      await click(app, '[data-testid="export-md"]');
      await answerFileDialog("Save", target);
      await app.waitFor(
        `return [...document.querySelectorAll('[role="status"]')].some((s) => s.textContent.includes("opening.md saved"))`,
      );
      const md = await until(() => {
        try {
          return readFileSync(target, "utf8");
        } catch {
          return null;
        }
      }, "the exported Markdown");
      assert.match(md, /^# Opening\n/);
      assert.ok(md.includes("He left […]"), md);
      assert.ok(md.includes("The key was under the mat."), md);
      await closeWriter(app);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
