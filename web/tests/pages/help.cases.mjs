// Page tests of the help page against the service stand-in: the articles, cleaned of scripts
// and handlers, fetched only when the list did not bring them, and the line shown offline.
import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

export function defineHelpCases(h) {
  h.test("help: the service's articles, cleaned, each asked for only when needed", async () => {
    const page = await h.open("/help/", { seed: SEEN, clock: false });
    await page.getByRole("heading", { name: "Getting started" }).waitFor();
    await page.getByText("Start a board.").waitFor();
    expectEqual(await page.locator("[data-top-bar-title]").innerText(), "HELP", "the bar's title");
    const asked = (id) =>
      h.stub.requests.filter((r) => r.method === "GET" && r.path === `/api/help/${id}`).length;
    await page.getByRole("button", { name: "Saving your work" }).click();
    await page.getByText("Use File ▸ Save.").waitFor();
    expectEqual(asked("saving"), 1, "the article asked for");
    expectEqual(
      await page.evaluate(() => [
        document.querySelectorAll(".help-body script").length,
        document.querySelectorAll(".help-body [onerror]").length,
        "__helpScript" in window || "__helpHandler" in window,
      ]),
      [0, 0, false],
      "no script and no handler",
    );
    await page.getByRole("button", { name: "Getting started" }).click();
    await page.getByText("Start a board.").waitFor();
    expectEqual(asked("getting-started"), 0, "an article that came with the list is not asked for");
    // The sidebar's own thumb shows only while its list does not fit.
    const thumb = page.locator("[data-sidebar-thumb]");
    expectEqual(await thumb.count(), 0, "no thumb while the list fits");
    await page.setViewportSize({ width: 1280, height: 190 });
    await thumb.waitFor();
    const scroller = page.locator(".help-sidebar .sidebar-scroll");
    const top0 = (await thumb.boundingBox()).y;
    await scroller.evaluate((el) => (el.scrollTop = el.scrollHeight));
    await eventually(
      async () => (await thumb.boundingBox()).y > top0,
      "the thumb follows the scroll",
    );
    await page.setViewportSize({ width: 1280, height: 800 });
    await thumb.waitFor({ state: "detached" });
    expectEqual(page.errors.map(String), [], "page errors");
  });

  h.test("help: without the service the page says where the articles come from", async () => {
    const page = await h.open("/help/", { seed: SEEN, clock: false });
    await page.route("**/api/help", (route) => route.abort());
    await page.reload();
    await page
      .getByText(
        "Help articles could not be loaded. They come from the Talewright service, which this copy cannot reach.",
      )
      .waitFor();
    expectTrue((await page.getByText("Loading…").count()) === 0, "not loading for ever");
  });
}
