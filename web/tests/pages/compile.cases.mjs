// Page tests of the Compile Manuscript dialog in Chromium: opening from the menu, the draft
// notice, a matter page from a preset, the cover made from a large image, and the review
// purpose on a project that was never saved.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

async function blankProjectDialog(h, event) {
  const page = await h.open("/planner/", { seed: SEEN });
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  await page.locator('[data-track-lane="Track 1"]').waitFor();
  await page.evaluate((e) => window.dispatchEvent(new CustomEvent(e)), event);
  const dialog = page.getByRole("dialog", { name: "Compile Manuscript" });
  await dialog.waitFor();
  return { page, dialog };
}

export function defineCompileCases(h) {
  h.test(
    "compile: an empty board offers nothing to compile; the draft notice names its reader",
    async () => {
      const { page, dialog } = await blankProjectDialog(h, "native-file-compile-manuscript");
      expectEqual(
        await dialog.locator("[data-summary]").textContent(),
        "0 words · 0 beats",
        "summary",
      );
      expectTrue(
        await dialog.getByRole("button", { name: "Compile" }).isDisabled(),
        "Compile disabled",
      );
      await dialog.getByRole("tab", { name: "Formatting" }).click();
      await dialog
        .getByRole("radiogroup", { name: "Draft notice" })
        .getByRole("radio", { name: "On" })
        .click();
      await dialog.getByLabel("Reader name").fill("  Jo  ");
      await eventually(
        async () =>
          (await dialog.locator("[data-summary]").textContent()).endsWith(" · Draft copy for Jo"),
        "draft copy summary",
      );
      await dialog
        .getByRole("radiogroup", { name: "Mark as draft" })
        .getByRole("radio", { name: "Off" })
        .click();
      await eventually(
        async () =>
          (await dialog.locator("[data-summary]").textContent()).endsWith(" · Named copy for Jo"),
        "named copy summary",
      );
      await dialog
        .getByRole("radiogroup", { name: "Output" })
        .getByRole("radio", { name: "EPUB" })
        .click();
      await eventually(
        async () =>
          (await dialog.locator("[data-summary]").textContent()).endsWith(" · no cover set"),
        "no cover",
      );
      // Closed and opened again: the notice is off.
      await dialog.getByRole("button", { name: "Close" }).click();
      await page.evaluate(() =>
        window.dispatchEvent(new CustomEvent("native-file-compile-manuscript")),
      );
      await dialog.waitFor();
      expectEqual(
        await dialog.locator("[data-summary]").textContent(),
        "0 words · 0 beats",
        "reset",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test("compile: a Copyright page from its preset, moved and designed", async () => {
    const { page, dialog } = await blankProjectDialog(h, "native-file-compile-manuscript");
    await dialog.getByRole("tab", { name: "Front & Back Matter" }).click();
    await dialog.getByRole("button", { name: "+ Add" }).first().click();
    await dialog.getByRole("menuitem", { name: "Dedication" }).click();
    await dialog.getByRole("button", { name: "+ Add" }).first().click();
    await dialog.getByRole("menuitem", { name: "Copyright" }).click();
    const text = dialog.getByLabel("Page text");
    expectEqual(
      await text.locator("p").allTextContents(),
      ["Copyright © 2025 Author Name", "All rights reserved."],
      "preset text",
    );
    await dialog.locator("[data-page]").nth(1).getByRole("button", { name: "Move up" }).click();
    const titles = await dialog.locator("[data-page] button:first-child").allTextContents();
    expectEqual(titles, ["Copyright", "Dedication"], "moved up");
    await dialog.getByLabel("Page title").fill("Rights");
    expectEqual(
      await dialog.locator("[data-page] button:first-child").first().textContent(),
      "Rights",
      "renamed",
    );
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test(
    "compile: a large image becomes a cover of at most 1600 × 2560; other files are refused",
    async () => {
      const { page, dialog } = await blankProjectDialog(h, "native-file-compile-manuscript");
      await dialog.getByRole("tab", { name: "Front & Back Matter" }).click();
      const png = await page.evaluate(async () => {
        const c = document.createElement("canvas");
        c.width = 4000;
        c.height = 3000;
        c.getContext("2d").fillRect(0, 0, 10, 10);
        const blob = await new Promise((r) => c.toBlob(r, "image/png"));
        return Array.from(new Uint8Array(await blob.arrayBuffer()));
      });
      const input = dialog.locator('input[type="file"]');
      await input.setInputFiles({
        name: "notes.txt",
        mimeType: "text/plain",
        buffer: Buffer.from("x"),
      });
      await dialog.getByText("Only JPEG and PNG files are accepted.").waitFor();
      await input.setInputFiles({
        name: "big.png",
        mimeType: "image/png",
        buffer: Buffer.from(png),
      });
      const preview = dialog.getByRole("img", { name: "EPUB cover preview" });
      await preview.waitFor();
      const size = await preview.evaluate(async (img) => {
        await img.decode();
        return [img.naturalWidth, img.naturalHeight, img.src.slice(0, 23)];
      });
      expectEqual(size, [1600, 1200, "data:image/jpeg;base64,"], "cover size and type");
      expectTrue(
        await dialog.getByRole("button", { name: "Replace image" }).isVisible(),
        "replace",
      );
    },
  );

  h.test("compile: for review, a project never saved is asked to be saved first", async () => {
    const { dialog } = await blankProjectDialog(h, "native-file-compile-review");
    await dialog.getByText("Save your project first").waitFor();
    expectTrue(await dialog.getByRole("button", { name: "Compile" }).isDisabled(), "blocked");
    expectEqual(
      await dialog.getByRole("radiogroup", { name: "Output" }).count(),
      0,
      "no output row",
    );
    await dialog.getByRole("tab", { name: "Front & Back Matter" }).click();
    expectEqual(await dialog.getByText("Cover (EPUB)").count(), 0, "no cover in review");
  });
}
