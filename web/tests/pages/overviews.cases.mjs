// Page tests of the story overviews in Chromium: the arcs overview's five views, the beat filter
// dialog, Probe, the story timeline and the waveform panel, each in a bare harness page
// (overviews/testing/overviewsHarness.tsx). Every chart is serialised and parsed by xmllint,
// and screenshots of the views go to test-artifacts/.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { harnessPage } from "../../writer/editor/testing/harnessBundle.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const ENTRY = path.resolve(here, "../../overviews/testing/overviewsHarness.tsx");
const ARTIFACTS = path.resolve(here, "../../../test-artifacts");
let bundle;

async function open(h, opening) {
  bundle ??= await harnessPage(ENTRY, "/__overviews/harness.js", "overviews");
  const page = await h.open("/coming-soon/", { clock: false });
  await page.setViewportSize({ width: 1500, height: 950 });
  await page.route(`${h.site.url}/__overviews/**`, (route) => {
    const js = route.request().url().endsWith(".js");
    route.fulfill({
      status: 200,
      contentType: js ? "text/javascript" : "text/html; charset=utf-8",
      body: js ? bundle.js : bundle.html,
    });
  });
  await page.goto(`${h.site.url}/__overviews/index.html`);
  await page.waitForFunction(() => !!window.__overviews?.open);
  await page.evaluate((o) => window.__overviews.open(o), opening);
  return page;
}

const calls = (page) => page.evaluate(() => window.__overviews.calls);

async function svgsParse(page, selector) {
  const svgs = await page.evaluate(
    (sel) =>
      [...document.querySelectorAll(sel)].map((s) => new XMLSerializer().serializeToString(s)),
    selector,
  );
  for (const svg of svgs) execFileSync("xmllint", ["--noout", "-"], { input: svg });
  return svgs.length;
}

async function shot(page, name) {
  fs.mkdirSync(ARTIFACTS, { recursive: true });
  await page.screenshot({ path: path.join(ARTIFACTS, `overviews-${name}.png`) });
}

