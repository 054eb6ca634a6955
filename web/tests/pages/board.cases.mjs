// Page tests of the board's drag and drop, the track header and the board's confirmation
// dialogs in Chromium. Drags go through the pointer.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

/** A blank project whose Track 1 holds `cards` scene cards and then `empty` empty cells. */
export async function board(h, { cards = 3, empty = 0, viewport } = {}) {
  const page = await h.open("/planner/", { seed: SEEN });
  if (viewport) await page.setViewportSize(viewport);
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  const lane = page.locator('[data-track-lane="Track 1"]');
  await lane.waitFor();
  while ((await lane.locator("[data-scene-card]").count()) < cards)
    await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
  for (let i = 0; i < empty; i++)
    await lane.getByRole("button", { name: /Add Empty Cell/ }).click();
  return { page, lane };
}

const cell = (page, slot) => page.locator(`#scene-card-${slot}`);

/** The element's box once it has stopped moving (the board and lists scroll smoothly). */
async function settledBox(page, locator) {
  let last = null;
  for (let i = 0; i < 100; i++) {
    const box = await locator.boundingBox();
    if (box && last && JSON.stringify(box) === JSON.stringify(last)) return box;
    last = box;
    await page.waitForTimeout(50);
  }
  return last;
}

/** A pointer drag: press on `from`, move in steps, then to the element `to()` finds once the drag runs. */
export async function pointerDrag(page, from, to) {
  const a = await settledBox(page, from);
  await page.mouse.move(a.x + a.width / 2, a.y + 20);
  await page.mouse.down();
  await page.mouse.move(a.x + a.width / 2 + 12, a.y + 30, { steps: 4 });
  await page.waitForTimeout(80);
  const target = await to();
  await target.waitFor({ state: "attached" });
  const b = await settledBox(page, target);
  await page.mouse.move(b.x + b.width / 2, b.y + Math.min(b.height / 2, 40), { steps: 6 });
  await page.waitForTimeout(60);
  await page.mouse.up();
}

