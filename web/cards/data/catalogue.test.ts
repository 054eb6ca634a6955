// @vitest-environment node
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { CARD_DECKS } from "@/cards/model/cardDecks";
import { getLensColor, LENS_FAMILIES } from "@/cards/model/lensColors";
import { PSYCH_AREAS, STAGES } from "@/cards/catalogue/tables";

const read = (file: string) =>
  JSON.parse(readFileSync(new URL(`./${file}`, import.meta.url), "utf8"));

const techniques: Record<string, any>[] = read("techniques.json");
const psych: Record<string, any>[] = read("psych.json");
const taxonomy: { categories: Record<string, any>[]; psychLenses: Record<string, any>[] } =
  read("taxonomy.json");
const lensColors: Record<string, string> = read("lens-colors.json");
const clinic: { problems: Record<string, any>[] } = read("clinic.json");
const names: { names: Record<string, any>[]; themes: Record<string, any>[] } = read("names.json");

const techById = new Map(techniques.map((t) => [t.id, t]));
const psychById = new Map(psych.map((p) => [p.id, p]));
const catById = new Map(taxonomy.categories.map((c) => [c.id, c]));

const SPEEDS = ["Acceleration", "Static", "Deceleration"];
const DEMANDS = ["High", "Medium", "Low"];
const TIERS = ["Beginner", "Intermediate", "Advanced"];
const LEVELS = ["Anchor", "Mid-Level", "Terminal", "Counterweight"];
const INTENSITIES = ["Latent", "Active", "Consuming", "Erupting"];
const HEX = /^#[0-9a-f]{6}$/;

const text = (v: unknown) => typeof v === "string" && v.trim().length > 0;
const textList = (v: unknown) => Array.isArray(v) && v.every(text);
const isPower = (max: number) => (v: unknown) =>
  Number.isInteger(v) && (v as number) >= 1 && (v as number) <= max;
const unique = (list: unknown[]) => new Set(list).size === list.length;

describe("technique records", () => {
  it("has at least 700 techniques with unique ids and numbers", () => {
    expect(techniques.length).toBeGreaterThanOrEqual(700);
    expect(unique(techniques.map((t) => t.id))).toBe(true);
    expect(unique(techniques.map((t) => t.techniqueNumber))).toBe(true);
    expect(unique(techniques.map((t) => t.name.toLowerCase()))).toBe(true);
  });

  it("gives every technique every field of the full form", () => {
    const bad = techniques.filter(
      (t) =>
        !(Number.isInteger(t.id) && t.id > 0) ||
        !text(t.name) ||
        !text(t.techniqueNumber) ||
        !text(t.definition) ||
        !Array.isArray(t.aliases) ||
        !text(t.categoryName) ||
        !STAGES.includes(t.storyStage) ||
        !SPEEDS.includes(t.pacingDelta) ||
        !DEMANDS.includes(t.cognitiveLoad) ||
        ![t.powerSuspense, t.powerEmpathy, t.powerLogic].every(isPower(5)) ||
        !TIERS.includes(t.difficultyTier) ||
        ![t.examples, t.whenToUse, t.whenItBreaks, t.antidote, t.hookLine].every(text) ||
        !(text(t.mechFlow) && t.mechFlow.split("|").filter(text).length >= 2) ||
        !(textList(t.functionalQualities) && t.functionalQualities.length > 0) ||
        !(Array.isArray(t.relatedTechniques) && t.relatedTechniques.length > 0),
    );
    expect(bad.map((t) => t.id)).toEqual([]);
  });

  it("ties each technique to its category, stage, craft lens and lens colour", () => {
    for (const t of techniques) {
      const c = catById.get(t.categoryId);
      expect(c, `technique ${t.id}`).toBeDefined();
      expect([t.categoryName, t.storyStage, t.craftLens]).toEqual([
        c!.name,
        c!.storyStage,
        c!.craftLensName,
      ]);
      expect(t.lensColor).toBe(lensColors[t.craftLens]);
      expect(t.lensColor).toBe(getLensColor(t.categoryName));
    }
  });

  it("relates techniques only to other techniques that exist, by their names", () => {
    for (const t of techniques)
      for (const r of t.relatedTechniques) {
        expect(r.id).not.toBe(t.id);
        expect(techById.get(r.id)?.name, `technique ${t.id} → ${r.id}`).toBe(r.name);
      }
  });
});

/** Texts (or lines, or sentences) that more than one record carries, with the ids carrying them. */
function shared(records: Record<string, any>[], parts: (r: Record<string, any>) => string[]) {
  const owners = new Map<string, Set<unknown>>();
  for (const r of records)
    for (const part of parts(r)) owners.set(part, (owners.get(part) ?? new Set()).add(r.id));
  return [...owners]
    .filter(([, ids]) => ids.size > 1)
    .map(([part, ids]) => `${[...ids].join("/")}: ${part}`);
}
const lines = (t: string) =>
  t
    .split("\n")
    .map((l) => l.trim())
    .filter(Boolean);
