// Bundles the writer harness for a plain browser page (page tests and the benchmark).
import path from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, "../../..");

/** {html, js}: a page that loads the harness from `scriptUrl`. */
export async function writerHarnessPage(scriptUrl) {
  const out = await build({
    entryPoints: [path.join(here, "writerHarness.tsx")],
    bundle: true,
    write: false,
    format: "esm",
    jsx: "automatic",
    target: "es2022",
    absWorkingDir: webDir,
    tsconfig: path.join(webDir, "tsconfig.json"),
    define: { "process.env.NODE_ENV": '"production"' },
    minify: true,
    logLevel: "error",
  });
  const html = `<!doctype html><html><head><meta charset="utf-8"><title>writer</title></head><body style="margin:0"><div id="root"></div><script type="module" src="${scriptUrl}"></script></body></html>`;
  return { html, js: out.outputFiles[0].text };
}
