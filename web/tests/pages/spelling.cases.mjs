// Page tests of spelling in Chromium: the beat writer's inline marks through CSS.highlights, the
// Spell Check panel with its keys and languages, and the right-click Spelling popup; then the
// manuscript view in both modes, its saving under a fake clock and find and replace across beats.
// The dictionaries are served from the installed packages, as the export bundles them.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { harnessPage, writerHarnessPage } from "../../writer/editor/testing/harnessBundle.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const DICT = { en_GB: "dictionary-en-gb", en_US: "dictionary-en" };
const bundles = {};

async function openBundle(h, name, make, ready) {
  bundles[name] ??= await make(`/__${name}/harness.js`);
  const b = bundles[name];
  const page = await h.open("/coming-soon/", { clock: false });
  await page.route(`${h.site.url}/__${name}/**`, (route) => {
    const js = route.request().url().endsWith(".js");
    route.fulfill({
      status: 200,
      contentType: js ? "text/javascript" : "text/html; charset=utf-8",
      body: js ? b.js : b.html,
    });
  });
  await page.route(`${h.site.url}/dictionaries/**`, (route) => {
    const m = /\/dictionaries\/(en_GB|en_US)\.(aff|dic)$/.exec(route.request().url());
    if (!m) return route.fulfill({ status: 404, body: "" });
    const file = path.join(webDir, "node_modules", DICT[m[1]], `index.${m[2]}`);
    route.fulfill({
      status: 200,
      contentType: "text/plain; charset=utf-8",
      body: readFileSync(file, "utf8"),
    });
  });
  await page.goto(`${h.site.url}/__${name}/index.html`);
  await page.waitForFunction(ready);
  await page.clock.install();
  return page;
}

const openWriter = (h) => openBundle(h, "writer", writerHarnessPage, () => !!window.__writer?.open);
const openDoc = (h) =>
  openBundle(
    h,
    "doc",
    (url) =>
      harnessPage(
        path.join(webDir, "writer/manuscript/testing/manuscriptHarness.tsx"),
        url,
        "manuscript",
      ),
    () => !!window.__doc?.slotNotes && !!document.querySelector('[data-testid="doc-beat"]'),
  );

const markCount = (page) => page.evaluate(() => CSS.highlights.get("qx-spell")?.size ?? 0);
const markedWords = (page) =>
  page.evaluate(() => [...(CSS.highlights.get("qx-spell") ?? [])].map((r) => r.toString()));
const editor = (page) => page.locator('[data-testid="beat-editor"]');
const panel = (page) => page.locator('[data-testid="spell-check-panel"]');

async function typeInBeat(page, text) {
  await page.evaluate(() => window.__writer.open(0));
  await editor(page).click();
  await page.keyboard.type(text);
}

/** Moves the fake clock until the marks show `n` words. */
async function marksReach(page, n, what) {
  await eventually(async () => {
    await page.clock.runFor(100);
    return (await markCount(page)) === n;
  }, what);
}

