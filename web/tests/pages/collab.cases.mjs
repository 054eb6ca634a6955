// Page tests of Save for Collaboration and Import Changes from Collaborator in Chromium. The
// fake shell answers the save and open dialogs and records every atomic write.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

// Per-slot lists of a board: a scene inserted by the "collaborator" gets a place in each.
const SLOT_KEYS = [
  "slotIds",
  "slotUids",
  "notes",
  "titles",
  "statuses",
  "chapterTitles",
  "slotStacks",
  "stackTitles",
  "stackNotes",
  "stackStatuses",
  "stackUids",
];

/** Answers dialogs from `window.__answers` and keeps files written by the atomic save. */
async function scriptShell(page) {
  await page.evaluate(() => {
    const shell = window.__TALEWRIGHT__;
    const base = shell.invoke.bind(shell);
    window.__answers = { save: [], open: [], files: {} };
    window.__written = {};
    window.__dialogs = [];
    shell.invoke = async (name, args) => {
      const a = window.__answers;
      if (name === "plugin:dialog|save") {
        window.__dialogs.push(args.defaultPath);
        await base(name, args);
        return a.save.shift() ?? null;
      }
      if (name === "plugin:dialog|open") {
        await base(name, args);
        return a.open.shift() ?? null;
      }
      if (name === "plugin:fs|read_text_file") return a.files[args.path] ?? "";
      if (name === "plugin:fs|stat")
        return { size: (a.files[args.path] ?? "").length, isFile: true };
      if (name === "save_file_atomic") window.__written[args.path] = args.content;
      return base(name, args);
    };
  });
}

async function blankProject(h, opts = {}) {
  const page = await h.open("/planner/", { seed: SEEN, ...opts });
  await h.pastSplash(page);
  await page.getByRole("button", { name: /New Project/ }).click();
  await page.getByRole("button", { name: "Create Project" }).click();
  await page.locator('[data-track-lane="Track 1"]').waitFor();
  await page.locator("[data-scene-card]").first().getByLabel("Scene title").fill("Arrival");
  await page.clock.runFor(500);
  await scriptShell(page);
  return page;
}

const menu = (page, name) => page.evaluate((n) => window.dispatchEvent(new CustomEvent(n)), name);

/** Save for Collaboration through the dialog; resolves the written copy's text. */
async function saveCollabCopy(page, name, path) {
  await menu(page, "native-file-save-collab");
  const dialog = page.getByRole("dialog", { name: "Save for Collaboration" });
  await dialog.waitFor();
  await dialog.getByLabel("Your name").fill(name);
  await page.evaluate((p) => window.__answers.save.push(p), path);
  await dialog.getByRole("button", { name: "Save File…" }).click();
  await dialog.waitFor({ state: "detached" });
  return page.evaluate((p) => window.__written[p], path);
}

