// Page tests of the story-thread panels and path pop-ups in Chromium: adding, editing and
// "+ scene" in each panel, the knowledge name draft, the question status cycle, an arc note.
import { blankProject } from "./planner.cases.mjs";
import { eventually, expectEqual } from "./harness.mjs";

/** A blank project with three scene cards in Track 1. */
async function threeScenes(h) {
  const page = await blankProject(h);
  const lane = page.locator('[data-track-lane="Track 1"]');
  const add = lane.getByRole("button", { name: /Add Blank Scene Card/ });
  for (let i = 0; i < 2; i++) await add.click();
  await eventually(
    async () => (await lane.locator("[data-scene-card]").count()) === 3,
    "three scene cards",
  );
  return page;
}

const openPanel = async (page, kind) => {
  await page.evaluate((k) => window.dispatchEvent(new CustomEvent(`native-view-${k}`)), kind);
  const panel = page.locator(`[data-thread-panel="${kind}"]`);
  await panel.waitFor();
  return panel;
};

/** The stored list of a thread kind in browser storage (the key ends with the project id). */
const stored = (page, prefix) =>
  page.evaluate((prefix) => {
    const key = Object.keys(localStorage).find((k) => k.startsWith(prefix));
    return key ? JSON.parse(localStorage.getItem(key)) : null;
  }, prefix);

const selectedText = (select) =>
  select.evaluate((el) => el.options[el.selectedIndex]?.textContent ?? "");

