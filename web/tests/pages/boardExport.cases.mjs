// Page tests of the Export dialog and the Story Bible dialog in Chromium: the tiles of a
// one-board project, the way from the Story Bible tile into its dialog, sections and counts.
import { expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

async function blankProject(h) {
  const page = await h.open("/planner/", { seed: SEEN });
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  await page.locator('[data-track-lane="Track 1"]').waitFor();
  return page;
}

export function defineBoardExportCases(h) {
  h.test("export: eight tiles for one board, then the Story Bible with nine sections", async () => {
    const page = await blankProject(h);
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-file-export")));
    const dialog = page.getByRole("dialog", { name: "Export" });
    await dialog.waitFor();
    expectTrue((await dialog.textContent()).includes("— choose a format"), "scope line");
    expectEqual(await dialog.getByRole("radiogroup").count(), 0, "no scope switch with one board");
    expectEqual(
      await dialog.locator("[data-format] strong").allTextContents(),
      [
        "Plain Text",
        "OPML",
        "PDF · Data",
        "PDF · A4 Visual",
        "PDF · A3 Visual",
        "SVG Image",
        "Image · A4",
        "Image · A3",
      ],
      "tiles",
    );
    await dialog.locator('[data-tour="export-bible"]').click();
    const bible = page.getByRole("dialog", { name: "Story Bible" });
    await bible.waitFor();
    expectEqual(
      await page.getByRole("dialog", { name: "Export" }).count(),
      0,
      "export dialog closed",
    );
    expectEqual(await bible.locator('[data-section="chapters"]').count(), 0, "no chapters tile");
    const generate = bible.getByRole("button", { name: /^Generate/ });
    expectTrue(await generate.isDisabled(), "nothing chosen");
    await bible.locator('[data-section="scenes"]').click();
    expectEqual(await generate.textContent(), "Generate (1)", "one section");
    await bible.getByRole("radio", { name: "Select All" }).click();
    expectTrue(
      (await bible.locator("[data-summary]").textContent()).startsWith("All 9 sections"),
      "summary",
    );
    expectEqual(await generate.textContent(), "Generate (9)", "nine sections");
    await bible.getByRole("button", { name: "Close" }).click();
    expectEqual(await bible.count(), 0, "closed");
    expectEqual(page.errors.length, 0, "page errors");
  });
}
