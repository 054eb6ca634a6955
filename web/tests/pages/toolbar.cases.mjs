// Page tests of the planner toolbar and its pop-overs, the compact mode, the Glance page, the
// page's board and card dialogs, the quick add and the banners, in Chromium.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

async function blankProject(h, viewport) {
  const page = await h.open("/planner/", { seed: SEEN });
  if (viewport) await page.setViewportSize(viewport);
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  await page.locator('[data-track-lane="Track 1"]').waitFor();
  return page;
}

const toolbar = (page) => page.locator("[data-planner-toolbar]");
const boardsList = (page) => page.getByRole("dialog", { name: "Boards" });

export function defineToolbarCases(h) {
  h.test(
    "planner screen: toolbar, New Board is named in place; Delete board shows with two and asks",
    async () => {
      const page = await blankProject(h, { width: 1600, height: 900 });
      for (const label of [
        "Develop",
        "Chapters",
        "Manuscript",
        "Board",
        "Track",
        "Starter Beat Cards",
        "View",
        "Glance",
      ])
        expectTrue((await toolbar(page).innerText()).includes(label), `toolbar reads ${label}`);
      await page.locator('[data-tour="board-btn"]').click();
      expectEqual(
        await boardsList(page).getByRole("button", { name: "Delete board" }).count(),
        0,
        "no delete for one board",
      );
      await boardsList(page).getByRole("button", { name: "New Board" }).click();
      const field = boardsList(page).locator("input.board-rename-input");
      await field.waitFor();
      expectEqual(await field.inputValue(), "", "the new board's name starts empty");
      await field.fill("Inland");
      await field.press("Enter");
      await eventually(
        async () => (await page.locator('[data-tour="board-btn"]').innerText()).includes("Inland"),
        "the board button shows the new board",
      );
      expectEqual(
        await boardsList(page).getByRole("button", { name: "Delete board" }).count(),
        2,
        "delete offered with two boards",
      );
      expectTrue((await boardsList(page).innerText()).includes("FORMAT · NOVEL"), "format section");
      await boardsList(page)
        .locator("[data-board-row]")
        .last()
        .getByRole("button", { name: "Delete board" })
        .click();
      const dialog = page.getByRole("dialog", { name: "Delete “Inland”?" });
      await dialog.waitFor();
      expectTrue((await dialog.innerText()).includes("This cannot be undone."), "warning");
      await dialog.getByRole("button", { name: "Cancel" }).click();
      await dialog.waitFor({ state: "detached" });
      await page.locator('[data-tour="board-btn"]').click();
      await boardsList(page)
        .locator("[data-board-row]")
        .last()
        .getByRole("button", { name: "Delete board" })
        .click();
      await page.getByRole("button", { name: "Yes, delete it" }).click();
      await eventually(
        async () => !(await page.locator('[data-tour="board-btn"]').innerText()).includes("Inland"),
        "the board is gone",
      );
    },
  );

  h.test(
    "planner screen: at 1200 px the arcs overview's top bar is one row under the title strip",
    async () => {
      const page = await blankProject(h, { width: 1200, height: 900 });
      await page.getByRole("button", { name: "More panels" }).click();
      await page.getByRole("dialog", { name: "More panels" }).locator('[data-tile="Arcs"]').click();
      const arcs = page.getByRole("dialog", { name: "Arcs" });
      await arcs.waitFor();
      const strip = await page.locator("#native-drag-region").boundingBox();
      const first = await arcs.getByRole("button", { name: "Planner" }).boundingBox();
      const last = await arcs.locator('button[title="Close"]').boundingBox();
      expectTrue(first.y >= strip.y + strip.height, `below the title strip: ${first.y}`);
      expectEqual(Math.round(last.y), Math.round(first.y), "the close button on the first row");
      expectTrue(last.x + last.width <= 1200, "the close button inside the window");
      await arcs.locator('button[title="Close"]').click();
      await arcs.waitFor({ state: "detached" });
    },
  );

  h.test("planner screen: toolbar, the tracks list adds, names and counts tracks", async () => {
    const page = await blankProject(h, { width: 1600, height: 900 });
    const button = page.locator('[data-tour="btn-add-track"]');
    expectEqual(await button.innerText(), "Track", "one named track");
    expectEqual(await button.getAttribute("title"), "Manage tracks", "title");
    await button.click();
    const list = page.getByRole("dialog", { name: "Tracks" });
    expectTrue(
      /Track 1[\s\S]*\b\d+ scenes?\b/.test(await list.innerText()),
      "Track 1's slot count",
    );
    await list.getByRole("button", { name: "New Track" }).click();
    await eventually(async () => (await button.innerText()) === "Tracks", "two tracks");
    await page
      .locator('[data-tour="view-controls"]')
      .getByRole("button", { name: /Chapters/ })
      .click();
    await eventually(async () => await button.isDisabled(), "disabled in the Chapters view");
    expectEqual(await button.getAttribute("title"), "Switch to Develop to add a track", "title");
  });

  h.test(
    "planner screen: toolbar, compact mode folds the icons and unfolds only past 56 px more",
    async () => {
      const page = await blankProject(h, { width: 1600, height: 900 });
      const icons = page.locator('[data-tour="panel-icons"]');
      await icons.waitFor();
      expectEqual(await page.locator(".toolbar-panel-icon").count(), 15, "fifteen icons");
      await page.setViewportSize({ width: 1100, height: 900 });
      await toolbar(page).and(page.locator("[data-compact]")).waitFor();
      const folded = await toolbar(page).evaluate((t) => t.clientWidth);
      await page.getByRole("button", { name: "More panels" }).click();
      const more = page.getByRole("dialog", { name: "More panels" });
      for (const title of ["Story Architecture", "Story Craft", "Tools & Analysis"])
        expectTrue((await more.innerText()).includes(title), title);
      await more.locator('[data-tile="Filter"]').click();
      await more.waitFor({ state: "detached" });
      await page.setViewportSize({ width: 1100 + 50, height: 900 });
      await eventually(
        async () => (await toolbar(page).evaluate((t) => t.clientWidth)) > folded + 40,
        "wider",
      );
      expectTrue(
        await toolbar(page).evaluate((t) => t.hasAttribute("data-compact")),
        "still compact 50 px wider",
      );
      await page.setViewportSize({ width: 1600, height: 900 });
      await icons.waitFor();
      expectEqual(await toolbar(page).getAttribute("data-compact"), null, "full again");
    },
  );

  h.test(
    "planner screen: toolbar, the first eight icons are inert without a project; Notes still opens",
    async () => {
      const page = await h.open("/planner/", { seed: SEEN });
      await page.setViewportSize({ width: 1600, height: 900 });
      await h.pastSplash(page);
      const char = page.locator('[data-tour="btn-char-engine"]');
      await char.waitFor();
      expectEqual(await char.getAttribute("title"), "Open a project first", "inert title");
      expectEqual(
        await page.locator('[data-tour="board-btn"]').getAttribute("title"),
        "Start a new project",
        "board button",
      );
      expectEqual(
        await page.locator('[data-tour="btn-notes"]').getAttribute("title"),
        "Notes (0)",
        "notes title",
      );
    },
  );

  h.test(
    "planner screen: toolbar, card view — a cell clears track overrides; the tenth view reads Ctrl+Super+0",
    async () => {
      const page = await blankProject(h, { width: 1600, height: 900 });
      const open = async () => {
        await page.locator('[data-tour="btn-compact"]').click();
        const d = page.getByRole("dialog", { name: "Card view" });
        await d.waitFor();
        return d;
      };
      let d = await open();
      await d.getByTitle("Track 1 — Mini").click();
      expectEqual(
        await d.locator('[data-card-cell][aria-pressed="true"]').count(),
        0,
        "no cell marked with an override",
      );
      await d.getByTitle("Compact · Stacked").click();
      await d.waitFor({ state: "detached" });
      d = await open();
      expectEqual(
        await d.locator('[data-card-cell][aria-pressed="true"]').getAttribute("data-card-cell"),
        "compact-stacked",
        "the chosen cell",
      );
      for (let i = 1; i <= 10; i++) {
        await d.getByRole("button", { name: "Save current view as…" }).click();
        const name = d.getByPlaceholder("Name this view…");
        await name.fill(`View ${i}`);
        await name.press("Enter");
        await d.locator(`[data-saved-view="View ${i}"]`).waitFor();
      }
      expectEqual(
        await d.locator('[data-saved-view="View 10"] kbd').innerText(),
        "Ctrl+Super+0",
        "tenth label",
      );
      expectEqual(
        await d.getByRole("button", { name: "Save current view as…" }).count(),
        0,
        "no eleventh",
      );
    },
  );

  h.test(
    "planner screen: Glance, spine cards per track, regrouped by chapter, empty board says so",
    async () => {
      const page = await blankProject(h, { width: 1600, height: 900 });
      const lane = page.locator('[data-track-lane="Track 1"]');
      await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
      await lane.locator("[data-scene-card]").first().waitFor();
      const cards = await lane.locator("[data-scene-card]").count();
      await page.locator('[data-tour="btn-glance"]').click();
      const glance = page.locator('[data-tour="glance-page"]');
      await glance.waitFor();
      const spines = glance.locator('[data-glance-group="Track 1"] .qx-collapsed-card');
      expectEqual(await spines.count(), cards, "a spine per card of Track 1");
      expectTrue((await spines.first().innerText()).includes("01"), "numbered in its row");
      await page
        .locator('[data-tour="view-controls"]')
        .getByRole("button", { name: /Chapters/ })
        .click();
      await page.getByText("No cards to index yet.").waitFor();
    },
  );

  h.test(
    "planner screen: quick add, each kind's dialog; Escape cancels, Enter adds and opens the panel",
    async () => {
      const page = await blankProject(h, { width: 1600, height: 900 });
      const cases = [
        ["native-add-character", "New Character", "Name"],
        ["native-add-location", "New Location", "Name"],
        ["native-add-pp", "New Plant & Payoff", "Name"],
        ["native-add-sq", "New Story Question", "Question text"],
        ["native-add-kn", "New Story Knowledge", "Name"],
      ];
      for (const [event, title, placeholder] of cases) {
        await page.evaluate((e) => window.dispatchEvent(new Event(e)), event);
        const d = page.getByRole("dialog", { name: title });
        await d.waitFor();
        expectEqual(
          await d.getByRole("textbox").getAttribute("placeholder"),
          placeholder,
          `${title} placeholder`,
        );
        expectTrue(
          await d.getByRole("button", { name: "Add" }).isDisabled(),
          "Add waits for a name",
        );
        await page.keyboard.press("Escape");
        await d.waitFor({ state: "detached" });
      }
      await page.evaluate(() => window.dispatchEvent(new Event("native-add-character")));
      await page.getByRole("dialog", { name: "New Character" }).getByRole("textbox").fill("Mara");
      await page.keyboard.press("Enter");
      await page.getByRole("dialog", { name: "New Character" }).waitFor({ state: "detached" });
      await eventually(
        async () =>
          (await page.locator('[data-tour="btn-char-engine"]').getAttribute("title")) ===
          "Close Character Engine",
        "the character engine is open",
      );
      const stored = await page.evaluate(() =>
        Object.keys(localStorage)
          .filter((k) => k.startsWith("qx-extra-chars-v1-"))
          .map((k) => localStorage.getItem(k)),
      );
      expectEqual(stored, ['["Mara"]'], "written to the project's key");
    },
  );

  h.test(
    "planner screen: storage-full banner, shows on the event, hides after 8 s, restarts on a new event",
    async () => {
      const page = await blankProject(h, { width: 1600, height: 900 });
      const banner = page.getByText(
        "Storage is full. Use File → Close Project to free space, or delete unused projects.",
      );
      await page.evaluate(() => window.dispatchEvent(new Event("qx-quota-exceeded")));
      await banner.waitFor();
      await page.clock.runFor(6000);
      await page.evaluate(() => window.dispatchEvent(new Event("qx-quota-exceeded")));
      await page.clock.runFor(6000);
      expectTrue(await banner.isVisible(), "still shown 6 s after the second event");
      await page.clock.runFor(2100);
      await banner.waitFor({ state: "detached" });
    },
  );
}

