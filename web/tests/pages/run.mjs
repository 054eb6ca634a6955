// Page tests of the web frame: builds the static export with test service settings, serves
// it with the fixture catalogue, starts the service stand-in and drives Debian's Chromium.
// Prints one line per test and "N passed, M failed"; exits non-zero on any failure.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { startServiceStub } from "../service-stub/stub.mjs";
import { buildTestExport } from "./buildExport.mjs";
import { defineCases } from "./cases.mjs";
import { defineWriterCases } from "./writer.cases.mjs";
import { defineWriterToolCases, defineWriterToolExtraCases } from "./writerTools.cases.mjs";
import { definePlannerCases } from "./planner.cases.mjs";
import { defineReportsCases } from "./reports.cases.mjs";
import { defineTemplateCases } from "./templates.cases.mjs";
import { defineCompileCases } from "./compile.cases.mjs";
import { defineChaptersCases } from "./chapters.cases.mjs";
import { defineLibraryCases } from "./library.cases.mjs";
import { defineCollabCases } from "./collab.cases.mjs";
import { defineImportCases } from "./import.cases.mjs";
import { defineSettingsCases } from "./settings.cases.mjs";
import { defineProgressCases } from "./progress.cases.mjs";
import { defineBoardExportCases } from "./boardExport.cases.mjs";
import { defineStoryCases } from "./story.cases.mjs";
import { defineThreadCases } from "./threads.cases.mjs";
import { defineBoardCases } from "./board.cases.mjs";
import { defineLargeBoardCases } from "./largeBoard.cases.mjs";
import { defineLibraryPageCases } from "./libraryPages.cases.mjs";
import { defineReviewCases } from "./review.cases.mjs";
import { defineOverviewsCases } from "./overviews.cases.mjs";
import { defineDashboardCases } from "./dashboard.cases.mjs";
import { defineHelpCases } from "./help.cases.mjs";
import { defineGuideCases } from "./guide.cases.mjs";
import { defineSpellingCases } from "./spelling.cases.mjs";
import { defineCardDialogCases, defineToolbarCases } from "./toolbar.cases.mjs";
import { defineSymbolCases } from "./symbols.cases.mjs";
import { defineMatrixCases } from "./matrix.cases.mjs";
import { defineNotesCases, defineSceneContextCases } from "./notes.cases.mjs";
import { defineSpecialCardCases } from "./cardKinds.cases.mjs";
import { Harness } from "./harness.mjs";
import { startStaticServer } from "./staticServer.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, "../..");
const CHROMIUM = process.env.CHROMIUM_PATH || "/usr/bin/chromium";

const settings = {
  appKey: "5eed".repeat(16),
  makerDomain: "talewright.test",
  welcomeUrl: "https://talewright.test/welcome",
  downloadOrigin: "https://downloads.talewright.test",
};

let stub;
let site;
let build;
let browser;
let result = { passed: 0, failed: 1 };
try {
  stub = await startServiceStub();
  console.log(`# building the export against the service stand-in at ${stub.url}`);
  build = await buildTestExport(webDir, {
    NEXT_PUBLIC_TW_SERVICE_BASE: stub.url,
    NEXT_PUBLIC_TW_APP_KEY: settings.appKey,
    NEXT_PUBLIC_TW_MAKER_DOMAIN: settings.makerDomain,
    NEXT_PUBLIC_TW_WELCOME_URL: settings.welcomeUrl,
    NEXT_PUBLIC_TW_DOWNLOAD_URL: `${settings.downloadOrigin}/Talewright-1.10.10.dmg`,
  });
  site = await startStaticServer(build.out, {
    "/catalogue/": path.join(webDir, "cards", "catalogue", "fixture"),
  });
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: [
      "--headless",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
  const h = new Harness(browser, site, stub);
  defineCases(h, settings);
  definePlannerCases(h);
  defineTemplateCases(h);
  defineChaptersCases(h);
  defineLibraryCases(h);
  defineStoryCases(h);
  defineThreadCases(h);
  defineBoardCases(h);
  defineLargeBoardCases(h);
  defineLibraryPageCases(h);
  defineWriterCases(h);
  defineWriterToolCases(h);
  defineWriterToolExtraCases(h);
  defineReportsCases(h);
  defineCompileCases(h);
  defineReviewCases(h);
  defineDashboardCases(h);
  defineHelpCases(h);
  defineGuideCases(h);
  defineToolbarCases(h);
  defineCardDialogCases(h);
  defineSymbolCases(h);
  defineMatrixCases(h);
  defineNotesCases(h);
  defineSceneContextCases(h);
  defineCollabCases(h);
  defineImportCases(h);
  defineSettingsCases(h);
  defineProgressCases(h);
  defineBoardExportCases(h);
  defineOverviewsCases(h);
  defineSpellingCases(h);
  defineSpecialCardCases(h);
  result = await h.run();
} catch (err) {
  console.log(`FAIL - setting up the page tests\n    ${err?.stack ?? err}`);
} finally {
  await browser?.close().catch(() => {});
  await site?.close();
  await stub?.close();
  build?.cleanup();
}
console.log(`${result.passed} passed, ${result.failed} failed`);
process.exit(result.failed === 0 ? 0 : 1);
