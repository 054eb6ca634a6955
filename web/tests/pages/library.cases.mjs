// Page tests of the planner's card library in Chromium: the starter bar, the library panel's
// search, decks and tiles, the technique modal and the psychology viewer.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

async function blankProject(h, opts = {}) {
  const page = await h.open("/planner/", { seed: SEEN, ...opts });
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("dialog", { name: "New Project" }).waitFor();
  await page.getByRole("button", { name: "Create Project" }).click();
  await page.locator('[data-track-lane="Track 1"]').waitFor();
  // Track 1 has no empty cell, so added cards land in Orphan Scenes: keep it open.
  await page.locator("[data-orphan-lane]").getByRole("button", { name: "Expand track" }).click();
  return page;
}

const sceneCount = (page) => page.locator("[data-scene-card]").count();

/** Opens a deck from the picker. */
async function openDeck(page, kindTab, deckId) {
  await page.locator("[data-deck-picker]").click();
  await page.getByRole("tab", { name: kindTab }).click();
  await page.locator(`[data-deck="${deckId}"]`).click();
  await page.locator(`[data-open-deck="${deckId}"]`).waitFor();
}

export function defineLibraryCases(h) {
  h.test("library: the starter bar follows its own width", async () => {
    const page = await blankProject(h);
    await page.setViewportSize({ width: 1600, height: 900 });
    const bar = page.locator("[data-starter-bar]");
    const setWidth = async (px) => {
      await bar.evaluate((el, w) => {
        el.style.width = `${w}px`;
        el.style.flex = "none";
      }, px);
      await page.clock.runFor(50);
    };
    await setWidth(1100);
    await eventually(
      async () => (await bar.getByText("Techniques").count()) === 0,
      "atlas link hidden at 1100",
    );
    expectEqual(await bar.getByText("Psychology").count(), 0, "no Psychology link at 1100");
    expectEqual(
      await bar.getByRole("button", { name: /Favourites/ }).count(),
      0,
      "no Favourites at 1100",
    );
    expectEqual(await bar.getByText("drag · click").count(), 0, "no hints at 1100");
    expectEqual(await bar.locator("[data-starter-card]").count(), 4, "four starter cards");
    expectEqual(
      await bar.locator('[data-starter-card="-8"]').getAttribute("title"),
      "Time Craft — drag to arc or click to add",
      "starter tooltip",
    );
    await setWidth(1300);
    await eventually(
      async () => (await bar.getByText("Psychology").count()) === 1,
      "both atlas links at 1300",
    );
    expectEqual(await bar.getByText("Techniques").count(), 1, "Techniques link at 1300");
    expectEqual(
      await bar.getByText("drag · click").count(),
      4,
      "hints at 1300 in a 1600 px window",
    );

    const before = await sceneCount(page);
    await bar.locator('[data-starter-card="-8"]').click();
    expectEqual(await sceneCount(page), before + 1, "a click adds the Time Craft card");
    expectEqual(page.errors.length, 0, "page errors");

    await bar.getByRole("button", { name: /Psychology/ }).click();
    expectEqual(
      await page.evaluate(() => sessionStorage.getItem("atlas-play-wave")),
      "1",
      "wave flag",
    );
  });

  h.test(
    "library: a starter card drags with a 192 × 256 card face held at its centre",
    async () => {
      const page = await blankProject(h);
      const got = await page.evaluate(async () => {
        const calls = [];
        const orig = DataTransfer.prototype.setDragImage;
        DataTransfer.prototype.setDragImage = function (el, x, y) {
          const r = el.getBoundingClientRect();
          calls.push({ w: r.width, h: r.height, x, y, text: el.textContent });
          return orig.call(this, el, x, y);
        };
        const btn = document.querySelector('[data-starter-card="-10"]');
        btn.dispatchEvent(
          new DragEvent("dragstart", { bubbles: true, dataTransfer: new DataTransfer() }),
        );
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        return { calls, left: document.querySelectorAll("[data-drag-face]").length };
      });
      await page.clock.runFor(50);
      expectEqual(
        got.calls,
        [{ w: 192, h: 256, x: 96, y: 128, text: "⊞PHOTO CARD" }],
        "drag image",
      );
      expectEqual(
        await page.evaluate(() => document.querySelectorAll("[data-drag-face]").length),
        0,
        "drag face removed",
      );
    },
  );

  h.test("library: the search box clears only through its own ✕", async () => {
    const page = await blankProject(h);
    const box = page.getByRole("searchbox", { name: "Search techniques" });
    await box.fill("cold");
    // Where the engine draws its own clear button: the right end of the text, inside the
    // padding the program's ✕ sits in.
    const b = await box.boundingBox();
    const pad = await box.evaluate((el) => parseFloat(getComputedStyle(el).paddingRight) + 1);
    await page.mouse.click(b.x + b.width - pad - 5, b.y + b.height / 2);
    expectEqual(await box.inputValue(), "cold", "no second clear button in the field");
    await page.getByRole("button", { name: "Clear search" }).click();
    expectEqual(await box.inputValue(), "", "the program's ✕ clears it");
  });

  h.test(
    "library: search offers tool cards and techniques, and previews a row after a second",
    async () => {
      const page = await blankProject(h);
      const box = page.getByRole("searchbox", { name: "Search techniques" });
      await box.fill("tim");
      const list = page.locator("[data-search-results]");
      await list.getByText("Tool Cards").waitFor();
      expectTrue(await list.getByText("Time Craft").isVisible(), "Time Craft offered");
      await page.clock.runFor(300);
      await eventually(
        async () => (await list.getByText("Searching…").count()) === 0,
        "search answered",
      );
      expectEqual(await list.getByText("No results found.").count(), 0, "a tool card is a result");

      await box.fill("cold");
      await page.clock.runFor(300);
      const row = list.locator('[data-technique-row="1"]');
      await row.waitFor();
      await row.hover();
      await page.clock.runFor(900);
      expectEqual(
        await page.locator("[data-glossary-card]").count(),
        0,
        "no preview before 1000 ms",
      );
      await page.clock.runFor(200);
      const card = page.locator("[data-glossary-card]");
      await card.waitFor();
      expectTrue((await card.textContent()).includes("Cold Open"), "preview names the technique");
      const r = await card.boundingBox();
      expectEqual(r.width, 320, "preview width");

      await row.getByRole("button", { name: "+ Track" }).click();
      await page.getByRole("tab", { name: "In Track · 1" }).click();
      await page.locator('[data-library-tile="1"]').waitFor();
      expectEqual(
        await page.locator("[data-glossary-card]").count(),
        0,
        "preview closes with the list",
      );
    },
  );

  h.test("library: a template row from the search opens the apply dialog", async () => {
    const page = await blankProject(h);
    const box = page.getByRole("searchbox", { name: "Search techniques" });
    await box.fill("story circ");
    const list = page.locator("[data-search-results]");
    await list.getByText("Templates", { exact: true }).waitFor();
    const row = list.getByRole("option", { name: /Story Circle/ });
    await row.waitFor();
    expectTrue((await row.textContent()).includes("Story Structure"), "a structure row");
    await row.click();
    const dialog = page.getByRole("dialog", { name: "Apply Story Circle" });
    await dialog.waitFor();
    expectEqual(await box.inputValue(), "", "the search text is cleared");
    expectEqual(await list.count(), 0, "the list closes");
    // A stack template is offered too, labelled as one; tropes are not rows.
    await dialog.getByRole("button", { name: "Close" }).click();
    await dialog.waitFor({ state: "detached" });
    await box.fill("mistaken identity");
    await list.getByText("Stack Template").first().waitFor();
    await box.fill("disillusionment");
    await list.getByText("Techniques", { exact: true }).waitFor();
    expectEqual(await list.getByText("Templates", { exact: true }).count(), 0, "no trope rows");
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test("library: the deck picker opens upwards near the window's foot", async () => {
    const page = await blankProject(h);
    const panel = page.locator("#planner-fav-panel");
    const scrollButtonTo = (top) =>
      page.evaluate((t) => {
        const b = document.querySelector("[data-deck-picker]").getBoundingClientRect();
        window.scrollBy(0, b.top - t);
      }, top);
    // Room to scroll either way.
    await panel.evaluate((el) => {
      el.style.marginTop = "1200px";
      el.style.marginBottom = "1200px";
    });
    // Below the sticky header (view switch, toolbar and starter bar), with room under it.
    await scrollButtonTo(300);
    await page.locator("[data-deck-picker]").click();
    expectEqual(
      await page.locator("[data-deck-dropdown]").getAttribute("data-deck-dropdown"),
      "down",
      "room below",
    );
    await page.locator("[data-deck-picker]").click();
    await scrollButtonTo(680);
    await page.locator("[data-deck-picker]").click();
    expectEqual(
      await page.locator("[data-deck-dropdown]").getAttribute("data-deck-dropdown"),
      "up",
      "opens upwards",
    );
    expectEqual(await page.getByRole("tab", { name: "Craft Packs" }).count(), 1, "kind tabs");
  });

  h.test("library: a deck tile adds once for two quick presses and opens the modal", async () => {
    const page = await blankProject(h);
    await openDeck(page, "Starter Packs", "writer-basics");
    const tile = page.locator('[data-library-tile="1"]');
    await tile.waitFor();
    const heading = tile.locator("[data-fitted-heading]");
    const size = await heading.evaluate((el) => parseFloat(el.style.fontSize));
    expectTrue(size <= 24 && size >= 15, `heading size ${size}`);
    await tile.evaluate((el) => (el.style.width = "70px"));
    await page.clock.runFor(100);
    await eventually(
      async () => (await heading.evaluate((el) => parseFloat(el.style.fontSize))) < size,
      "the heading shrinks with its tile",
    );
    await tile.evaluate((el) => (el.style.width = ""));

    const before = await sceneCount(page);
    await tile.hover();
    await tile.getByRole("button", { name: "Add to track" }).click();
    await tile.getByRole("button", { name: "✓ Added" }).click();
    expectEqual(await sceneCount(page), before + 1, "added once");
    await page.clock.runFor(950);
    expectEqual(
      await tile.getByRole("button", { name: "Add to track" }).count(),
      1,
      "button back after 900 ms",
    );

    await tile.locator("[data-fitted-heading]").click();
    const modal = page.locator("[data-technique-modal]");
    await modal.getByText("The Antidote").waitFor();
    await page.keyboard.press("ArrowRight");
    expectEqual(await modal.count(), 1, "no next technique: the modal stays");
    await page.keyboard.press("Escape");
    expectEqual(await modal.count(), 0, "Escape closes");
    await tile.locator("[data-fitted-heading]").click();
    await modal.getByText("The Antidote").waitFor();
    await page.mouse.click(12, 500);
    expectEqual(await modal.count(), 0, "the backdrop closes");
  });

  h.test("library: a psychology deck's card opens in the viewer over half-black", async () => {
    const page = await blankProject(h);
    await openDeck(page, "Psychology", "wound-lie");
    const tile = page.locator("[data-library-psych-tile]").first();
    await tile.waitFor();
    await tile.click();
    const viewer = page.locator("[data-psych-viewer]");
    await viewer.waitFor();
    expectEqual(
      await viewer.evaluate((el) => getComputedStyle(el).backgroundColor),
      "rgba(0, 0, 0, 0.5)",
      "layer",
    );
    expectTrue(await viewer.getByText("Psychological Chain").isVisible(), "the record shows");
    await viewer.getByRole("button", { name: "Close" }).click();
    expectEqual(await viewer.count(), 0, "× closes");
    await tile.click();
    await viewer.waitFor();
    await page.mouse.click(12, 500);
    expectEqual(await viewer.count(), 0, "the layer closes");
  });

  h.test("library: a favourite from the search shows under Favourites", async () => {
    const page = await blankProject(h);
    await page.getByRole("searchbox", { name: "Search techniques" }).fill("ticking");
    await page.clock.runFor(300);
    await page
      .locator('[data-technique-row="3"]')
      .getByRole("button", { name: "♡ Favourites" })
      .click();
    await page.getByRole("tab", { name: "Favourites · 1" }).waitFor();
    await page.locator('[data-library-tile="3"]').waitFor();
    expectEqual(
      await page.evaluate(() => localStorage.getItem("qx-fav-order-v1")),
      "[3]",
      "stored order",
    );
  });
}
