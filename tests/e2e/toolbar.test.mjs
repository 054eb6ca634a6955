// The planner toolbar in the real program: a saved two-track project gets a second board named
// in the boards list, the first board is picked again, Glance shows its scenes, Ctrl+Alt+C adds
// a character through the quick add, and Ctrl+S writes both boards and the character. The
// toolbar is kept as screenshots at full width and folded into compact mode at 1300 px.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  click,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const TWO_TRACKS = {
  slotIds: [-1, -1, -1, -1],
  titles: ["Quay scene", null, "Smuggler scene", null],
  notes: [null, null, null, null],
  chapterTitles: ["Main Plot", null, "Subplot", null],
};

const toolbarText = (app) =>
  app.execute(`return document.querySelector("[data-planner-toolbar]")?.innerText ?? ""`);

async function resize(app, width) {
  await app.cmd("POST", "/window/rect", { width, height: 900 });
  await app.waitFor(`return Math.abs(window.innerWidth - arguments[0]) < 40`, {}, width);
}

test("boards, Glance and the quick add from the toolbar, saved with Ctrl+S", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", TWO_TRACKS);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await app.screenshot("toolbar-debug.png");
      await app.waitFor(`return !!document.querySelector('[data-track-lane="Subplot"]')`, {
        timeout: 20000,
      });
      await resize(app, 1600);
      await app.waitFor(`return !!document.querySelector('[data-tour="panel-icons"]')`);
      const text = await toolbarText(app);
      for (const label of [
        "Develop",
        "Chapters",
        "Manuscript",
        "Harbour",
        "Tracks",
        "Starter Beat Cards",
        "View",
        "Glance",
      ])
        assert.ok(text.includes(label), `toolbar reads ${label}: ${text}`);
      assert.equal(
        await app.execute(`return document.querySelectorAll(".toolbar-panel-icon").length`),
        15,
      );
      await painted(app);
      await app.screenshot("toolbar-full.png");

      // A second board, named where it appears.
      await click(app, '[data-tour="board-btn"]');
      await clickButton(app, "New Board");
      await app.waitFor(
        `const i = document.querySelector("input.board-rename-input"); return i && i.value === "" && document.activeElement === i`,
      );
      await app.cmd("POST", `/element/${await focusedId(app)}/value`, {
        text: "Inland\uE007",
      });
      await app.waitFor(
        `return document.querySelector('[data-tour="board-btn"]')?.textContent.includes("Inland")`,
      );
      assert.equal(
        await app.execute(
          `return [...document.querySelectorAll("button")].filter((b) => b.textContent === "Delete board").length`,
        ),
        2,
      );
      await app.waitFor(`return document.body.innerText.includes("BOARDS")`);
      await app.execute(
        `[...document.querySelectorAll("[data-board-row] button")].find((b) => b.textContent === "Harbour").setAttribute("data-e2e-board", "")`,
      );
      await click(app, "[data-e2e-board]");
      await app.waitFor(`return !!document.querySelector('[data-track-lane="Subplot"]')`);

      // Glance: the scenes as spine cards, one row per track.
      await click(app, '[data-tour="btn-glance"]');
      await app.waitFor(`return !!document.querySelector('[data-tour="glance-page"]')`);
      const spines = await app.execute(
        `return [...document.querySelectorAll('[data-tour="glance-page"] .qx-collapsed-card')].map((c) => c.getAttribute("aria-label"))`,
      );
      assert.ok(spines.includes("Quay scene") && spines.includes("Smuggler scene"), String(spines));
      await click(app, '[data-tour="btn-glance"]');

      // Add ▸ Character through its accelerator.
      await app.keys("ctrl+alt+c");
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="New Character"] input')`,
      );
      await app.cmd("POST", `/element/${await focusedId(app)}/value`, {
        text: "Mara\uE007",
      });
      await app.waitFor(
        `return !document.querySelector('[role="dialog"][aria-label="New Character"]')`,
      );

      await app.keys("ctrl+s");
      const doc = await until(() => {
        const d = readProject(file);
        return d.planners.length === 2 && d.extraChars?.includes("Mara") && d;
      }, "both boards and the character in the saved file");
      assert.deepEqual(
        doc.planners.map((b) => b.name),
        ["Harbour", "Inland"],
      );
      assert.deepEqual(doc.extraChars, ["Mara"]);

      await resize(app, 1300);
      await app.waitFor(
        `return document.querySelector("[data-planner-toolbar]")?.hasAttribute("data-compact")`,
      );
      assert.ok((await toolbarText(app)).includes("More panels"));
      await painted(app);
      await app.screenshot("toolbar-compact.png");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

/** Two frames later the window shows what the page holds. */
const painted = (app) =>
  app.run("await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));");

async function focusedId(app) {
  const el = await app.cmd("POST", "/element", {
    using: "css selector",
    value: ":focus",
  });
  return Object.values(el)[0];
}
