// Page tests of the beat writer in Chromium: typing, saving back, modes and the split view.
// The writer runs in a bare harness page (writer/editor/testing/writerHarness.tsx) bundled by
// the test and served under /__writer/ through the browser's request routing, so no product
// route is added for it. Register with `defineWriterCases(h)` beside `defineCases(h, …)`.
import { writerHarnessPage } from "../../writer/editor/testing/harnessBundle.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

let bundle;

async function openHarness(h, beats) {
  bundle ??= await writerHarnessPage("/__writer/harness.js");
  const page = await h.open("/coming-soon/", { clock: false });
  await page.route(`${h.site.url}/__writer/**`, (route) => {
    const js = route.request().url().endsWith(".js");
    route.fulfill({
      status: 200,
      contentType: js ? "text/javascript" : "text/html; charset=utf-8",
      body: js ? bundle.js : bundle.html,
    });
  });
  await page.goto(`${h.site.url}/__writer/index.html`);
  await page.waitForFunction(() => !!window.__writer?.open);
  await page.clock.install();
  if (beats) await page.evaluate((b) => window.__writer.setBeats(b), beats);
  return page;
}

const editor = (page) => page.locator('[data-testid="beat-editor"]');
const changes = (page) => page.evaluate(() => window.__writer.noteChanges);
const notes = (page) => page.evaluate(() => window.__writer.notes());

async function openBeat(page, i) {
  await page.evaluate((n) => window.__writer.open(n), i);
  await editor(page).waitFor();
}

async function typeAtEnd(page, text) {
  await editor(page).click();
  await page.keyboard.press("Control+End");
  await page.keyboard.type(text);
}

