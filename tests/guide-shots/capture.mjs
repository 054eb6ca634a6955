// Captures the How-to Guide's screenshots from the real program: each guide's script
// (tests/guide-shots/guides/<guide>.mjs) performs its steps in order on a fresh program, and after
// every picture step the window is saved as web/public/guide/<guide>/<step>.webp.
//
//   node tests/guide-shots/capture.mjs [guide …]     (under a display; `make guide-shots`)
//
// A script's default export: { start?(ctx), steps: [{ id, run(ctx), noPicture? }] }. `start`
// returns the running App (default: a fresh program); ctx = { app, home, guide, tmp }.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { ROOT, startApp } from "../e2e/harness.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const OUT = path.join(ROOT, "web", "public", "guide");
// Pictures are shown at most about 760 px wide in the guide; 1200 keeps them sharp at small cost.
const WIDTH = 1200;

const wanted = process.argv.slice(2);
const available = readdirSync(path.join(HERE, "guides"))
  .filter((f) => f.endsWith(".mjs"))
  .map((f) => f.slice(0, -4))
  .sort();
const guides = wanted.length ? wanted : available;
for (const g of guides) if (!available.includes(g)) throw new Error(`no capture script for ${g}`);

let failed = 0;
for (const guide of guides) {
  const script = (await import(pathToFileURL(path.join(HERE, "guides", `${guide}.mjs`)))).default;
  const tmp = mkdtempSync(path.join(os.tmpdir(), `guide-${guide}-`));
  const ctx = { guide, tmp, app: null, home: null };
  const dir = path.join(OUT, guide);
  mkdirSync(dir, { recursive: true });
  try {
    ctx.app = script.start ? await script.start(ctx) : await startApp();
    ctx.home = ctx.app.home;
    for (const step of script.steps) {
      await step.run(ctx);
      if (step.noPicture) continue;
      const png = path.join(tmp, `${step.id}.png`);
      const shot = await ctx.app.cmd("GET", "/screenshot");
      writeFileSync(png, Buffer.from(shot, "base64"));
      execFileSync("cwebp", [
        "-quiet",
        "-q",
        "70",
        "-resize",
        String(WIDTH),
        "0",
        png,
        "-o",
        path.join(dir, `${step.id}.webp`),
      ]);
      console.log(`${guide}/${step.id}.webp`);
    }
  } catch (e) {
    failed++;
    console.error(`${guide}: ${e.stack ?? e}`);
  } finally {
    await ctx.app?.stop();
    ctx.app?.cleanup();
    if (existsSync(tmp)) rmSync(tmp, { recursive: true, force: true });
  }
}
process.exit(failed ? 1 : 0);
