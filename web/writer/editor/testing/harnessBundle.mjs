// Bundles a component harness for a plain browser page (page tests and the benchmark).
import path from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(here, "../../..");

/** {html, js}: a page that loads the writer harness from `scriptUrl`. */
export const writerHarnessPage = (scriptUrl) =>
  harnessPage(path.join(here, "writerHarness.tsx"), scriptUrl, "writer");

/** {html, js}: a bare page that loads the bundle of the harness module `entry` from `scriptUrl`. */
export async function harnessPage(entry, scriptUrl, title) {
  const out = await build({
    entryPoints: [entry],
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
  const html = `<!doctype html><html><head><meta charset="utf-8"><title>${title}</title></head><body style="margin:0"><div id="root"></div><script type="module" src="${scriptUrl}"></script></body></html>`;
  return { html, js: out.outputFiles[0].text };
}

/** {html, js}: a page that loads the writer with its tool props from `scriptUrl`. */
export const writerToolsHarnessPage = (scriptUrl) =>
  harnessPage(
    path.join(webDir, "writer", "tools", "testing", "toolsHarness.tsx"),
    scriptUrl,
    "writer tools",
  );
