// Page tests of the library pages against the fixture catalogue: the Story Atlas, The Clinic,
// the Index, Favourites, the study deck and Character Names.
import { expectEqual, expectTrue } from "./harness.mjs";

/** Retries an assertion until it holds or five seconds pass. */
async function eventually(check) {
  const end = Date.now() + 5000;
  for (;;) {
    try {
      return await check();
    } catch (err) {
      if (Date.now() > end) throw err;
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };
const text = (loc) => loc.innerText().then((s) => s.trim());

export function defineLibraryPageCases(h) {
  h.test("atlas: the index tiles, counts and the Currents tile", async () => {
    const page = await h.open("/talewright/", { seed: SEEN, clock: false });
    await page.getByText("Writing Craft & Techniques").waitFor();
    await page.getByText("Psychology & Emotion").waitFor();
    const dev = page.locator('[data-atlas-tile="development"]');
    await eventually(async () => expectTrue((await text(dev)).includes("3 techniques"), "count"));
    expectTrue((await text(dev)).startsWith("01 · IDEATION"), "caption");
    expectEqual(await page.locator("[data-atlas-tile]").count(), 8, "tiles");
    await page.locator('[data-atlas-tile="current"]').click();
    await page.waitForURL("**/sea/current/");
    expectEqual(page.errors.map(String), [], "page errors");
  });

  h.test("atlas: stage tiers, the tier fallback, views and the modal walk", async () => {
    const page = await h.open("/talewright/development/", { seed: SEEN, clock: false });
    const tabs = page.getByRole("tab");
    await tabs.first().waitFor();
    expectEqual(
      await tabs.allInnerTexts(),
      ["All (3)", "Beginner (2)", "Intermediate (1)", "Advanced (0)"],
      "tabs",
    );
    const line = page.locator("[data-count-line]");
    expectEqual(await text(line), "3 techniques", "count line");
    await page.getByRole("link", { name: "Hooks", exact: true }).click();
    await page.waitForURL(/category=Hooks/);
    await eventually(async () =>
      expectEqual(await text(line), "2 techniques in Hooks", "category"),
    );
    await page.getByRole("tab", { name: "Advanced (0)" }).click();
    await page.getByText("No Advanced techniques in this category.").waitFor();
    await page.getByRole("button", { name: "Try Beginner (2) →" }).click();
    expectEqual(await text(line), "2 techniques in Hooks · Beginner", "fallback chosen");
    await page.getByRole("button", { name: "List view" }).click();
    expectEqual(await page.locator("[data-technique-row]").count(), 2, "rows");
    await page.getByRole("button", { name: "Quick scan — names only" }).click();
    await page.locator("[data-quick-scan]").first().click();
    await page.getByRole("dialog").waitFor();
    expectEqual(page.errors.map(String), [], "page errors");
  });

  h.test("atlas: the pill wave plays once per flag", async () => {
    const page = await h.open("/talewright/", { seed: SEEN, clock: false });
    await page.evaluate(() => sessionStorage.setItem("atlas-play-wave", "1"));
    await page.goto(h.site.url + "/talewright/structure/");
    const pills = page.locator("[data-atlas-pill]");
    await pills.first().waitFor();
    expectEqual(await pills.count(), 8, "pills");
    const waves = () => page.locator("[data-atlas-pill].atlas-nav-wave").count();
    await eventually(async () => expectEqual(await waves(), 8, "waving"));
    expectEqual(
      await pills.evaluateAll((els) => els.map((e) => e.style.getPropertyValue("--wave-i"))),
      ["0", "1", "2", "3", "4", "5", "6", "7"],
      "wave order",
    );
    expectEqual(await page.evaluate(() => sessionStorage.getItem("atlas-play-wave")), null, "flag");
    await page.reload();
    await pills.first().waitFor();
    expectEqual(await waves(), 0, "no wave after reload");
  });

  h.test("atlas: an area page filters by level and search and opens a card", async () => {
    const page = await h.open("/sea/surface/", { seed: SEEN, clock: false });
    const line = page.locator("[data-count-line]");
    await line.waitFor();
    expectEqual(await text(line), "3 cards", "all");
    await page.getByRole("button", { name: "Breaking Point (1)" }).click();
    expectEqual(await text(line), "1 card · Breaking Point", "level");
    await page.getByRole("button", { name: /^All/ }).click();
    await page.getByPlaceholder("Search cards…").fill("face");
    expectEqual(await text(line), "1 card · “face”", "search");
    await page.locator("[data-psych-tile]").click();
    await page.locator("[data-psych-viewer]").waitFor();
    const unknown = await h.open("/clinic/?problem=no-such-problem", { seed: SEEN, clock: false });
    await unknown.getByText("Could not load this page.").waitFor();
  });

  h.test("clinic: groups in order, prescription with its techniques", async () => {
    const page = await h.open("/clinic/", { seed: SEEN, clock: false });
    await page.getByRole("heading", { name: "Structure" }).waitFor();
    expectEqual(await page.locator("h2").allInnerTexts(), ["Structure", "Voice"], "groups");
    expectEqual(await text(page.locator("[data-top-bar-title]")), "THE CLINIC", "title");
    await page.locator('[data-clinic-problem="saggy-middle"]').click();
    await page.getByText("Prescription").waitFor();
    expectEqual(
      await page.locator('nav a[aria-current="page"]').allInnerTexts(),
      ["The Clinic"],
      "highlight on a prescription",
    );
    await page.locator("[data-technique-tile]").first().click();
    await page.getByRole("dialog").waitFor();
  });

  h.test("tiles: a long definition scrolls at the pages' pace; Enter opens a tile", async () => {
    const page = await h.open("/archive/", { seed: SEEN, clock: false });
    const tile = page.locator('[data-technique-tile="6"]');
    const box = tile.locator("[data-definition]");
    await box.waitFor();
    const overflow = Number(await box.getAttribute("data-overflow"));
    expectTrue(overflow > 4, `the definition overflows (${overflow})`);
    expectEqual(
      await page
        .locator('[data-technique-tile="3"] [data-definition]')
        .getAttribute("data-overflow"),
      null,
      "a definition that fits does not scroll",
    );
    const look = () =>
      box.evaluate((el) => {
        const text = getComputedStyle(el.firstElementChild);
        return {
          transform: text.transform,
          transition: `${text.transitionDuration} ${text.transitionTimingFunction}`,
        };
      });
    await tile.hover();
    const seconds = Math.max(2, Math.min(overflow / 50, 9));
    await eventually(async () =>
      expectEqual((await look()).transition, `${seconds}s linear`, "moving"),
    );
    // The text travels up towards the overflow's height.
    await eventually(async () => {
      const { transform } = await look();
      const y = Number(transform.match(/, (-?[\d.]+)\)$/)?.[1] ?? 0);
      expectTrue(y < 0 && y >= -overflow, `moving up (${transform})`);
    });
    await page.mouse.move(2, 2);
    await eventually(async () =>
      expectEqual((await look()).transition, "0.6s ease-in-out", "back"),
    );
    await page.locator('[data-technique-tile="3"]').focus();
    await page.keyboard.press("Enter");
    await page.getByRole("dialog").waitFor();
    expectEqual(page.errors.map(String), [], "page errors");
  });

  h.test("atlas: goal pills and the fold-down panel follow the dark theme", async () => {
    const page = await h.open("/talewright/development/", { seed: SEEN, clock: false });
    await page.getByRole("button", { name: "Solutions" }).click();
    const pill = page.locator(".atlas-goal-pill").first();
    await pill.waitFor();
    const colours = () =>
      page.evaluate(() => ({
        pill: getComputedStyle(document.querySelector(".atlas-goal-pill")).backgroundColor,
        panel: getComputedStyle(document.querySelector(".atlas-dropdown")).backgroundColor,
      }));
    expectEqual(
      await colours(),
      { pill: "rgb(229, 231, 235)", panel: "rgb(255, 255, 255)" },
      "light",
    );
    await page.evaluate(() =>
      window.dispatchEvent(new CustomEvent("native-theme-set", { detail: "obsidian" })),
    );
    await eventually(async () =>
      expectEqual(
        await colours(),
        { pill: "rgba(255, 255, 255, 0.08)", panel: "rgb(23, 24, 28)" },
        "obsidian",
      ),
    );
  });

  h.test("index: the top bar, a category, power filters and search", async () => {
    const page = await h.open("/archive/", { seed: SEEN, clock: false });
    const summary = page.locator("[data-archive-summary]");
    await eventually(async () => expectEqual(await text(summary), "8 techniques", "all"));
    expectEqual(await text(page.locator("[data-top-bar-title]")), "INDEX", "title");
    await page.getByRole("group", { name: "Suspense" }).waitFor({ state: "detached" });
    await page.getByRole("button", { name: /Power Filters/ }).click();
    const three = page.getByRole("button", { name: "Suspense at least 3" });
    await three.click();
    await eventually(async () => expectEqual(await text(summary), "3 techniques", "suspense ≥ 3"));
    await page.locator("[data-power-dot]").waitFor();
    await three.click();
    await eventually(async () => expectEqual(await text(summary), "8 techniques", "cleared"));
    await page.getByPlaceholder("Search techniques and psychology cards…").fill("status");
    await page.getByRole("heading", { name: "Psychology · 1" }).waitFor();
    expectEqual(
      await text(summary),
      '0 techniques · 1 psychology card matching "status"',
      "search",
    );
  });

  h.test("index: twenty a page with Previous and Next", async () => {
    const page = await h.open("/coming-soon/", { seed: SEEN, clock: false });
    await page.route("**/catalogue/techniques.json", async (route) => {
      const base = await (await route.fetch()).json();
      const many = Array.from({ length: 45 }, (_, i) => ({
        ...base[0],
        id: 100 + i,
        name: `Technique ${i + 1}`,
        techniqueNumber: String(100 + i),
      }));
      await route.fulfill({ json: many });
    });
    await page.goto(h.site.url + "/archive/");
    const paging = page.locator("[data-archive-paging]");
    await eventually(async () => expectTrue((await text(paging)).includes("Page 1 of 3"), "pages"));
    expectEqual(await page.locator("[data-technique-tile]").count(), 20, "first page");
    expectTrue(await page.getByRole("button", { name: "← Previous" }).isDisabled(), "no previous");
    await page.getByRole("button", { name: "Next →" }).click();
    await page.getByRole("button", { name: "Next →" }).click();
    await eventually(async () =>
      expectEqual(await page.locator("[data-technique-tile]").count(), 5, "last"),
    );
    expectTrue(await page.getByRole("button", { name: "Next →" }).isDisabled(), "no next");
  });

  h.test("favourites: hearted techniques packed by category", async () => {
    const page = await h.open("/favourites/", {
      seed: { ...SEEN, "qx-favourites": JSON.stringify([3, 1, 5, 8]) },
      clock: false,
    });
    await page.getByText("4 saved techniques").waitFor();
    await eventually(async () =>
      expectEqual(
        await page.locator("[data-favourite-group]").allInnerTexts(),
        ["Hooks", "Scene Shape", "Voice"],
        "groups",
      ),
    );
    await page.locator('[data-technique-tile="3"]').hover();
    await page
      .locator('[data-technique-tile="3"]')
      .getByRole("button", { name: "✓ Saved" })
      .click();
    await page.locator('[data-technique-tile="3"]').waitFor({ state: "detached" });
    const empty = await h.open("/favourites/", { seed: SEEN, clock: false });
    await empty.getByText("You haven’t hearted any techniques yet.").waitFor();
  });

  h.test("study deck: Next on the last card does nothing; seen cards stay out", async () => {
    const page = await h.open("/discover/", { seed: SEEN, clock: false });
    await page.getByRole("tab", { name: "Polishing" }).click();
    const progress = page.locator("[data-deck-progress]");
    await eventually(async () => expectEqual(await text(progress), "1 remaining · 0%", "one card"));
    // Dimmed, so forced: the press must still do nothing.
    await page.getByRole("button", { name: "Next technique" }).click({ force: true });
    expectEqual(await text(progress), "1 remaining · 0%", "stays on the last");
    expectEqual(await page.evaluate(() => localStorage.getItem("qx-seen")), null, "nothing seen");
    await page.getByRole("tab", { name: "Refining" }).click();
    await eventually(async () => expectEqual(await text(progress), "2 remaining · 0%", "two"));
    const first = await page.locator("[data-deck-card]").getAttribute("data-deck-card");
    await page.getByRole("button", { name: "Next technique" }).click();
    expectEqual(await page.evaluate(() => localStorage.getItem("qx-seen")), `[${first}]`, "seen");
    await page.reload();
    await page.getByRole("tab", { name: "Refining" }).click();
    await eventually(async () =>
      expectEqual(await text(progress), "1 remaining · 0%", "seen left out"),
    );
  });

  h.test("names: debounced search, toast on copy, disabled letters", async () => {
    const page = await h.open("/names/", { seed: SEEN, paused: true });
    await page.getByRole("button", { name: "BY THEME" }).first().waitFor();
    const asked = [];
    page.on("request", () => {});
    await page.exposeFunction("__noteSearch", (u) => asked.push(u));
    await page.evaluate(() => {
      const f = window.fetch;
      window.fetch = (u, i) => (
        String(u).includes("/api/names/search") && window.__noteSearch(String(u)),
        f(u, i)
      );
    });
    const box = page.getByPlaceholder("Search names...").first();
    await box.pressSequentially("bel");
    await page.clock.runFor(299);
    expectEqual(asked.length, 0, "nothing before 300 ms");
    await page.clock.runFor(2);
    await eventually(async () => expectEqual(asked.length, 1, "one search"));
    expectTrue(asked[0].includes("q=bel"), "the query");
    await page.locator("[data-names-count]").waitFor();
    await page.clock.resume();
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.locator("[data-name]").first().click();
    const name = await page.locator("[data-name]").first().getAttribute("data-name");
    await page.getByText(`Copied “${name}”`).waitFor();
    await page.locator("[data-names-toast]").waitFor({ state: "detached" });
    await box.fill("");
    await page.getByRole("button", { name: "A-Z" }).first().click();
    const letters = page.getByRole("group", { name: "Letters" });
    await letters.waitFor();
    expectTrue(await letters.getByRole("button", { name: "Z" }).isDisabled(), "Z has no names");
    expectTrue(!(await letters.getByRole("button", { name: "B" }).isDisabled()), "B has names");
  });

  h.test("fonts: the emoji and symbols of the library have served faces", async () => {
    const page = await h.open("/talewright/development/", { seed: SEEN, clock: false });
    const faces = await page.evaluate(async () => {
      const loaded = async (font, text) => (await document.fonts.load(font, text)).length > 0;
      return [
        await loaded('16px "Noto Color Emoji"', "🎯"),
        ...(await Promise.all(
          ["☰", "✕", "▸", "▾"].map((c) => loaded('16px "Talewright Symbols"', c)),
        )),
        // The bundled fonts have no ⊞ or ≡: no face is fetched for them.
        await loaded('16px "Noto Sans Symbols 2"', "⊞≡"),
      ];
    });
    expectEqual(faces, [true, true, true, true, true, false], "faces loaded");
    expectEqual(page.outsideRequests, [], "requests outside loopback");
  });
}
