#!/usr/bin/env node
// Writes the story template library web/templates/library/storyTemplates.json from the authored
// tables in tools/templates/content/; a rebuild is byte-identical. Run from anywhere:
//   node tools/templates/build_templates.mjs
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { libraryText } from "./library.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const outFile = path.join(
  here,
  "..",
  "..",
  "web",
  "templates",
  "library",
  "storyTemplates.json",
);
const text = libraryText();
writeFileSync(outFile, text);
console.log(
  `wrote ${JSON.parse(text).length} templates to ${path.relative(process.cwd(), outFile)}`,
);
