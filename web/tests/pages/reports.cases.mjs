// Page tests of the reports hub in Chromium. The hub runs in a bare harness page
// (reports/hub/testing/reportsHarness.tsx) served under /__reports/ through the browser's
// request routing. Each view's charts are serialised and parsed by xmllint.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { harnessPage } from "../../writer/editor/testing/harnessBundle.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const ENTRY = path.resolve(here, "../../reports/hub/testing/reportsHarness.tsx");
let bundle;

async function openHub(h, opening = {}) {
  bundle ??= await harnessPage(ENTRY, "/__reports/harness.js", "reports");
  const page = await h.open("/coming-soon/", { clock: false });
  await page.route(`${h.site.url}/__reports/**`, (route) => {
    const js = route.request().url().endsWith(".js");
    route.fulfill({
      status: 200,
      contentType: js ? "text/javascript" : "text/html; charset=utf-8",
      body: js ? bundle.js : bundle.html,
    });
  });
  await page.goto(`${h.site.url}/__reports/index.html`);
  await page.waitForFunction(() => !!window.__reports?.open);
  await page.evaluate((o) => window.__reports.open(o), opening);
  await page.locator(".report-overlay").waitFor();
  return page;
}

const heading = (page) => page.locator(".rh-canvas h2").first().textContent();
const token = (page, name) =>
  page.evaluate(
    (n) => getComputedStyle(document.querySelector(".report-overlay")).getPropertyValue(n).trim(),
    name,
  );

/** The view ids in rail order, read from the rail. */
const railViews = (page) =>
  page.locator(".rh-nav").evaluateAll((bs) => bs.map((b) => b.dataset.view));

