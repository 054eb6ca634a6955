// Page tests of the Chapters view, the stage strip and the card pickers in Chromium.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

/** A blank project with four scene cards in Track 1. */
async function fourScenes(h) {
  const page = await h.open("/planner/", { seed: SEEN });
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  const lane = page.locator('[data-track-lane="Track 1"]');
  await lane.waitFor();
  for (let i = 0; i < 3; i++)
    await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
  await eventually(
    async () => (await lane.locator("[data-scene-card]").count()) === 4,
    "four cards",
  );
  return { page, lane };
}

/** Tags card k of the lane with a chapter through its "+ chapter" pop-up. */
async function tagCard(page, lane, k, name) {
  await lane.locator("[data-scene-card]").nth(k).getByRole("button", { name: "+ chapter" }).click();
  const popup = page.getByRole("dialog", { name: "Chapter" });
  await popup.getByLabel("Chapter name").fill(name);
  await popup.getByLabel("Chapter name").press("Enter");
  await popup.waitFor({ state: "detached" });
}

async function chaptersView(h) {
  const { page, lane } = await fourScenes(h);
  await tagCard(page, lane, 0, "Opening");
  await tagCard(page, lane, 2, "Storm");
  await page.getByRole("button", { name: /^Chapters/ }).click();
  const view = page.locator("[data-chapters-view]");
  await view.waitFor();
  // A picker naming a chapter another card holds asks first; the shelf joins a second scene to it.
  await view.locator('[data-shelf-slot="1"]').dragTo(view.locator('[data-chapter="Opening"]'));
  await eventually(
    async () =>
      (await view.locator('[data-chapter="Opening"]').getAttribute("data-slot-count")) === "2",
    "two scenes in Opening",
  );
  return { page, view };
}

export function defineChaptersCases(h) {
  stripAndPickerCases(h);
  dropCases(h);
  markerCases(h);
  h.test("chapters: blocks, expand, shelf, zone header rules", async () => {
    const { page, view } = await chaptersView(h);
    expectEqual(await page.locator("[data-chapter-count]").innerText(), "2", "chapter badge");
    const blocks = view.locator("[data-first-slot]");
    expectEqual(await blocks.count(), 2, "two chapter blocks");
    expectEqual(await blocks.first().getAttribute("data-chapter"), "Opening", "order");
    await view.locator('[data-chapter="Opening"]').getByRole("button", { name: "Expand" }).click();
    await view.getByText("×2 scenes").waitFor();
    expectEqual(
      await view.locator('[data-chapter="Opening"] [data-scene-card]').count(),
      2,
      "expanded",
    );
    await view
      .locator('[data-chapter="Opening"]')
      .getByRole("button", { name: "Collapse" })
      .click();
    await view.getByText("×2 scenes").waitFor({ state: "detached" });
    // The fourth card and the starter's Orphan Scenes card belong to no chapter.
    await page.locator("[data-shelf]").getByText("2 unassigned").waitFor();

    // Zones: three at first, "✕" only on the last of three or more, "+ Act" gone at six.
    const zones = view.locator("[data-zone]");
    expectEqual(await zones.count(), 3, "three zones");
    expectEqual(await view.getByTitle("Remove this act").count(), 1, "one ✕");
    for (let n = 4; n <= 6; n++) {
      await view.getByTitle("Add another act").click();
      await eventually(async () => (await zones.count()) === n, `${n} zones`);
    }
    expectEqual(await view.getByTitle("Add another act").count(), 0, "no + Act at six");
    await view.getByTitle("Remove this act").click();
    await eventually(async () => (await zones.count()) === 5, "last zone removed");
    // A zone renamed to another zone's name is made unique.
    const name = zones.nth(1).getByLabel("Act name");
    await name.fill("Act 3");
    await name.press("Enter");
    await eventually(async () => (await name.inputValue()) === "Act 3 2", "unique zone name");
    await name.fill("   ");
    await name.press("Enter");
    await eventually(async () => (await name.inputValue()) === "Act 3 2", "blank restores");
    expectEqual(page.errors.length, 0, "page errors");
  });
}

function dropCases(h) {
  // Each row starts from the same view: Opening (two scenes), Storm (one), two scenes on the shelf.
  const rows = [
    [
      "a shelf scene onto a chapter joins it",
      (v) => v.locator('[data-shelf-slot="3"]'),
      (v) => v.locator('[data-chapter="Storm"]'),
      async (v) =>
        (await v.locator('[data-chapter="Storm"]').getAttribute("data-slot-count")) === "2",
    ],
    [
      "a collapsed chapter onto another's right side moves after it",
      (v) => v.locator('[data-chapter="Opening"] [data-chapter-card]'),
      (v) => v.locator('[data-chapter="Storm"]'),
      async (v) =>
        (await v.locator("[data-first-slot]").first().getAttribute("data-chapter")) === "Storm",
    ],
    [
      "a shelf scene onto a zone end becomes a chapter of that zone",
      (v) => v.locator('[data-shelf-slot="3"]'),
      (v) => v.locator('[data-zone-end="1"]'),
      async (v) => (await v.locator('[data-chapter="Chapter 3"]').count()) === 1,
    ],
  ];
  h.test("chapters: drops on blocks and zone ends", async () => {
    for (const [name, from, to, check] of rows) {
      const { page, view } = await chaptersView(h);
      await from(view).dragTo(to(view));
      await eventually(() => check(view), name);
      expectEqual(page.errors.length, 0, `page errors after: ${name}`);
      await page.context().close();
    }
  });
}

