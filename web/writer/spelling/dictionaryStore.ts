// The spell checkers of the run: one per language, built on first use from the bundled Hunspell
// files and given every personal word, plus the language the writer chose.
import nspell, { type NSpell } from "nspell";
import { personalWordOf, readPersonalWords, writePersonalWords } from "./personalWords";
import { createSlicer, runInSlices, type Slicer } from "@/project/persistence/workSlices";

export type SpellLang = "en_GB" | "en_US";
export const SPELL_LANG_KEY = "sc_lang";
export const MAX_SUGGESTIONS = 8;

export interface Checker {
  correct(word: string): boolean;
  suggest(word: string): string[];
  add(word: string): void;
}

export type DictionaryFetch = (lang: SpellLang) => Promise<{ aff: string; dic: string }>;

async function fetchText(path: string): Promise<string> {
  const r = await fetch(path);
  if (!r.ok) throw new Error(`${path}: ${r.status}`);
  return r.text();
}

const fetchDictionary: DictionaryFetch = async (lang) => {
  const [aff, dic] = await Promise.all([
    fetchText(`/dictionaries/${lang}.aff`),
    fetchText(`/dictionaries/${lang}.dic`),
  ]);
  return { aff, dic };
};

/** Dictionary lines read in one step of a build: about a millisecond's work. */
const LINES_PER_STEP = 250;

/**
 * Reads a dictionary into `s` a few hundred lines at a time. The checker reads its compound rules
 * again after every file it is given, and only a first reading comes out right: after a second,
 * the rules match any word at all. So the rules as the affix file gave them are put back before
 * each part, and the last part reads them with every word's compound flags in place.
 */
function* dictionarySteps(s: NSpell, dic: string): Generator<void> {
  const rules = [...s.compoundRules];
  const lines = dic.split("\n");
  // The first line is the word count.
  // A dictionary of no words still takes one step: that step reads the rules.
  for (let at = 1; at === 1 || at < lines.length; at += LINES_PER_STEP) {
    s.compoundRules = [...rules];
    s.dictionary("\n" + lines.slice(at, at + LINES_PER_STEP).join("\n"));
    yield;
  }
}

/** A checker built at once: for tests and benchmarks, where nothing waits on the thread. */
export function buildChecker(aff: string, dic: string): Checker {
  const s: NSpell = nspell({ aff, dic });
  return checkerOf(s);
}

/**
 * A checker built in slices: building one from a whole dictionary holds the page for a quarter of
 * a second, and it is built as the first beat opens. The page paints and takes keys between
 * slices.
 */
export async function buildCheckerInSlices(
  aff: string,
  dic: string,
  slicer: Slicer = createSlicer(),
): Promise<Checker> {
  const s: NSpell = nspell({ aff });
  await runInSlices(dictionarySteps(s, dic), slicer);
  return checkerOf(s);
}

function checkerOf(s: NSpell): Checker {
  return {
    correct: (w) => s.correct(w),
    suggest: (w) => s.suggest(w),
    add: (w) => void s.add(w),
  };
}

export function storedSpellLang(): SpellLang {
  try {
    return window.localStorage.getItem(SPELL_LANG_KEY) === "en_US" ? "en_US" : "en_GB";
  } catch {
    return "en_GB";
  }
}

export function storeSpellLang(lang: SpellLang): void {
  try {
    window.localStorage.setItem(SPELL_LANG_KEY, lang);
  } catch {
    // The choice holds for this run only.
  }
}

let source: DictionaryFetch = fetchDictionary;
let personal: Promise<string[]> | null = null;
const checkers = new Map<SpellLang, Promise<Checker>>();
const built = new Map<SpellLang, Checker>();

const personalWords = () => (personal ??= readPersonalWords().catch(() => []));

/** The checker of `lang`; a dictionary that cannot be loaded rejects, and the next call tries
 * again. */
export function getChecker(lang: SpellLang = storedSpellLang()): Promise<Checker> {
  let p = checkers.get(lang);
  if (!p) {
    p = Promise.all([source(lang), personalWords()]).then(async ([{ aff, dic }, words]) => {
      const c = await buildCheckerInSlices(aff, dic);
      for (const w of words) c.add(w);
      built.set(lang, c);
      return c;
    });
    p.catch(() => checkers.delete(lang));
    checkers.set(lang, p);
  }
  return p;
}

export async function suggestionsFor(word: string, lang?: SpellLang): Promise<string[]> {
  return (await getChecker(lang)).suggest(word).slice(0, MAX_SUGGESTIONS);
}

/** Adds a word to the personal list and to every checker already built, then stores the list. */
export async function addPersonalWord(word: string): Promise<void> {
  const w = personalWordOf(word);
  if (!w) return;
  const list = await personalWords();
  if (list.includes(w)) return;
  list.push(w);
  for (const c of built.values()) c.add(w);
  await writePersonalWords(list);
}

/** For tests: where dictionaries come from, and a fresh run. */
export function resetSpelling(fetcher: DictionaryFetch = fetchDictionary): void {
  source = fetcher;
  personal = null;
  checkers.clear();
  built.clear();
}
