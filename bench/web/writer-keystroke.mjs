#!/usr/bin/env node
// Keystroke-to-paint time of the beat writer in a 10,000-word beat, in Debian's Chromium.
// Run: node bench/web/writer-keystroke.mjs [keystrokes]   (from the repository root)
// Each figure is the time from the key event to the end of the animation frame that paints the
// character, measured inside the page, less the time a key already handled waits for that frame
// to begin (the display's pace, not the program's work).
import http from "node:http";
import { readFileSync } from "node:fs";
import { chromium } from "../../web/node_modules/playwright-core/index.mjs";
import { writerHarnessPage } from "../../web/writer/editor/testing/harnessBundle.mjs";

const count = Number(process.argv[2] ?? 200);
const { html, js } = await writerHarnessPage("/harness.js");
// The spelling dictionaries as the export bundles them: without them every word would be marked.
const webDir = new URL("../../web/", import.meta.url);
const DICT = { en_GB: "dictionary-en-gb", en_US: "dictionary-en" };
const server = http.createServer((req, res) => {
  const dict = /^\/dictionaries\/(en_GB|en_US)\.(aff|dic)$/.exec(req.url);
  if (dict) {
    res.writeHead(200, { "content-type": "text/plain; charset=utf-8" });
    return res.end(readFileSync(new URL(`node_modules/${DICT[dict[1]]}/index.${dict[2]}`, webDir)));
  }
  const isJs = req.url.endsWith(".js");
  res.writeHead(200, { "content-type": isJs ? "text/javascript" : "text/html; charset=utf-8" });
  res.end(isJs ? js : html);
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH || "/usr/bin/chromium",
  args: ["--headless", "--no-first-run"],
});
/** The latencies of `count` keys typed at the end of a beat of 500 paragraphs of 20 words, where
 * every `unknown`-th word is one the dictionary does not know (0: none). */
async function typeInBeat(unknown) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => !!window.__writer?.open);
  const words = "the quick brown fox jumps over a lazy dog again".split(" ");
  const word = (p, i) =>
    unknown && (p * 20 + i) % unknown === unknown - 1 ? "Zarqueth" : words[(p + i) % 10];
  const paras = [];
  for (let p = 0; p < 500; p++)
    paras.push(`<p>${Array.from({ length: 20 }, (_, i) => word(p, i)).join(" ")}</p>`);
  await page.evaluate((note) => window.__writer.setBeats([{ note }]), paras.join(""));
  await page.evaluate(() => window.__writer.open(0));
  const ed = page.locator('[data-testid="beat-editor"]');
  await ed.waitFor();
  await ed.click();
  await page.keyboard.press("Control+End");
  // Typing starts once the beat's spelling marks are drawn, as a writer sees it.
  await page.waitForFunction(() => CSS.highlights.has("qx-spell"), null, { timeout: 60000 });
  await page.evaluate(() => {
    window.__lat = [];
    window.__raw = [];
    // When the key's own handling ended: the writer's handlers have run once an event reaches
    // the window.
    let handled = 0;
    const done = () => (handled = performance.now());
    window.addEventListener("keydown", done);
    window.addEventListener("input", done);
    const el = document.querySelector('[data-testid="beat-editor"]');
    el.addEventListener("keydown", (e) => {
      const t0 = e.timeStamp;
      requestAnimationFrame((frame) =>
        setTimeout(() => {
          const raw = performance.now() - t0;
          // A key handled before the display's next frame begins waits for that frame whatever
          // the program does (up to 16.7 ms at 60 Hz): that wait is not the key's cost.
          window.__raw.push(raw);
          window.__lat.push(raw - Math.max(0, frame - handled));
        }, 0),
      );
    });
  });
  // Plain prose: letters and spaces only. A run of x's would fire the gap trigger ("XXXX"), which
  // moves the focus to the gap's label, and punctuation would go through the smart replacements.
  const prose = "she walked along the shore and watched the boats come in ";
  for (let i = 0; i < count; i++) {
    await page.keyboard.type(prose[i % prose.length]);
    await page.waitForTimeout(15);
  }
  // The word count follows 300 ms after the last key.
  await page.waitForTimeout(1000);
  const sorted = (name) =>
    page.evaluate((n) => window[n], name).then((l) => l.sort((a, b) => a - b));
  const lat = await sorted("__lat");
  const raw = await sorted("__raw");
  if (lat.length !== count) throw new Error(`${lat.length} of ${count} keys reached the editor`);
  const wordsIn = await page.evaluate(
    () => document.querySelector('[data-testid="word-count"]').innerText,
  );
  await page.close();
  return { lat, raw, wordsIn };
}

try {
  const q = (l, f) => l[Math.min(l.length - 1, Math.floor(f * l.length))].toFixed(1);
  const { lat, raw, wordsIn } = await typeInBeat(0);
  console.log(
    `beat writer keystroke to paint (${wordsIn}, ${lat.length} keys): median ${q(lat, 0.5)} ms, p95 ${q(lat, 0.95)} ms (goal ≤ 16 ms), max ${q(lat, 0.999)} ms`,
  );
  console.log(
    `  the same with the wait for the display's next frame: median ${q(raw, 0.5)} ms, p95 ${q(raw, 0.95)} ms`,
  );
  const marked = await typeInBeat(50);
  console.log(
    `  with 200 words marked misspelt: median ${q(marked.lat, 0.5)} ms, p95 ${q(marked.lat, 0.95)} ms (goal ≤ 16 ms)`,
  );
} finally {
  await browser.close();
  server.close();
}
