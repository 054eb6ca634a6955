#!/usr/bin/env node
// A large project in the real program: opening it (hand-over to board painted) against
// just reading and parsing the same file in the same page, the longest main-thread
// block during a manual save and an autosave, and frame times while scrolling the board
// (counted in display refreshes).
// Run under a display: xvfb-run -a node bench/large-project.mjs [runs]
import { writeFileSync } from "node:fs";
import path from "node:path";
import { freshHome } from "../tests/e2e/plannerSteps.mjs";
import { startApp } from "../tests/e2e/harness.mjs";
import { largeProjectText, largeProjectWords } from "./lib/largeProject.mjs";
import { compositingChoice, median, percentile } from "./lib/procs.mjs";

const runs = Number(process.argv[2] ?? 3);
const GOALS = { openMs: 150, blockMs: 16, frameP95Ms: 16.7 };

// In the page: the longest gap between ticks while `work` runs, i.e. the longest stretch the
// page could not answer the writer. The ticks are messages, not timers: the engine holds a
// chain of zero timeouts at least 4 ms apart, which would count as blocked time the page
// spends idle.
const LONGEST_BLOCK = `
  // With from (a promise), only the stretches that end once it has resolved count: the one the
  // start of what it waits for fell into, and every one after.
  window.__twLongest = async (work, from = Promise.resolve()) => {
    let longest = 0, last = performance.now(), on = true, since = Infinity;
    from.then(() => (since = performance.now()));
    const channel = new MessageChannel();
    const tick = () => { const now = performance.now(); if (now >= since) longest = Math.max(longest, now - last); last = now; if (on) channel.port2.postMessage(0); };
    channel.port1.onmessage = tick;
    channel.port2.postMessage(0);
    await from;
    await work();
    on = false;
    return longest;
  };
  window.__twUntil = (test, ms = 30000) => new Promise((resolve, reject) => {
    const end = performance.now() + ms;
    const poll = () => test() ? resolve() : performance.now() > end ? reject(new Error("timed out")) : requestAnimationFrame(poll);
    poll();
  });
  // Resolves once the first frame in which test() holds has been painted: test is read in frame
  // callbacks, and a timeout queued from a frame callback runs after that frame is painted.
  window.__twPaintedWhen = (test) => new Promise((resolve) => {
    const poll = () => (test() ? setTimeout(resolve, 0) : requestAnimationFrame(poll));
    requestAnimationFrame(poll);
  });
  // Until the launch splash is gone and the page has gone ms milliseconds without a block over
  // 16 ms: a save is measured on a page that has finished opening, so the open's own late work is
  // not counted as the save's. The splash fades out over the whole window two seconds after the
  // page loads, and without compositing each frame of that fade repaints the board beneath it.
  window.__twQuiet = (ms = 1000, limit = 12000) => new Promise((resolve) => {
    const start = performance.now();
    let last = start, calm = start;
    const tick = () => {
      const now = performance.now();
      if (now - last > 16 || document.querySelector(".launch-splash")) calm = now;
      last = now;
      if (now - calm >= ms || now - start > limit) resolve();
      else setTimeout(tick, 0);
    };
    setTimeout(tick, 0);
  });
  // Resolves as the save indicator turns to "Saving…" (seen as the page writes it, however short).
  window.__twSaving = () => new Promise((resolve) => {
    const shown = document.querySelector("[data-save-indicator]");
    const saving = () => /Saving/.test(shown?.textContent ?? "");
    if (!shown || saving()) return resolve();
    const watch = new MutationObserver(() => {
      if (saving()) { watch.disconnect(); resolve(); }
    });
    watch.observe(shown, { subtree: true, childList: true, characterData: true });
  });
`;

