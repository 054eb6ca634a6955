// Page tests of the templates panel and the apply dialog on the planner page.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";
import { blankProject } from "./planner.cases.mjs";

const menu = (page, name) => page.evaluate((n) => window.dispatchEvent(new CustomEvent(n)), name);

export function defineTemplateCases(h) {
  h.test("templates: genre chips, the wedding search and back to the chosen genre", async () => {
    const page = await blankProject(h);
    await menu(page, "native-tmpl-scene");
    const panel = page.locator('[data-tour="templates-panel"]');
    await panel.waitFor();
    expectEqual(await panel.locator('[data-chip="All"]').innerText(), "All 576", "All chip");
    const drama = panel.locator('[data-chip="Drama"]');
    expectEqual(await drama.innerText(), "Drama 198", "Drama chip");
    await drama.click();
    await eventually(async () => (await drama.getAttribute("aria-pressed")) === "true", "Drama on");
    const dramaTiles = await panel.locator("[data-template]").count();
    expectEqual(dramaTiles, 198, "Drama tiles");

    const search = panel.getByPlaceholder("Search all templates…");
    await search.fill("wedding");
    await panel.getByRole("heading", { name: "Stack Templates (2)" }).waitFor();
    expectEqual(
      await panel.locator("[data-search-results] h3").allInnerTexts(),
      ["Stack Templates (2)"],
      "one group",
    );
    expectEqual(
      await panel
        .locator("[data-search-results] [data-template]")
        .evaluateAll((els) => els.map((e) => e.getAttribute("data-template"))),
      ["Interrupting a Wedding", "Wedding Scene"],
      "the two wedding templates",
    );
    await search.fill("zzqx");
    await panel.getByText("No templates match").waitFor();
    await search.fill("");
    await eventually(
      async () => (await drama.getAttribute("aria-pressed")) === "true",
      "Drama kept",
    );
    expectEqual(
      await panel.locator("[data-template]").count(),
      dramaTiles,
      "back to Drama's tiles",
    );
    expectEqual(page.errors.length, 0, "page errors");
  });

  h.test(
    "templates: in the Develop view the dialog builds the track on an empty board",
    async () => {
      const page = await blankProject(h);
      await menu(page, "native-tmpl-structures");
      const panel = page.locator('[data-tour="templates-panel"]');
      await panel.locator('[data-template="Three-Act Structure"]').click();
      expectEqual(await panel.count(), 0, "panel closed");
      const dialog = page.getByRole("dialog", { name: "Apply Three-Act Structure" });
      await dialog.waitFor();
      expectTrue(await dialog.getByText("12 beats · choose where to add it").isVisible(), "header");
      expectEqual(await dialog.getByText("Loose beats").count(), 0, "no loose beats in Develop");
      expectEqual(await dialog.getByText("Arc only").count(), 0, "no arc only in Develop");
      expectTrue(
        await dialog.getByText("Or start a new project thread with this template ↗").isVisible(),
        "new-board link",
      );
      expectTrue(
        await dialog
          .getByText("A chapter per beat, with acts and the arc band. 12 chapters.")
          .isVisible(),
        "an empty board takes the template's acts",
      );
      await dialog.getByText("Build the track").click();
      expectEqual(await dialog.count(), 0, "dialog closed");
      const lane = page.locator('[data-track-lane="Track 1"]');
      await eventually(
        async () => (await lane.locator("[data-scene-card]").count()) === 12,
        "scenes",
      );
      const titles = await lane
        .locator("[data-scene-card]")
        .evaluateAll((cards) =>
          cards.map((c) => c.querySelector('[aria-label="Scene title"]')?.value),
        );
      expectEqual(titles.length, 12, "twelve scenes");
      expectEqual([titles[0], titles[11]], ["Opening Image", "Resolution"], "beat titles");
      expectEqual(page.errors.length, 0, "page errors");
    },
  );

  h.test(
    "templates: a custom template is listed, found and applied through the dialog",
    async () => {
      const custom = {
        id: "ct-1767600000000-ab12",
        name: "Harbour Plan",
        description: "Three storms and a lighthouse",
        createdAt: Date.UTC(2026, 0, 5),
        slots: 3,
        beats: ["Storm", "Lull", "Light"],
        beatDescriptions: ["", "", ""],
        actMarkers: [],
        actLabels: null,
        includesCards: false,
      };
      const page = await blankProject(h, { "qx-custom-templates-v1": JSON.stringify([custom]) });
      await menu(page, "native-tmpl-structures");
      const panel = page.locator('[data-tour="templates-panel"]');
      await panel.getByRole("tab", { name: "Custom (1)" }).click();
      expectEqual(await panel.getByText("✕ Delete").count(), 1, "the board side offers delete");
      await panel.getByPlaceholder("Search all templates…").fill("lighthouse");
      await panel.getByRole("heading", { name: "Custom Templates (1)" }).waitFor();
      await panel.getByRole("button", { name: "Use template" }).click();
      const dialog = page.getByRole("dialog", { name: "Apply Harbour Plan" });
      await dialog.waitFor();
      expectTrue(await dialog.getByText("Story Structure").isVisible(), "offered as a structure");
      await dialog.getByText("Build the track").click();
      const lane = page.locator('[data-track-lane="Track 1"]');
      await eventually(
        async () => (await lane.locator("[data-scene-card]").count()) === 3,
        "scenes",
      );
      expectEqual(page.errors.length, 0, "page errors");
    },
  );
}