function markerCases(h) {
  h.test(
    'develop: the marker tool places a "Day 1" marker between cells; it renames and goes',
    async () => {
      const { page, lane } = await fourScenes(h);
      const tool = page.locator("[data-marker-tool] [draggable]");
      const t = await tool.boundingBox();
      await page.mouse.move(t.x + 10, t.y + 10);
      await page.mouse.down();
      await page.mouse.move(t.x + 30, t.y + 30, { steps: 4 });
      const zone = lane.locator('[data-marker-drop="2"]');
      await zone.waitFor();
      const z = await zone.boundingBox();
      await page.mouse.move(z.x + z.width / 2, z.y + 40, { steps: 6 });
      await page.mouse.up();
      const chip = lane.locator("[data-story-marker]");
      await chip.waitFor();
      const label = chip.getByLabel("Marker label");
      expectEqual(await label.inputValue(), "Day 1", "new marker opens for editing");
      // It stands before the third cell.
      expectTrue(
        await chip.evaluate((el) => el.nextElementSibling?.matches("[data-slot='2']") ?? false),
        "between the second and third cells",
      );
      await label.fill("Next morning");
      await label.press("Enter");
      await chip.getByText("Next morning").waitFor();
      await chip.getByRole("button", { name: "Remove marker" }).click();
      await chip.waitFor({ state: "detached" });
      expectEqual(page.errors.length, 0, "page errors");
    },
  );
}

function stripAndPickerCases(h) {
  h.test("chapters: stage strip adds, names, keeps on Escape and removes nodes", async () => {
    const { page, view } = await chaptersView(h);
    const strip = view.locator("[data-stage-strip]");
    await view.locator('[data-chapter="Storm"]').waitFor();
    const box = await strip.boundingBox();
    const storm = await view.locator('[data-chapter="Storm"]').boundingBox();
    // 41 px from the nearest free boundary (Storm's left edge) offers nothing.
    await page.mouse.move(storm.x - 41 - 4, box.y + box.height / 2);
    expectEqual(await strip.getByTitle("Add a stage node here").count(), 0, "nothing at 41 px");
    await page.mouse.move(storm.x + 10, box.y + box.height / 2);
    await strip.getByTitle("Add a stage node here").click();
    const second = strip.getByLabel("Stage 2 name");
    await eventually(
      async () => (await second.textContent()).trim() === "New Stage",
      "new stage named",
    );
    await eventually(
      () =>
        page.evaluate(() => document.activeElement?.getAttribute("aria-label") === "Stage 2 name"),
      "focused",
    );
    await page.keyboard.type("Midpoint");
    await page.keyboard.press("Enter");
    await eventually(async () => (await second.textContent()).trim() === "Midpoint", "renamed");
    await second.click();
    await page.keyboard.type(" extra");
    await page.keyboard.press("Escape");
    await eventually(
      async () => (await second.textContent()).trim() === "Midpoint",
      "Escape keeps it",
    );
    expectEqual(await strip.locator("[data-stage-node]").count(), 1, "one node");
    await strip.hover();
    await strip.getByTitle(/Remove this node/).click();
    await eventually(
      async () => (await strip.locator("[data-stage-node]").count()) === 0,
      "removed",
    );
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test(
    "pickers: a custom act adds a zone; scrolling inside the chapter pop-up keeps it open",
    async () => {
      const { page, lane } = await fourScenes(h);
      for (let k = 0; k < 3; k++)
        await tagCard(page, lane, k, `Chapter name ${k} with a long tail`);
      const card = lane.locator("[data-scene-card]").nth(3);
      await card.getByRole("button", { name: "+ act" }).click();
      const menu = page.getByRole("menu", { name: "Act" });
      expectEqual(
        await menu.getByRole("menuitem").allInnerTexts(),
        ["Act 1", "Act 2", "Act 3"],
        "zones offered",
      );
      await menu.getByLabel("Custom act").fill("Coda");
      await menu.getByLabel("Custom act").press("Enter");
      await card.getByRole("button", { name: "Coda" }).waitFor();
      await card.getByRole("button", { name: "Coda" }).click();
      expectEqual(
        (await menu.getByRole("menuitem").allInnerTexts()).at(-1),
        "Coda\n✓",
        "Coda is a zone",
      );
      await menu.getByRole("menuitem", { name: /Coda/ }).click();
      await card.getByRole("button", { name: "+ act" }).waitFor();

      await card.getByRole("button", { name: "+ chapter" }).click();
      const popup = page.getByRole("dialog", { name: "Chapter" });
      await popup.evaluate((el) => {
        el.style.maxHeight = "60px";
        el.scrollTop = 30;
        el.dispatchEvent(new Event("scroll"));
      });
      await page.waitForTimeout(50);
      expectTrue(await popup.isVisible(), "open after a scroll inside");
      await page.evaluate(() => window.dispatchEvent(new Event("scroll")));
      await popup.waitFor({ state: "detached" });
      await page.getByRole("button", { name: /^Chapters/ }).click();
      await page.locator('[data-zone="Coda"]').waitFor();
    },
  );
}
