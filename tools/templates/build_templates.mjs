#!/usr/bin/env node
// Writes the story template library web/templates/library/storyTemplates.json, and its
// structures alone as structureTemplates.json, from the authored tables in
// tools/templates/content/; a rebuild is byte-identical. Run from anywhere:
//   node tools/templates/build_templates.mjs
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { libraryText, structuresText } from "./library.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const outDir = path.join(here, "..", "..", "web", "templates", "library");
for (const [name, text] of [
  ["storyTemplates.json", libraryText()],
  ["structureTemplates.json", structuresText()],
]) {
  const outFile = path.join(outDir, name);
  writeFileSync(outFile, text);
  console.log(
    `wrote ${JSON.parse(text).length} templates to ${path.relative(process.cwd(), outFile)}`,
  );
}