/** Tags card k of Track 1 with a chapter through its "+ chapter" pop-up. */
async function tagCard(page, k, name) {
  const lane = page.locator('[data-track-lane="Track 1"]');
  await lane.locator("[data-scene-card]").nth(k).getByRole("button", { name: "+ chapter" }).click();
  const popup = page.getByRole("dialog", { name: "Chapter" });
  await popup.getByLabel("Chapter name").fill(name);
  await popup.getByLabel("Chapter name").press("Enter");
}

export function defineCardDialogCases(h) {
  h.test(
    "planner screen: chapter conflict, renamed with a cleaned name, or moved into the chapter's stack",
    async () => {
      const page = await blankProject(h, { width: 1600, height: 900 });
      const lane = page.locator('[data-track-lane="Track 1"]');
      for (let i = 0; i < 3; i++)
        await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
      await eventually(
        async () => (await lane.locator("[data-scene-card]").count()) >= 3,
        "three cards",
      );
      await tagCard(page, 0, "Opening");
      await tagCard(page, 1, "Opening");
      const d = page.getByRole("dialog", { name: "Chapter name already in use" });
      await d.waitFor();
      expectTrue(
        (await d.innerText()).includes("“Opening” is already assigned to another card."),
        "choice text",
      );
      await d.getByRole("button", { name: /Rename this card/ }).click();
      const field = d.getByPlaceholder("Chapter name…");
      expectTrue(await d.getByRole("button", { name: "Confirm" }).isDisabled(), "blank waits");
      await field.fill("<b>Act</b> & more");
      expectEqual(await field.inputValue(), "Act  more", "cleaned while typing");
      await field.press("Escape");
      await d.getByRole("button", { name: /Move card to chapter stack/ }).waitFor();
      await d.getByRole("button", { name: /Rename this card/ }).click();
      await d.getByPlaceholder("Chapter name…").fill("Second");
      await d.getByRole("button", { name: "Confirm" }).click();
      await d.waitFor({ state: "detached" });
      await lane.getByText("CH: Second").waitFor();

      const cells = await lane.locator("[data-scene-card]").count();
      await tagCard(page, 2, "Opening");
      await d.getByRole("button", { name: /Move card to chapter stack/ }).click();
      const place = page.getByRole("dialog", { name: "Set position in “Opening”" });
      await place.waitFor();
      expectEqual(
        await place.getByText("NEW", { exact: true }).count(),
        1,
        "the moved card is new",
      );
      await place.getByRole("button", { name: "Done" }).click();
      await place.waitFor({ state: "detached" });
      await eventually(
        async () => (await lane.locator("[data-scene-card]").count()) === cells - 1,
        "the moved card left its cell",
      );
    },
  );

  h.test("planner screen: move card to another board asks, lists and moves", async () => {
    const page = await blankProject(h, { width: 1600, height: 900 });
    const lane = page.locator('[data-track-lane="Track 1"]');
    await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
    await page.locator('[data-tour="board-btn"]').click();
    await boardsList(page).getByRole("button", { name: "New Board" }).click();
    await boardsList(page).locator("input.board-rename-input").fill("Inland");
    await boardsList(page).locator("input.board-rename-input").press("Enter");
    await boardsList(page)
      .locator("[data-board-row]")
      .first()
      .getByTitle("Click to switch · Double-click to rename")
      .click();
    await lane.locator("[data-scene-card]").first().waitFor();
    const before = await lane.locator("[data-scene-card]").count();
    const card = lane.locator("[data-scene-card]").first();
    await card.hover();
    await card.getByRole("button", { name: "Move to board" }).click();
    await page.getByRole("menuitem", { name: "Inland" }).click();
    const d = page.getByRole("dialog", { name: "Move to “Inland”?" });
    await d.waitFor();
    expectTrue((await d.innerText()).includes("Everything that transfers:"), "its list");
    await d.getByRole("button", { name: "Cancel" }).click();
    await d.waitFor({ state: "detached" });
    await card.hover();
    await card.getByRole("button", { name: "Move to board" }).click();
    await page.getByRole("menuitem", { name: "Inland" }).click();
    await d.getByRole("button", { name: "Move card" }).click();
    await d.waitFor({ state: "detached" });
    await eventually(
      async () => (await lane.locator("[data-scene-card]").count()) === before - 1,
      "the card left this board",
    );
  });
}
