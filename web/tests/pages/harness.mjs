// A small test harness over playwright-core: one fresh browser context per test.
import { installFakeShell } from "./fakeShell.mjs";

export class Harness {
  constructor(browser, site, stub) {
    this.browser = browser;
    this.site = site;
    this.stub = stub;
    this.tests = [];
  }

  test(name, fn) {
    this.tests.push({ name, fn });
  }

  /** A page in a new context; `seed` fills browser storage before the first load. */
  async open(
    route,
    {
      label = "main",
      seed,
      colorScheme = "light",
      clock = true,
      paused = false,
      timezoneId = undefined,
    } = {},
  ) {
    const context = await this.browser.newContext({
      colorScheme,
      timezoneId,
      viewport: { width: 1280, height: 800 },
    });
    const page = await context.newPage();
    page.outsideRequests = [];
    page.on("request", (r) => {
      const host = new URL(r.url()).hostname;
      if (!["127.0.0.1", "localhost"].includes(host) && !r.url().startsWith("data:"))
        page.outsideRequests.push(r.url());
    });
    page.errors = [];
    page.on("pageerror", (e) => page.errors.push(e));
    await context.addInitScript(installFakeShell, { stubUrl: this.stub.url, label, seed });
    if (clock) await page.clock.install({ time: new Date("2025-06-01T09:00:00Z") });
    // A paused clock moves only when the test says so.
    if (paused) await page.clock.pauseAt(new Date("2025-06-01T09:00:01Z"));
    page.response = await page.goto(this.site.url + route);
    await page.waitForLoadState("networkidle");
    return page;
  }

  /** Lets the splash finish (2.4 s) without waiting for it. */
  async pastSplash(page) {
    await page.clock.fastForward(2500);
    await page.locator(".launch-splash").waitFor({ state: "detached" });
  }

  shellCalls(page, name) {
    return page.evaluate((n) => window.__shellCalls.filter((c) => !n || c.name === n), name);
  }

  /** Runs one test in fresh browser contexts; returns the error it ended with, if any. */
  async attempt(fn) {
    this.stub.reset();
    const contextsBefore = new Set(this.browser.contexts());
    try {
      await fn();
      return null;
    } catch (err) {
      return err;
    } finally {
      for (const c of this.browser.contexts()) if (!contextsBefore.has(c)) await c.close();
    }
  }

  async run() {
    let passed = 0;
    let failed = 0;
    const shown = (err) =>
      String(err?.stack ?? err)
        .split("\n")
        .slice(0, 4)
        .join("\n    ");
    // PAGE_TESTS=<text> runs only the tests whose name holds the text.
    const only = process.env.PAGE_TESTS;
    for (const { name, fn } of this.tests.filter((t) => !only || t.name.includes(only))) {
      const first = await this.attempt(fn);
      // A real browser on a busy machine can lose a race once; a second failure is a failure.
      // The first one is printed either way, so a test that wavers stays visible.
      const second = first && (await this.attempt(fn));
      if (!second) {
        passed++;
        console.log(`ok - ${name}`);
        if (first) console.log(`# passed on a second run; the first failed:\n    ${shown(first)}`);
      } else {
        failed++;
        console.log(`FAIL - ${name}\n    ${shown(second)}\n    first run:\n    ${shown(first)}`);
      }
    }
    return { passed, failed };
  }
}

export function expectEqual(actual, expected, what = "value") {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

export function expectTrue(condition, what) {
  if (!condition) throw new Error(what);
}

/** Polls `probe` until it returns a truthy value or the time is up. */
export async function eventually(probe, what, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await probe();
    if (last) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`${what} (last: ${JSON.stringify(last)})`);
}
