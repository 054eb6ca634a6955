// Page tests of the dashboard window: the planner and the dashboard as two pages of one browser
// context, talking over the real broadcast channel.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

async function plannerWithProject(h) {
  const page = await h.open("/planner/", { seed: SEEN, clock: false });
  await page.locator(".launch-splash").waitFor({ state: "detached" });
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  const lane = page.locator('[data-track-lane="Track 1"]');
  await lane.waitFor();
  await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
  return { page, lane };
}

async function dashboardBeside(h, page) {
  const dash = await page.context().newPage();
  dash.errors = [];
  dash.on("pageerror", (e) => dash.errors.push(e));
  await dash.goto(`${h.site.url}/planner/dashboard/`);
  return dash;
}

export function defineDashboardCases(h) {
  h.test("dashboard: waits without a project, then mirrors the planner and edits it", async () => {
    const alone = await h.open("/planner/dashboard/", { seed: SEEN, clock: false });
    await alone.getByText("Waiting for main window…").waitFor();
    await alone.getByText("Open this dashboard from the Talewright planner to connect.").waitFor();
    expectEqual(
      await alone.evaluate(() => document.documentElement.getAttribute("data-dashboard")),
      "true",
      "marked",
    );

    const { page, lane } = await plannerWithProject(h);
    const dash = await dashboardBeside(h, page);
    await dash.getByText("Connected").waitFor();
    const scenes = dash.locator('[data-wc-section="scenes"] [data-wc-slot]');
    await eventually(async () => (await scenes.count()) > 0, "the scenes listed");
    const before = await scenes.count();

    // No close buttons in this window.
    expectEqual(
      await dash
        .getByRole("button", { name: /^Close/ })
        .filter({ visible: true })
        .count(),
      0,
      "closes",
    );

    // The planner's change reaches the dashboard in its next snapshot.
    await lane.getByRole("button", { name: /Add Blank Scene Card/ }).click();
    await eventually(async () => (await scenes.count()) === before + 1, "the new scene listed");

    // The dashboard's target lands in the planner, whose open panel shows it.
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-wc")));
    const target = page.getByLabel("Project target");
    await target.waitFor();
    await dash.getByRole("button", { name: "Novel", exact: true }).click();
    await eventually(async () => (await target.inputValue()) === "90000", "the planner's target");
    expectTrue(!dash.errors.length && !page.errors.length, "no page errors");
  });
}
