// Page tests of the beat writer's tools in Chromium: gap capture, right-click tagging, find and
// replace, Changes, Micro-Revision and the header chips. The writer runs in a bare harness
// (writer/tools/testing/toolsHarness.tsx) that holds the page's notes, questions and dates.
import { writerToolsHarnessPage } from "../../writer/editor/testing/harnessBundle.mjs";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

let bundle;

async function openTools(h, patch = {}) {
  bundle ??= await writerToolsHarnessPage("/__tools/harness.js");
  const page = await h.open("/coming-soon/", { clock: false });
  await page.route(`${h.site.url}/__tools/**`, (route) => {
    const js = route.request().url().endsWith(".js");
    route.fulfill({
      status: 200,
      contentType: js ? "text/javascript" : "text/html; charset=utf-8",
      body: js ? bundle.js : bundle.html,
    });
  });
  await page.goto(`${h.site.url}/__tools/index.html`);
  await page.waitForFunction(() => !!window.__tools?.open);
  await page.evaluate((p) => window.__tools.open(p), patch);
  await page.locator('[data-testid="beat-editor"]').waitFor();
  return page;
}

const editor = (page) => page.locator('[data-testid="beat-editor"]');
const state = (page) => page.evaluate(() => window.__tools.state());

/** Selects the text of the first match of `text` inside the editor. */
async function selectText(page, text) {
  await page.evaluate((t) => {
    const ed = document.querySelector('[data-testid="beat-editor"]');
    const walker = document.createTreeWalker(ed, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const at = n.data.indexOf(t);
      if (at < 0) continue;
      const r = document.createRange();
      r.setStart(n, at);
      r.setEnd(n, at + t.length);
      const sel = getSelection();
      sel.removeAllRanges();
      sel.addRange(r);
      return;
    }
    throw new Error(`no "${t}" in the editor`);
  }, text);
}

async function rightClickOn(page, text) {
  const box = await page.evaluate((t) => {
    const r = getSelection().getRangeAt(0).getBoundingClientRect();
    return { x: r.left + Math.min(4, r.width / 2), y: r.top + r.height / 2, t };
  }, text);
  await page.mouse.click(box.x, box.y, { button: "right" });
}

