// The shell end to end: the page comes from the embedded assets with its
// policy, commands answer, unknown commands are refused, and outside links
// leave the window for the system.
import assert from "node:assert/strict";
import { chmodSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { startApp } from "./harness.mjs";

let app;
before(async () => {
  app = await startApp();
});
after(async () => {
  await app?.stop();
  app?.cleanup();
});

test("the window shows our own page from the asset table", async () => {
  assert.match(await app.url(), /^talewright:\/\/localhost\//);
  assert.equal(await app.title(), "Talewright");
  assert.equal(await app.execute("return window.__TALEWRIGHT__.windowLabel"), "main");
  // The root layout every page shares: desktop class and the window's drag strip.
  assert.deepEqual(
    await app.execute(
      "return [document.documentElement.classList.contains('native-desktop'), !!document.querySelector('[data-native-drag-region]')]",
    ),
    [true, true],
  );
});

test("pages carry the content security policy, which blocks unlisted inline scripts", async () => {
  const policy = await app.run(
    "const r = await fetch(location.href); return r.headers.get('content-security-policy');",
  );
  assert.match(
    policy,
    /^default-src 'self'; script-src 'self'( 'sha256-[A-Za-z0-9+/=]+')+; style-src/,
  );
  const ran = await app.run(`
    const s = document.createElement('script');
    s.textContent = 'window.__injected = 1';
    document.body.appendChild(s);
    await new Promise((r) => setTimeout(r, 50));
    return window.__injected === 1;`);
  assert.equal(ran, false);
});

test("a command round trip answers, and an unknown command is rejected", async () => {
  const version = await app.invoke("plugin:app|version");
  assert.deepEqual(version, { ok: true, value: "1.10.10" });
  const unknown = await app.invoke("no_such_command", {});
  assert.equal(unknown.ok, false);
  assert.match(unknown.error, /no_such_command/);
  const badArgs = await app.invoke("plugin:fs|read_text_file", { path: "/etc/passwd" });
  assert.equal(badArgs.ok, false);
  assert.match(badArgs.error, /outside the folders/);
});

test("a link to an outside site is not loaded in the window but handed to the system", async () => {
  // The start page's own redirect to the planner is not the link's doing: it has landed first.
  await app.waitFor("return location.pathname === '/planner/'");
  const before = await app.url();
  await app.execute(`
    const a = document.createElement('a');
    a.href = 'https://example.com/elsewhere';
    a.id = 'outside-link';
    a.textContent = 'outside';
    document.body.appendChild(a);
    a.click();`);
  await app.waitFor("return true");
  await new Promise((r) => setTimeout(r, 500));
  assert.equal(await app.url(), before);
  assert.ok(app.openedUrls().includes("https://example.com/elsewhere"), app.openedUrls().join(","));
});

test("half an emoji in a command's text is replaced, not a reason to refuse the call", async () => {
  const path = `${app.dataDir}/surrogate.txt`;
  const written = await app.run(
    "return window.__TALEWRIGHT__.invoke('plugin:fs|write_text_file', { path: a[0], contents: 'chapter \\ud83d end' });",
    path,
  );
  assert.equal(written, null);
  const back = await app.invoke("plugin:fs|read_text_file", { path });
  assert.deepEqual(back, { ok: true, value: "chapter \ufffd end" });
});

test("the print export's opener is the system's xdg-open: a success once started, even before the file exists", async () => {
  // A stand-in xdg-open first on PATH records what it was handed.
  const bin = mkdtempSync(path.join(os.tmpdir(), "talewright-opener-"));
  const log = path.join(bin, "handed.txt");
  writeFileSync(path.join(bin, "xdg-open"), `#!/bin/sh\nprintf '%s\\n' "$@" >> '${log}'\n`);
  chmodSync(path.join(bin, "xdg-open"), 0o755);
  const own = await startApp({
    env: { PATH: `${bin}:${process.env.PATH}`, TALEWRIGHT_OPENER_LOG: "" },
  });
  try {
    assert.deepEqual(await own.invoke("open_file_with_default_app"), { ok: true, value: null });
    for (let i = 0; i < 50 && !existsSync(log); i++) await new Promise((r) => setTimeout(r, 100));
    assert.equal(readFileSync(log, "utf8"), `file://${own.dataDir}/print-export.html\n`);
  } finally {
    await own.stop();
    own.cleanup();
    rmSync(bin, { recursive: true, force: true });
  }
});

// Last: the window may really close once the page has answered.
test("a close asked for by the page goes through the page's close guard", async () => {
  // Listen first and keep the page's own answer (which may close the window) out of the way.
  await app.execute(`
    window.__closeRequests = 0;
    window.addEventListener('close-requested', (e) => {
      e.stopImmediatePropagation();
      window.__closeRequests++;
    }, { capture: true });`);
  assert.equal((await app.invoke("plugin:window|intercept_close", { enabled: true })).ok, true);
  await app.invoke("plugin:window|close", {}).catch(() => {});
  await app.waitFor("return window.__closeRequests === 1");
  assert.match(await app.url(), /^talewright:/); // still open: the page decides
});