export function defineReportsCases(h) {
  h.test(
    "reports: the rail in six groups switches views; Plot Threads counts its open loops",
    async () => {
      const page = await openHub(h);
      expectEqual(
        await page.locator(".rh-group").allTextContents(),
        ["Overview", "Craft", "Story analysis", "Manuscript", "Authorship", "Export"],
        "rail groups",
      );
      expectEqual(await page.locator(".rh-nav").count(), 17, "one button per view");
      expectEqual(
        await page.locator('.rh-nav[aria-current="true"]').getAttribute("data-view"),
        "health",
        "opens on health",
      );
      expectEqual(
        await page.locator('.rh-nav[data-view="threads"] .rh-tag').textContent(),
        "2",
        "open loops tag",
      );
      await page.locator('.rh-nav[data-view="reader-debt"]').click();
      expectEqual(await heading(page), "Reader Debt", "switched");
      expectEqual(
        await page.locator('.rh-nav[aria-current="true"]').getAttribute("data-view"),
        "reader-debt",
        "highlighted",
      );
      expectEqual(
        await page.locator("[data-testid=hub-summary]").textContent(),
        "8 scenes · 3 acts · 4 characters",
        "header",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test("reports: a scene mark opens the drawer; Escape closes it, then the hub", async () => {
    const page = await openHub(h, { view: "health" });
    await page.locator('[data-chart="pacing"] circle').nth(6).click();
    const drawer = page.locator("[data-scene-drawer]");
    await drawer.waitFor();
    expectTrue((await drawer.textContent()).includes("Scene 7 · Act III"), "drawer head");
    expectTrue((await drawer.textContent()).includes("Pursuit"), "drawer title");
    const box = await drawer.boundingBox();
    expectEqual([box.y, Math.round(box.width)], [28, 440], "below the inset, 440 wide");
    await page.keyboard.press("Escape");
    await drawer.waitFor({ state: "detached" });
    expectEqual(await page.evaluate(() => window.__reports.closed), 0, "hub stays open");
    await page.locator('.rh-nav[data-view="locations"]').click();
    await page.locator(".rh-row", { hasText: "Cliffs" }).click();
    await page.getByRole("button", { name: "Open in Beat Writer" }).click();
    expectEqual(
      await page.evaluate(() => [window.__reports.closed, window.__reports.beats]),
      [1, [6]],
      "opened beat",
    );
    await page.evaluate(() => window.__reports.open({}));
    // The hub listens for keys once it is on screen again.
    await page.getByRole("dialog", { name: "Story Reports" }).waitFor();
    await page.keyboard.press("Escape");
    await eventually(
      async () => (await page.evaluate(() => window.__reports.closed)) === 2,
      "Escape closes the hub",
    );
  });

  h.test(
    "reports: info boxes open by themselves only where a view has nothing to show",
    async () => {
      const open = async (page, view) => {
        await page.locator(`.rh-nav[data-view="${view}"]`).click();
        return page.locator(".rh-info").getAttribute("data-info-open");
      };
      const empty = await openHub(h, { empty: true });
      expectEqual(await open(empty, "reader-debt"), "true", "empty board: reader debt");
      expectEqual(await open(empty, "health"), "false", "health never");
      expectEqual(await open(empty, "chronology"), "true", "empty board: chronology");
      const full = await openHub(h);
      expectEqual(await open(full, "reader-debt"), "false", "full project");
      await full.locator(".rh-info-toggle").click();
      expectTrue(
        (await full.locator(".rh-info").textContent()).includes("How to populate it"),
        "opens on click",
      );
    },
  );

  h.test("reports: the PDF button per view, and a failed hand-over says so", async () => {
    const page = await openHub(h, { printOk: false });
    const pdf = page.locator(".rh-pdf");
    for (const view of await railViews(page)) {
      await page.locator(`.rh-nav[data-view="${view}"]`).click();
      const label = await pdf.textContent();
      if (view === "diff") {
        expectTrue(await pdf.isDisabled(), "disabled on diff");
        expectEqual(
          await pdf.getAttribute("title"),
          "Comparison is on-screen only",
          "diff tooltip",
        );
      } else {
        expectEqual(
          label,
          view === "dossier" ? "Save bible as PDF" : "Save as PDF",
          `label on ${view}`,
        );
      }
    }
    await page.locator('.rh-nav[data-view="reader-debt"]').click();
    await pdf.click();
    await page.getByRole("alert").waitFor();
    expectEqual(
      await page.getByRole("alert").textContent(),
      "The report could not be opened for printing.",
      "failure shown",
    );
    const doc = await page.evaluate(() => window.__reports.printed.at(-1));
    expectTrue(doc.includes("<title>Harbour — Reader Debt</title>"), "document title");
    expectEqual(
      await page.evaluate(() => window.__reports.printed.length),
      1,
      "one document; none from diff",
    );
  });

  h.test("reports: light, dark and print tokens", async () => {
    const light = await openHub(h);
    expectEqual(await token(light, "--rh-bg"), "#eaebf6", "light background");
    expectEqual(await token(light, "--rh-accent"), "#365690", "light accent");
    await light.emulateMedia({ media: "print" });
    expectEqual(await token(light, "--rh-bg"), "#ffffff", "print background");
    expectEqual(await token(light, "--rh-dark"), "#f4f6fb", "print chart surface");
    expectEqual(await light.locator(".rh-rail").isVisible(), false, "rail hidden in print");
    expectEqual(await light.locator(".rh-print-head").isVisible(), true, "print head shown");
    const dark = await openHub(h, { dark: true });
    expectEqual(await token(dark, "--rh-bg"), "#17171c", "dark background");
    expectEqual(await token(dark, "--rh-warn"), "#e0a941", "dark warn");
    await dark.emulateMedia({ media: "print" });
    expectEqual(await token(dark, "--rh-bg"), "#ffffff", "print overrides dark");
  });

  h.test("reports: every view's charts parse as SVG with xmllint", async () => {
    const page = await openHub(h);
    let charts = 0;
    for (const view of await railViews(page)) {
      await page.locator(`.rh-nav[data-view="${view}"]`).click();
      const svgs = await page.evaluate(() =>
        [...document.querySelectorAll(".rh-canvas svg")].map((s) =>
          new XMLSerializer().serializeToString(s),
        ),
      );
      for (const svg of svgs) {
        execFileSync("xmllint", ["--noout", "-"], { input: svg });
        charts++;
      }
    }
    expectTrue(charts >= 10, `charts checked: ${charts}`);
  });
}