export function defineWriterToolCases(h) {
  h.test(
    "writer tools: typing the trigger leaves a gap, its label lands on gap and note",
    async () => {
      const page = await openTools(h);
      await editor(page).click();
      await page.keyboard.type("He left XXXX");
      const prompt = page.locator('[data-testid="gap-label"]');
      await prompt.waitFor();
      expectEqual(await prompt.getAttribute("placeholder"), "What's missing? (optional)", "prompt");
      const gap = editor(page).locator("span.bw-gap");
      expectEqual(await gap.textContent(), "[…]", "gap glyph");
      expectEqual(
        await gap.evaluate((el) => getComputedStyle(el).color),
        "rgb(185, 28, 28)",
        "red gap",
      );
      expectTrue(!(await editor(page).textContent()).includes("X"), "trigger letters removed");
      await prompt.fill("the weapon");
      await prompt.press("Enter");
      await eventually(
        async () => (await gap.getAttribute("data-gap-label")) === "the weapon",
        "label on the gap",
      );
      const notes = await eventually(async () => {
        const n = (await state(page)).notes;
        return n.length === 1 && n[0].gapLabel === "the weapon" && n;
      }, "label on the note");
      expectEqual(notes[0].kind, "gap", "gap note");
      expectEqual(notes[0].gapId, await gap.getAttribute("data-gap-id"), "note points at the gap");
      await editor(page).press("Control+s");
      await eventually(
        async () => (await state(page)).note?.includes('data-gap-label="the weapon"'),
        "saved",
      );
    },
  );

  h.test("writer tools: Escape in the gap prompt leaves the gap unlabelled", async () => {
    const page = await openTools(h);
    await editor(page).click();
    await page.keyboard.type("Then XXXX");
    await page.locator('[data-testid="gap-label"]').waitFor();
    await page.keyboard.press("Escape");
    await page.locator('[data-testid="gap-label"]').waitFor({ state: "detached" });
    expectTrue(
      await page.locator('[data-testid="beat-writer"]').isVisible(),
      "the writer stays open",
    );
    expectEqual(
      await editor(page).locator("span.bw-gap").getAttribute("data-gap-label"),
      null,
      "no label",
    );
  });

  h.test(
    "writer tools: right-click tags a selection; every entry tags, creating on the way",
    async () => {
      const page = await openTools(h, {
        note: "<p>The key was gone. Mara ran home.</p><p>Next day.</p>",
      });
      const popup = page.locator('[data-testid="tag-popup"]');
      // An existing story question.
      await selectText(page, "key");
      await rightClickOn(page, "key");
      await popup.getByText("Tag selected text as…").waitFor();
      await popup.locator('[data-testid="tag-sq"]').dispatchEvent("mousedown");
      await popup.getByText("Who took the key?").dispatchEvent("mousedown");
      await popup.waitFor({ state: "detached" });
      const sq = editor(page).locator('span.beat-marker[data-bm-id="sq-1"]');
      expectEqual(await sq.textContent(), "key", "marker on the selection");
      expectEqual(await sq.getAttribute("data-bm-id"), "sq-1", "marker points at the question");
      // A new story question, created on the way.
      await selectText(page, "gone");
      await rightClickOn(page, "gone");
      await popup.locator('[data-testid="tag-sq"]').dispatchEvent("mousedown");
      await popup.locator('[data-testid="tag-new"]').dispatchEvent("mousedown");
      await popup.locator('[data-testid="tag-create-text"]').fill("Where did it go?");
      await popup.getByText("Create & Tag").dispatchEvent("mousedown");
      await eventually(async () => (await state(page)).sqs.length === 2, "question created");
      await editor(page).locator('span.beat-marker[data-bm-id="sq-2"]').waitFor();
      // A note, a fact.
      await selectText(page, "ran home");
      await rightClickOn(page, "ran home");
      await popup.locator('[data-testid="tag-note"]').dispatchEvent("mousedown");
      const notes = await eventually(async () => {
        const n = (await state(page)).notes;
        return n.length === 1 && n;
      }, "note created");
      expectEqual(notes[0].sourceExcerpt, "ran home", "excerpt");
      await editor(page).locator(`span.beat-marker[data-bm-id="${notes[0].id}"]`).waitFor();
      await selectText(page, "Next");
      await rightClickOn(page, "Next");
      await popup.locator('[data-testid="tag-fact"]').dispatchEvent("mousedown");
      await popup.getByText("Save", { exact: true }).dispatchEvent("mousedown");
      await eventually(async () => (await state(page)).facts.Mara?.length === 1, "fact saved");
      await editor(page).locator('span.beat-marker[data-bm-type="fact"]').waitFor();
      // A marker offers to remove its tag.
      await sq.click({ button: "right" });
      await popup.locator('[data-testid="tag-remove"]').dispatchEvent("mousedown");
      await sq.waitFor({ state: "detached" });
      expectTrue((await editor(page).textContent()).includes("The key was gone."), "text kept");
    },
  );

  h.test("writer tools: a selection across paragraphs creates nothing and says so", async () => {
    const page = await openTools(h, { note: "<p>One line.</p><p>Two line.</p>" });
    await page.evaluate(() => {
      const ps = document.querySelectorAll('[data-testid="beat-editor"] p');
      const r = document.createRange();
      r.setStart(ps[0].firstChild, 4);
      r.setEnd(ps[1].firstChild, 3);
      getSelection().removeAllRanges();
      getSelection().addRange(r);
    });
    await rightClickOn(page, "line");
    await page.locator('[data-testid="tag-range-problem"]').waitFor();
    expectEqual(await page.locator('[data-testid="tag-sq"]').count(), 0, "no entries offered");
    await page.keyboard.press("Escape");
    await page.locator('[data-testid="tag-popup"]').waitFor({ state: "detached" });
    expectEqual((await state(page)).notes.length, 0, "nothing created");
  });

  h.test("writer tools: find counts matches, All replaces and the result is saved", async () => {
    const page = await openTools(h, { note: "<p>The door. A door. DOOR!</p>" });
    await editor(page).click();
    await page.keyboard.press("Control+f");
    await page.locator('[data-testid="find-input"]').fill("door");
    await eventually(
      async () => (await page.locator('[data-testid="find-status"]').textContent()) === "1 / 3",
      "three matches",
    );
    await page.locator('[data-testid="find-input"]').press("Enter");
    await eventually(
      async () => (await page.locator('[data-testid="find-status"]').textContent()) === "2 / 3",
      "next match",
    );
    await page.locator('[data-testid="replace-input"]').fill("gate");
    await page.locator('[data-testid="replace-one"]').click();
    await eventually(
      async () => (await editor(page).textContent()).includes("A gate."),
      "one replaced",
    );
    await page.locator('[data-testid="replace-all"]').click();
    await eventually(
      async () => (await editor(page).textContent()) === "The gate. A gate. gate!",
      "all replaced",
    );
    await eventually(
      async () => (await state(page)).note?.includes("The gate. A gate. gate!"),
      "saved without another edit",
      8000,
    );
    expectTrue(!(await state(page)).note.includes("find-hi"), "no find marks stored");
  });

  h.test(
    "writer tools: Changes shows this session's edits, Micro-Revision writes a sentence back",
    async () => {
      const page = await openTools(h, {
        note: "<p>First one. Second one.</p><p>Third <b>bold</b> one.</p>",
      });
      await editor(page).click();
      await page.keyboard.press("Control+End");
      await page.keyboard.type(" Added");
      await page.locator('[data-testid="tool-changes"]').click();
      const body = page.locator('[data-testid="changes-body"]');
      await body.waitFor();
      expectEqual(
        (await body.locator("ins").allTextContents()).join("").trim(),
        "Added",
        "insertion marked",
      );
      expectEqual(await body.locator("p").count(), 2, "one paragraph per paragraph");
      await page.locator('[data-testid="tool-changes"]').click();
      await body.waitFor({ state: "detached" });
      await page.locator('[data-testid="tool-microrev"]').click();
      await page.locator('[data-testid="micro-revision"]').waitFor();
      const field = page.locator('[data-testid="micro-sentence"]');
      expectEqual(await field.inputValue(), "First one.", "first sentence");
      await page.locator('[data-testid="micro-next"]').click();
      expectEqual(await field.inputValue(), "Second one.", "second sentence");
      await field.fill("Second, rewritten.");
      await page.locator('[data-testid="micro-next"]').click();
      await eventually(
        async () => (await page.locator('[data-testid="micro-readonly"]').count()) === 1,
        "a sentence across bold is read-only",
      );
      await page.keyboard.press("Escape");
      await page.locator('[data-testid="micro-revision"]').waitFor({ state: "detached" });
      expectTrue(
        await page.locator('[data-testid="beat-writer"]').isVisible(),
        "Escape closes only the overlay",
      );
      expectTrue(
        (await editor(page).textContent()).includes("First one. Second, rewritten."),
        "written back in place",
      );
    },
  );

  h.test("writer tools: the chips set act, chapter, location and a story date", async () => {
    const page = await openTools(h);
    await page.locator('[data-testid="chip-act"]').click();
    await page.getByRole("button", { name: "Act 2" }).click();
    await eventually(async () => (await state(page)).act === "Act 2", "act set");
    await page.locator('[data-testid="chip-chapter"]').click();
    await page.locator('[data-testid="chapter-input"]').fill("Dawn");
    await page.locator('[data-testid="chapter-input"]').press("Enter");
    await eventually(async () => (await state(page)).chapter === "Dawn", "new chapter set");
    await page.locator('[data-testid="chip-location"]').click();
    await page.locator('[data-testid="location-input"]').fill("Mill");
    await page.locator('[data-testid="location-input"]').press("Enter");
    await eventually(async () => (await state(page)).location === "Mill", "location set");
    await page.locator('[data-testid="chip-date"]').click();
    await page.getByRole("button", { name: "10 years earlier" }).click();
    const date = await eventually(async () => (await state(page)).date, "date set");
    const now = await page.evaluate(() => new Date().getFullYear());
    expectTrue(date.startsWith(String(now - 10)), `ten years back (${date})`);
  });
}