export function defineBoardCases(h) {
  h.test(
    "board drag: a scene onto a scene stacks it; its stacked card goes into a gap",
    async () => {
      const { page, lane } = await board(h, { cards: 3 });
      await pointerDrag(page, cell(page, 0), async () => cell(page, 1));
      await eventually(
        async () =>
          (await cell(page, 1).locator("[data-stack-count]").textContent()) === "×2 cards",
        "stacked: ×2 cards",
      );
      expectEqual(await cell(page, 0).locator("[data-scene-card]").count(), 0, "source cleared");
      await cell(page, 1).getByTitle("Expand inline in track").click();
      const fan = page.locator('[data-fan-card="1.0"]');
      await fan.waitFor();
      await pointerDrag(page, fan, async () => lane.locator("[data-drop-gap]").last());
      await eventually(
        async () => (await page.locator("[data-fan-card]").count()) === 0,
        "unstacked",
      );
      await eventually(
        async () => (await lane.locator("[data-scene-card]").count()) === 3,
        "a scene again in its own cell",
      );
    },
  );

  h.test(
    "board drag: a scene onto an empty cell of its track swaps; a library card fills one",
    async () => {
      const { page, lane } = await board(h, { cards: 2, empty: 2 });
      await pointerDrag(page, cell(page, 1), async () => cell(page, 3));
      await eventually(
        async () =>
          (await cell(page, 3).locator("[data-scene-card]").count()) === 1 &&
          (await cell(page, 1).locator("[data-empty-cell]").count()) === 1,
        "swapped with the empty cell",
      );
      const starter = page.locator("[data-starter-card]").first();
      await pointerDrag(page, starter, async () => cell(page, 2));
      await eventually(
        async () => (await cell(page, 2).locator("[data-scene-card]").count()) === 1,
        "library card placed in the empty cell",
      );
      expectEqual(await lane.locator("[data-scene-card]").count(), 3, "three cards");
    },
  );

  h.test(
    "board drag: a search result fills an empty cell; a favourite opens a cell in a gap",
    async () => {
      const { page, lane } = await board(h, { cards: 1, empty: 1 });
      await page.getByRole("searchbox", { name: "Search techniques" }).fill("ticking");
      await page.clock.runFor(300);
      const row = page.locator('[data-technique-row="3"]');
      await row.waitFor();
      await pointerDrag(page, row, async () => cell(page, 1));
      await eventually(
        async () => (await cell(page, 1).locator("[data-scene-card]").count()) === 1,
        "the search result fills the empty cell",
      );
      await row.getByRole("button", { name: "♡ Favourites" }).click();
      await page.getByRole("tab", { name: "Favourites · 1" }).click();
      const tile = page.locator('[data-library-tile="3"]');
      await tile.waitFor();
      await pointerDrag(page, tile, async () => lane.locator('[data-gap-index="0"] > div'));
      await eventually(
        async () => (await lane.locator("[data-scene-card]").count()) === 3,
        "a new first cell",
      );
      expectTrue(await cell(page, 0).locator("[data-scene-card]").isVisible(), "at the start");
    },
  );

  h.test(
    "board drag: Orphan Scenes cards go into a track's gap and empty cell; no lane moves",
    async () => {
      const { page, lane } = await board(h, { cards: 2, empty: 1 });
      const orphan = page.locator("[data-orphan-lane]");
      await orphan.getByRole("button", { name: "Expand track" }).click();
      await orphan.getByRole("button", { name: /Add Blank Scene Card/ }).click();
      const orphanCards = orphan.locator("[data-scene-card]");
      await eventually(async () => (await orphanCards.count()) === 2, "two orphan cards");
      const laneCards = lane.locator("[data-scene-card]");
      await pointerDrag(page, orphanCards.first(), async () =>
        lane.locator('[data-gap-index="1"] > div'),
      );
      await eventually(
        async () => (await laneCards.count()) === 3 && (await orphanCards.count()) === 1,
        "the orphan card joined Track 1",
      );
      await pointerDrag(page, orphanCards.first(), async () =>
        lane.locator("[data-slot]:has([data-empty-cell])").first(),
      );
      await eventually(
        async () => (await laneCards.count()) === 4 && (await orphanCards.count()) === 0,
        "the last orphan card filled Track 1's empty cell",
      );
      expectEqual(await page.locator("[data-track-lane]").count(), 1, "no lane was added");
    },
  );

  h.test("board drag: the window scrolls near its edge while a drag runs", async () => {
    const { page } = await board(h, { cards: 2, viewport: { width: 900, height: 600 } });
    const before = await page.evaluate(() => window.scrollY);
    const a = await cell(page, 0).boundingBox();
    await page.mouse.move(a.x + 40, a.y + 20);
    await page.mouse.down();
    await page.mouse.move(a.x + 60, a.y + 40, { steps: 4 });
    await page.mouse.move(450, 595, { steps: 6 });
    await eventually(
      async () => (await page.evaluate(() => window.scrollY)) > before,
      "scrolled down at the bottom edge",
    );
    await page.mouse.up();
  });

  h.test(
    "starter bar: the marker tile dragged onto a drop zone places a marker there",
    async () => {
      const { page, lane } = await board(h, { cards: 3 });
      await pointerDrag(page, page.locator('[data-tour="starter-marker"]'), async () =>
        lane.locator('[data-marker-drop="1"]'),
      );
      const chip = lane.locator("[data-story-marker]");
      await chip.waitFor();
      expectEqual(await chip.getByLabel("Marker label").inputValue(), "Day 1", "opens for editing");
      expectTrue(
        await chip.evaluate((el) => el.nextElementSibling?.matches("[data-slot='1']") ?? false),
        "stands before the second cell",
      );
      // The drag has ended with the drop: the zones are gone.
      await lane.locator("[data-marker-drop]").first().waitFor({ state: "detached" });
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test("track header: rename, the style pill and its popover", async () => {
    const { page } = await board(h, { cards: 1 });
    const header = page.locator("[data-track-idx] [data-track-header]").first();
    await header.locator("[data-track-title]").dblclick();
    await header.getByLabel("Track title").fill("   ");
    await header.getByLabel("Track title").press("Enter");
    await eventually(
      async () => (await header.locator("[data-track-title]").textContent()) === "New Track",
      "blank rename stores New Track",
    );
    const rename = async (t) => {
      await header.locator("[data-track-title]").dblclick();
      await header.getByLabel("Track title").fill(t);
      await header.getByLabel("Track title").press("Enter");
      await eventually(
        async () => (await header.locator("[data-track-title]").textContent()) === t,
        `renamed ${t}`,
      );
    };
    await rename("Eighteen chars abc");
    expectEqual(await header.locator("[data-style-pill] span").count(), 1, "18: label shown");
    await rename("Nineteen chars abcd");
    expectEqual(await header.locator("[data-style-pill] span").count(), 0, "19: icon only");
    expectTrue(
      (await header.locator("[data-style-pill]").getAttribute("title")).includes(
        "(from the project)",
      ),
      "inherited tooltip",
    );
    await header.locator("[data-style-pill]").click();
    const pop = page.getByRole("dialog", { name: "Track writing style" });
    await pop.waitFor();
    const checked = () =>
      pop.locator('[aria-checked="true"]').evaluateAll((els) => els.map((e) => e.textContent));
    const first = await checked();
    expectEqual(first.length, 1, "one check mark while inherited");
    expectTrue(first[0].includes("Follow the project style"), "the last row is checked");
    await pop.getByRole("menuitemradio", { name: /Screenplay/ }).click();
    await pop.waitFor({ state: "detached" });
    await header.locator("[data-style-pill]").click();
    const second = await checked();
    expectEqual(second.length, 1, "one check mark");
    expectTrue(second[0].includes("Screenplay"), "own style checked");
    await page.mouse.click(5, 500);
    await pop.waitFor({ state: "detached" });
  });

  h.test("board dialogs: Clear Track, Remove track and Start fresh say what they do", async () => {
    const { page } = await board(h, { cards: 2 });
    const menu = (name) => page.evaluate((n) => window.dispatchEvent(new CustomEvent(n)), name);
    await menu("native-add-track");
    const added = page.locator('[data-track-lane]:not([data-track-lane="Track 1"])');
    await added.waitFor();
    const addedTitle = await added.getAttribute("data-track-lane");
    // Track 1 selected from its header, then cleared.
    const header1 = page.locator("[data-track-idx] [data-track-header]").first();
    await header1.locator("[data-track-title]").click();
    await menu("native-clear-track");
    const clear = page.getByRole("dialog", { name: "Clear Track 1?" });
    await clear.waitFor();
    expectEqual(
      await clear.locator("p").textContent(),
      "This removes the whole track and the 2 cards in it, along with anything written on them. Other tracks are untouched. You can undo up to 10× with Ctrl+Z.",
      "clear track text",
    );
    await clear.getByRole("button", { name: "Clear track" }).click();
    await eventually(
      async () =>
        (await page.locator('[data-track-lane="Track 1"] [data-scene-card]').count()) === 0,
      "track cleared",
    );
    await page.keyboard.press("Control+z");
    await eventually(
      async () =>
        (await page.locator('[data-track-lane="Track 1"] [data-scene-card]').count()) === 2,
      "undo brings it back",
    );

    const header2 = added.locator("[data-track-header]");
    await header2.hover();
    await header2.getByRole("button", { name: "Remove track" }).click();
    const remove = page.getByRole("dialog", { name: `Remove “${addedTitle}”?` });
    await remove.waitFor();
    expectTrue(
      (await remove.textContent()).includes("This track has 0 cards. Choose what happens to them."),
      "remove text",
    );
    await remove.getByRole("button", { name: /Keep the scenes/ }).click();
    await added.waitFor({ state: "detached" });

    // Removing a track leaves none selected while titled tracks remain.
    await menu("native-clear-track");
    const first = page.getByRole("dialog", { name: "Select a track first" });
    await first.waitFor();
    expectTrue(
      (await first.textContent()).includes(
        "Clear Track removes one track. Select the track you want to clear, then choose Clear Track again.",
      ),
      "select-first text",
    );
    await first.getByRole("button", { name: "OK" }).click();
    await first.waitFor({ state: "detached" });

    await menu("native-clear-all");
    const fresh = page.getByRole("dialog", { name: "Start fresh?" });
    await fresh.waitFor();
    expectEqual(
      await fresh.locator("p").textContent(),
      "This wipes everything: all boards, tracks, scene cards, characters, locations and notes, and resets to a single blank planner. You can undo it with Ctrl+Z.",
      "start fresh text",
    );
    expectEqual(await fresh.locator("strong").textContent(), "everything", "emphasis");
    await fresh.getByRole("button", { name: "Cancel" }).click();
    await fresh.waitFor({ state: "detached" });
  });

  h.test("board dialogs: a failed safety copy clears nothing and says so", async () => {
    const { page } = await board(h, { cards: 2 });
    await page.evaluate(() => {
      const shell = window.__TALEWRIGHT__;
      const base = shell.invoke.bind(shell);
      shell.invoke = async (name, args) => {
        if (name === "plugin:dialog|save") return "/tmp/board-test.tlwp";
        if (name === "rotate_tlwp_backup") throw "disk full";
        return base(name, args);
      };
    });
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-file-save-as")));
    const includes = page.getByRole("dialog", { name: "What this file includes" });
    await includes.getByRole("button", { name: "Save", exact: true }).click();
    await eventually(
      async () => (await h.shellCalls(page, "save_file_atomic")).length > 0,
      "saved under a path",
    );
    const messages = [];
    page.on("dialog", (d) => {
      messages.push(d.message());
      void d.dismiss();
    });
    await page.locator("[data-track-idx] [data-track-header] [data-track-title]").first().click();
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-clear-track")));
    const clear = page.getByRole("dialog", { name: "Clear Track 1?" });
    await clear.waitFor();
    expectTrue(
      (await clear.locator("p").textContent()).endsWith(
        " A copy of the project as it is now is kept under File ▸ Auto Backup ▸ Restore Earlier Version.",
      ),
      "backup line with a file",
    );
    await clear.getByRole("button", { name: "Clear track" }).click();
    await eventually(async () => messages.length === 1, "told the copy failed");
    expectTrue(messages[0].includes("nothing was cleared"), messages[0]);
    expectEqual(
      await page.locator('[data-track-lane="Track 1"] [data-scene-card]').count(),
      2,
      "nothing cleared",
    );
  });
}
