// Page tests of Import Revisions from Word in Chromium: a saved project is given beat ids, draft
// stages and an export record, reopened, and a returned Word document (hand-written parts zipped
// here) is read through the fake shell into the Editorial changes dialog.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { build } from "esbuild";
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };
const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

/** The project's own hash and plain text and the review tests' document writer, for Node. */
async function reviewTools() {
  const dir = mkdtempSync(path.join(os.tmpdir(), "review-tools-"));
  try {
    const entry = path.join(dir, "entry.ts");
    const out = path.join(dir, "tools.mjs");
    writeFileSync(
      entry,
      [
        `export { textHash } from ${JSON.stringify(path.join(webDir, "export/compile/snapshots.ts"))};`,
        `export * from ${JSON.stringify(path.join(webDir, "export/review/testing/docxFixture.ts"))};`,
      ].join("\n"),
    );
    await build({
      entryPoints: [entry],
      outfile: out,
      bundle: true,
      platform: "node",
      format: "esm",
      tsconfig: path.join(webDir, "tsconfig.json"),
      absWorkingDir: webDir,
      logLevel: "error",
    });
    return await import(pathToFileURL(out).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const menu = (page, name) => page.evaluate((n) => window.dispatchEvent(new CustomEvent(n)), name);

/** Answers dialogs from `window.__answers`, serves its files and keeps atomic writes. */
async function scriptShell(page) {
  await page.evaluate(() => {
    const shell = window.__TALEWRIGHT__;
    const base = shell.invoke.bind(shell);
    window.__answers = { save: [], open: [], files: {}, binary: {} };
    window.__written = {};
    window.__alerts = [];
    window.alert = (m) => window.__alerts.push(String(m));
    shell.invoke = async (name, args) => {
      const a = window.__answers;
      if (name === "plugin:dialog|save") return (await base(name, args), a.save.shift() ?? null);
      if (name === "plugin:dialog|open") return (await base(name, args), a.open.shift() ?? null);
      if (name === "plugin:fs|read_text_file") return a.files[args.path] ?? "";
      if (name === "plugin:fs|read_file") return a.binary[args.path] ?? "";
      if (name === "plugin:fs|stat")
        return { size: (a.files[args.path] ?? a.binary[args.path] ?? "").length, isFile: true };
      if (name === "save_file_atomic") window.__written[args.path] = args.content;
      return base(name, args);
    };
  });
}

const ID = {
  ready: "11111111-1111-4111-8111-111111111111",
  conflict: "22222222-2222-4222-8222-222222222222",
  superseded: "33333333-3333-4333-8333-333333333333",
  unknown: "44444444-4444-4444-8444-444444444444",
  gone: "55555555-5555-4555-8555-555555555555",
};
const marker = (id) => `<span data-beat-id="${id}"></span>`;

// One row per scene that comes back: its card on the board (none for a scene that is gone),
// what the export record says was sent, what the editor did, and what the dialog shows.
const SCENES = [
  {
    key: "ready",
    title: "Harbour",
    live: "The boat came in late.",
    status: "draft1",
    sent: { stage: "draft1", text: "The boat came in late." },
    edit: (t) => t.para(t.run("The boat came in ") + t.ins("Ann", t.run("very ")) + t.run("late.")),
    status_: "Ready",
    note: "Applies cleanly to Draft 1.",
    accept: "Accept into Draft 2",
    revisions: ["very "],
  },
  {
    key: "conflict",
    title: "Market",
    live: "Fish were cheap, I changed this.",
    status: "draft1",
    sent: { stage: "draft1", text: "Fish were cheap." },
    edit: (t) => t.para(t.run("Fish were ") + t.del("Ben", "cheap") + t.run(".")),
    status_: "Conflict",
    note: "You have also changed Draft 1 since sending it.",
    accept: "Accept into Draft 2",
    revisions: ["cheap"],
  },
  {
    key: "superseded",
    title: "Storm",
    live: "The second draft of the storm.",
    status: "draft2",
    sent: { stage: "draft1", text: "The storm broke." },
    edit: (t) =>
      t.para(
        '<w:commentRangeStart w:id="7"/>' +
          t.run("The storm broke.") +
          '<w:commentRangeEnd w:id="7"/>',
      ),
    comments: [{ id: "7", author: "Ann", text: "Too short?" }],
    status_: "Superseded",
    note: "Made against Draft 1, which you have since deleted.",
    accept: "Accept as a take",
    comment: ["Ann", "Too short?", "on “The storm broke.”"],
    revisions: [],
  },
  {
    key: "unknown",
    title: "Lighthouse",
    live: "A light turned.",
    status: "draft1",
    sent: null,
    edit: (t) => t.para(t.run("A light ") + t.ins("Ben", t.run("slowly ")) + t.run("turned.")),
    status_: "Unknown",
    note: "No record of this export, so which draft it was made from is unknown.",
    accept: null,
    blurb: "No record of this export.",
    revisions: ["slowly "],
  },
  {
    key: "gone",
    title: "Scene",
    live: null,
    sent: { stage: "draft1", text: "Cut scene." },
    edit: (t) => t.para(t.run("Cut ") + t.ins("Ann", t.run("old ")) + t.run("scene.")),
    status_: "Scene gone",
    note: "This scene is no longer in the project.",
    accept: null,
    blurb: "This scene is no longer in the project.",
    revisions: ["old "],
  },
];

/** Save As asks what the file includes before it writes; the default is taken. */
async function confirmIncludes(page) {
  const includes = page.getByRole("dialog", { name: "What this file includes" });
  await includes.waitFor();
  await includes.getByRole("button", { name: "Save", exact: true }).click();
}

/** A blank project, saved, given the scenes above and opened again from its file. */
async function projectWithReview(h, tools) {
  const page = await h.open("/planner/", { seed: SEEN });
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  const lane = page.locator('[data-track-lane="Track 1"]');
  await lane.waitFor();
  const onBoard = SCENES.filter((s) => s.live !== null);
  const add = lane.getByRole("button", { name: /Add Blank Scene Card/ });
  for (let i = 1; i < onBoard.length; i++) await add.click();
  const titles = lane.locator("[data-scene-card]").getByLabel("Scene title");
  for (const [i, s] of onBoard.entries()) await titles.nth(i).fill(s.title);
  await page.clock.runFor(500);
  await scriptShell(page);
  await page.evaluate(() => window.__answers.save.push("/docs/book.tlwp"));
  await menu(page, "native-file-save-as");
  await confirmIncludes(page);
  const file = JSON.parse(
    await eventually(
      () => page.evaluate(() => window.__written["/docs/book.tlwp"]),
      "the project saved",
    ),
  );
  const b = file.planners[0];
  for (const s of onBoard) {
    const i = b.titles.indexOf(s.title);
    expectTrue(i >= 0, `${s.title} saved`);
    b.notes[i] = `<p>${marker(ID[s.key])}${s.live}</p>`;
    b.statuses[i] = s.status;
  }
  file.exportSnapshots = [
    {
      exportId: "exp-1",
      at: 1,
      title: "Book",
      beats: SCENES.filter((s) => s.sent).map((s) => ({
        id: ID[s.key],
        stage: s.sent.stage,
        hash: tools.textHash(s.sent.text),
        words: 3,
      })),
    },
  ];
  await page.evaluate((t) => {
    window.__answers.files["/docs/book2.tlwp"] = t;
    window.__answers.open.push("/docs/book2.tlwp");
  }, JSON.stringify(file));
  await menu(page, "native-file-open");
  await page
    .getByRole("textbox", { name: "Scene title" })
    .nth(onBoard.length - 1)
    .waitFor();

  const body = SCENES.map((s, i) => tools.anchored(ID[s.key], i + 1, s.edit(tools))).join("");
  const docx = await tools.returnedDocx({
    body,
    comments: SCENES.flatMap((s) => s.comments ?? []),
    exportId: "exp-1",
  });
  await page.evaluate((b64) => {
    window.__answers.binary["/docs/back.docx"] = b64;
    window.__answers.open.push("/docs/back.docx");
  }, Buffer.from(docx).toString("base64"));
  await menu(page, "native-file-import-word");
  const dialog = page.getByRole("dialog", { name: "Editorial changes" });
  await dialog.waitFor();
  return { page, dialog };
}

export function defineReviewCases(h) {
  h.test("review: the Editorial changes dialog lists every kind of returned scene", async () => {
    const tools = await reviewTools();
    const { page, dialog } = await projectWithReview(h, tools);
    const header = dialog.locator("header");
    const n = SCENES.length;
    const expectHeader = async (k) =>
      expectEqual(
        await header.getByText(/came back/).innerText(),
        `${n} scenes came back from Ann and Ben · ${k} of ${n} reviewed`,
        `header at ${k}`,
      );

    await expectHeader(0);
    const nav = dialog.locator("nav > button");
    expectEqual(await nav.count(), n, "one entry per returned scene");
    const footer = dialog.locator("footer");
    const main = dialog.locator("main");
    for (const [i, s] of SCENES.entries()) {
      await nav.nth(i).click();
      expectEqual(
        (await nav.nth(i).innerText()).split("\n"),
        [s.title, s.status_],
        `${s.key}: title and status in the list`,
      );
      expectEqual(await main.locator("h2").innerText(), s.title, `${s.key}: heading`);
      expectTrue(await main.getByText(s.note, { exact: true }).isVisible(), `${s.key}: note`);
      const comments = main.locator('[data-testid="review-comment"]');
      expectEqual(
        s.comment ? (await comments.first().innerText()).split("\n") : await comments.count(),
        s.comment ?? 0,
        `${s.key}: comments`,
      );
      const marked = main.locator('[data-testid="review-revisions"]').locator("ins, del");
      expectEqual(await marked.allInnerTexts(), s.revisions, `${s.key}: revisions`);
      if (s.accept) {
        expectTrue(
          await footer.getByRole("button", { name: s.accept, exact: true }).isVisible(),
          `${s.key}: accept button`,
        );
        expectTrue(
          await footer.getByRole("button", { name: "Skip" }).isVisible(),
          `${s.key}: skip`,
        );
      } else {
        expectEqual(
          await footer.getByRole("button", { name: /^Accept/ }).count(),
          0,
          `${s.key}: no accept`,
        );
        expectTrue(await footer.getByText(s.blurb, { exact: true }).isVisible(), `${s.key}: blurb`);
      }
    }
    expectEqual(await footer.getByRole("button", { name: /^Apply/ }).count(), 0, "no apply at 0");
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test("review: accepting, skipping and applying into a new file", async () => {
    const tools = await reviewTools();
    const { page, dialog } = await projectWithReview(h, tools);
    const footer = dialog.locator("footer");
    const nav = dialog.locator("nav > button");
    const header = dialog.locator("header").getByText(/came back/);
    const apply = footer.getByRole("button", { name: /^Apply/ });
    // Each step: the scene shown, the decision, then the header's count and the Apply button.
    const steps = [
      { scene: 0, click: "Accept into Draft 2", reviewed: 1, apply: "Apply 1 accepted" },
      { scene: 1, click: "Skip", reviewed: 2, apply: "Apply 1 accepted" },
      { scene: 2, click: "Accept as a take", reviewed: 3, apply: "Apply 2 accepted" },
    ];
    for (const st of steps) {
      await nav.nth(st.scene).click();
      await footer.getByRole("button", { name: st.click, exact: true }).click();
      expectTrue((await header.innerText()).endsWith(`· ${st.reviewed} of 5 reviewed`), st.click);
      expectEqual(await apply.innerText(), st.apply, `after ${st.click}`);
    }
    await nav.nth(0).click();
    expectTrue(
      await footer.getByRole("button", { name: "Accepted ✓" }).isVisible(),
      "an accepted scene shows it",
    );
    expectTrue(await nav.nth(0).getByText("✓").isVisible(), "tick in the list");

    await apply.click();
    await footer.getByRole("button", { name: "Not yet" }).click();
    await apply.waitFor();
    await apply.click();
    // A cancelled Save As changes nothing and keeps the dialog.
    await footer.getByRole("button", { name: "Write 2 into the book" }).click();
    await eventually(() => page.evaluate(() => window.__alerts.length > 0), "the alert");
    expectEqual(
      await page.evaluate(() => window.__alerts),
      [
        "Nothing was changed. An editorial pass writes to many scenes at once, so it needs to go into a new file first.",
      ],
      "not moved",
    );
    expectTrue(await dialog.isVisible(), "the dialog stays");

    await page.evaluate(() => window.__answers.save.push("/docs/edited.tlwp"));
    await apply.click();
    await footer.getByRole("button", { name: "Write 2 into the book" }).click();
    await confirmIncludes(page);
    await dialog.waitFor({ state: "detached" });
    const written = JSON.parse(
      await eventually(
        () => page.evaluate(() => window.__written["/docs/edited.tlwp"]),
        "the new file",
      ),
    );
    const b = written.planners[0];
    const card = (title) => {
      const i = b.titles.indexOf(title);
      return { status: b.statuses[i], note: b.notes[i] ?? "" };
    };
    expectEqual(
      ["Harbour", "Market", "Storm", "Lighthouse"].map((t) => card(t).status),
      ["draft2", "draft1", "draft2", "draft1"],
      "statuses: the accepted draft rises, a take and skipped scenes stay",
    );
    const harbour = card("Harbour").note;
    expectTrue(harbour.includes("The boat came in very late."), `merged: ${harbour}`);
    expectTrue(harbour.includes(ID.ready), "the beat id stays");
    expectTrue(card("Market").note.includes("Fish were cheap, I changed this."), "skipped kept");
    expectTrue(
      card("Storm").note.includes("The second draft of the storm."),
      "a take keeps the live text",
    );
    expectEqual(page.errors.length, 0, "page errors");
  });
}
