// Bundles web modules (TypeScript, "@/..." paths) in memory with web/'s esbuild and imports them.
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web");
const esbuild = createRequire(path.join(web, "package.json"))("esbuild");

/** `entry` is a module text of re-exports; resolves the bundled module. */
export async function importWeb(entry) {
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
    "data:text/javascript;base64," + Buffer.from(out.outputFiles[0].text).toString("base64")
  );
}
