// Page tests of the sticky-note views in Chromium: the Note Tray's editor and gap fill, the
// writer's notes panel and the tagged-notes strip, in a bare harness page
// (planner/notes/testing/notesHarness.tsx) over a two-scene board.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { harnessPage } from "../../writer/editor/testing/harnessBundle.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";
import { blankProject } from "./planner.cases.mjs";
import { board as boardPage, pointerDrag } from "./board.cases.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const ENTRY = path.resolve(here, "../../planner/notes/testing/notesHarness.tsx");
let bundle;

async function openHarness(h, opening) {
  bundle ??= await harnessPage(ENTRY, "/__notes/harness.js", "notes");
  const page = await h.open("/coming-soon/");
  await page.route(`${h.site.url}/__notes/**`, (route) => {
    const js = route.request().url().endsWith(".js");
    route.fulfill({
      status: 200,
      contentType: js ? "text/javascript" : "text/html; charset=utf-8",
      body: js ? bundle.js : bundle.html,
    });
  });
  await page.goto(`${h.site.url}/__notes/index.html`);
  await page.waitForFunction(() => !!window.__notes?.open);
  await page.evaluate((o) => window.__notes.open(o), opening);
  return page;
}

const board = (page) => page.evaluate(() => window.__notes.state());
const noteOf = (s, id) => s.notes.find((n) => n.id === id);
const GLYPH = "[…]";