// The end-to-end harness composites so that the driver can take screenshots; these figures are
// taken as the program runs on this machine, which composites only where a GPU is found.
const compositing = compositingChoice() === "always" ? "on" : "off";
const figures = { open: [], parse: [], manualSave: [], autosave: [], frames: [] };
const text = largeProjectText();
for (let i = 0; i < runs; i++) {
  const home = freshHome();
  const file = path.join(home, "Documents", "Large.tlwp");
  writeFileSync(file, text);
  const app = await startApp({ home, env: { TALEWRIGHT_COMPOSITING: compositing } });
  try {
    await app.waitFor("return !!document.querySelector('.kw-welcome')");
    await app.execute(LONGEST_BLOCK);
    figures.parse.push(
      await app.run(
        `const t0 = performance.now();
         const text = await window.__TALEWRIGHT__.invoke("plugin:fs|read_text_file", { path: a[0] });
         JSON.parse(text);
         return performance.now() - t0;`,
        file,
      ),
    );
    // The same road as a file handed over by the system.
    figures.open.push(
      await app.run(
        `const t0 = performance.now();
         window.dispatchEvent(new CustomEvent("deep-link-open", { detail: ["file://" + a[0]] }));
         await window.__twPaintedWhen(() => document.querySelectorAll("[data-slot]").length > 0);
         return performance.now() - t0;`,
        file,
      ),
    );
    figures.manualSave.push(
      await app.run(
        `await window.__twQuiet();
         const before = document.querySelector("[data-save-indicator]")?.textContent;
         return window.__twLongest(async () => {
           window.dispatchEvent(new Event("native-file-save"));
           await window.__twUntil(() => /Saved/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "") &&
             document.querySelector("[data-save-indicator]").textContent !== before || /Saved/.test(before ?? "") && false);
           await new Promise((r) => setTimeout(r, 300));
         });`,
      ),
    );
    // An edit, then autosave's pause: the longest block from the moment the autosave starts until
    // well after its indicator has faded (the edit's own work before it is not the save's).
    figures.autosave.push(
      await app.run(
        `await window.__twQuiet();
         const field = document.querySelector("[data-slot] input, [data-slot] textarea");
         const setter = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), "value").set;
         setter.call(field, field.value + " again");
         field.dispatchEvent(new Event("input", { bubbles: true }));
         field.blur();
         return window.__twLongest(async () => {
           await window.__twUntil(() => /Autosaved/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "") , 20000);
           await new Promise((r) => setTimeout(r, 4000));
         }, window.__twSaving());`,
      ),
    );
    figures.frames.push(
      ...(await app.run(
        `// The edit above is autosaved a few seconds after it, and the page works on for about a
         // second after that save even when nothing scrolls: that is no part of scrolling, so the
         // frames are measured once a second has passed without a frame over 50 ms (10 s at most).
         await window.__twUntil(() => /Autosaved/.test(document.querySelector("[data-save-indicator]")?.textContent ?? ""), 30000);
         await new Promise((resolve) => {
           const end = performance.now() + 10000;
           let last = performance.now(), calm = last;
           const step = () => {
             const now = performance.now();
             if (now - last > 50) calm = now;
             last = now;
             if (now - calm >= 1000 || now > end) resolve(); else requestAnimationFrame(step);
           };
           requestAnimationFrame(step);
         });
         const slot = document.querySelector("[data-slot]");
         let scroller = slot.parentElement;
         while (scroller && !(scroller.scrollWidth > scroller.clientWidth + 10 || scroller.scrollHeight > scroller.clientHeight + 10)) scroller = scroller.parentElement;
         scroller = scroller ?? document.scrollingElement;
         const horizontal = scroller.scrollWidth - scroller.clientWidth > scroller.scrollHeight - scroller.clientHeight;
         const deltas = [];
         let last = performance.now();
         for (let f = 0; f < 180; f++) {
           await new Promise((r) => requestAnimationFrame(r));
           const now = performance.now();
           deltas.push(now - last);
           last = now;
           if (horizontal) scroller.scrollLeft += 60; else scroller.scrollTop += 60;
         }
         return deltas.slice(2);`,
      )),
    );
  } finally {
    await app.stop();
    app.cleanup();
  }
}

// The page's clock runs in whole milliseconds, so frames paced at 60 Hz read as 16 or 17 ms even
// when none is late, and a p95 of the raw intervals can never reach 16.7 ms. Each interval is
// read instead as the whole number of display refreshes it spans, the refresh being the mean of
// the intervals near the median; a frame that spans more than one missed its refresh.
const rawMedian = median(figures.frames);
const near = figures.frames.filter((d) => d > rawMedian / 2 && d < rawMedian * 1.5);
const refresh = near.reduce((a, d) => a + d, 0) / near.length;
const refreshes = figures.frames.map((d) => Math.max(1, Math.round(d / refresh)));
const frameTimes = refreshes.map((n) => n * refresh);
const late = refreshes.filter((n) => n > 1).length;

const ms = (x) => `${x.toFixed(1)} ms`;
const open = median(figures.open);
const parse = median(figures.parse);
console.log(
  `large project: 3 boards, 600 scenes, 1,200 stacked beats, ${largeProjectWords().toLocaleString("en")} words, ` +
    `${(text.length / 1e6).toFixed(1)} MB; compositing ${compositing}`,
);
console.log(
  `open (hand-over to board painted): median ${ms(open)} (goal ≤ ${GOALS.openMs} ms); ` +
    `read and parse alone ${ms(parse)}: ratio ${(open / parse).toFixed(1)}×`,
);
console.log(
  `longest main-thread block during a manual save: median ${ms(median(figures.manualSave))} (goal ≤ ${GOALS.blockMs} ms)`,
);
console.log(
  `longest main-thread block during an autosave: median ${ms(median(figures.autosave))} (goal ≤ ${GOALS.blockMs} ms)`,
);
console.log(
  `board scrolling: frame p95 ${ms(percentile(frameTimes, 95))}, median ${ms(median(frameTimes))} ` +
    `(goal p95 ≤ ${GOALS.frameP95Ms} ms); ${late} of ${frameTimes.length} frames missed the ` +
    `display's refresh (every ${ms(refresh)}), the longest ${ms(Math.max(...figures.frames))}; ` +
    `the clock's own intervals: p95 ${ms(percentile(figures.frames, 95))}, median ${ms(rawMedian)}`,
);