export function defineWriterCases(h) {
  h.test("writer: typing is saved back 2 s after the last edit, with a beat id", async () => {
    const page = await openHarness(h);
    await openBeat(page, 0);
    await typeAtEnd(page, "The lamp went out.");
    await page.clock.runFor(1500);
    expectEqual((await changes(page)).length, 0, "nothing before the pause");
    await page.clock.runFor(600);
    const [c] = await changes(page);
    expectTrue(c && c.beat === 0, "one save of beat 1");
    expectTrue(
      /^<span data-beat-id="[A-Za-z0-9-]+" style="display:none"><\/span>/.test(c.text),
      "id marker first",
    );
    expectTrue(c.text.includes("The lamp went out."), "typed text stored");
  });

  h.test("writer: Ctrl+S saves at once and closing hands back the rest", async () => {
    const page = await openHarness(h);
    await openBeat(page, 0);
    await typeAtEnd(page, "One.");
    await page.keyboard.press("Control+s");
    expectEqual((await changes(page)).length, 1, "saved at once");
    await page.keyboard.type(" Two.");
    await page.locator('[data-testid="writer-close"]').click();
    const n = await notes(page);
    expectTrue(n[0].includes("One. Two."), `closing saved the tail: ${n[0]}`);
  });

  h.test("writer: Escape leaves the writer open while a page pop-up stands over it", async () => {
    const page = await openHarness(h, [{ note: "<p>Held.</p>" }]);
    await openBeat(page, 0);
    await page.evaluate(() => window.__writer.holdEscape(true));
    await eventually(() => page.evaluate(() => window.__writer.held), "the writer is held");
    // The writer's key handler runs within the key press.
    await page.keyboard.press("Escape");
    expectEqual(await page.evaluate(() => window.__writer.closes), 0, "Escape held");
    await editor(page).waitFor();
    await page.evaluate(() => window.__writer.holdEscape(false));
    await eventually(async () => !(await page.evaluate(() => window.__writer.held)), "let go");
    await page.keyboard.press("Escape");
    await eventually(
      async () => (await page.evaluate(() => window.__writer.closes)) === 1,
      "Escape closes again",
    );
    await editor(page).waitFor({ state: "detached" });
  });

  h.test("writer: opening and closing a plain-text beat does not rewrite it", async () => {
    const page = await openHarness(h, [{ note: "Plain line one\nPlain line two" }]);
    await openBeat(page, 0);
    expectEqual(await editor(page).locator("p").count(), 2, "shown as paragraphs");
    await page.keyboard.press("Escape");
    await editor(page).waitFor({ state: "detached" });
    expectEqual(await changes(page), [], "no write-back");
    expectEqual((await notes(page))[0], "Plain line one\nPlain line two", "stored text untouched");
  });

  h.test("writer: text typed before the page closes or unmounts the writer is kept", async () => {
    const page = await openHarness(h);
    await openBeat(page, 0);
    await typeAtEnd(page, "Cleared by the page.");
    await page.evaluate(() => window.__writer.clearRequest());
    await eventually(
      async () => (await notes(page))[0]?.includes("Cleared by the page."),
      "kept on clearing the request",
    );
    await openBeat(page, 1);
    await typeAtEnd(page, "Flushed before a save.");
    await page.evaluate(() => window.__writer.flush());
    // The flush hands the text over at once; the harness page shows it after its next render.
    await eventually(
      async () => (await notes(page))[1]?.includes("Flushed before a save."),
      "kept by the page's flush",
    );
    await typeAtEnd(page, " Then unmounted.");
    await page.evaluate(() => window.__writer.unmount());
    await page.locator('[data-testid="unmounted"]').waitFor({ state: "attached" });
    await eventually(
      async () => (await changes(page)).pop()?.text.includes("Then unmounted."),
      "kept on unmount",
    );
  });

  h.test("writer: prose typed inside a filled gap is still a gap after a reload", async () => {
    const gap =
      '<p>She took <span class="bw-gap bw-gap-filled" data-gap-id="gap-abc-12345" data-gap-filled="1" title="Filled gap">the key</span> and left. <span class="bw-gap" data-gap-id="gap-abc-99999" contenteditable="false">[…]</span>\u200B</p>';
    const page = await openHarness(h, [{ note: gap }]);
    await openBeat(page, 0);
    await page.evaluate(() => {
      const span = document.querySelector(".bw-gap-filled");
      const r = document.createRange();
      r.setStart(span.firstChild, 3);
      r.collapse(true);
      getSelection().removeAllRanges();
      getSelection().addRange(r);
      span.closest("[contenteditable]").focus();
    });
    await page.keyboard.type(" brass");
    await page.locator('[data-testid="writer-close"]').click();
    await openBeat(page, 0);
    const filled = editor(page).locator('span.bw-gap.bw-gap-filled[data-gap-id="gap-abc-12345"]');
    expectEqual(await filled.innerText(), "the brass key", "fill text kept in the gap");
    const open = editor(page).locator('span.bw-gap[data-gap-id="gap-abc-99999"]');
    expectEqual(
      await open.getAttribute("contenteditable"),
      "false",
      "open gap stays a placeholder",
    );
  });

  h.test("writer: dashes, smart quotes, focus, typewriter and colour modes", async () => {
    const page = await openHarness(h);
    await openBeat(page, 0);
    await typeAtEnd(page, `wait-- 'no' (“it's”) "yes"...`);
    expectEqual(await editor(page).innerText(), "wait— ‘no’ (“it’s”) “yes”…", "typed punctuation");
    await page.locator('[data-testid="tool-focus"]').click();
    expectEqual(
      await page.locator('[data-testid="tool-row"]').count(),
      0,
      "tool row hidden in focus mode",
    );
    await page.clock.runFor(400);
    expectTrue(
      (await page.locator('[data-testid="focus-words"]').innerText()).startsWith("4 words"),
      "focus word count",
    );
    await page.locator('[data-testid="exit-focus"]').click();
    await editor(page).click();
    await page.keyboard.press("Control+Meta+e");
    expectEqual(
      await page.locator('[data-testid="tool-row"]').count(),
      0,
      "⌘+Ctrl+E toggles focus",
    );
    await page.locator('[data-testid="exit-focus"]').click();
    const mode = page.locator('[data-testid="tool-colormode"]');
    const seen = [];
    for (let i = 0; i < 3; i++) {
      seen.push(await mode.innerText());
      await mode.click();
    }
    expectEqual(seen, ["Light", "Dark", "Sepia"], "colour surfaces cycle");
    expectEqual(await mode.innerText(), "Light", "and back to light");
    await page.locator('[data-testid="tool-typewriter"]').click();
    expectTrue(
      (await page.locator('[data-testid="tool-typewriter"]').getAttribute("title")).startsWith(
        "Cursor lock is ON",
      ),
      "typewriter on",
    );
  });

  h.test("writer: split view edits another beat and never holds the open beat twice", async () => {
    const page = await openHarness(h, [
      { note: "<p>first</p>" },
      { note: "<p>second</p>" },
      { note: "<p>third</p>" },
    ]);
    await openBeat(page, 0);
    await page.locator('[data-testid="tool-split"]').click();
    const picker = page.locator('[data-testid="scene-picker"]');
    expectEqual(
      await picker.locator('[data-testid^="pick-"]').allInnerTexts(),
      ["2\nBeat 2", "3\nBeat 3"],
      "open beat not offered",
    );
    await picker.locator('[data-testid="pick-2"]').click();
    const pane = page.locator('[data-testid="split-pane"] .bw-editor');
    await pane.click();
    await page.keyboard.press("Control+End");
    await page.keyboard.type(" edited");
    expectEqual((await notes(page))[1], "<p>second</p>", "pane saves only when it closes");
    // Moving the main editor onto the pane's beat closes the pane first, saving it.
    await page.evaluate(() => window.__writer.open(1));
    await eventually(
      async () => (await page.locator('[data-testid="split-pane"]').count()) === 0,
      "pane closed",
    );
    expectTrue((await notes(page))[1].includes("second edited"), "pane text saved");
    expectTrue(
      (await editor(page).innerText()).includes("second edited"),
      "main editor shows the saved text",
    );
  });

  h.test("writer: a save takes the split pane's text and leaves the pane open", async () => {
    const page = await openHarness(h, [{ note: "<p>first</p>" }, { note: "<p>second</p>" }]);
    await openBeat(page, 0);
    await page.locator('[data-testid="tool-split"]').click();
    await page.locator('[data-testid="pick-2"]').click();
    const pane = page.locator('[data-testid="split-pane"] .bw-editor');
    await pane.click();
    await page.keyboard.press("Control+End");
    await page.keyboard.type(" edited");
    await page.evaluate(() => window.__writer.flush());
    await eventually(
      async () => (await notes(page))[1]?.includes("second edited"),
      "pane text handed back",
    );
    expectEqual(await page.locator('[data-testid="split-pane"]').count(), 1, "pane still open");
    await page.evaluate(() => window.__writer.flush());
    expectEqual(
      (await changes(page)).filter((c) => c.beat === 1).length,
      1,
      "an unchanged pane hands nothing again",
    );
    await page.keyboard.type(" twice");
    await page.locator('[aria-label="Close split pane"]').click();
    await eventually(
      async () => (await notes(page))[1]?.includes("second edited twice"),
      "closing hands the rest back",
    );
    expectEqual((await notes(page))[1].match(/data-beat-id/g)?.length, 1, "one beat-id marker");
  });

  h.test("writer: the margin hint opens the split view on its own side", async () => {
    const page = await openHarness(h, [{ note: "<p>first</p>" }, { note: "<p>second</p>" }]);
    await page.setViewportSize({ width: 1500, height: 900 });
    await openBeat(page, 0);
    const column = await editor(page).boundingBox();
    await page.mouse.move(column.x + 100, column.y + 40);
    await page.mouse.move(column.x - 30, column.y + 40);
    const hint = page.locator('[data-testid="split-hint"]');
    await hint.waitFor();
    expectEqual(
      await hint.getAttribute("title"),
      "Split View — open a second scene on the left",
      "hint title",
    );
    await hint.click();
    await page.locator('[data-testid="pick-2"]').click();
    const pane = await page.locator('[data-testid="split-pane"]').boundingBox();
    const main = await editor(page).boundingBox();
    expectTrue(pane.x + pane.width <= main.x, `pane left of the editor (${pane.x}, ${main.x})`);
    // The toolbar opens it on the right.
    await page.locator('[aria-label="Close split pane"]').click();
    await page.locator('[data-testid="tool-split"]').click();
    await page.locator('[data-testid="pick-2"]').click();
    const right = await page.locator('[data-testid="split-pane"]').boundingBox();
    expectTrue(right.x >= (await editor(page).boundingBox()).x, "toolbar pane on the right");
  });

  h.test(
    "writer: a changed visit leaves an automatic snapshot, listed under Versions",
    async () => {
      const page = await openHarness(h, [{ note: "<p>before</p>" }]);
      await openBeat(page, 0);
      await typeAtEnd(page, " after");
      await page.keyboard.press("Escape");
      await openBeat(page, 0);
      expectTrue(
        (await page.locator('[data-testid="tool-versions"]').innerText()).includes("1"),
        "one version",
      );
      await page.locator('[data-testid="tool-versions"]').click();
      await page.locator('[data-testid="versions-panel"]').getByText("+ Save new take").click();
      await page.getByPlaceholder("Name this take").fill("Quieter");
      await page.getByRole("button", { name: "Save", exact: true }).click();
      expectTrue(
        (await page.locator('[data-testid="versions-panel"]').innerText()).includes("1 saved"),
        "take saved",
      );
      const sessions = await page.evaluate(() => window.__writer.sessions);
      expectTrue(
        sessions.length === 1 && sessions[0].keystrokes > 0,
        "first visit reported a session",
      );
    },
  );
}
