import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { scanWords, wordsInText } from "./scanner";
import { joinPersonalWords, CUSTOM_WORDS_KEY } from "./personalWords";
import {
  addPersonalWord,
  buildChecker,
  buildCheckerInSlices,
  getChecker,
  resetSpelling,
  storedSpellLang,
  suggestionsFor,
} from "./dictionaryStore";
import { misspellings } from "./marks";
import { firstAtOrAfter, nextUnignored, stepChoice } from "./panelModel";
import { bundledDictionaries, dictionaryFiles } from "./testing";

const bridge = vi.hoisted(() => ({ file: null as unknown, written: [] as unknown[] }));
vi.mock("@/project/bridge/desktopBridge", () => ({
  nativeReadJson: async () => bridge.file,
  nativeWriteJson: async (_name: string, v: unknown) => (bridge.written.push(v), true),
}));

describe("the scanner", () => {
  it.each([
    ["plain words", "The cat sat", ["The", "cat", "sat"]],
    ["a leading quote apostrophe stays out of the word", "’Tis the night", ["Tis", "the", "night"]],
    ["straight quotes at both ends", "'hello'", ["hello"]],
    ["a curly apostrophe inside becomes straight", "don’t stop", ["don't", "stop"]],
    ["letters beyond ASCII are letters", "café naïve Straße", ["café", "naïve", "Straße"]],
    ["single letters are never checked", "a I x yes", ["yes"]],
    ["digits and dashes split words", "abc123def well-known", ["abc", "def", "well", "known"]],
  ])("%s", (_, text, words) => {
    expect(wordsInText(text).map((w) => w.word)).toEqual(words);
  });

  it("keeps where each word's first letter stands", () => {
    expect(wordsInText("’Tis  me")).toEqual([
      { word: "Tis", offset: 1 },
      { word: "me", offset: 6 },
    ]);
  });

  it("walks text nodes in document order", () => {
    const div = document.createElement("div");
    div.innerHTML = "<p>one <b>two</b></p><p>three</p>";
    expect(scanWords(div).map((o) => [o.word, o.node.data, o.offset])).toEqual([
      ["one", "one ", 0],
      ["two", "two", 0],
      ["three", "three", 0],
    ]);
  });
});

describe("the personal word list", () => {
  it.each([
    [
      "file first, then stored words it lacks",
      ["teh", "zorp"],
      '["zorp","quux"]',
      ["teh", "zorp", "quux"],
    ],
    [
      "non-strings and empty strings are dropped",
      ["ok", 3, "", null],
      '["", 7, "fine"]',
      ["ok", "fine"],
    ],
    ["an unreadable key is ignored", ["teh"], "{not json", ["teh"]],
    ["no file at all", null, '["only"]', ["only"]],
    ["a file that is no list", { a: 1 }, null, []],
  ])("%s", (_, file, stored, words) => {
    expect(joinPersonalWords(file, stored as string | null)).toEqual(words);
  });
});

