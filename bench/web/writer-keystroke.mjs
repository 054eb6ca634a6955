#!/usr/bin/env node
// Keystroke-to-paint time of the beat writer in a 10,000-word beat, in Debian's Chromium.
// Run: node bench/web/writer-keystroke.mjs [keystrokes]   (from the repository root)
// Each figure is the time from the key event to the next animation frame after it has been
// handled (the frame that paints the character), measured inside the page.
import http from "node:http";
import { chromium } from "../../web/node_modules/playwright-core/index.mjs";
import { writerHarnessPage } from "../../web/writer/editor/testing/harnessBundle.mjs";

const count = Number(process.argv[2] ?? 200);
const { html, js } = await writerHarnessPage("/harness.js");
const server = http.createServer((req, res) => {
  const isJs = req.url.endsWith(".js");
  res.writeHead(200, { "content-type": isJs ? "text/javascript" : "text/html; charset=utf-8" });
  res.end(isJs ? js : html);
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH || "/usr/bin/chromium",
  args: ["--headless", "--no-first-run"],
});
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => !!window.__writer?.open);
  const words = "the quick brown fox jumps over a lazy dog again".split(" ");
  const paras = [];
  for (let p = 0; p < 500; p++) paras.push(`<p>${Array.from({ length: 20 }, (_, i) => words[(p + i) % 10]).join(" ")}</p>`);
  await page.evaluate((note) => window.__writer.setBeats([{ note }]), paras.join(""));
  await page.evaluate(() => window.__writer.open(0));
  const ed = page.locator('[data-testid="beat-editor"]');
  await ed.waitFor();
  await ed.click();
  await page.keyboard.press("Control+End");
  await page.evaluate(() => {
    window.__lat = [];
    const el = document.querySelector('[data-testid="beat-editor"]');
    el.addEventListener("keydown", (e) => {
      const t0 = e.timeStamp;
      requestAnimationFrame(() => setTimeout(() => window.__lat.push(performance.now() - t0), 0));
    });
  });
  for (let i = 0; i < count; i++) {
    await page.keyboard.type(i % 6 === 5 ? " " : "x");
    await page.waitForTimeout(15);
  }
  await page.waitForTimeout(300);
  const lat = (await page.evaluate(() => window.__lat)).sort((a, b) => a - b);
  const q = (f) => lat[Math.min(lat.length - 1, Math.floor(f * lat.length))].toFixed(1);
  const wordsIn = await page.evaluate(() => document.querySelector('[data-testid="word-count"]').innerText);
  console.log(`beat writer keystroke to paint (${wordsIn}, ${lat.length} keys): median ${q(0.5)} ms, p95 ${q(0.95)} ms (goal ≤ 16 ms), max ${q(0.999)} ms`);
} finally {
  await browser.close();
  server.close();
}