export function defineSpellingCases(h) {
  h.test("spelling: marks 700 ms after typing, one in British and two in American", async () => {
    const page = await openWriter(h);
    await typeInBeat(page, "teh colour");
    await page.clock.runFor(600);
    expectEqual(await markCount(page), 0, "no marks before the pause");
    await marksReach(page, 1, "one mark in British English");
    expectEqual(await markedWords(page), ["teh"], "the marked word");
    await page.getByRole("button", { name: "Spell check" }).click();
    await eventually(
      async () => (await panel(page).innerText()).includes("1 of 1"),
      "panel shows one of one",
    );
    await panel(page).getByTitle("American English").click();
    await eventually(
      async () => (await panel(page).innerText()).includes("1 of 2"),
      "two in American English",
    );
    expectEqual(
      await page.evaluate(() => localStorage.getItem("sc_lang")),
      "en_US",
      "language stored",
    );
    // Escape closes only the panel; closing it marks the text again in the stored language.
    await page.keyboard.press("Escape");
    await panel(page).waitFor({ state: "detached" });
    expectTrue(await editor(page).isVisible(), "the writer stays open");
    await marksReach(page, 2, "two marks in American English");
  });

  h.test("spelling: the panel's Change continues and ends with All done", async () => {
    const page = await openWriter(h);
    await typeInBeat(page, "teh recieve end");
    await page.getByRole("button", { name: "Spell check" }).click();
    await eventually(
      async () => (await panel(page).innerText()).includes("1 of 2"),
      "two misspellings",
    );
    expectEqual(await panel(page).getByTestId("spell-word").innerText(), "teh", "the first word");
    await panel(page).getByRole("option").nth(1).waitFor();
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    await eventually(
      async () => (await panel(page).getByTestId("spell-word").innerText()) === "recieve",
      "continues with the second",
    );
    const pick = await panel(page).getByRole("option", { selected: true }).innerText();
    await panel(page).getByRole("button", { name: "Change" }).dispatchEvent("mousedown");
    await eventually(
      async () => (await panel(page).innerText()).includes("All done"),
      "done after the last",
    );
    const text = await editor(page).innerText();
    expectTrue(text.includes(pick) && !text.includes("recieve"), `replaced in the text: ${text}`);
  });

  h.test("spelling: right-click opens Spelling; Add to Dictionary keeps the word", async () => {
    const page = await openWriter(h);
    await typeInBeat(page, "zorbly colour");
    await marksReach(page, 1, "the made-up word is marked");
    const box = await page.evaluate(() => {
      const r = [...CSS.highlights.get("qx-spell")][0].getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.click(box.x, box.y, { button: "right" });
    const popup = page.getByTestId("spelling-popup");
    await popup.getByText("Spelling").waitFor();
    await popup.getByText("Add to Dictionary").click();
    await popup.waitFor({ state: "detached" });
    await eventually(
      async () =>
        (await page.evaluate(() => localStorage.getItem("sc_custom_words"))) === '["zorbly"]',
      "the word is stored",
    );
    await marksReach(page, 0, "no mark once added");
  });

  h.test(
    "spelling: a long beat draws the marks near the view, and those it scrolls to",
    async () => {
      const page = await openWriter(h);
      const para = "<p>She walked along the shore and watched the boats come in.</p>";
      const note = `<p>teh tide</p>${para.repeat(400)}<p>zorbly sand</p>`;
      await page.evaluate((n) => window.__writer.setBeats([{ note: n }]), note);
      await page.evaluate(() => window.__writer.open(0));
      await editor(page).waitFor();
      await eventually(
        async () => JSON.stringify(await markedWords(page)) === '["teh"]',
        "the word at the top is marked, the one far below not yet",
      );
      await page.evaluate(() => {
        const box = document.querySelector('[data-testid="beat-editor"]').parentElement;
        box.scrollTop = box.scrollHeight;
      });
      await eventually(
        async () => JSON.stringify(await markedWords(page)) === '["zorbly"]',
        "scrolled to the end, the word there is marked",
      );
      await page.evaluate(() => {
        document.querySelector('[data-testid="beat-editor"]').parentElement.scrollTop = 0;
      });
      await eventually(
        async () => JSON.stringify(await markedWords(page)) === '["teh"]',
        "back at the top",
      );
    },
  );

  h.test(
    "manuscript: Review reads, Edit stores 800 ms after input and at once on Escape",
    async () => {
      const page = await openDoc(h);
      const beats = page.getByTestId("doc-beat");
      expectEqual(await beats.count(), 5, "five beats");
      expectEqual(
        await beats.first().getAttribute("contenteditable"),
        "false",
        "Review is read only",
      );
      await page.getByRole("button", { name: "Edit", exact: true }).click();
      await eventually(
        async () => (await beats.first().getAttribute("contenteditable")) === "true",
        "Edit mode",
      );
      await beats.first().click();
      await page.keyboard.press("End");
      await page.keyboard.type(" More teh.");
      await page.clock.runFor(700);
      expectEqual(
        await page.evaluate(() => window.__doc.writes.length),
        0,
        "nothing stored before 800 ms",
      );
      await page.clock.runFor(150);
      await eventually(
        async () => (await page.evaluate(() => window.__doc.writes.length)) === 1,
        "stored after 800 ms",
      );
      await marksReach(page, 1, "the misspelling is marked in Edit");
      await beats.nth(2).click();
      await page.keyboard.type("Quick ");
      await page.keyboard.press("Escape");
      await page.getByTestId("closed").waitFor({ state: "attached" });
      const stack = await page.evaluate(() => window.__doc.stackNotes()[0][0]);
      expectTrue(stack.includes("She waited.Quick"), `closing stored the pending beat: ${stack}`);
      expectEqual(await markCount(page), 0, "closing clears the marks");
      expectEqual(
        await page.evaluate(() => localStorage.getItem("doc-view-mode")),
        "edit",
        "mode kept",
      );
    },
  );

  h.test(
    "manuscript: a beat changed outside the view shows it; typing before and after stays",
    async () => {
      const page = await openDoc(h);
      const beats = page.getByTestId("doc-beat");
      await page.getByRole("button", { name: "Edit", exact: true }).click();
      await eventually(
        async () => (await beats.first().getAttribute("contenteditable")) === "true",
        "Edit mode",
      );
      const writes = () => page.evaluate(() => window.__doc.writes.length);
      await beats.first().click();
      await page.keyboard.press("End");
      await page.keyboard.type(" Wind.");
      await page.clock.runFor(850);
      await eventually(async () => (await writes()) === 1, "the typing is stored");
      await page.evaluate(() => {
        const text = window.__doc.slotNotes()[2];
        window.__doc.setSlotNote(2, text.replace("salt", "brine"));
      });
      await eventually(
        async () => (await beats.first().textContent()) === "Fog & brine. Wind.",
        "the block shows the outside change",
      );
      expectEqual(await page.getByTestId("doc-total").textContent(), "15 words", "recounted");
      await beats.first().click();
      await page.keyboard.press("End");
      await page.keyboard.type(" Rain.");
      await page.clock.runFor(850);
      await eventually(async () => (await writes()) === 2, "the later typing is stored");
      const last = await page.evaluate(() => window.__doc.writes.at(-1));
      expectEqual(last.slot, 2, "stored into its own scene");
      expectTrue(last.text.includes("<p>Fog &amp; brine. Wind. Rain.</p>"), last.text);
    },
  );

  h.test("manuscript: find and replace across beats", async () => {
    const page = await openDoc(h);
    await page.getByRole("button", { name: "Edit", exact: true }).click();
    await page.keyboard.press("Control+f");
    const find = page.getByPlaceholder("Find…");
    await find.fill("e");
    await find.press("Enter");
    await eventually(
      async () => /^1 of \d+$/.test(await page.getByTestId("doc-find-count").innerText()),
      "results counted",
    );
    await find.press("Enter");
    expectTrue(
      (await page.getByTestId("doc-find-count").innerText()).startsWith("2 of"),
      "Enter steps on",
    );
    await find.press("Shift+Enter");
    await find.press("Shift+Enter");
    expectTrue(
      /^(\d+) of \1$/.test(await page.getByTestId("doc-find-count").innerText()),
      "wraps round",
    );
    await find.fill("waited");
    await page.getByPlaceholder("Replace with…").fill("lingered");
    await page.getByRole("button", { name: "Replace all" }).click();
    await eventually(
      async () => (await page.evaluate(() => window.__doc.writes.length)) === 1,
      "one beat stored",
    );
    const w = await page.evaluate(() => ({
      writes: window.__doc.writes,
      undo: window.__doc.undoSteps,
    }));
    expectEqual(
      [w.undo, w.writes[0].slot, w.writes[0].stack],
      [1, 0, 0],
      "one undo step, the changed beat only",
    );
    expectTrue(w.writes[0].text.includes("She lingered."), "replaced");
    await find.press("Escape");
    await page.getByTestId("doc-find").waitFor({ state: "detached" });
    expectEqual(
      await page.evaluate(() => window.__doc.closed),
      0,
      "Escape in the bar leaves the view open",
    );
  });

  h.test(
    "manuscript: a right-click on a selection tags it, one on the marker removes it",
    async () => {
      const page = await openDoc(h);
      await page.getByRole("button", { name: "Edit", exact: true }).click();
      const first = page.getByTestId("doc-beat").first();
      await eventually(
        async () => (await first.getAttribute("contenteditable")) === "true",
        "Edit",
      );
      // The first beat reads "Fog & salt.": select "salt" and right-click it.
      await first.evaluate((el) => {
        const t = el.querySelector("p").firstChild;
        const r = document.createRange();
        r.setStart(t, 6);
        r.setEnd(t, 10);
        getSelection().removeAllRanges();
        getSelection().addRange(r);
      });
      await first.click({ button: "right", position: { x: 5, y: 5 } });
      await page.getByText("Tag selected text as…").waitFor();
      expectEqual(
        await page.evaluate(() => [...(CSS.highlights.get("qx-selection") ?? [])].map(String)),
        ["salt"],
        "the selection stays painted while the popup is open",
      );
      await page.getByTestId("tag-stem").click();
      await eventually(
        async () => (await page.evaluate(() => window.__doc.writes.length)) === 1,
        "the tagged beat is stored at once",
      );
      const w = await page.evaluate(() => ({
        write: window.__doc.writes[0],
        notes: window.__doc.notes,
      }));
      expectEqual(
        [w.write.slot, w.notes.length, w.notes[0].text],
        [2, 1, "salt"],
        "a stem of the words",
      );
      expectTrue(
        new RegExp(
          `<span class="beat-marker bm-stem"[^>]*data-bm-id="${w.notes[0].id}"[^>]*>salt</span>`,
        ).test(w.write.text),
        `marker stored: ${w.write.text}`,
      );
      await first.locator("span.beat-marker").click({ button: "right" });
      await page.getByText("Marked text").waitFor();
      await page.getByRole("button", { name: /Remove tag/ }).click();
      await eventually(
        async () => (await page.evaluate(() => window.__doc.writes.length)) === 2,
        "the untagged beat is stored",
      );
      const last = await page.evaluate(() => window.__doc.writes[1].text);
      expectTrue(
        !last.includes("beat-marker") && last.includes("Fog &amp; salt."),
        `untagged: ${last}`,
      );
    },
  );
}
