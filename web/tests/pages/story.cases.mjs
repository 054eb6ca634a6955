// Page tests of the character and location engines in Chromium: photo uploads are scaled and
// stored, a GIF is refused.
import { png } from "../images.mjs";
import { blankProject } from "./planner.cases.mjs";
import { eventually, expectEqual } from "./harness.mjs";

/** The natural size of the image behind an element's background or src. */
const shownSize = (page, css) =>
  page.evaluate(async (css) => {
    const el = document.querySelector(css);
    const src = el.tagName === "IMG" ? el.src : /url\("?(.*?)"?\)/.exec(el.style.background)[1];
    const img = new Image();
    img.src = src;
    await img.decode();
    return { w: img.naturalWidth, h: img.naturalHeight, jpeg: src.startsWith("data:image/jpeg") };
  }, css);

export function defineStoryCases(h) {
  h.test("story: a wide character photo is kept at 512 × 128 as JPEG", async () => {
    const page = await blankProject(h);
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-char-profiles")));
    await page.getByRole("button", { name: "+ Add Character" }).click();
    await page.getByPlaceholder("Character name…").fill("Ines Calder");
    await page.getByPlaceholder("Character name…").press("Enter");
    await page.locator('[data-char="Ines Calder"]').click();
    await page.locator('input[data-photo-input="character"]').setInputFiles({
      name: "wide.png",
      mimeType: "image/png",
      buffer: png(4000, 1000),
    });
    const photo = '.qx-char-profile button[title="Upload character photo"]';
    await page.locator('.qx-char-profile button[title="Remove photo"]').waitFor();
    expectEqual(await shownSize(page, photo), { w: 512, h: 128, jpeg: true }, "stored photo");
  });

  h.test("story: a location photo is kept at 800 × 600; a GIF is refused", async () => {
    const page = await blankProject(h);
    await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-locations")));
    await page.getByRole("button", { name: "+ Add Location" }).click();
    await page.getByPlaceholder("Location name…").fill("Harbour Inn");
    await page.getByPlaceholder("Location name…").press("Enter");
    await page.locator('[data-location="Harbour Inn"]').click();
    const input = page.locator('input[data-photo-input="location"]');
    await input.setInputFiles({ name: "a.gif", mimeType: "image/gif", buffer: png(10, 10) });
    await page.getByText("Only JPEG and PNG files are accepted.").waitFor();
    expectEqual(await page.locator(".qx-loc-profile img").count(), 0, "no photo stored");
    await input.setInputFiles({ name: "big.png", mimeType: "image/png", buffer: png(1600, 1200) });
    await page.locator(".qx-loc-profile img").waitFor();
    const size = await eventually(
      async () => await shownSize(page, ".qx-loc-profile img").catch(() => null),
      "the location photo decodes",
    );
    expectEqual(size, { w: 800, h: 600, jpeg: true }, "stored location photo");
  });
}
