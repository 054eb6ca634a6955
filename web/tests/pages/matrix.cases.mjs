// Page tests of the motivation matrix and the character map in Chromium: making and deleting a
// connection, node and cluster drags, the zoom limits, and whose undo Ctrl+Z reaches.
import { blankProject } from "./planner.cases.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const menu = (page, name) => page.evaluate((n) => window.dispatchEvent(new CustomEvent(n)), name);

/** The matrix open on a blank project with two characters, each with one "Wants" entry. */
async function matrixWithCast(h, before = async () => {}) {
  const page = await blankProject(h);
  await before(page);
  await menu(page, "native-cmm-matrix");
  const cmm = page.getByRole("dialog", { name: "Character Motivation Matrix" });
  await cmm.getByRole("button", { name: "Characters", exact: true }).click();
  for (const name of ["Ines", "Tomas"]) {
    await cmm.getByRole("button", { name: "Add Character" }).click();
    await cmm.getByPlaceholder("Character name…").fill(name);
    await cmm.getByPlaceholder("Character name…").press("Enter");
    await cmm.locator(`[data-pill="${name}"]`).waitFor();
  }
  await cmm.getByText("No characters have motivations yet", { exact: false }).waitFor();
  await cmm.getByRole("button", { name: "All", exact: true }).click();
  for (const [name, text] of [
    ["Ines", "the lighthouse"],
    ["Tomas", "leave the island"],
  ]) {
    await cmm.locator(`[data-cell="${name}|what"]`).getByTitle("Add motivation").click();
    await cmm.getByPlaceholder("Add…").fill(text);
    await cmm.getByPlaceholder("Add…").press("Enter");
    await cmm.getByRole("button", { name: text }).waitFor();
  }
  return { page, cmm };
}

const nodeAt = async (page, name) => {
  const t = await page.locator(`[data-node="${name}"]`).getAttribute("transform");
  const [, x, y] = /translate\(([-\d.e]+),([-\d.e]+)\)/.exec(t);
  return { x: Number(x), y: Number(y) };
};

const centre = async (loc) => {
  const b = await loc.boundingBox();
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
};

async function drag(page, from, dx, dy) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 5; i++) await page.mouse.move(from.x + (dx * i) / 5, from.y + (dy * i) / 5);
  await page.mouse.up();
}