export function defineThreadCases(h) {
  h.test(
    "threads: a story question is raised, answered by a new orphan scene and cycled",
    async () => {
      const page = await threeScenes(h);
      const panel = await openPanel(page, "sq");
      await panel.getByText("“Will Hamlet avenge his father?”").waitFor();
      await panel.getByRole("button", { name: "+ Add Story Question Event" }).click();
      await panel.getByPlaceholder("What is the story question?").fill("Who rang the bell?");
      await panel.getByLabel("Raised in").selectOption({ label: "Scene 01" });
      const editor = panel.locator("[data-thread-editor]");
      await editor.locator('[data-scene-role="ANSWERED"]').click();
      const cardTitles = () =>
        page.evaluate(() =>
          [...document.querySelectorAll("[data-scene-card]")].map(
            (c) =>
              c.querySelector('[aria-label="Scene title"]')?.value ?? c.textContent.slice(0, 60),
          ),
        );
      await eventually(async () => {
        const t = await cardTitles();
        return t.includes("ANSWERED: Who rang the bell?") ? t : null;
      }, "the orphan scene");
      await eventually(
        async () =>
          (await selectedText(panel.getByLabel("Answered in"))) === "ANSWERED: Who rang the bell?",
        "the answer points at the orphan scene",
      );
      const q = (await stored(page, "qx-story-questions-v1-"))[0];
      expectEqual(
        [q.text, q.raisedAt, q.status],
        ["Who rang the bell?", 0, "open"],
        "stored question",
      );
      expectEqual(await panel.locator("[data-badge]").textContent(), "1", "open badge");

      // The status button moves open → answered → dropped; the Dropped group starts folded.
      await panel.getByRole("button", { name: "Confirm" }).click();
      await panel.locator("[data-status-cycle]").click();
      await panel.locator('[data-group="answered"] [data-thread-row]').waitFor();
      expectEqual(await panel.locator("[data-badge]").count(), 0, "no open questions");
      await panel.locator("[data-status-cycle]").click();
      await panel.locator('[data-group="dropped"]').waitFor();
      expectEqual(await panel.locator("[data-thread-row]").count(), 0, "dropped folded away");
      expectEqual(
        (await stored(page, "qx-story-questions-v1-"))[0].status,
        "dropped",
        "stored status",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test("threads: a plant's steps, its path and an arc note kept and removed", async () => {
    const page = await threeScenes(h);
    const panel = await openPanel(page, "pp");
    await panel.getByText("“The gun in Act 1…”").waitFor();
    await panel.getByRole("button", { name: "+ Add Plant & Payoff Event" }).click();
    await panel.getByPlaceholder("Name this plant…").fill("The gun");
    await panel.getByLabel("Planted in").selectOption({ label: "Scene 01" });
    await panel.getByLabel("Appears in").selectOption({ label: "Scene 02" });
    await panel.locator("[data-chip]", { hasText: "Scene 2" }).waitFor();
    const editor = panel.locator("[data-thread-editor]");
    await editor.locator('[data-scene-role="PAYOFF"]').click();
    await eventually(
      async () => (await selectedText(panel.getByLabel("Paid off in"))) === "PAYOFF: The gun",
      "the payoff scene",
    );

    await panel.getByRole("button", { name: "View path" }).click();
    const popup = page.locator('[data-path-popup="pp"]');
    await popup.getByText("3 scenes in chain").waitFor();
    expectEqual(await popup.locator("[data-step-card]").count(), 3, "one card per step");
    const note = popup.getByPlaceholder("Key info for this arc beat.").first();
    await note.fill("Hung over the fireplace");
    await popup.getByRole("button", { name: "Close" }).click();
    await panel.getByRole("button", { name: "View path" }).click();
    await eventually(
      async () =>
        (await popup.getByPlaceholder("Key info for this arc beat.").first().inputValue()) ===
        "Hung over the fireplace",
      "the arc note is kept",
    );
    const kept = (await stored(page, "pp_v1_"))[0];
    expectEqual(
      kept.arcNotes,
      { 0: { note: "Hung over the fireplace", color: null } },
      "stored note",
    );
    await popup.getByPlaceholder("Key info for this arc beat.").first().fill("");
    await eventually(
      async () => !("arcNotes" in (await stored(page, "pp_v1_"))[0]),
      "the arc note is removed",
    );

    // Remove takes an undo step first: Ctrl+Z brings the plant back with its notes.
    await popup.getByRole("button", { name: "Close" }).click();
    await panel.getByPlaceholder("Notes on this plant…").fill("Loaded");
    await panel.getByRole("button", { name: "Remove", exact: true }).click();
    await panel.getByText("“The gun in Act 1…”").waitFor();
    await page.keyboard.press("Control+z");
    await panel.locator("[data-row-title]", { hasText: "The gun" }).waitFor();
    expectEqual((await stored(page, "pp_v1_"))[0].notes, "Loaded", "notes come back");
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test(
    "threads: a knowledge name being typed is stored when its row closes or the panel does",
    async () => {
      const page = await threeScenes(h);
      const panel = await openPanel(page, "kn");
      await panel.getByText("“The poison in the ear.”").waitFor();
      await panel.getByRole("button", { name: "+ Add Knowledge Event" }).click();
      const name = panel.getByPlaceholder("Name this knowledge event…");
      await name.pressSequentially("The will is forged");
      // The header still shows the stored name until the draft is stored.
      expectEqual(await panel.locator("[data-row-title]").textContent(), "Untitled", "header");
      await panel.locator("[data-row-title]").click();
      await panel.locator("[data-row-title]", { hasText: "The will is forged" }).waitFor();

      await panel.locator("[data-row-title]").click();
      await panel.getByLabel("Active in").selectOption({ label: "Scene 03" });
      const editor = panel.locator("[data-thread-editor]");
      await editor.locator('[data-scene-role="ACTIVE"]').click();
      await eventually(
        async () => (await panel.locator("[data-chip]").count()) === 2,
        "the built scene joins the active steps",
      );
      await name.fill("The will is a forgery");
      await page.evaluate(() => window.dispatchEvent(new CustomEvent("native-view-kn")));
      await eventually(
        async () => (await stored(page, "kn_v1_"))?.[0]?.name === "The will is a forgery",
        "the draft is stored when the panel closes",
      );
      const item = (await stored(page, "kn_v1_"))[0];
      expectEqual(item.stages.length, 2, "two active steps");
      expectEqual(
        item.stages,
        [...item.stages].sort((a, b) => a - b),
        "sorted active steps",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );
}