const sentences = (t: string) =>
  t
    .split(/(?<=[.!?])\s+(?=[A-Z])/)
    .map((x) => x.trim())
    .filter(Boolean);

describe("each technique's own texts", () => {
  it.each([
    ["hook line", (t: Record<string, any>) => [t.hookLine]],
    ["when-to-use text", (t: Record<string, any>) => [t.whenToUse]],
    ["when-to-use line", (t: Record<string, any>) => lines(t.whenToUse)],
    ["when-it-breaks line", (t: Record<string, any>) => lines(t.whenItBreaks)],
    ["antidote sentence", (t: Record<string, any>) => sentences(t.antidote)],
  ])("no two techniques share a %s", (_, parts) => {
    expect(shared(techniques, parts)).toEqual([]);
  });
});

describe("each psychology card's own texts", () => {
  it.each([
    ["when-to-use line", (p: Record<string, any>) => p.whenToUse],
    ["when-not-to-use line", (p: Record<string, any>) => p.whenNotToUse],
    ["layers text", (p: Record<string, any>) => [p.layers]],
  ])("no two cards share a %s", (_, parts) => {
    expect(shared(psych, parts)).toEqual([]);
  });
});

describe("taxonomy and lens colours", () => {
  it("holds the 46 categories of the eight craft lenses, each with techniques", () => {
    const expected = LENS_FAMILIES.flatMap((f) => f.categories.map((name) => [name, f.name]));
    const got = taxonomy.categories.map((c) => [c.name, c.craftLensName]);
    expect(got).toEqual(expected);
    expect(unique(taxonomy.categories.map((c) => c.id))).toBe(true);
    for (const c of taxonomy.categories) {
      expect(STAGES).toContain(c.storyStage);
      const family = LENS_FAMILIES.findIndex((f) => f.name === c.craftLensName);
      expect(c.craftLensDisplayOrder).toBe(family + 1);
      expect(
        techniques.some((t) => t.categoryId === c.id),
        c.name,
      ).toBe(true);
    }
  });

  it("colours every craft lens with its family colour", () => {
    expect(lensColors).toEqual(Object.fromEntries(LENS_FAMILIES.map((f) => [f.name, f.color])));
  });

  it("lists the twelve psychology lenses of the four areas with colours and orders", () => {
    const lenses = PSYCH_AREAS.flatMap((a) => a.lenses);
    expect(taxonomy.psychLenses.map((l) => l.name)).toEqual(lenses);
    for (const l of taxonomy.psychLenses) expect(l.color).toMatch(HEX);
    expect(taxonomy.psychLenses.map((l) => l.displayOrder)).toEqual(lenses.map((_, i) => i + 1));
  });
});

describe("psychology cards", () => {
  it("gives every card every field of the full form", () => {
    const lensColor = new Map(taxonomy.psychLenses.map((l) => [l.name, l.color]));
    expect(unique(psych.map((p) => p.id))).toBe(true);
    const bad = psych.filter(
      (p) =>
        !(Number.isInteger(p.id) && p.id > 0) ||
        ![p.cardNum, p.title, p.subtitle, p.definition, p.example].every(text) ||
        typeof p.thinker !== "string" ||
        !Array.isArray(p.aliases) ||
        p.lensColor !== lensColor.get(p.lensName) ||
        !LEVELS.includes(p.level) ||
        !INTENSITIES.includes(p.intensity) ||
        ![p.powerSuspense, p.powerEmpathy, p.powerLogic].every(isPower(10)) ||
        !(text(p.psychChain) && p.psychChain.split("|").filter(text).length >= 2) ||
        ![p.coreTension, p.behaviourUnderPressure, p.layers].every(text) ||
        !(textList(p.whenToUse) && p.whenToUse.length > 0) ||
        !(textList(p.whenNotToUse) && p.whenNotToUse.length > 0) ||
        ![p.distortion, p.generatedBy, p.generates].every(textList),
    );
    expect(bad.map((p) => p.id)).toEqual([]);
  });

  it("names only cards of the catalogue as what a card generates or is generated by", () => {
    const titles = new Set(psych.map((p) => p.title));
    for (const p of psych)
      for (const n of [...p.generatedBy, ...p.generates]) expect(titles).toContain(n);
  });
});

describe("decks", () => {
  it("finds a full record for every id every deck lists", () => {
    const missing: string[] = [];
    for (const deck of CARD_DECKS) {
      if (deck.kind === "psych") {
        for (const id of deck.psychIds)
          if (!psychById.has(id)) missing.push(`${deck.id}: psych ${id}`);
      } else {
        for (const id of deck.ids)
          if (!techById.has(id)) missing.push(`${deck.id}: technique ${id}`);
      }
    }
    expect(CARD_DECKS).toHaveLength(27);
    expect(missing).toEqual([]);
  });
});