export function defineWriterToolExtraCases(h) {
  h.test(
    "writer tools: senses count and highlight the live text; an export says saved only once written",
    async () => {
      const words = Array.from({ length: 105 }, (_, i) => `word${i}`).join(" ");
      const page = await openTools(h, { note: `<p>${words}</p>` });
      const row = page.locator('[data-testid="senses-row"]');
      await row.getByText("No sensory detail detected").waitFor();
      await editor(page).click();
      await page.keyboard.press("Control+End");
      await page.keyboard.type(" The glowing light.");
      const sight = page.locator('[data-testid="sense-sight"]');
      await eventually(
        async () => (await sight.textContent()).includes("2"),
        "two sight words counted",
      );
      await row.getByText("No sensory detail detected").waitFor({ state: "detached" });
      await sight.click();
      await page.locator('[data-testid="sense-nav"]').getByText("1/2").waitFor();
      expectEqual(await editor(page).locator("span.sense-hi").count(), 2, "two highlights");
      await page.keyboard.press("Control+s");
      await eventually(async () => (await state(page)).note?.includes("glowing light"), "saved");
      expectTrue(!(await state(page)).note.includes("sense-hi"), "no highlight stored");
      // The save dialog answers a path once, then is cancelled: only the written file says so.
      await page.evaluate(() => {
        const shell = window.__TALEWRIGHT__;
        const base = shell.invoke.bind(shell);
        window.__saveAnswers = ["/home/writer/Documents/harbour.md", null];
        window.__savedText = {};
        shell.invoke = async (name, args) => {
          if (name === "plugin:dialog|save") return window.__saveAnswers.shift() ?? null;
          if (name === "plugin:fs|write_text_file")
            return void (window.__savedText[args.path] = args.contents);
          return base(name, args);
        };
      });
      await page.locator('[data-testid="tool-export"]').click();
      await page.locator('[data-testid="export-md"]').click();
      await page.getByRole("status").getByText("harbour.md saved").waitFor();
      const written = await page.evaluate(
        () => window.__savedText["/home/writer/Documents/harbour.md"] ?? "",
      );
      expectTrue(
        written.startsWith("# Harbour") && written.includes("glowing light"),
        "Markdown written",
      );
      await page.getByRole("status").waitFor({ state: "detached", timeout: 15000 });
      await page.locator('[data-testid="tool-export"]').click();
      await page.locator('[data-testid="export-html"]').click();
      await eventually(
        async () => (await page.evaluate(() => window.__saveAnswers.length)) === 0,
        "dialog cancelled",
      );
      expectEqual(await page.getByRole("status").count(), 0, "no toast after a cancel");
      await page.locator('[data-testid="tool-settings"]').click();
      await page.locator('[data-testid="writing-settings"]').waitFor();
      await page.keyboard.press("Escape");
      await page.locator('[data-testid="writing-settings"]').waitFor({ state: "detached" });
      expectTrue(
        await page.locator('[data-testid="beat-writer"]').isVisible(),
        "Escape closes only the dialog",
      );
    },
  );

  h.test(
    "writer tools: a click on a gap or a tagged passage opens its note in the panel",
    async () => {
      const note = (id, f) => ({
        id,
        text: "",
        color: "yellow",
        category: null,
        chars: [],
        done: false,
        createdAt: 1,
        slotIndex: 0,
        stackPos: -1,
        cardUid: "u0",
        boardId: "board-a",
        plannerIds: ["board-a"],
        ...f,
      });
      const mark = (type, id, text) =>
        `<span class="beat-marker bm-${type}" data-bm-type="${type}" data-bm-id="${id}" data-bm-label="${text}" data-bm-iid="bm-${id}">${text}</span>`;
      const page = await openTools(h, {
        panel: true,
        note:
          `<p>They called him <span class="bw-gap" data-gap-id="g1" contenteditable="false">[…]</span>\u200b at the ` +
          `${mark("note", "n-1", "pier")}, by the ${mark("stem", "s-1", "grey water")}.</p>`,
        notes: [
          note("gap-1", { kind: "gap", gapId: "g1", action: "name", gapLabel: null }),
          note("n-1", { kind: "excerpt", sourceExcerpt: "pier", text: "Check the pier" }),
          note("s-1", { kind: "excerpt", sourceExcerpt: "grey water", stem: "line", text: "Grey" }),
        ],
      });
      const panel = page.locator("[data-notes-flyout]");
      const openCard = (id) => panel.locator(`[data-note-card="${id}"] textarea`);
      // The gap's own note opens with its fill, which writes into the text on screen.
      await editor(page).locator("span.bw-gap").click();
      await panel.getByLabel("The words that replace […]").fill("Ishmael");
      expectTrue(
        await editor(page).evaluate((e) => e.classList.contains("bw-marks-note")),
        "the notes tab draws note markers",
      );
      await panel.getByRole("button", { name: "Replace in manuscript" }).click();
      await eventually(
        async () => (await editor(page).textContent()).includes("him Ishmael"),
        "filled in the editor",
      );
      await eventually(
        async () => (await state(page)).notes.find((n) => n.id === "gap-1").done,
        "gap note done",
      );
      await eventually(
        async () => (await state(page)).note?.includes("Ishmael"),
        "the fill is saved like an edit",
      );
      // A note marker opens its note; a stem marker switches to the stems tab.
      await editor(page).locator('span.beat-marker[data-bm-id="n-1"]').click();
      await eventually(
        async () => (await openCard("n-1").inputValue()) === "Check the pier",
        "note",
      );
      // Its ink swatch finds the passage in the text.
      await panel
        .locator('[data-note-card="n-1"]')
        .getByRole("button", { name: "Find this in the manuscript" })
        .click();
      await eventually(
        async () =>
          (
            await editor(page)
              .locator('span.beat-marker[data-bm-id="n-1"]')
              .evaluate((e) => e.style.outline)
          ).includes("2.5px"),
        "the passage is ringed",
      );
      await editor(page).locator('span.beat-marker[data-bm-id="s-1"]').click();
      await eventually(async () => (await openCard("s-1").inputValue()) === "Grey", "stem");
      expectEqual(
        await panel.getByRole("tab", { selected: true }).textContent(),
        "Stems 1",
        "stems tab",
      );
      expectTrue(
        await editor(page).evaluate((e) => e.classList.contains("bw-marks-stem")),
        "the stems tab draws stem markers",
      );
    },
  );

  h.test("writer tools: the notes panel is dragged wider and widens for an open note", async () => {
    const page = await openTools(h, { panel: true });
    await page.locator('[data-testid="tool-notes"]').click();
    const panel = page.locator("[data-notes-flyout]");
    const width = () => panel.evaluate((e) => Math.round(e.getBoundingClientRect().width));
    const drag = async (dx) => {
      const b = await page.locator('[data-panel-handle="left"]').boundingBox();
      const y = b.y + b.height / 2;
      await page.mouse.move(b.x + b.width / 2, y);
      await page.mouse.down();
      await page.mouse.move(b.x + b.width / 2 + dx, y, { steps: 4 });
      await page.mouse.up();
    };
    await eventually(async () => (await width()) === 220, "narrow at first");
    await drag(100);
    await eventually(async () => (await width()) === 320, "dragged wider");
    await drag(400);
    await eventually(async () => (await width()) === 450, "no wider than 450");
    await drag(-600);
    await eventually(async () => (await width()) === 220, "no narrower than 220");
    await panel.getByRole("button", { name: "+ Add note" }).click();
    await eventually(async () => (await width()) === 340, "room for the open note");
  });
}