export function defineOverviewsCases(h) {
  h.test("overviews: the arcs overview's five views draw, parse and open beats", async () => {
    const page = await open(h, { surface: "arcs" });
    const arcs = page.getByRole("dialog", { name: "Arcs" });
    await arcs.waitFor();
    // Matrix: a column per step, and the build column while an end is missing.
    const row = arcs.locator('[data-arc-row="q2"]');
    await row.waitFor();
    await row.getByRole("button", { name: "+ Arc Close" }).click();
    await row.getByRole("button", { name: "Edit arc details" }).click();
    await arcs
      .locator('[data-arc-row="q1"] [data-arc-cell="7.-1"]')
      .getByTitle("Open beat writer")
      .click();
    expectEqual(
      await calls(page),
      [
        ["buildStep", "sq", "q2", "end"],
        ["editArc", "sq", "q2"],
        ["openBeat", 7, null],
      ],
      "matrix callbacks",
    );
    await shot(page, "arcs-matrix");
    let charts = 0;
    for (const [tab, marker] of [
      ["Timeframes", "[data-timeframe]"],
      ["Heatmap", "[data-heat-row]"],
      ["Debt", '[data-view="debt"]'],
      ["Load", '[data-view="load"]'],
    ]) {
      await arcs.getByRole("tab", { name: tab }).click();
      await arcs.locator(marker).first().waitFor();
      charts += await svgsParse(page, "[data-arcs-overview] svg");
      await shot(page, `arcs-${tab.toLowerCase()}`);
    }
    expectTrue(charts >= 8, `charts parsed: ${charts}`);
    // Load: the busiest scene and the act header; Debt: what is owed.
    expectTrue(
      (await arcs.locator('[data-tile="Busiest scene"]').innerText()).includes("scene"),
      "busiest tile",
    );
    await arcs.getByRole("tab", { name: "Debt" }).click();
    await arcs.locator('[data-dangler="q3"]').getByText("dropped").waitFor();
    await arcs.locator('[data-dangler="q2"]').click();
    expectEqual((await calls(page)).at(-1), ["openBeat", 2, null], "dangler opens its start");
    // Filters: closed threads only, then nothing.
    await arcs.getByRole("button", { name: "Closed" }).click();
    await arcs.locator('[data-dangler="q2"]').waitFor({ state: "detached" });
    for (const k of ["Questions", "Plants", "Knowledge"])
      await arcs.getByRole("button", { name: k, exact: true }).click();
    await arcs.getByText("No arcs match these filters.").waitFor();
    await arcs.getByRole("button", { name: "Planner" }).click();
    await arcs.waitFor({ state: "detached" });
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test("overviews: Debt and Load on a board without scenes take no clicks", async () => {
    const page = await open(h, { surface: "arcs", view: "load", empty: true });
    const chart = page.locator("[data-stat-chart]");
    await chart.waitFor();
    await chart.hover();
    await chart.click();
    expectEqual(await page.locator("[data-stat-tip]").count(), 0, "no tip");
    expectEqual(await calls(page), [], "no beat opened");
  });

  h.test("overviews: the beat filter dialog counts beats and toggles chips", async () => {
    const page = await open(h, { surface: "filter" });
    const dlg = page.getByRole("dialog", { name: "Filter beats" });
    await dlg.getByText("Showing 2 of 2 beats").waitFor();
    await dlg.locator('[data-filter-chip="selChars:Ana"]').click();
    await dlg.getByText("Showing 1 of 2 beats").waitFor();
    expectEqual(
      await dlg.locator('[data-filter-chip="selChars:Ana"]').getAttribute("aria-pressed"),
      "true",
      "chip on",
    );
    await dlg.locator('[data-filter-chip="selStatuses:draft3"]').click();
    await dlg.getByRole("button", { name: "Clear all" }).click();
    await dlg.getByText("Showing 2 of 2 beats").waitFor();
    await page.mouse.click(5, 5);
    await dlg.waitFor({ state: "detached" });
  });

  h.test("overviews: Probe finds plain text across boards and walks with the keys", async () => {
    const page = await open(h, { surface: "probe" });
    const probe = page.getByRole("dialog", { name: "Probe" });
    await probe.getByText("Type to search across all your scenes").waitFor();
    const input = probe.getByPlaceholder(/^Probe by title/);
    await eventually(() => input.evaluate((el) => el === document.activeElement), "input focused");
    await input.fill("span");
    await probe.getByText('No results for "span"').waitFor();
    await input.fill("storm");
    await probe.getByText("Scenes", { exact: true }).waitFor();
    expectEqual(
      await probe.locator("[data-probe-footer]").innerText(),
      "1 scene · 2 character entries",
      "footer",
    );
    await input.press("ArrowDown");
    await input.press("ArrowDown");
    await input.press("Enter");
    await probe.waitFor({ state: "detached" });
    expectEqual(
      (await calls(page)).slice(-2),
      [["close"], ["openChar", "Ben"]],
      "opened the last row",
    );
    await page.evaluate(() => window.__overviews.open({ surface: "probe" }));
    await probe.getByPlaceholder(/^Probe by title/).fill("plough");
    await probe.getByText("Inland").waitFor();
    await probe.getByPlaceholder(/^Probe by title/).press("Enter");
    expectEqual((await calls(page)).at(-1), ["navigate", "b", 0], "second board's scene");
  });

  h.test("overviews: the story timeline orders zones by day and assigns scenes", async () => {
    const page = await open(h, { surface: "timeline" });
    const panel = page.locator("[data-timeline-panel]");
    await panel.waitFor();
    expectEqual(
      await panel.locator("[data-zone]").evaluateAll((z) => z.map((x) => x.dataset.zone)),
      ["zone-2", "zone-1", "unassigned"],
      "the year 950 comes first",
    );
    await panel.getByText("Monday 2 March 0950").waitFor();
    await panel.getByText("Tuesday 15 December 2026").waitFor();
    await panel.getByTitle("Newest first").click();
    expectEqual(
      await panel.locator("[data-zone]").evaluateAll((z) => z.map((x) => x.dataset.zone)),
      ["zone-1", "zone-2", "unassigned"],
      "newest first",
    );
    await panel.locator('[data-timeline-item="1"]').click();
    await panel
      .getByRole("menu", { name: "Assign to zone" })
      .getByRole("menuitem", { name: "Unassign" })
      .click();
    await eventually(
      async () =>
        (await panel.locator('[data-zone="zone-2"]').innerText()).includes("No beats assigned"),
      "unassigned",
    );
    await panel.getByRole("tab", { name: "Zones" }).click();
    await panel.getByRole("button", { name: "+ Add date zone" }).click();
    await panel.getByPlaceholder("e.g. The Trial, Five Years Later").fill("Five years later");
    await panel.getByPlaceholder("e.g. The Trial, Five Years Later").press("Enter");
    await panel.getByText("Five years later").waitFor();
    expectEqual(await panel.locator("[data-zone-row]").count(), 3, "three zones");
  });

  h.test(
    "overviews: the waveform follows the board, shows the heat band and Live Reporting",
    async () => {
      const page = await open(h, { surface: "waveform" });
      const panel = page.locator("[data-waveform-panel]");
      await panel.locator("[data-structure-waveform]").waitFor();
      expectTrue(
        (await panel.locator('[data-wave="S"]').getAttribute("d")).startsWith("M 100 "),
        "speed line",
      );
      await panel.locator("[data-pacing-summary]").getByText("Ctrl+Z to undo (2)").waitFor();
      await page.evaluate(() => window.__overviews.setScroll(300));
      await eventually(
        async () =>
          (await panel
            .locator("[data-structure-waveform]")
            .evaluate((s) => s.parentElement.style.transform)) === "translateX(-300px)",
        "follows the scroll",
      );
      let charts = await svgsParse(page, "[data-waveform-panel] svg");
      await shot(page, "waveform");
      await panel.getByRole("button", { name: "H · Heatmap" }).click();
      await panel.locator("[data-heat-band]").waitFor();
      charts += await svgsParse(page, "[data-waveform-panel] svg");
      await shot(page, "heat-band");
      await panel.getByRole("button", { name: "S · Speed" }).click();
      await panel.locator("[data-structure-waveform]").waitFor();
      expectEqual(
        await panel.getByRole("button", { name: "S · Speed" }).getAttribute("aria-pressed"),
        "true",
        "speed stays on",
      );
      expectTrue(charts >= 2, "charts parsed");

      const pill = panel.locator("[data-live-reporting]");
      expectTrue((await pill.getAttribute("title")).startsWith("Live Reporting — "), "pill title");
      await pill.click();
      const pop = page.getByRole("dialog", { name: "Live Reporting" });
      await pop.getByText("Pacing").waitFor();
      await pop.locator('[data-signal="static-run"]').click();
      await pop.waitFor({ state: "detached" });
      expectEqual((await calls(page)).at(-1), ["jump", 0], "jumps to the run");
      await pill.click();
      await pop.getByRole("switch").click();
      await pop
        .getByText("Live Reporting is off. Nothing is being watched while you write.")
        .waitFor();
      expectEqual(await pill.getAttribute("title"), "Live Reporting — off", "off");
      expectEqual(await pill.locator("[data-signal-count]").count(), 0, "no count");
      await pop.getByText("View detailed reporting →").click();
      expectEqual((await calls(page)).at(-1), ["detailed"], "opens the hub");
      expectEqual(page.errors.length, 0, "page errors");
    },
  );
}
