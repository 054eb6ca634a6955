// Builds the static export with the test service settings, in a copy of the web folder so the
// tree's own .next and out are left alone.
import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, renameSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const SKIP = new Set(["node_modules", ".next", "out", "tests", "tsconfig.tsbuildinfo"]);

export async function buildTestExport(webDir, env) {
  const work = mkdtempSync(path.join(tmpdir(), "tw-pages-"));
  const copy = path.join(work, "web");
  cpSync(webDir, copy, {
    recursive: true,
    filter: (src) => !(path.dirname(src) === webDir && SKIP.has(path.basename(src))),
  });
  symlinkSync(path.join(webDir, "node_modules"), path.join(copy, "node_modules"), "dir");
  // Types are checked elsewhere; these tests look at the pages.
  renameSync(path.join(copy, "next.config.mjs"), path.join(copy, "next.config.base.mjs"));
  writeFileSync(
    path.join(copy, "next.config.mjs"),
    'import base from "./next.config.base.mjs";\nexport default { ...base, typescript: { ignoreBuildErrors: true } };\n',
  );
  const nextBin = path.join(webDir, "node_modules", "next", "dist", "bin", "next");
  const log = [];
  const code = await new Promise((resolve) => {
    const child = spawn(process.execPath, [nextBin, "build"], {
      cwd: copy,
      env: { ...process.env, ...env, NEXT_TELEMETRY_DISABLED: "1" },
      stdio: ["ignore", "pipe", "pipe"],
    });
    child.stdout.on("data", (d) => log.push(d));
    child.stderr.on("data", (d) => log.push(d));
    child.on("close", resolve);
  });
  if (code !== 0) {
    process.stderr.write(Buffer.concat(log));
    throw new Error(`next build failed with code ${code}`);
  }
  return {
    out: path.join(copy, "out"),
    cleanup: () => rmSync(work, { recursive: true, force: true }),
  };
}