export function defineNotesCases(h) {
  h.test("notes: View ▸ Notes opens the Note Tray under the header and closes it", async () => {
    const page = await blankProject(h);
    const notes = () =>
      page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-notes")));
    await notes();
    const tray = page.locator("[data-notes-drawer]");
    await tray.getByText("Click New Note to start capturing ideas, todos or reminders").waitFor();
    expectTrue(await page.locator("header [data-notes-drawer]").isVisible(), "in the header");
    await tray.getByRole("button", { name: "New Note" }).click();
    await page.getByLabel("Note text").fill("Central idea");
    await page.getByRole("button", { name: "Done", exact: true }).click();
    await tray.getByRole("tab", { name: "Notes 1" }).waitFor();
    await notes();
    await tray.waitFor({ state: "detached" });
  });

  h.test("notes: the tray's editor and the toolbar's pop-overs cover the window", async () => {
    const page = await blankProject(h);
    const view = page.viewportSize();
    const inside = (b, what) =>
      expectTrue(
        b && b.x >= 0 && b.y >= 0 && b.x + b.width <= view.width && b.y + b.height <= view.height,
        `${what} inside the window: ${JSON.stringify(b)}`,
      );
    const covers = async (sel, what) => {
      const b = await page.locator(sel).boundingBox();
      expectEqual(b && [b.x, b.y, b.width, b.height], [0, 0, view.width, view.height], what);
    };
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-notes")));
    await page.locator("[data-notes-drawer]").getByRole("button", { name: "New Note" }).click();
    const editor = page.getByRole("dialog", { name: "Note" });
    await editor.waitFor();
    inside(await editor.boundingBox(), "the editor");
    await covers("[data-note-editor-backdrop]", "the editor's backdrop");
    await editor.getByRole("button", { name: "Close" }).click();
    await editor.waitFor({ state: "detached" });

    const category = page.locator("[data-notes-drawer]").getByRole("button", { name: "Category" });
    await category.click();
    const menu = page.getByRole("menu", { name: "Category" });
    const at = await category.boundingBox();
    expectEqual(
      Math.round((await menu.boundingBox()).y),
      Math.round(at.y + at.height + 6),
      "the tray's menu opens just under its button",
    );
    await menu.getByRole("menuitemcheckbox", { name: "Subplot" }).click();
    await page
      .locator("[data-notes-drawer]")
      .getByRole("button", { name: "Category (1)" })
      .waitFor();
    await page.mouse.click(view.width / 2, view.height - 20);
    await menu.waitFor({ state: "detached" });

    const button = page.locator('[data-tour="board-btn"]');
    await button.click();
    const boards = page.getByRole("dialog", { name: "Boards" });
    await boards.waitFor();
    await covers("[data-popover-layer]", "the pop-over's layer");
    const under = await button.boundingBox();
    const panel = await boards.boundingBox();
    expectEqual(
      [Math.round(panel.x), Math.round(panel.y)],
      [Math.round(under.x), Math.round(under.y + under.height + 4)],
      "the pop-over opens just under its button",
    );
    await page.mouse.click(view.width / 2, view.height - 20);
    await boards.waitFor({ state: "detached" });
  });

  h.test(
    "notes: a tile dragged onto an empty cell is a titled scene, onto a scene its stack",
    async () => {
      const { page, lane } = await boardPage(h, { cards: 1, empty: 1 });
      await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-notes")));
      const tray = page.locator("[data-notes-drawer]");
      for (const text of ["Rain at the funeral", "Storm"]) {
        await tray.getByRole("button", { name: "New Note" }).click();
        await page.getByLabel("Note text").fill(text);
        await page.getByRole("button", { name: "Done", exact: true }).click();
      }
      const tile = (t) => tray.locator("[data-note-tile]", { hasText: t });
      await pointerDrag(page, tile("Rain at the funeral"), async () =>
        page.locator("#scene-card-1"),
      );
      const title = (slot) => page.locator(`#scene-card-${slot} [aria-label="Scene title"]`);
      await eventually(
        async () =>
          (await title(1)
            .inputValue()
            .catch(() => "")) === "Rain at the funeral",
        "the empty cell holds a scene titled with the note",
      );
      await pointerDrag(page, tile("Storm"), async () => page.locator("#scene-card-0"));
      const count = page.locator("#scene-card-0 [data-stack-count]");
      await eventually(
        async () => (await count.textContent().catch(() => "")) === "×2 cards",
        "stacked on the scene",
      );
      expectEqual(await lane.locator("[data-scene-card]").count(), 2, "two scenes");
    },
  );

  h.test("notes: a gap is filled in the text and marked done, undone, and deleted", async () => {
    const page = await openHarness(h, { view: "tray" });
    const editor = page.locator('[data-note-editor="gap-1"]');
    await editor.waitFor();
    expectEqual(await editor.locator("[data-note-anchor]").textContent(), "#01", "anchored");
    await page.getByLabel("The words that replace […]").fill("  Ishmael ");
    expectTrue(
      (await editor.locator("[data-gap-preview]").textContent()).includes("him Ishmael at"),
      "preview",
    );
    await page.getByRole("button", { name: "Replace in manuscript" }).click();
    await editor.waitFor({ state: "detached" });
    let s = await board(page);
    expectTrue(noteOf(s, "gap-1").done, "the note is done");
    expectTrue(s.board.slotNotes[0].includes("Ishmael"), "filled in the text");
    expectTrue(!s.board.slotNotes[0].includes(GLYPH), "no open gap left");

    await page.getByRole("tab", { name: /Tasks/ }).click();
    await page.locator('[data-note-tile="gap-1"]').click();
    await page.getByRole("button", { name: "Undo the fill" }).click();
    await eventually(async () => !noteOf(await board(page), "gap-1").done, "not done again");
    s = await board(page);
    expectTrue(s.board.slotNotes[0].includes(GLYPH), "the gap is open again");
    await page.getByLabel("The words that replace […]").waitFor();

    await editor.getByRole("button", { name: "Delete", exact: true }).click();
    await editor.getByRole("button", { name: "Delete", exact: true }).click();
    await editor.waitFor({ state: "detached" });
    s = await board(page);
    expectEqual(noteOf(s, "gap-1"), undefined, "note deleted");
    expectTrue(
      !s.board.slotNotes[0].includes("data-gap"),
      `placeholder gone: ${s.board.slotNotes[0]}`,
    );
    expectTrue(s.board.slotNotes[1].includes(GLYPH), "the other scene's gap stays");

    await page.locator('[data-note-tile="gap-2"]').click();
    await page
      .getByText(
        "This gap is no longer in the text — it was filled or deleted. Nothing left to swap.",
      )
      .waitFor();
  });

  h.test("notes: a new note in the tray keeps its text, category and scene", async () => {
    const page = await openHarness(h, { view: "tray" });
    await page.getByRole("button", { name: "Done", exact: true }).click();
    await page.getByRole("button", { name: "New Note" }).click();
    await page.getByLabel("Note text").fill("Storm at sea");
    await page.getByRole("button", { name: "Central" }).click();
    await page.getByRole("button", { name: "Not linked" }).click();
    await page.getByRole("option", { name: "2 · Storm" }).click();
    await page.keyboard.press("Escape");
    await page.locator("[data-note-editor]").waitFor({ state: "detached" });
    const s = await board(page);
    const n = s.notes.find((x) => x.text === "Storm at sea");
    expectEqual([n.category, n.slotIndex, n.boardId], ["central", 1, "board-1"], "stored");
    const tile = page.locator(`[data-note-tile="${n.id}"]`);
    expectTrue((await tile.textContent()).includes("#02 Storm"), "anchor line");
    expectEqual(
      await page.locator("[data-notes-summary]").textContent(),
      "2 to do · 1 open · 0 done",
      "summary",
    );
  });

  h.test("notes: a note card typed into, then Escape, keeps the text", async () => {
    const page = await openHarness(h, { view: "flyout" });
    await page.getByRole("button", { name: "+ Add note" }).click();
    const text = page.locator("[data-notes-flyout] textarea");
    await text.waitFor();
    await eventually(
      async () => await text.evaluate((el) => el === document.activeElement),
      "focused",
    );
    await page.keyboard.type("Check the tide");
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Toggle notes" }).click();
    await page.locator("[data-notes-flyout]").waitFor({ state: "detached" });
    const s = await board(page);
    const n = s.notes.find((x) => x.text === "Check the tide");
    expectEqual([n?.slotIndex, n?.boardId], [0, "board-1"], "stored at the beat");
    await page.getByRole("button", { name: "Toggle notes" }).click();
    await page.locator("[data-notes-flyout]").getByText("Check the tide").waitFor();
  });

  h.test("notes: the tagged-notes strip is 180 px wide for two notes, 44 % for three", async () => {
    for (const [count, width] of [
      [2, 180],
      [3, 264],
    ]) {
      const page = await openHarness(h, { view: "strip", tagged: count });
      await page.getByText(`Tagged Notes · ${count}`).waitFor();
      const widths = await page
        .locator("[data-note-tile]")
        .evaluateAll((els) => els.map((e) => Math.round(e.getBoundingClientRect().width)));
      expectEqual(widths, new Array(count).fill(width), `${count} notes`);
      expectEqual(
        await page
          .locator("[data-note-tile]")
          .first()
          .evaluate((e) => e.offsetHeight),
        104,
        "tile height",
      );
    }
  });
}

