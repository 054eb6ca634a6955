#!/usr/bin/env node
// Places the files the pages load at run time before the export: the spelling dictionaries and
// the card and names catalogues into public/, and the style sheet of the program's own symbol
// and emoji faces into generated/ (it holds the symbol faces and refers to the emoji face there).
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const pub = path.join(web, "public");

function copy(from, to) {
  mkdirSync(path.dirname(to), { recursive: true });
  copyFileSync(from, to);
}

for (const [pkg, lang] of [
  ["dictionary-en-gb", "en_GB"],
  ["dictionary-en", "en_US"],
]) {
  const dir = path.join(web, "node_modules", pkg);
  copy(path.join(dir, "index.aff"), path.join(pub, "dictionaries", `${lang}.aff`));
  copy(path.join(dir, "index.dic"), path.join(pub, "dictionaries", `${lang}.dic`));
  copy(path.join(dir, "license"), path.join(pub, "dictionaries", `${lang}.license.txt`));
}

const data = path.join(web, "cards", "data");
if (existsSync(data)) {
  for (const name of readdirSync(data).filter((n) => n.endsWith(".json"))) {
    copy(path.join(data, name), path.join(pub, "catalogue", name));
  }
}
// Debian's interpreter, which holds the font tools the build installs.
try {
  execFileSync("/usr/bin/python3", [path.join(web, "scripts", "ui-symbol-faces.py"), web], {
    stdio: "inherit",
  });
} catch (err) {
  console.error(
    "Could not cut the program's symbol and emoji faces: it needs Debian's python3-fonttools and " +
      "python3-brotli (`make deps` installs them).",
  );
  throw err;
}
console.log("static files prepared");