export function defineCollabCases(h) {
  h.test(
    "collaboration: the save dialog cleans the name, dates by UTC and writes a copy",
    async () => {
      // Auckland is already on the next day at 23:30 UTC: the name still carries the UTC date.
      const page = await blankProject(h, { timezoneId: "Pacific/Auckland" });
      await page.clock.setSystemTime(new Date("2025-06-01T23:30:00Z"));
      await menu(page, "native-file-save-collab");
      const dialog = page.getByRole("dialog", { name: "Save for Collaboration" });
      await dialog.waitFor();
      for (const t of ["Your name", "(optional)", "What the file includes"])
        expectTrue(await dialog.getByText(t, { exact: true }).first().isVisible(), t);
      expectEqual(
        await dialog.locator('label[for="collab-notes"]').innerText(),
        "Session notes (optional)",
        "notes label",
      );
      const save = dialog.getByRole("button", { name: "Save File…" });
      expectTrue(await save.isDisabled(), "Save File… disabled while the name is blank");
      expectEqual(
        await page.evaluate(() => document.activeElement?.id),
        "collab-name",
        "name field focused",
      );
      await dialog.getByLabel("Your name").fill("A/B:C");
      await dialog.getByLabel(/Session notes/).fill("  Look at Arrival  ");
      await dialog.getByText("Photos", { exact: true }).click();
      // Cancelled save dialog: nothing written, the dialog stays, the name is remembered.
      await save.click();
      await eventually(
        async () => (await page.evaluate(() => window.__dialogs.length)) === 1,
        "asked",
      );
      expectEqual(
        await page.evaluate(() => window.__dialogs[0]),
        "Board_ABC_2025-06-01.tlwp",
        "name",
      );
      expectTrue(await dialog.isVisible(), "dialog stays open after a cancel");
      expectEqual(
        await page.evaluate(() => localStorage.getItem("qx-collab-name")),
        "ABC",
        "stored",
      );

      await page.evaluate(() => window.__answers.save.push("/docs/Board_ABC.tlwp"));
      await save.click();
      await dialog.waitFor({ state: "detached" });
      const copy = JSON.parse(await page.evaluate(() => window.__written["/docs/Board_ABC.tlwp"]));
      const keys = Object.keys(copy);
      expectEqual(keys.slice(-2), ["collaborator", "baseSnapshot"], "last keys");
      expectEqual(copy.collaborator.name, "ABC", "collaborator name");
      expectEqual(copy.collaborator.sessionNotes, "Look at Arrival", "notes trimmed");
      expectTrue(copy.collaborator.createdAt.startsWith("2025-06-01T23:30:"), "written at");
      expectEqual(copy.sharedCopy.removed, ["photos"], "photos left out");
      expectEqual(Object.keys(copy.baseSnapshot).at(-1), "planners", "fingerprint order");
      expectEqual(await page.evaluate(() => document.title), "Talewright", "still no file open");

      // The fields keep the writer's edits across openings.
      await menu(page, "native-file-save-collab");
      await dialog.waitFor();
      expectEqual(await dialog.getByLabel("Your name").inputValue(), "A/B:C", "name kept");
      expectEqual(await dialog.getByRole("checkbox").nth(5).isChecked(), false, "tick kept");
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test("collaboration: the merge dialog lists, ticks and merges into a new file", async () => {
    const page = await blankProject(h);
    const sent = JSON.parse(await saveCollabCopy(page, "Mira", "/docs/sent.tlwp"));
    await page.evaluate(
      () => (window.__answers.files["/docs/plain.tlwp"] = '{"version":1,"planners":[]}'),
    );

    // A copy saved without the collaboration keys is refused.
    await menu(page, "native-file-merge");
    const dialog = page.getByRole("dialog", { name: "Import Changes from Collaborator" });
    await dialog.waitFor();
    expectTrue(await dialog.getByRole("button", { name: "Merge" }).isDisabled(), "Merge at 0");
    await page.evaluate(() => window.__answers.open.push("/docs/plain.tlwp"));
    await dialog.getByRole("button", { name: "Choose File..." }).click();
    await dialog
      .getByText(
        'This file was not saved using "Save for Collaboration". Ask the collaborator to re-save using that option.',
      )
      .waitFor();

    // The collaborator's work: a new character, a retitled scene, a new scene and a timeline.
    const b = sent.planners[0];
    b.titles[0] = "Arrival at dusk";
    for (const k of SLOT_KEYS) if (Array.isArray(b[k])) b[k].splice(1, 0, null);
    b.slotIds[1] = -1;
    b.slotUids[1] = "u-their";
    b.titles[1] = "Their scene";
    sent.charProfiles = { ...sent.charProfiles, Tobias: [] };
    sent.storyDateZones = [{ id: "z1", name: "Act One" }];
    sent.collaborator.sessionNotes = "Added Tobias";
    await page.evaluate((t) => {
      window.__answers.files["/docs/back.tlwp"] = t;
      window.__answers.open.push("/docs/back.tlwp");
    }, JSON.stringify(sent));
    await menu(page, "native-file-merge");
    await dialog.getByRole("button", { name: "Choose File..." }).click();
    await dialog.getByText(/^Changes by Mira · /).waitFor();
    expectTrue(await dialog.getByText("Note from Mira").isVisible(), "session note box");
    expectTrue(await dialog.getByText("Added Tobias").isVisible(), "session note");
    for (const badge of ["ADD", "UPDATE", "REPLACE"])
      expectTrue((await dialog.locator(`[data-badge="${badge}"]`).count()) > 0, badge);
    expectEqual(
      await dialog.locator("[data-change-group]").allInnerTexts(),
      ["Boards\n2 changes", "Characters\n1 change", "Timeline & Structure\n1 change"],
      "Take everything's groups",
    );
    const merge = dialog.getByRole("button", { name: /^Merge/ });
    expectEqual(await merge.innerText(), "Merge (4)", "everything visible is taken");

    await dialog.getByRole("button", { name: "Choose what to take" }).click();
    expectEqual(await dialog.locator("[data-tick-count]").innerText(), "0 of 4 selected", "none");
    expectTrue(await merge.isDisabled(), "Merge disabled at 0");
    // The chapter layout follows the added scene by itself: it is never listed.
    expectEqual(await dialog.locator('[data-change-row="board-structure"]').count(), 0, "hidden");
    const timeline = dialog.locator('[data-change-row="timeline"]');
    expectTrue(await timeline.getByText("Yours").isVisible(), "Yours preview");
    expectTrue(await timeline.getByText("No timeline zones").isVisible(), "my side");
    expectTrue(await timeline.getByText("Theirs, if ticked").isVisible(), "Theirs preview");
    expectTrue(await timeline.getByText("Act One").isVisible(), "their side");
    await dialog.getByRole("button", { name: "All" }).click();
    expectEqual(await dialog.locator("[data-tick-count]").innerText(), "4 of 4 selected", "all");
    await dialog.getByRole("checkbox", { name: "Characters" }).click();
    expectEqual(await merge.innerText(), "Merge (3)", "group unticked");

    // Merging forces a Save As into a new file, then the chosen changes are on the board.
    await page.evaluate(() => window.__answers.save.push("/docs/merged.tlwp"));
    await merge.click();
    await page.getByRole("dialog", { name: "What this file includes" }).waitFor();
    await page.getByRole("button", { name: "Save", exact: true }).click();
    const titles = page
      .locator('[data-track-lane="Track 1"] [data-scene-card]')
      .getByLabel("Scene title");
    await eventually(
      async () =>
        (await titles.count()) === 2 && (await titles.nth(1).inputValue()) === "Their scene",
      "the added scene on the board",
    );
    expectEqual(await titles.nth(0).inputValue(), "Arrival at dusk", "the retitled scene");
    expectTrue(
      (await page.evaluate(() => Object.keys(window.__written))).includes("/docs/merged.tlwp"),
      "Save As wrote the new file",
    );
    expectEqual(await page.evaluate(() => document.title), "merged.tlwp — Talewright", "new file");
    expectEqual(page.errors.length, 0, "page errors");
  });
}
