// Page tests of the special cards in Chromium: the Time Craft, Note/List and Photo Card bodies,
// the thread pop-ups and the goals dialog.
import { png, transparentPng } from "../images.mjs";
import { blankProject } from "./planner.cases.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

/** The slots of the page that hold a scene card. */
const filledSlots = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("[data-slot]")]
      .filter((c) => c.querySelector("[data-scene-card]"))
      .map((c) => c.getAttribute("data-slot")),
  );

/** A blank project with one card of the starter kind `name` added to the board. */
async function withStarter(h, name, opts = {}) {
  const page = await blankProject(h, {}, opts);
  // A free cell in the first track, made the active track, takes the new card.
  const lane = page.locator('[data-track-lane="Track 1"]');
  await lane.getByRole("button", { name: /Add Empty Cell/ }).click();
  await lane.locator("[data-empty-cell]").waitFor();
  await lane
    .locator("[data-slot]")
    .first()
    .click({ position: { x: 100, y: 8 } });
  const before = await filledSlots(page);
  await page.getByTitle(`${name} — drag to arc or click to add`).click();
  const slot = await eventually(
    async () => (await filledSlots(page)).find((s) => !before.includes(s)),
    `a ${name} card on the board`,
  ).catch((e) => {
    throw new Error(`${e.message}; page errors: ${page.errors.map((x) => x.message).join(" | ")}`);
  });
  return { page, card: page.locator(`#scene-card-${slot} [data-scene-card]`) };
}

/** What a stored picture decodes to. */
const decoded = (page, css) =>
  page.evaluate(async (css) => {
    const img = document.querySelector(css);
    const probe = new Image();
    probe.src = img.src;
    await probe.decode();
    const c = document.createElement("canvas");
    c.width = probe.naturalWidth;
    c.height = probe.naturalHeight;
    const ctx = c.getContext("2d");
    ctx.drawImage(probe, 0, 0);
    const [r, g, b] = ctx.getImageData(1, 1, 1, 1).data;
    return {
      w: probe.naturalWidth,
      h: probe.naturalHeight,
      jpeg: img.src.startsWith("data:image/jpeg"),
      white: r > 245 && g > 245 && b > 245,
    };
  }, css);

