// Imports TypeScript modules of web/ into a benchmark: esbuild from web/ bundles an entry of
// re-exports in memory, resolving "@/…" through web's tsconfig.
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const web = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  "../../../web",
);
const esbuild = createRequire(path.join(web, "package.json"))("esbuild");

export async function importWebModules(entry) {
  const out = await esbuild.build({
    stdin: { contents: entry, resolveDir: web, loader: "ts" },
    tsconfig: path.join(web, "tsconfig.json"),
    bundle: true,
    write: false,
    format: "esm",
    platform: "node",
    logLevel: "error",
  });
  return import(
    "data:text/javascript;base64," +
      Buffer.from(out.outputFiles[0].text).toString("base64")
  );
}
