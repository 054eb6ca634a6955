// Page tests of the How-to Guide: the guide the fragment names, choosing guides without history
// entries, the Next links, pictures that are missing, and "Keep on top" in the guide window.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };
// A one-pixel picture, served in place of a step's screenshot.
const PIXEL = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==",
  "base64",
);

const heading = (page) => page.locator(".guide-article h1");
const shown = (page, title) =>
  eventually(async () => (await heading(page).textContent()) === title, `"${title}" shown`);

export function defineGuideCases(h) {
  h.test(
    "guide: fragments, the sidebar and Next links open guides without history entries",
    async () => {
      const page = await h.open("/guide/#deadline", { seed: SEEN, clock: false });
      await shown(page, "Draft to deadline");
      expectEqual(
        await page.locator("[data-top-bar-title]").innerText(),
        "HOW-TO GUIDE",
        "the bar",
      );
      // Outside the guide window the bar keeps its ways back and has no toggle.
      expectTrue(await page.getByRole("link", { name: "Close" }).isVisible(), "the close link");
      expectTrue(await page.getByRole("link", { name: /Planner/ }).isVisible(), "the back link");
      expectEqual(await page.locator("[data-keep-on-top]").count(), 0, "no toggle");
      expectEqual(
        await page.locator(".guide-sidebar-item[aria-current=page]").innerText(),
        "Draft to deadline",
        "the current guide in the sidebar",
      );
      const next = page.locator("[data-guide-next]");
      expectEqual(await next.locator(".guide-next-caption").textContent(), "Next", "same section");

      const historyLength = await page.evaluate(() => history.length);
      await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
      await page.locator("[data-guide-next] a").click();
      await shown(page, "Show how you wrote it");
      expectEqual(await page.evaluate(() => location.hash), "#writing-record", "the fragment");
      await eventually(() => page.evaluate(() => window.scrollY === 0), "back at the top");
      expectEqual(
        await next.locator(".guide-next-caption").textContent(),
        "Next, in Share and finish",
        "the next section's label",
      );

      await page.locator(".guide-sidebar-item", { hasText: "Track a mystery" }).click();
      await shown(page, "Track a mystery");
      expectEqual(await page.evaluate(() => location.hash), "#mystery", "the fragment");

      // Any link on the page to "/guide#<id>" opens that guide the same way.
      await page.evaluate(() => {
        const a = Object.assign(document.createElement("a"), { href: "/guide#export" });
        a.textContent = "to export";
        document.querySelector(".guide-summary").append(a);
      });
      await page.getByRole("link", { name: "to export" }).click();
      await shown(page, "Draft to export");
      expectEqual(await next.count(), 0, "nothing after the last guide");
      expectEqual(await page.evaluate(() => history.length), historyLength, "no history entries");

      // A fragment that names no guide opens the first one; so does a hash typed later.
      await page.evaluate(() => (location.hash = "#no-such-guide"));
      await shown(page, "Overview of the platform");
      expectEqual(page.errors.map(String), [], "page errors");
    },
  );

  h.test("guide: marked-up steps, and a missing picture leaves no gap", async () => {
    const page = await h.open("/guide/#tour", { seed: SEEN, clock: false });
    await page.route("**/guide/*/*.webp", (route) =>
      route.request().url().endsWith("/guide/tour/s01.webp")
        ? route.fulfill({ status: 200, contentType: "image/png", body: PIXEL })
        : route.fulfill({ status: 404, body: "" }),
    );
    await page.reload();
    await shown(page, "Overview of the platform");
    const step = (id) => page.locator(`[data-step="${id}"]`);
    await step("s01").locator("img.guide-shot[data-guide-shot=shown]").waitFor();
    await step("s02").locator("img.guide-shot").waitFor({ state: "detached" });
    // A step without its picture is its text and nothing more; one with it is taller.
    const room = (id) =>
      step(id).evaluate(
        (el) =>
          el.querySelector(".guide-step-body").getBoundingClientRect().height -
          el.querySelector(".help-body").getBoundingClientRect().height,
      );
    expectTrue(
      Math.abs(await room("s02")) < 1,
      `no room kept for the picture (${await room("s02")})`,
    );
    expectTrue((await room("s01")) > 1, "the loaded picture takes its place");
    expectEqual(
      await step("s01").locator("strong").allInnerTexts(),
      ["Story Examples", "Dracula (Screenplay)", "Develop"],
      "the bold names of the first step",
    );
    expectEqual(
      await page.locator(".guide-example strong").allInnerTexts(),
      ["Dracula (Screenplay)", "Story Examples"],
      "the example note's bold names",
    );
  });

  h.test("guide: Keep on top in the guide window is stored and applied at load", async () => {
    const page = await h.open("/guide/", {
      label: "guide",
      seed: { ...SEEN, "guide-keep-on-top": "1" },
      clock: false,
    });
    const toggle = page.getByRole("button", { name: "Keep on top" });
    await eventually(
      async () => (await toggle.getAttribute("aria-pressed")) === "true",
      "the stored choice shown",
    );
    const onTopCalls = async () =>
      (await h.shellCalls(page, "plugin:window|set_always_on_top")).map((c) => c.args);
    await eventually(async () => (await onTopCalls()).length === 1, "applied at load");
    expectEqual(await onTopCalls(), [{ label: "guide", onTop: true }], "the window kept on top");
    // The guide window's bar stands alone.
    expectEqual(await page.getByRole("link", { name: "Close" }).count(), 0, "no close link");
    expectEqual(await page.getByRole("link", { name: /Planner/ }).count(), 0, "no back link");
    expectEqual(
      await toggle.getAttribute("title"),
      "The guide stays above the planner. Click to turn off.",
      "the tooltip when on",
    );

    await toggle.click();
    await eventually(
      async () => (await toggle.getAttribute("aria-pressed")) === "false",
      "the toggle off",
    );
    expectEqual(
      await page.evaluate(() => localStorage.getItem("guide-keep-on-top")),
      "0",
      "the stored choice",
    );
    await eventually(async () => (await onTopCalls()).length === 2, "the window told");
    expectEqual((await onTopCalls())[1], { label: "guide", onTop: false }, "no longer on top");
    expectEqual(
      await toggle.getAttribute("title"),
      "Keep the guide above the planner while you work.",
      "the tooltip when off",
    );

    await page.reload();
    await eventually(
      async () => (await toggle.getAttribute("aria-pressed")) === "false",
      "still off after a reload",
    );
    await page.locator(".guide-article h1").waitFor();
    expectEqual(await onTopCalls(), [], "nothing applied while off");
  });
}
