// Page tests of the writing-progress surfaces in Chromium: the Writing Record view over real
// chained records and the example, the Word Count panel, and the sprint bar on a fake clock.
// The surfaces run in a bare harness page (reports/progress/testing/progressHarness.tsx).
import path from "node:path";
import { fileURLToPath } from "node:url";
import { harnessPage } from "../../writer/editor/testing/harnessBundle.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";
import { board } from "./board.cases.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const ENTRY = path.resolve(here, "../../reports/progress/testing/progressHarness.tsx");
let bundle;

async function openHarness(h, opening) {
  bundle ??= await harnessPage(ENTRY, "/__progress/harness.js", "progress");
  const page = await h.open("/coming-soon/");
  await page.route(`${h.site.url}/__progress/**`, (route) => {
    const js = route.request().url().endsWith(".js");
    route.fulfill({
      status: 200,
      contentType: js ? "text/javascript" : "text/html; charset=utf-8",
      body: js ? bundle.js : bundle.html,
    });
  });
  await page.goto(`${h.site.url}/__progress/index.html`);
  await page.waitForFunction(() => !!window.__progress?.open);
  await page.evaluate((o) => window.__progress.open(o), opening);
  return page;
}

const integrity = (page) => page.locator("[data-integrity]").textContent();

export function defineProgressCases(h) {
  h.test(
    "writing record: a chain verifies, an altered entry is named, the log lists sessions",
    async () => {
      let page = await openHarness(h, { kind: "record", entries: 9 });
      await eventually(
        async () => (await integrity(page))?.includes("Verified: chain intact"),
        "intact",
      );
      expectTrue((await integrity(page)).includes("9 linked entries"), "count");
      expectEqual(
        await page.locator('[data-panel="Session log"] th').allTextContents(),
        ["Date", "Active", "Keystrokes", "Net characters", "Pastes"],
        "log columns",
      );
      expectEqual(await page.locator('[data-panel="Session log"] tbody tr').count(), 8, "sessions");
      expectEqual(
        await page.locator('[data-panel="Session log"] tbody tr td').nth(3).textContent(),
        "+700",
        "net",
      );
      expectEqual(
        await page.locator('[data-tile="Time writing"] .rh-tile-big').textContent(),
        "1h 12m",
        "time writing",
      );
      await page.getByText("Pause tracking").click();
      await page.getByText("Stop tracking", { exact: true }).click();
      expectEqual(await page.evaluate(() => window.__progress.toggles), [false], "stop asked");

      page = await openHarness(h, { kind: "record", entries: 9, tamper: 4 });
      await eventually(
        async () => (await integrity(page))?.includes("Chain broken: record was altered"),
        "broken",
      );
      expectTrue(
        (await integrity(page)).includes("Tampering detected at entry #4."),
        "names the entry",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test(
    "writing record: the demo shows 43 entries, the calendar to today and a replay",
    async () => {
      const page = await openHarness(h, { kind: "record", demo: true });
      await eventually(
        async () => (await integrity(page))?.includes("43 linked entries"),
        "demo entries",
      );
      expectEqual(
        await page.locator(".rh-calendar [data-day]").count(),
        41,
        "forty days and today",
      );
      expectEqual(
        await page.locator('[data-panel="Gaps & flags"] [data-insight]').count(),
        2,
        "one gap, one paste",
      );
      expectEqual(
        await page.locator('[data-tile="Writing days"] .rh-tile-big').textContent(),
        "28",
        "writing days",
      );
      const head = () => page.locator(".rh-timelapse-head").textContent();
      expectTrue((await head()).includes("day 28 of 28"), "starts at the last frame");
      await page.getByRole("button", { name: "↺ Replay" }).click();
      // One frame per 150 ms (4200 / 28); the page renders between the steps.
      for (let k = 0; k < 5; k++) {
        await page.clock.runFor(150);
        await new Promise((r) => setTimeout(r, 40));
      }
      expectTrue((await head()).includes("day 6 of 28"), `steps every 150 ms: ${await head()}`);
      await page.getByRole("button", { name: "❚❚ Pause" }).click();
      await page.getByText("Exit demo").click();
      await page.getByText("Show how you wrote it.").waitFor();
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test(
    "word count panel: totals without research, presets, targets, words today and the streak",
    async () => {
      const page = await openHarness(h, { kind: "panel", history: { "-2": 500, "-1": 1000 } });
      const panel = page.locator("[data-testid=word-count-panel]");
      await panel.waitFor();
      expectEqual(
        await page.locator("[data-testid=wc-written]").textContent(),
        "1,600",
        "research left out",
      );
      expectTrue(
        (await page.locator('[data-wc-section="summary"]').textContent()).includes(
          "/ 1,200 target",
        ),
        "targets",
      );
      await page.getByRole("button", { name: "Short" }).click();
      expectEqual(await page.evaluate(() => window.__progress.targets), [7500], "preset");
      expectEqual(
        await page.locator("[data-testid=wc-progress]").textContent(),
        "21% · 1,600 / 7,500 written · 5,900 to go",
        "progress",
      );
      expectEqual(await page.locator("[data-testid=wc-today]").textContent(), "600", "words today");
      expectEqual(
        await page.locator("[data-testid=wc-streak]").textContent(),
        "🔥 2 days",
        "streak",
      );
      expectEqual(await page.locator("[data-testid=wc-chart] > div").count(), 14, "fourteen bars");
      await page.locator('[data-wc-slot="0"] input[title="Target word count"]').first().fill("0");
      expectEqual(
        await page.evaluate(() => window.__progress.sceneTargets),
        [[0, null]],
        "0 clears",
      );
      expectTrue(
        await page.locator('[data-wc-slot="3"] input[title="Target word count"]').isDisabled(),
        "research",
      );
      await page
        .locator('[data-wc-section="selection"]')
        .getByRole("button", { name: "All" })
        .click();
      expectEqual(
        await page.locator("[data-testid=wc-selection]").textContent(),
        "2,400 · 3 scenes",
        "selection",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test(
    "sprint bar: a blitz runs to the check-in, logs the words and starts the break",
    async () => {
      const page = await openHarness(h, { kind: "sprint" });
      const bar = page.locator("[data-testid=sprint-bar]");
      await bar.waitFor();
      await page.getByRole("button", { name: "Blitz 10m" }).click();
      expectTrue((await bar.textContent()).includes("10m work · 3m break"), "blitz minutes");
      await page.getByRole("button", { name: "START" }).click();
      expectTrue(
        await page.getByRole("button", { name: "Abandon" }).isVisible(),
        "abandon offered",
      );
      expectEqual(
        await bar.locator("svg[role=img]").getAttribute("aria-label"),
        "10:00",
        "mini clock",
      );
      await page.clock.runFor(61_000);
      expectEqual(
        await bar.locator("svg[role=img]").getAttribute("aria-label"),
        "08:59",
        "counting down",
      );
      await page.clock.runFor(540_000);
      await page.getByText("How many words did you write?").waitFor();
      await page.getByPlaceholder("e.g. 312").fill("300");
      await page.getByPlaceholder("e.g. 312").press("Enter");
      const tally = page.locator("[data-testid=sprint-tally]");
      await tally.waitFor();
      expectEqual(
        await tally.locator("span").allTextContents(),
        ["🔥 1 streak", "300 words today", "avg 30 wpm", "1 sprint this session"],
        "tally",
      );
      expectTrue(await page.getByRole("button", { name: "End" }).isVisible(), "break can end");
      await page.getByRole("button", { name: "End" }).click();
      await page.getByRole("button", { name: "🔓 Lock" }).click();
      await page.getByRole("button", { name: "START" }).click();
      expectEqual(
        await page.getByRole("button", { name: "Abandon" }).count(),
        0,
        "locked: no abandon",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test("sprint timer: the large clock stands over the open waveform panel", async () => {
    const { page } = await board(h, { cards: 1 });
    const menu = (name) => page.evaluate((n) => window.dispatchEvent(new CustomEvent(n)), name);
    const panel = page.locator("[data-waveform-panel]");
    if ((await panel.count()) === 0) await menu("native-view-waveform");
    await panel.waitFor();
    await menu("native-view-pomodoro");
    const bar = page.locator("[data-testid=sprint-bar]");
    await bar.waitFor();
    const clock = panel.locator("[data-sprint-clock]");
    await clock.locator('svg[aria-label="25:00"]').waitFor();
    const box = await clock.boundingBox();
    const chart = await panel.locator("[data-structure-waveform]").first().boundingBox();
    expectEqual(box.height, 140, "as high as the chart");
    expectEqual(box.width, 370, "face plus 20 px");
    expectEqual(
      await clock.evaluate((el) => getComputedStyle(el).pointerEvents),
      "none",
      "no pointer",
    );
    expectTrue(box.y >= chart.y - 1, "over the chart");
    expectEqual(await bar.locator("svg[role=img]").count(), 0, "no mini clock while it shows");
    // A running sprint with the waveform closed: the clock goes and the bar's small one shows.
    await bar.getByRole("button", { name: "START" }).click();
    await menu("native-view-waveform");
    await panel.waitFor({ state: "detached" });
    await bar.locator("svg[role=img]").waitFor();
    expectEqual(page.errors.length, 0, "page errors");
  });
}