describe("library filters", () => {
  it("has techniques for every stage and every difficulty tier within each stage", () => {
    for (const stage of STAGES)
      for (const tier of TIERS)
        expect(
          techniques.some((t) => t.storyStage === stage && t.difficultyTier === tier),
          `${stage} ${tier}`,
        ).toBe(true);
  });

  it("has techniques for every Speed, Demand and minimum power the Index filters by", () => {
    for (const s of SPEEDS) expect(techniques.some((t) => t.pacingDelta === s)).toBe(true);
    for (const d of DEMANDS) expect(techniques.some((t) => t.cognitiveLoad === d)).toBe(true);
    for (const key of ["powerSuspense", "powerEmpathy", "powerLogic"])
      expect(
        techniques.some((t) => t[key] >= 5),
        key,
      ).toBe(true);
  });

  it("has cards for every lens, area, level and intensity, and every level in every area", () => {
    for (const l of taxonomy.psychLenses)
      expect(
        psych.some((p) => p.lensName === l.name),
        l.name,
      ).toBe(true);
    for (const area of PSYCH_AREAS)
      for (const level of LEVELS)
        expect(
          psych.some((p) => area.lenses.includes(p.lensName) && p.level === level),
          `${area.slug} ${level}`,
        ).toBe(true);
    for (const i of INTENSITIES)
      expect(
        psych.some((p) => p.intensity === i),
        i,
      ).toBe(true);
  });
});

describe("clinic", () => {
  it("offers at least 30 problems in at least 6 groups, each pointing at what exists", () => {
    const problems = clinic.problems;
    expect(problems.length).toBeGreaterThanOrEqual(30);
    expect(new Set(problems.map((p) => p.groupName)).size).toBeGreaterThanOrEqual(6);
    expect(unique(problems.map((p) => p.slug))).toBe(true);
    expect(unique(problems.map((p) => p.id))).toBe(true);
    for (const p of problems) {
      expect([p.title, p.description, p.slug, p.groupName].every(text), p.slug).toBe(true);
      expect(p.slug).toMatch(/^[a-z0-9-]+$/);
      expect(Number.isInteger(p.groupOrder) && Number.isInteger(p.displayOrder)).toBe(true);
      expect(p.categoryIds.length).toBeGreaterThan(0);
      for (const id of p.categoryIds)
        expect(catById.has(id), `${p.slug} category ${id}`).toBe(true);
      for (const id of p.directTechniqueIds)
        expect(techById.has(id), `${p.slug} technique ${id}`).toBe(true);
    }
  });
});

describe("names", () => {
  it("has over 11,000 male and female names, each with an origin and a meaning", () => {
    expect(names.names.length).toBeGreaterThanOrEqual(11000);
    expect(unique(names.names.map((n) => n.id))).toBe(true);
    expect(unique(names.names.map((n) => `${n.gender}:${n.name}`))).toBe(true);
    const bad = names.names.filter(
      (n) =>
        !text(n.name) ||
        !["male", "female"].includes(n.gender) ||
        !text(n.origin) ||
        !text(n.meaning) ||
        !Array.isArray(n.themeSlugs),
    );
    expect(bad.map((n) => n.name)).toEqual([]);
    for (const g of ["male", "female"])
      expect(names.names.filter((n) => n.gender === g).length).toBeGreaterThan(4000);
  });

  it("groups names into themes of at least 20, each name carrying only existing themes of its gender", () => {
    const themes = new Map(names.themes.map((t) => [t.slug, t]));
    expect(themes.size).toBe(names.themes.length);
    const counts = new Map<string, number>();
    for (const n of names.names)
      for (const slug of n.themeSlugs) {
        expect(themes.get(slug)?.gender, `${n.name} → ${slug}`).toBe(n.gender);
        counts.set(slug, (counts.get(slug) ?? 0) + 1);
      }
    for (const t of names.themes) {
      expect(text(t.displayName)).toBe(true);
      expect(counts.get(t.slug) ?? 0, t.slug).toBeGreaterThanOrEqual(20);
    }
    for (const g of ["male", "female"]) expect(names.themes.some((t) => t.gender === g)).toBe(true);
  });
});

describe("catalogue build", () => {
  it("rebuilds the data files byte for byte from the authored content", () => {
    const here = path.dirname(fileURLToPath(import.meta.url));
    const out = mkdtempSync(path.join(os.tmpdir(), "catalogue-"));
    try {
      execFileSync(
        process.execPath,
        [path.join(here, "../../../tools/catalogue/build_catalogue.mjs")],
        {
          env: { ...process.env, CATALOGUE_OUT: out },
          stdio: "ignore",
        },
      );
      for (const file of [
        "techniques.json",
        "psych.json",
        "taxonomy.json",
        "lens-colors.json",
        "clinic.json",
      ])
        expect(
          readFileSync(path.join(out, file), "utf8") ===
            readFileSync(path.join(here, file), "utf8"),
          file,
        ).toBe(true);
    } finally {
      rmSync(out, { recursive: true, force: true });
    }
  });
});
