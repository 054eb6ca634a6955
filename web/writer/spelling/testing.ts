// The bundled dictionaries read straight from the packages, for tests and benchmarks.
import { readFileSync } from "node:fs";
import path from "node:path";
import type { DictionaryFetch, SpellLang } from "./dictionaryStore";

const PACKAGE: Record<SpellLang, string> = { en_GB: "dictionary-en-gb", en_US: "dictionary-en" };

export function dictionaryFiles(lang: SpellLang, web = path.resolve(__dirname, "../..")) {
  const dir = path.join(web, "node_modules", PACKAGE[lang]);
  return {
    aff: readFileSync(path.join(dir, "index.aff"), "utf8"),
    dic: readFileSync(path.join(dir, "index.dic"), "utf8"),
    affPath: path.join(dir, "index.aff"),
    dicPath: path.join(dir, "index.dic"),
  };
}

export const bundledDictionaries: DictionaryFetch = async (lang) => dictionaryFiles(lang);
