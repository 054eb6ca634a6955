// Page tests of the planner's Develop view in Chromium, in the harness's form:
// `definePlannerCases(h)` registers them beside the frame's cases.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

/** New Project, then the New Project dialog's first starter (Blank). */
async function startBlank(page) {
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("dialog", { name: "New Project" }).waitFor();
  await page.getByRole("button", { name: "Create Project" }).click();
  await page.locator('[data-track-lane="Track 1"]').waitFor();
}

export async function blankProject(h, seed = {}, opts = {}) {
  const page = await h.open("/planner/", { ...opts, seed: { ...SEEN, ...seed } });
  await h.pastSplash(page);
  await page.getByRole("heading", { name: "Welcome to Talewright" }).waitFor();
  await startBlank(page);
  return page;
}

export function definePlannerCases(h) {
  h.test("planner: welcome screen, blank project, three scenes and a title", async () => {
    const page = await h.open("/planner/", { seed: SEEN });
    await h.pastSplash(page);
    await page.getByRole("heading", { name: "Welcome to Talewright" }).waitFor();
    expectTrue(
      await page
        .getByText("No recent projects yet. Files you open or save will appear here.")
        .isVisible(),
      "empty recents",
    );
    const active = await h.shellCalls(page, "set_planner_menu_active");
    expectEqual(active.at(-1)?.args, { active: true }, "planner menu enabled");

    await startBlank(page);
    const lane = page.locator('[data-track-lane="Track 1"]');
    expectEqual(await lane.locator("[data-scene-card]").count(), 1, "the Blank starter's card");
    const add = lane.getByRole("button", { name: /Add Blank Scene Card/ });
    for (let i = 0; i < 3; i++) await add.click();
    expectEqual(await lane.locator("[data-scene-card]").count(), 4, "three scene cards added");

    const title = lane.locator("[data-scene-card]").first().getByLabel("Scene title");
    await title.fill("The heist");
    await page.clock.runFor(500);
    expectEqual(await title.inputValue(), "The heist", "title kept");
    expectEqual(
      await page.locator('[data-tour="track-lane-title"]').count(),
      1,
      "tour anchor on the first track",
    );
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test("planner: the card view follows the menu and is pushed back", async () => {
    const page = await blankProject(h);
    const lane = page.locator('[data-track-lane="Track 1"]');
    await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-compact-stacked")));
    await eventually(
      async () => (await lane.locator('[data-display="compact"]').count()) === 2,
      "compact card",
    );
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-compact-stacked")));
    await eventually(async () => {
      const calls = await h.shellCalls(page, "set_card_view");
      return calls.filter((c) => c.args.active === "card-compact-stacked").length >= 2;
    }, "radio group pushed again when unchanged");
  });

  h.test("planner: Orphan Scenes opens from its header with its Blank Scene Card", async () => {
    const page = await blankProject(h);
    const orphan = page.locator("[data-orphan-lane]");
    expectEqual(await orphan.locator("[data-scene-card]").count(), 0, "collapsed at first");
    await orphan.getByRole("button", { name: "Expand track" }).click();
    await eventually(
      async () => (await orphan.locator("[data-scene-card]").count()) === 1,
      "orphan card shown",
    );
    expectEqual(
      await orphan.locator("[data-scene-card]").getAttribute("data-display"),
      "compact",
      "orphan cards are compact",
    );
  });

  h.test(
    "planner: Ctrl+Super+1 opens the first saved view with the keys as WebKitGTK reports them",
    async () => {
      const page = await blankProject(h);
      const lane = page.locator('[data-track-lane="Track 1"]');
      await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
      // A saved view of this project, picked up when the planner comes back from another page.
      await page.evaluate(() => {
        const { planners } = JSON.parse(localStorage.getItem("qx-planners-v1"));
        const [board] = planners;
        const views = [
          {
            id: "sv-1",
            name: "Compact",
            boardId: board.id,
            boardName: board.name,
            tracks: { "Track 1": { height: "compact", hidden: false } },
            newTrackPolicy: "show",
          },
        ];
        localStorage.setItem(
          `qx-saved-views-v1-${board.id}`,
          JSON.stringify({ views, defaultViewId: null }),
        );
      });
      for (const route of ["/help", "/planner"]) {
        await page.evaluate(
          (r) => window.dispatchEvent(new CustomEvent("native-navigate", { detail: r })),
          route,
        );
        await page.waitForURL(`**${route}/`);
      }
      await lane.locator("[data-scene-card]").first().waitFor();
      expectEqual(await lane.locator('[data-display="compact"]').count(), 0, "full cards at first");
      // WebKitGTK: Super is a key of its own, and the digit carries Ctrl but not Meta.
      await page.evaluate(() => {
        const send = (type, init) =>
          document.body.dispatchEvent(new KeyboardEvent(type, { bubbles: true, ...init }));
        send("keydown", { key: "Control", code: "ControlLeft", ctrlKey: true });
        send("keydown", { key: "Super", code: "OSLeft", ctrlKey: true });
        send("keydown", { key: "1", code: "Digit1", ctrlKey: true });
        send("keyup", { key: "1", code: "Digit1", ctrlKey: true });
        send("keyup", { key: "Super", code: "OSLeft", ctrlKey: true });
        send("keyup", { key: "Control", code: "ControlLeft" });
      });
      await eventually(
        async () => (await lane.locator('[data-display="compact"]').count()) === 2,
        "the view's compact cards",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );
}