describe("checkers on the bundled dictionaries", () => {
  beforeEach(() => {
    localStorage.clear();
    bridge.file = ["flumpish"];
    bridge.written = [];
    resetSpelling(bundledDictionaries);
  });
  afterEach(() => resetSpelling());

  it("tells British from American spelling", async () => {
    const gb = await getChecker("en_GB");
    const us = await getChecker("en_US");
    expect([gb.correct("colour"), us.correct("colour")]).toEqual([true, false]);
    expect([gb.correct("color"), us.correct("color")]).toEqual([false, true]);
    expect([gb.correct("teh"), us.correct("teh")]).toEqual([false, false]);
    expect(gb.correct("The")).toBe(true);
  });

  it("defaults to British English and keeps one checker per language", async () => {
    expect(storedSpellLang()).toBe("en_GB");
    localStorage.setItem("sc_lang", "fr_FR");
    expect(storedSpellLang()).toBe("en_GB");
    localStorage.setItem("sc_lang", "en_US");
    expect(storedSpellLang()).toBe("en_US");
    expect(await getChecker("en_GB")).toBe(await getChecker("en_GB"));
  });

  it("offers at most eight suggestions", async () => {
    expect(await suggestionsFor("recieve", "en_GB")).toContain("receive");
    const s = await suggestionsFor("teh", "en_GB");
    expect(s.length).toBeLessThanOrEqual(8);
  });

  it("adds personal words to both checkers and stores them in the file and the key", async () => {
    const gb = await getChecker("en_GB");
    expect(gb.correct("flumpish")).toBe(true);
    await addPersonalWord("  Zorbly ");
    await addPersonalWord("zorbly");
    await addPersonalWord("   ");
    const us = await getChecker("en_US");
    expect([gb.correct("zorbly"), us.correct("zorbly"), us.correct("flumpish")]).toEqual([
      true,
      true,
      true,
    ]);
    expect(bridge.written).toEqual([["flumpish", "zorbly"]]);
    expect(JSON.parse(localStorage.getItem(CUSTOM_WORDS_KEY)!)).toEqual(["flumpish", "zorbly"]);
  });

  it("a dictionary that cannot be loaded rejects, and a later call tries again", async () => {
    let fail = true;
    resetSpelling(async (lang) => {
      if (fail) throw new Error("offline");
      return dictionaryFiles(lang);
    });
    await expect(getChecker("en_GB")).rejects.toThrow("offline");
    fail = false;
    expect((await getChecker("en_GB")).correct("colour")).toBe(true);
  });

  it("finds the misspellings of an editor and walks them", async () => {
    const div = document.createElement("div");
    div.innerHTML = "<p>teh colour</p><p>Teh end, teh café</p>";
    const gb = await getChecker("en_GB");
    const list = misspellings([div], gb);
    // "café" is not in the word list: it is checked whole, never as "caf".
    expect(list.map((o) => o.word)).toEqual(["teh", "Teh", "teh", "café"]);
    expect(nextUnignored(list, 0, new Set(["teh"]))).toBe(3);
    expect(nextUnignored(list, 1, new Set())).toBe(1);
    const second = div.querySelectorAll("p")[1].firstChild!;
    expect(firstAtOrAfter(list, second, 4)).toBe(2);
    expect(firstAtOrAfter(list, second, 17)).toBe(-1);
    expect(firstAtOrAfter(list, second, 13)).toBe(3);
    expect([stepChoice(0, -1, 3), stepChoice(2, 1, 3), stepChoice(1, 1, 3)]).toEqual([0, 2, 2]);
  });
});

// hunspell reads the same files the program bundles; both must agree on every word.
describe("nspell against hunspell", () => {
  const WORDS = [
    "colour",
    "color",
    "organise",
    "organize",
    "theatre",
    "theater",
    "teh",
    "the",
    "running",
    "unhappiness",
    "cats",
    "walked",
    "don't",
    "recieve",
    "receive",
    "definately",
    "London",
    "london",
    "NASA",
    "Nasa",
    "centre",
    "center",
    "travelled",
    "traveled",
    "grey",
    "gray",
    "xyzzy",
    "quickly",
    "analyse",
    "analyze",
    // Ordinals are built by the affix file's compound rules.
    "1st",
    "22nd",
    "101st",
    "1nd",
    "2th",
  ];
  it.each(["en_GB", "en_US"] as const)("%s", async (lang) => {
    const files = dictionaryFiles(lang);
    const dir = mkdtempSync(path.join(tmpdir(), "tw-hunspell-"));
    writeFileSync(path.join(dir, `${lang}.aff`), files.aff);
    writeFileSync(path.join(dir, `${lang}.dic`), files.dic);
    const out = execFileSync("hunspell", ["-d", path.join(dir, lang), "-l"], {
      input: WORDS.join("\n") + "\n",
      encoding: "utf8",
    });
    const wrongByHunspell = new Set(out.split("\n").filter(Boolean));
    const expected = WORDS.filter((w) => wrongByHunspell.has(w));
    const whole = buildChecker(files.aff, files.dic);
    expect(WORDS.filter((w) => !whole.correct(w))).toEqual(expected);
    // The checker the writer uses is read in parts, between which the page gets its turns.
    let turns = 0;
    const sliced = await buildCheckerInSlices(files.aff, files.dic, {
      due: () => true,
      turn: async () => void turns++,
    });
    expect(turns).toBeGreaterThan(100);
    expect(WORDS.filter((w) => !sliced.correct(w))).toEqual(expected);
    for (const w of ["teh", "recieve", "definately"])
      expect(sliced.suggest(w)).toEqual(whole.suggest(w));
  });
});
