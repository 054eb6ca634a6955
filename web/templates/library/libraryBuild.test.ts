// The committed library is exactly what its generator makes from the authored tables, so an
// edit of either alone fails here.
import { readFileSync } from "node:fs";
import path from "node:path";
import { expect, it } from "vitest";
// @ts-expect-error: the generator is plain JavaScript without type declarations.
import { libraryText, structuresText } from "../../../tools/templates/library.mjs";

it.each([
  ["storyTemplates.json", libraryText],
  ["structureTemplates.json", structuresText],
])("%s matches a fresh build of tools/templates byte for byte", (file, build) => {
  const committed = readFileSync(path.join(__dirname, file), "utf8");
  expect(build() === committed).toBe(true);
});
