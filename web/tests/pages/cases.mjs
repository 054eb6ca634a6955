import { eventually, expectEqual, expectTrue } from "./harness.mjs";

const SEEN = { "kw-whats-new-seen": "1.10.10", "kw-whats-new-hide": "1" };

/** The page tests of the frame; `settings` are the values the export was built with. */
export function defineCases(h, settings) {
  const text = (page, selector) => page.locator(selector).first().innerText();

  h.test("splash shows logo, name and version, fades at 2 s and is gone at 2.4 s", async () => {
    const page = await h.open("/planner/", { seed: SEEN, paused: true });
    const splash = page.locator(".launch-splash");
    expectTrue(await splash.isVisible(), "splash visible at load");
    expectEqual(await splash.locator("img").getAttribute("src"), "/talewright-logo.png", "logo");
    expectEqual(await text(page, ".launch-splash-name"), "Talewright", "name");
    expectEqual(await text(page, ".launch-splash-version"), "v1.10.10", "version");
    await page.clock.runFor(1900);
    expectEqual(await splash.getAttribute("data-launch-splash"), "shown", "still shown before 2 s");
    await page.clock.runFor(150);
    await eventually(
      async () => (await splash.getAttribute("data-launch-splash")) === "fading",
      "fading at 2 s",
    );
    expectEqual(
      await splash.evaluate((el) => getComputedStyle(el).pointerEvents),
      "none",
      "clicks pass while fading",
    );
    await page.clock.runFor(400);
    await splash.waitFor({ state: "detached" });
  });

  h.test("the guide window never shows the splash", async () => {
    const page = await h.open("/guide/", { label: "guide", seed: SEEN });
    expectEqual(await page.locator(".launch-splash").count(), 0, "splash in the guide window");
    expectEqual(await page.title(), "How-to Guide | Talewright", "guide title");
  });

  h.test("What's New opens at first launch and again until opted out", async () => {
    const page = await h.open("/planner/");
    await h.pastSplash(page);
    const dialog = page.getByRole("dialog", { name: "New Updates" });
    await dialog.waitFor();
    expectEqual(await text(page, ".whats-new-title"), "Act and Arc Bands", "first entry");
    await page.getByRole("button", { name: "Stems" }).click();
    expectEqual(await text(page, ".whats-new-title"), "Stems", "selected entry");
    await page.getByRole("button", { name: "Begin" }).click();
    await dialog.waitFor({ state: "detached" });
    expectEqual(
      await page.evaluate(() => [
        localStorage.getItem("kw-whats-new-seen"),
        localStorage.getItem("kw-whats-new-hide"),
      ]),
      ["1.10.10", "0"],
      "stored keys",
    );

    await page.reload();
    await h.pastSplash(page);
    await dialog.waitFor();
    await page.getByLabel("Don't show this again at launch").check();
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });

    await page.reload();
    await h.pastSplash(page);
    await page.waitForTimeout(200);
    expectEqual(await dialog.count(), 0, "dialog after opting out");

    await page.evaluate(() => window.dispatchEvent(new Event("whats-new-open")));
    await dialog.waitFor();
    expectEqual(
      await text(page, ".whats-new-title"),
      "Act and Arc Bands",
      "reopened at the first entry",
    );
    expectTrue(
      await page.getByLabel("Don't show this again at launch").isChecked(),
      "box stays ticked",
    );
    await page.mouse.click(10, 400);
    await dialog.waitFor({ state: "detached" });
  });

  h.test("What's New shows once more for a new version even after opting out", async () => {
    const page = await h.open("/planner/", {
      seed: { "kw-whats-new-seen": "1.10.9", "kw-whats-new-hide": "1" },
    });
    await h.pastSplash(page);
    await page.getByRole("dialog", { name: "New Updates" }).waitFor();
  });

  h.test(
    "an optional update shows the banner; quit-and-download opens the link, then closes the window",
    async () => {
      h.stub.setNotice({ version: "1.10.11", downloadUrl: "" });
      const page = await h.open("/planner/", { seed: SEEN });
      await h.pastSplash(page);
      const banner = page.locator("[data-update-banner]");
      await banner.waitFor();
      const words = (await banner.innerText()).replace(/\s+/g, " ");
      expectTrue(
        words.includes("Talewright 1.10.11 is available. You're on 1.10.10."),
        `banner text: ${words}`,
      );
      expectEqual(
        await page.evaluate(
          () => getComputedStyle(document.querySelector("[data-update-banner]")).marginTop,
        ),
        "28px",
        "banner below the drag strip",
      );
      await page.getByRole("button", { name: "Quit & download the latest version →" }).click();
      await eventually(
        async () => (await h.shellCalls(page, "plugin:opener|open_url")).length,
        "link opened",
      );
      expectEqual(
        (await h.shellCalls(page, "plugin:opener|open_url"))[0].args,
        { url: settings.welcomeUrl },
        "empty link opens the welcome page",
      );
      expectEqual(
        (await h.shellCalls(page, "plugin:window|close")).length,
        0,
        "no close before 600 ms",
      );
      await page.clock.fastForward(650);
      await eventually(
        async () => (await h.shellCalls(page, "plugin:window|close")).length === 1,
        "window closed after 600 ms",
      );
      await page.getByRole("button", { name: "Dismiss update notice" }).click();
      await banner.waitFor({ state: "detached" });
    },
  );

  h.test("a required update blocks the page and opens a trusted link", async () => {
    const link = `${settings.downloadOrigin}/Talewright-1.10.12.dmg`;
    h.stub.setNotice({ version: "1.10.12", downloadUrl: link });
    const page = await h.open("/planner/", { seed: SEEN });
    await h.pastSplash(page);
    const dialog = page.getByRole("alertdialog");
    await dialog.waitFor();
    const words = (await dialog.innerText()).replace(/\s+/g, " ");
    for (const part of [
      "Update Required",
      "Talewright 1.10.12 is now available. Your current version (1.10.10) is no longer supported. Please download the latest version to continue.",
      "Quit & Download 1.10.12 →",
      "Your stories are saved and will be waiting for you.",
    ])
      expectTrue(words.includes(part), `dialog lacks "${part}": ${words}`);
    expectEqual(await page.locator("[data-update-banner]").count(), 0, "no banner with the dialog");
    await page.getByRole("button", { name: "Quit & Download 1.10.12 →" }).click();
    await eventually(
      async () => (await h.shellCalls(page, "plugin:opener|open_url")).length,
      "link opened",
    );
    expectEqual(
      (await h.shellCalls(page, "plugin:opener|open_url"))[0].args,
      { url: link },
      "trusted link",
    );
    await page.keyboard.press("Escape");
    expectTrue(await dialog.isVisible(), "the dialog cannot be closed");
  });

  h.test("the close guard's dialog stays above the required-update dialog", async () => {
    h.stub.setNotice({ version: "2.0.0", downloadUrl: "" });
    const page = await h.open("/planner/", { seed: SEEN });
    await h.pastSplash(page);
    await page.getByRole("alertdialog").waitFor();
    const topmost = await page.evaluate(() => {
      const guard = document.createElement("div");
      guard.setAttribute("data-close-guard", "");
      guard.style.cssText = "position:fixed;inset:0;z-index:10;background:#fff";
      guard.innerHTML = '<button id="save-close">Save &amp; Close</button>';
      document.body.appendChild(guard);
      return (
        document
          .elementFromPoint(innerWidth / 2, innerHeight / 2)
          ?.closest("[data-close-guard]") !== null
      );
    });
    expectTrue(topmost, "close guard hidden by the update dialog");
  });

  h.test("an untrusted download link opens the welcome page instead", async () => {
    h.stub.setNotice({ version: "1.11.0", downloadUrl: "https://elsewhere.test/Talewright.dmg" });
    const page = await h.open("/planner/", { seed: SEEN });
    await h.pastSplash(page);
    await page.getByRole("button", { name: "Quit & Download 1.11.0 →" }).click();
    await eventually(
      async () => (await h.shellCalls(page, "plugin:opener|open_url")).length,
      "link opened",
    );
    expectEqual(
      (await h.shellCalls(page, "plugin:opener|open_url"))[0].args,
      { url: settings.welcomeUrl },
      "welcome page",
    );
  });

  for (const [what, notice] of [
    ["a notice that does not verify", { version: "1.10.12", forged: true }],
    ["the running version", { version: "1.10.10" }],
    ["an older version", { version: "1.9.99" }],
  ]) {
    h.test(`${what} shows nothing`, async () => {
      h.stub.setNotice(notice);
      const page = await h.open("/planner/", { seed: SEEN });
      await h.pastSplash(page);
      await eventually(
        () => h.stub.requests.some((r) => r.path === "/api/version"),
        "version asked",
      );
      await page.waitForTimeout(300);
      expectEqual(
        await page.locator("[data-update-banner], .update-required").count(),
        0,
        "update notices",
      );
    });
  }

  h.test("an unknown address shows the 404 shell inside the root layout", async () => {
    const page = await h.open("/no-such-page/", { seed: SEEN });
    expectEqual(page.response.status(), 404, "status");
    expectEqual(await page.title(), "404: This page could not be found.", "title");
    expectEqual(await text(page, ".not-found-code"), "404", "code");
    expectEqual(await text(page, ".not-found-text"), "This page could not be found.", "text");
    const footer = (await text(page, "footer")).split("\n").map((l) => l.trim());
    expectEqual(
      footer,
      ["Talewright | Professional Writing and Plotting Tools.", "v1.10.10"],
      "footer",
    );
    expectEqual(
      await page.locator("#native-drag-region[data-native-drag-region]").count(),
      1,
      "drag strip",
    );
  });

  h.test(
    "theme switching from the menu, kept across reloads, and auto following the system",
    async () => {
      const page = await h.open("/planner/", { seed: SEEN });
      const state = () =>
        page.evaluate(() => ({
          obsidian: document.documentElement.classList.contains("theme-obsidian"),
          background: getComputedStyle(document.documentElement)
            .getPropertyValue("--color-background")
            .trim(),
          card: getComputedStyle(document.documentElement)
            .getPropertyValue("--color-card-bg")
            .trim(),
        }));
      expectEqual(
        await state(),
        { obsidian: false, background: "#dce0e8", card: "#ffffffdb" },
        "light at start",
      );
      expectEqual(
        (await h.shellCalls(page, "set_theme_menu")).map((c) => c.args),
        [{ active: "theme-auto" }],
        "menu at start",
      );
      await page.evaluate(() =>
        window.dispatchEvent(new CustomEvent("native-theme-set", { detail: "obsidian" })),
      );
      await eventually(async () => (await state()).obsidian, "obsidian applied");
      expectEqual(
        await state(),
        { obsidian: true, background: "#000", card: "#1c1c20" },
        "obsidian colours",
      );
      const calls = await h.shellCalls(page);
      expectTrue(
        calls.some((c) => c.name === "set_theme_menu" && c.args.active === "theme-dark"),
        "menu checks theme-dark",
      );
      expectTrue(
        calls.some((c) => c.name === "plugin:window|set_theme" && c.args.theme === "dark"),
        "window turns dark",
      );
      await page.reload();
      await eventually(async () => (await state()).obsidian, "obsidian after reload");
      await page.evaluate(() =>
        window.dispatchEvent(new CustomEvent("native-theme-set", { detail: "auto" })),
      );
      await eventually(async () => !(await state()).obsidian, "auto in a light system");
      await page.emulateMedia({ colorScheme: "dark" });
      await eventually(async () => (await state()).obsidian, "auto follows the system into dark");
    },
  );

  h.test(
    "the root layout: desktop class, drag strip, no context menu, outside links to the system",
    async () => {
      const page = await h.open("/planner/", { seed: SEEN });
      await h.pastSplash(page);
      expectEqual(
        await page.evaluate(() => [
          document.documentElement.lang,
          document.documentElement.className.includes("native-desktop"),
          document.body.className,
        ]),
        // The planner keeps the document language equal to the spelling language (en-GB by default).
        ["en-GB", true, "font-sans antialiased"],
        "document classes",
      );
      expectEqual(
        await page.evaluate(
          () => getComputedStyle(document.getElementById("native-drag-region")).height,
        ),
        "28px",
        "drag strip height",
      );
      const blocked = await page.evaluate(() => {
        const e = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
        document.querySelector("main").dispatchEvent(e);
        return e.defaultPrevented;
      });
      expectTrue(blocked, "context menu not blocked");
      await page.mouse.move(300, 10);
      await page.mouse.down();
      await page.mouse.up();
      expectEqual(
        (await h.shellCalls(page, "plugin:window|start_dragging")).length,
        1,
        "drag from the strip",
      );

      await page.evaluate(() => {
        document
          .querySelector("main")
          .insertAdjacentHTML(
            "beforeend",
            '<a id="out" href="https://example.org/craft">out</a> <a id="mail" href="mailto:ed@example.org">mail</a> <a id="in" href="/help/">in</a>',
          );
      });
      await page.click("#out");
      await page.click("#mail");
      expectEqual(
        (await h.shellCalls(page, "plugin:opener|open_url")).map((c) => c.args.url),
        ["https://example.org/craft", "mailto:ed@example.org"],
        "opened by the system",
      );
      expectTrue(page.url().endsWith("/planner/"), "web view stayed");
      await page.click("#in");
      await page.waitForURL("**/help/");
      expectEqual(page.outsideRequests, [], "requests outside loopback");
    },
  );

  h.test("fonts are local: Inter, Marcellus and Courier Prime load from the export", async () => {
    const page = await h.open("/coming-soon/", { seed: SEEN, clock: false });
    const loaded = await page.evaluate(async () => {
      await document.fonts.ready;
      const probe = document.createElement("div");
      probe.innerHTML =
        '<span style="font-family:var(--font-inter)">a</span><span style="font-family:var(--font-marcellus)">a</span><span style="font-family:var(--font-courier-prime);font-weight:700;font-style:italic">a</span>';
      document.body.appendChild(probe);
      await Promise.all([
        document.fonts.load('16px "Inter Variable"'),
        document.fonts.load('16px "Marcellus"'),
        document.fonts.load('italic 700 16px "Courier Prime"'),
      ]);
      return [
        document.fonts.check('16px "Inter Variable"'),
        document.fonts.check('16px "Marcellus"'),
        document.fonts.check('italic 700 16px "Courier Prime"'),
        getComputedStyle(document.querySelector("h1")).fontFamily.includes("Marcellus"),
      ];
    });
    expectEqual(loaded, [true, true, true, true], "fonts loaded, headings in Marcellus");
    expectEqual(page.outsideRequests, [], "requests outside loopback");
  });

  const routes = [
    ["/planner/", "Talewright"],
    ["/planner/dashboard/", "Talewright Dashboard"],
    ["/guide/", "How-to Guide | Talewright"],
    ["/help/", "Help | Talewright"],
    ["/talewright/", "Talewright"],
    ["/talewright/development/", "Talewright"],
    ["/talewright/polishing/", "Talewright"],
    ["/sea/surface/", "Talewright"],
    ["/sea/current/", "Talewright"],
    ["/sea/depths/", "Talewright"],
    ["/sea/abyss/", "Talewright"],
    ["/clinic/", "Talewright"],
    ["/archive/", "Talewright"],
    ["/favourites/", "Talewright"],
    ["/discover/", "Talewright"],
    ["/names/", "Character Names | Talewright"],
    ["/coming-soon/", "Talewright"],
    ["/404/", "404: This page could not be found."],
  ];
  h.test("every route has its shell and title", async () => {
    const page = await h.open("/coming-soon/", { seed: SEEN, clock: false });
    for (const [route, title] of routes) {
      const res = await page.goto(h.site.url + route);
      expectEqual(res.status(), 200, `${route} status`);
      expectEqual(await page.title(), title, `${route} title`);
    }
    const description = await page
      .goto(h.site.url + "/names/")
      .then(() => page.locator('meta[name="description"]').getAttribute("content"));
    expectEqual(
      description,
      "Browse over 11,000 male and female character names by theme or alphabetically.",
      "names description",
    );
    expectEqual(page.errors.map(String), [], "page errors");
  });

  h.test(
    "redirects: / lands on /planner, old lifecycle addresses on the atlas, without a history entry",
    async () => {
      const page = await h.open("/", { seed: SEEN, clock: false });
      await page.waitForURL("**/planner/");
      await page.goto(h.site.url + "/coming-soon/");
      await page.goto(h.site.url + "/lifecycle/refining/");
      await page.waitForURL("**/talewright/refining/");
      await page.goBack();
      await page.waitForURL("**/coming-soon/");
      await page.goto(h.site.url + "/lifecycle/");
      await page.waitForURL(/\/talewright\/$/);
    },
  );

  h.test(
    "the request layer answers from the local catalogue and sends the rest to the service",
    async () => {
      const page = await h.open("/planner/", { seed: SEEN, clock: false });
      // The page's own start-up requests (update check, visit reports) are over first.
      await eventually(
        () => h.stub.requests.some((r) => r.path === "/api/version"),
        "the start-up update check",
        15000,
      );
      for (let seen = -1; seen !== h.stub.requests.length;) {
        seen = h.stub.requests.length;
        await page.waitForTimeout(1000);
      }
      h.stub.requests.length = 0;
      const local = await page.evaluate(async () => {
        const res = await fetch("/api/techniques/batch?ids=1,3");
        return (await res.json()).data.map((t) => t.id).sort();
      });
      expectEqual(local, [1, 3], "answered locally");
      const names = await page.evaluate(
        async () =>
          (await (await fetch(`/api/names/search?q=${encodeURIComponent("bel")}`)).json()).names
            .length,
      );
      expectEqual(names, 2, "names answered locally");
      expectEqual(
        h.stub.requests.filter((r) => r.path.startsWith("/api/")).length,
        0,
        "nothing sent for local answers (" + h.stub.requests.map((r) => r.path).join(", ") + ")",
      );

      const help = await page.evaluate(async () => {
        const res = await fetch("/api/help");
        return [res.status, (await res.json()).data.length];
      });
      expectEqual(help, [200, 2], "help from the service");
      const sent = h.stub.requests.find((r) => r.method === "GET" && r.path === "/api/help");
      expectTrue(sent, "help request reached the service");
      expectEqual(sent.headers["x-kw-app-key"], settings.appKey, "application key");
    },
  );

  h.test(
    "each route change is reported once; the update check goes out without the key",
    async () => {
      const page = await h.open("/planner/", { seed: SEEN, clock: false });
      await eventually(() => h.stub.visits.length === 1, "first visit");
      await page.evaluate(() =>
        window.dispatchEvent(new CustomEvent("native-navigate", { detail: "/help" })),
      );
      await page.waitForURL("**/help/");
      await page.evaluate(() =>
        window.dispatchEvent(new CustomEvent("native-navigate", { detail: "/help" })),
      );
      await page.waitForTimeout(300);
      expectEqual(
        h.stub.visits.map((p) => p.replace(/\/$/, "")),
        ["/planner", "/help"],
        "visits",
      );
      const version = h.stub.requests.find((r) => r.path === "/api/version");
      expectTrue(
        version && !("x-kw-app-key" in version.headers),
        "version request without the key",
      );
      const visit = h.stub.requests.find(
        (r) => r.method === "POST" && r.path === "/api/track-visit",
      );
      expectEqual(visit.headers["content-type"], "application/json", "visit content type");
    },
  );
}