export function defineSpecialCardCases(h) {
  h.test("special cards: a Time Craft card chooses a type, dates and its strip", async () => {
    const { page, card } = await withStarter(h, "Time Craft", { timezoneId: "America/New_York" });
    await card.getByText("Select type").waitFor();
    expectEqual(await card.getByRole("button", { name: "cancel" }).count(), 0, "no cancel yet");
    await card.getByRole("button", { name: "Time Jump" }).click();
    await card.getByRole("button", { name: "Add date…" }).waitFor();
    await card.getByLabel("Date / Time", { exact: true }).fill("1888-03-03");
    const block = card.locator('[data-date-block="date"]');
    await block.waitFor();
    expectTrue((await block.textContent()).includes("3RD MAR"), "ordinal block");
    expectTrue((await block.textContent()).includes("1888"), "year");
    expectEqual(
      await card.locator("[data-direction]").getAttribute("data-direction"),
      "back,back,diamond,forward,forward",
      "direction strip",
    );
    await card.getByRole("button", { name: "change" }).click();
    await card.getByRole("button", { name: "Timeframe" }).click();
    await card.getByRole("button", { name: "Add date…" }).first().waitFor();
    expectEqual(await card.locator("[data-date-block]").count(), 0, "dates cleared by the switch");
    await card.getByLabel("From", { exact: true }).fill("2024-05-22");
    await card.getByLabel("Until", { exact: true }).fill("2024-06-13");
    await card.locator('[data-date-block="TO"]').waitFor();
    expectTrue(
      (await card.locator('[data-date-block="FROM"]').textContent()).includes("22ND MAY"),
      "22nd",
    );
    expectTrue(
      (await card.locator('[data-date-block="TO"]').textContent()).includes("13TH JUN"),
      "13th",
    );
    expectEqual(page.errors.length, 0, "no page errors");
  });

  h.test(
    "special cards: a Note/List card offers its types, folds, edits rows, counts",
    async () => {
      const { page, card } = await withStarter(h, "Note/List");
      await card.getByText("Select list type").waitFor();
      for (const t of [
        "Note",
        "Bullet points",
        "Checkboxes",
        "Numbered",
        "Scene Requirements",
        "Research",
        "Continuity",
      ])
        await card.getByRole("button", { name: new RegExp(`^${t}`) }).waitFor();
      await card.getByRole("button", { name: /^Scene Requirements/ }).click();
      await card.getByText("and 3 more…").waitFor();
      await card.getByText("and 3 more…").click();
      const boxes = card.getByRole("checkbox", { name: "Done" });
      await eventually(async () => (await boxes.count()) === 6, "six requirements");
      await boxes.nth(0).check();
      await boxes.nth(2).check();
      const footer = card.locator("[data-list-footer]");
      await eventually(async () => (await footer.textContent()).includes("2 / 6"), "2 / 6");
      expectTrue((await footer.textContent()).includes("Scene Req."), "footer label");
      // Enter adds a row after this one; Backspace in the empty row removes it again.
      const items = card.getByRole("textbox", { name: "List item" });
      await items.nth(5).click();
      await items.nth(5).press("End");
      await items.nth(5).press("Enter");
      await eventually(async () => (await items.count()) === 7, "seven rows");
      await eventually(async () => (await footer.textContent()).includes("2 / 7"), "2 / 7");
      // The new row has the focus and keeps each typed key.
      await page.keyboard.type("rope");
      await eventually(
        async () => (await items.nth(6).inputValue()) === "rope",
        "typed into the new row",
      );
      for (let k = 0; k < 5; k++) await page.keyboard.press("Backspace");
      await eventually(async () => (await items.count()) === 6, "back to six rows");
      await card.getByRole("button", { name: "collapse" }).click();
      await card.getByText("and 3 more…").waitFor();
      // Back to a note: the list loses text, so the card asks first.
      await card.getByRole("button", { name: "change" }).click();
      page.once("dialog", (d) => d.dismiss());
      await card.getByRole("button", { name: /^Note/ }).click();
      await card.getByText("Select list type").waitFor();
      await card.getByRole("button", { name: "cancel" }).click();
      await footer.waitFor();
      expectTrue((await footer.textContent()).includes("2 / 6"), "the list stays when declined");
      expectEqual(await card.getByPlaceholder("WC").count(), 1, "WC target");
    },
  );

  h.test(
    "special cards: a Photo Card stores a 3500 × 2000 picture at 700 × 400 and frames it",
    async () => {
      const { page, card } = await withStarter(h, "Photo Card");
      await card.getByText("Drop or click").waitFor();
      await card
        .getByLabel("Choose photo")
        .setInputFiles({ name: "wide.png", mimeType: "image/png", buffer: png(3500, 2000) });
      const dialog = page.getByRole("dialog", { name: "Frame photo" });
      await dialog.waitFor();
      await dialog.getByText("100% zoom").waitFor();
      const frame = dialog.locator("[data-photo-frame]");
      const box = await frame.boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.wheel(0, -100);
      await dialog.getByText("130% zoom").waitFor();
      await page.mouse.wheel(0, 5000);
      await dialog.getByText("20% zoom").waitFor();
      await page.mouse.down();
      await page.mouse.move(box.x + box.width * 1.6, box.y + box.height / 2, { steps: 5 });
      await page.mouse.up();
      await dialog.getByRole("button", { name: "Set" }).click();
      await card.locator("[data-photo] img").waitFor();
      const style = await card.locator("[data-photo] img").getAttribute("style");
      expectTrue(style.includes("0% 50%"), `framed at cropX 50: ${style}`);
      expectEqual(
        await decoded(page, "[data-photo] img"),
        { w: 700, h: 400, jpeg: true, white: false },
        "stored",
      );
      // Tagging: Costume asks nothing; Character offers to add one.
      await card.getByRole("button", { name: "Type ▾" }).click();
      await page.getByRole("menuitem", { name: "Costume" }).click();
      await card.getByRole("button", { name: "Costume", exact: true }).waitFor();
      expectEqual(
        await page.getByRole("dialog", { name: /^Add to/ }).count(),
        0,
        "no add-as dialog",
      );
      await card.getByRole("button", { name: "Costume", exact: true }).click();
      await page.getByRole("menuitem", { name: "Character" }).click();
      const addAs = page.getByRole("dialog", { name: "Add to the Character Engine?" });
      await addAs.getByText("A new character will be added to the Character Engine.").waitFor();
      await addAs.getByPlaceholder("Name...").fill("Ines");
      await addAs.getByRole("button", { name: "Add" }).click();
      await addAs.waitFor({ state: "detached" });
      await card.locator('[data-char-chip="Ines"]').waitFor();
      // The viewer, then Remove photo.
      await card.locator("[data-photo]").click();
      const viewer = page.getByRole("dialog", { name: "Photo" });
      await viewer.getByText("CHARACTER").waitFor();
      await viewer.getByRole("button", { name: "Close" }).click();
      await card.getByRole("button", { name: "Remove photo" }).click();
      await card.getByText("Drop or click").waitFor();
    },
  );

  h.test(
    "special cards: a dropped transparent picture is painted white; an undecodable file is refused",
    async () => {
      const { page, card } = await withStarter(h, "Photo Card");
      const input = card.getByLabel("Choose photo");
      // Dropped onto the drop zone as a file, which shows "Drop photo" while it hovers.
      const dropped = transparentPng(40, 30).toString("base64");
      await card.locator("[data-photo-drop]").evaluate((zone, b64) => {
        const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        const dt = new DataTransfer();
        dt.items.add(new File([bytes], "clear.png", { type: "image/png" }));
        zone.dispatchEvent(
          new DragEvent("dragover", { dataTransfer: dt, bubbles: true, cancelable: true }),
        );
        window.__dropTransfer = dt;
      }, dropped);
      await card.getByText("Drop photo").waitFor();
      await card.locator("[data-photo-drop]").evaluate((zone) =>
        zone.dispatchEvent(
          new DragEvent("drop", {
            dataTransfer: window.__dropTransfer,
            bubbles: true,
            cancelable: true,
          }),
        ),
      );
      await page
        .getByRole("dialog", { name: "Frame photo" })
        .getByRole("button", { name: "Set" })
        .click();
      await card.locator("[data-photo] img").waitFor();
      expectEqual(
        await decoded(page, "[data-photo] img"),
        { w: 40, h: 30, jpeg: true, white: true },
        "white JPEG",
      );
      await input.setInputFiles({
        name: "bad.png",
        mimeType: "image/png",
        buffer: Buffer.from("not a picture"),
      });
      await card
        .getByRole("alert")
        .getByText("This picture could not be read, so it was not added.")
        .waitFor();
      expectEqual(
        await decoded(page, "[data-photo] img"),
        { w: 40, h: 30, jpeg: true, white: true },
        "photo kept",
      );
    },
  );

  h.test(
    "special cards: the question pop-up and the goals dialog of a Note/List card",
    async () => {
      const { page, card } = await withStarter(h, "Note/List");
      await card.getByRole("button", { name: "+ Question" }).click();
      const pop = page.getByRole("dialog", { name: "Story Questions" });
      await pop.getByText("No open questions yet.").waitFor();
      await pop.getByText("Type one above to get started.").waitFor();
      await eventually(
        async () =>
          (await page.evaluate(() => document.activeElement?.placeholder)) ===
          "Raise a new question…",
        "the new question field has the focus",
      );
      await page.keyboard.press("Escape");
      await pop.waitFor({ state: "detached" });
      await card.getByRole("button", { name: "+ Plant" }).click();
      const plants = page.getByRole("dialog", { name: "Plants & Payoffs" });
      await plants.getByText("No plants yet.").waitFor();
      // Outside the pop-up, on the board's empty floor beside the cards.
      await page.mouse.click(1000, 450);
      await plants.waitFor({ state: "detached" });

      await card.locator("[data-motivations]").click();
      const dialog = page.getByRole("dialog", { name: "Goals and motivations" });
      await dialog.getByText("Stack Goals").waitFor();
      await dialog.getByText("Add characters to this scene to track motivations.").waitFor();
      await dialog.getByText("Select a character above to continue.").waitFor();
      expectTrue(
        await dialog.getByPlaceholder("Select a character first…").isDisabled(),
        "entry field off",
      );
      await dialog
        .getByPlaceholder("What does the protagonist want in this scene?")
        .fill("Cross the bay");
      await dialog.getByPlaceholder("+ character").fill("Mara");
      await dialog.getByPlaceholder("+ character").press("Enter");
      await dialog.getByText("Mara has no wants entries yet — add them below.").waitFor();
      await dialog.getByRole("button", { name: "Fears", exact: true }).click();
      await dialog.getByText("Fears — Mara").waitFor();
      await dialog.getByPlaceholder("Fears for Mara…").fill("The open water");
      await dialog.getByRole("button", { name: "Add", exact: true }).click();
      await dialog.locator("[data-entry]").getByText("The open water").waitFor();
      await eventually(
        async () => (await dialog.locator("[data-step-done]").count()) === 3,
        "all three steps done",
      );
      await dialog.getByRole("button", { name: "Done" }).click();
      await dialog.waitFor({ state: "detached" });
      await card.locator('[data-char-chip="Mara"]').waitFor();
      // Opened again: the goal, the character and its entry are there.
      await card.locator("[data-motivations]").click();
      await dialog.getByRole("button", { name: /Mara/ }).waitFor();
      expectEqual(
        await dialog.getByPlaceholder("What does the protagonist want in this scene?").inputValue(),
        "Cross the bay",
        "the stored goal",
      );
      await dialog.getByRole("button", { name: "Fears", exact: true }).click();
      await dialog.locator("[data-entry]").getByText("The open water").waitFor();
      await page.mouse.click(20, 400);
      await dialog.waitFor({ state: "detached" });
      expectEqual(page.errors.length, 0, "no page errors");
    },
  );
}
