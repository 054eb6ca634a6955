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
  for (let i = 0; i < 3; i++) await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
  await eventually(async () => (await lane.locator("[data-scene-card]").count()) === 4, "four cards");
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
  await tagCard(page, lane, 1, "Opening");
  await tagCard(page, lane, 2, "Storm");
  await page.getByRole("button", { name: /^Chapters/ }).click();
  const view = page.locator("[data-chapters-view]");
  await view.waitFor();
  return { page, view };
}

export function defineChaptersCases(h) {
  h.test("chapters: blocks, expand, shelf, zone header rules", async () => {
    const { page, view } = await chaptersView(h);
    expectEqual(await page.locator("[data-chapter-count]").innerText(), "2", "chapter badge");
    const blocks = view.locator("[data-first-slot]");
    expectEqual(await blocks.count(), 2, "two chapter blocks");
    expectEqual(await blocks.first().getAttribute("data-chapter"), "Opening", "order");
    await view.locator('[data-chapter="Opening"]').getByRole("button", { name: "Expand" }).click();
    await view.getByText("×2 scenes").waitFor();
    expectEqual(await view.locator('[data-chapter="Opening"] [data-scene-card]').count(), 2, "expanded");
    await view.locator('[data-chapter="Opening"]').getByRole("button", { name: "Collapse" }).click();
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