export function defineMatrixCases(h) {
  h.test("matrix: select cells, make a Clash, delete an entry and the pair goes", async () => {
    const { cmm } = await matrixWithCast(h);
    await cmm.getByRole("button", { name: "the lighthouse" }).click();
    await cmm.getByText("Select 1 more character").waitFor();
    expectEqual(await cmm.getByRole("button", { name: "Make Connection" }).count(), 0, "no make");
    await cmm.getByRole("button", { name: "leave the island" }).click();
    await cmm.getByRole("button", { name: "Make Connection" }).click();
    const dialog = cmm.getByRole("dialog", { name: "New Connection" });
    await dialog.getByText("Ines × Tomas · 2 motivations").waitFor();
    await dialog.getByRole("button", { name: /^Clash/ }).click();
    const name = cmm.getByPlaceholder("Name this connection…");
    await name.waitFor();
    expectTrue(await name.evaluate((el) => el === document.activeElement), "name field focused");
    await name.fill("Who keeps the light");
    await cmm.getByRole("button", { name: "Confirm" }).click();
    const row = cmm.locator("[data-connection-row]");
    await row.getByText("Who keeps the light").waitFor();
    expectTrue(
      (await cmm.getByRole("button", { name: /Ungrouped/ }).textContent()).includes("1"),
      "ungrouped count",
    );

    await cmm.locator('[data-cell="Ines|what"]').getByRole("button", { name: "×" }).click();
    await cmm.getByText("Delete?").waitFor();
    await cmm.getByRole("button", { name: "Yes" }).click();
    await row.waitFor({ state: "detached" });
    expectTrue(
      (await cmm.getByTitle("Show every connection").textContent()).endsWith("0"),
      "no connections left",
    );
  });

  h.test("matrix map: node and cluster drags, resize handles, zoom limits", async () => {
    const { page, cmm } = await matrixWithCast(h);
    await cmm.getByRole("button", { name: "Character Map" }).click();
    const ines = page.locator('[data-node="Ines"]');
    await ines.waitFor();
    const before = await nodeAt(page, "Ines");
    await drag(page, await centre(ines.locator("[data-node-square]")), 60, 40);
    await eventually(async () => {
      const p = await nodeAt(page, "Ines");
      return Math.abs(p.x - before.x - 60) < 1 && Math.abs(p.y - before.y - 40) < 1;
    }, "the node follows the drag and keeps its place");

    await cmm.getByRole("button", { name: "Group", exact: true }).click();
    await cmm.getByPlaceholder("Group name").fill("<b>Keepers</b>");
    await cmm.getByLabel("Ines").check();
    await cmm.getByLabel("Tomas").check();
    await cmm.getByRole("button", { name: "Create Group" }).click();
    const cluster = page.locator("[data-cluster]");
    await cluster.getByText("Keepers", { exact: true }).waitFor();
    const t0 = await nodeAt(page, "Tomas");
    const i0 = await nodeAt(page, "Ines");
    const rect = cluster.locator("rect").first();
    const box = await rect.boundingBox();
    await drag(page, { x: box.x + 30, y: box.y + box.height - 12 }, -30, 25);
    await eventually(async () => {
      const [t, i] = [await nodeAt(page, "Tomas"), await nodeAt(page, "Ines")];
      return Math.abs(t.x - t0.x + 30) < 1 && Math.abs(i.y - i0.y - 25) < 1;
    }, "a cluster drag moves every member");

    await page.mouse.move(box.x + 40, box.y + 40);
    const se = cluster.locator('[data-handle="se"]');
    await se.waitFor();
    const w0 = Number(await rect.getAttribute("width"));
    await drag(page, await centre(se), 50, 0);
    await eventually(
      async () => Math.abs(Number(await rect.getAttribute("width")) - w0 - 50) < 1,
      "the handle widens the cluster",
    );
    const nw = cluster.locator('[data-handle="nw"]');
    await page.mouse.move(box.x + 40, box.y + 40);
    await drag(page, await centre(nw), 2000, 0);
    await eventually(async () => Number(await rect.getAttribute("width")) === 90, "90 at least");

    const canvas = page.locator("[data-map-canvas]");
    const c = await centre(canvas);
    await page.mouse.move(c.x, c.y + 150);
    for (let i = 0; i < 40; i++) await page.mouse.wheel(0, -100);
    await cmm.getByText("400%").waitFor();
    for (let i = 0; i < 80; i++) await page.mouse.wheel(0, 100);
    await cmm.getByText("18%").waitFor();
  });

  h.test("matrix map: Ctrl+Z on the canvas is the map's, in a field the field's", async () => {
    // One planner undo step first: Track 1 cleared.
    const cards = (page) => page.locator('[data-track-lane="Track 1"] [data-scene-card]').count();
    const { page, cmm } = await matrixWithCast(h, async (page) => {
      await page.locator("[data-track-idx] [data-track-header] [data-track-title]").first().click();
      await menu(page, "native-clear-track");
      await page
        .getByRole("dialog", { name: "Clear Track 1?" })
        .getByRole("button", { name: "Clear track" })
        .click();
      await eventually(async () => (await cards(page)) === 0, "track cleared");
    });
    await cmm.getByRole("button", { name: "Character Map" }).click();
    await page.locator('[data-node="Ines"]').waitFor();
    const start = await nodeAt(page, "Ines");
    await cmm.getByRole("button", { name: "Tidy up" }).click();
    await eventually(async () => (await nodeAt(page, "Ines")).x !== start.x, "tidied");
    const tidied = await nodeAt(page, "Ines");

    await page.locator("[data-map-canvas]").click({ position: { x: 5, y: 5 } });
    await page.keyboard.press("Control+z");
    await eventually(async () => (await nodeAt(page, "Ines")).x === start.x, "map undo");
    expectEqual(await cards(page), 0, "the planner did not undo as well");

    await cmm.getByRole("button", { name: "Tidy up" }).click();
    await eventually(async () => (await nodeAt(page, "Ines")).x === tidied.x, "tidied again");
    await page.locator('[data-node="Ines"]').click();
    const title = cmm.getByPlaceholder("e.g. The Antagonist, King of Westmarch");
    await title.pressSequentially("Keeper");
    await title.press("Control+z");
    await eventually(async () => (await title.inputValue()) !== "Keeper", "the field's own undo");
    expectEqual((await nodeAt(page, "Ines")).x, tidied.x, "the map is untouched by a field's undo");
    expectEqual(await cards(page), 0, "nor the planner");

    await cmm.getByTitle("Close").click();
    await cmm.waitFor({ state: "detached" });
    await page.keyboard.press("Control+z");
    await eventually(
      async () => (await cards(page)) === 1,
      "the planner's undo once the map is gone",
    );
  });
}