export function defineSceneContextCases(h) {
  h.test("scene context: goals are stored, entries added and taken out of the scene", async () => {
    const page = await openHarness(h, { view: "context" });
    const panel = page.locator("[data-scene-context]");
    await panel.getByText("Scene Context").waitFor();
    await page.getByLabel("Scene Goal").fill("Reach the pier");
    await eventually(
      async () => (await board(page)).board.slotPurposes[0]?.goal === "Reach the pier",
      "the goal is stored",
    );

    await panel.getByRole("button", { name: "+ Add a motivation" }).click();
    await panel.getByRole("button", { name: "Wants", exact: true }).click();
    await page.getByLabel("Wants for Ada…").fill("To be forgiven");
    await page.getByLabel("Wants for Ada…").press("Enter");
    await panel.getByText("To be forgiven").waitFor();
    const m = (await board(page)).board.slotCharMotivations[0];
    expectEqual(
      m?.Ada?.map((e) => [e.type, e.text]),
      [["what", "To be forgiven"]],
      "motivation",
    );

    await panel.getByRole("tab", { name: "Facts" }).click();
    await panel.getByRole("button", { name: "+ Add a fact" }).click();
    await panel.getByRole("button", { name: "Secrets" }).click();
    await page.getByLabel("Secrets for Ada…").fill("Owes the harbourmaster");
    await page.getByLabel("Secrets for Ada…").press("Enter");
    await panel.getByText("Owes the harbourmaster").waitFor();
    let facts = (await board(page)).story.charFacts.Ada;
    expectEqual(facts.at(-1).sceneRefs, [0], "a new fact names the scene");

    await panel
      .locator('[data-context-entry="f1"]')
      .getByRole("button", { name: "Remove from scene" })
      .click();
    await panel.locator('[data-context-entry="f1"]').waitFor({ state: "detached" });
    facts = (await board(page)).story.charFacts.Ada;
    const kept = facts.find((f) => f.id === "f1");
    expectEqual([kept?.text, kept?.sceneRefs], ["Hums", [1]], "the fact stays on the character");
  });
}
