#!/usr/bin/env node
// Builds the card catalogue JSON files in web/cards/data/ from the authored
// content in tools/catalogue/content/. Run from anywhere:
//   node tools/catalogue/build_catalogue.mjs
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseTechniqueFile, splitLines } from "./parse_techniques.mjs";
import { buildPsych } from "./psych.mjs";
import { CLINIC } from "./clinic.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
// CATALOGUE_OUT writes elsewhere: the test that rebuilds and compares uses it.
const outDir = process.env.CATALOGUE_OUT || path.join(here, "..", "..", "web", "cards", "data");

// Craft lenses (colour families) in display order, with their categories.
const FAMILIES = [
  [
    "Structural Forces",
    "#f97316",
    [
      "Plot Mechanics",
      "Revelation and Logic",
      "Time Manipulation",
      "Narrative Framing",
      "Theme Integration",
      "Symbolic Logic and Meaning",
      "Narrative Authority",
      "Point of View Control",
      "Narrative Energy",
    ],
  ],
  [
    "Language and Sound",
    "#7c3aed",
    [
      "Story Rhythm",
      "Pattern and Echo",
      "Metaphor Craft",
      "Dialogue Craft",
      "Prose and Language",
      "Voice and Style",
      "Humour Techniques",
    ],
  ],
  [
    "Atmosphere and Mood",
    "#16a34a",
    [
      "Worldbuilding Delivery",
      "Symbolism",
      "Motif Craft",
      "Tone and Mood",
      "Atmosphere",
      "Sensory Immersion",
    ],
  ],
  [
    "Scene Function",
    "#6b7280",
    ["Scene Construction", "Scene Transitions", "Scene Energy", "Conflict Systems"],
  ],
  [
    "Reader Experience",
    "#2563eb",
    [
      "Stakes Design",
      "Mystery and Obfuscation",
      "Dramatic Irony and Knowledge",
      "Tension and Suspense",
      "Pacing Control",
      "Foreshadowing and Revelation",
      "Reader Psychology / Perception",
      "Irony",
      "Information Management",
    ],
  ],
  ["Character Mind and Body", "#ec4899", ["Character Formation", "Character Psychology"]],
  [
    "Emotional Architecture",
    "#dc2626",
    [
      "Relationship Dynamics",
      "Power Dynamics",
      "Intimacy Mechanics",
      "Emotional Flow Design",
      "Emotional Beats",
      "Interaction Dynamics",
    ],
  ],
  [
    "Narrative Architecture",
    "#92400e",
    ["Prose & Texture", "Psychological / Internal", "Thematic Engine"],
  ],
];

const contentDir = path.join(here, "content", "techniques");

// The guidance and antidotes of the techniques whose own line does not hold them, by name:
// "when to use" and "when it breaks" in guidance.txt, antidotes in antidotes.txt.
function readByName(file, fields) {
  return new Map(
    readFileSync(path.join(here, "content", file), "utf8")
      .split("\n")
      .filter((l) => l.trim() && !l.startsWith("#"))
      .map((l) => {
        const [name, ...rest] = l.split(" :: ").map((s) => s.trim());
        if (rest.length !== fields.length) throw new Error(`${file}: cannot read "${l}"`);
        return [name, Object.fromEntries(fields.map((f, i) => [f, rest[i]]))];
      }),
  );
}
const guidance = readByName("guidance.txt", ["use", "breaks"]);
for (const g of guidance.values()) {
  g.use = splitLines(g.use);
  g.breaks = splitLines(g.breaks);
}
const antidotes = readByName("antidotes.txt", ["fix"]);
const categories = readdirSync(contentDir)
  .filter((f) => f.endsWith(".txt"))
  .sort()
  .flatMap((f) => parseTechniqueFile(readFileSync(path.join(contentDir, f), "utf8"), f));

const familyOf = new Map();
FAMILIES.forEach(([name, color, cats], i) =>
  cats.forEach((c) => familyOf.set(c, { name, color, order: i + 1 })),
);
const taxonomyOrder = FAMILIES.flatMap(([, , cats]) => cats);
const byName = new Map(categories.map((c) => [c.name, c]));
for (const name of byName.keys())
  if (!familyOf.has(name)) throw new Error(`unknown category ${name}`);

const taxonomyCategories = taxonomyOrder
  .filter((name) => byName.has(name))
  .map((name, i) => {
    const c = byName.get(name);
    c.id = i + 1;
    const fam = familyOf.get(name);
    return {
      id: c.id,
      name,
      storyStage: c.stage,
      craftLensName: fam.name,
      craftLensDisplayOrder: fam.order,
    };
  });

// Numbers drift a little around the category profile so a category is not uniform.
const DRIFT = [0, 1, -1, 0, 1, -1, 0, 0, -1, 1];
const clamp = (n) => Math.max(1, Math.min(5, n));
const TIERS = ["Beginner", "Intermediate", "Advanced"];

const techniques = [];
for (const c of categories) {
  const fam = familyOf.get(c.name);
  c.items.forEach((t, i) => {
    const id = c.ids[i];
    // Every technique has its own texts: a short line takes them from the two files.
    if (!t.use) {
      const g = guidance.get(t.name);
      const a = antidotes.get(t.name);
      if (!g) throw new Error(`guidance.txt has no entry for ${t.name}`);
      if (!a) throw new Error(`antidotes.txt has no entry for ${t.name}`);
      Object.assign(t, g, { fix: a.fix });
      guidance.delete(t.name);
      antidotes.delete(t.name);
    }
    const p = c.profile;
    const d = DRIFT[(id * 7) % DRIFT.length];
    const tier = TIERS[Math.min(2, Math.floor((i / c.items.length) * 3))];
    const pick = (list) => list[i % list.length];
    const qualities = [pick(c.qualities), c.qualities[(i + 2) % c.qualities.length]];
    if (i % 3 === 0) qualities.push(c.qualities[(i + 4) % c.qualities.length]);
    techniques.push({
      id,
      name: t.name,
      techniqueNumber: `T-${String(id).padStart(3, "0")}`,
      definition: t.definition,
      aliases: t.aliases,
      categoryId: c.id,
      categoryName: c.name,
      storyStage: c.stage,
      craftLens: fam.name,
      lensColor: fam.color,
      pacingDelta: pick(p.speed),
      cognitiveLoad: pick(p.demand),
      powerSuspense: clamp(p.suspense + d),
      powerEmpathy: clamp(p.empathy - d),
      powerLogic: clamp(p.logic + DRIFT[(id * 3) % DRIFT.length]),
      difficultyTier: tier,
      examples: t.example,
      whenToUse: t.use.join("\n"),
      whenItBreaks: t.breaks.join("\n"),
      antidote: t.fix,
      hookLine: t.hook,
      mechFlow: t.steps.join("|"),
      functionalQualities: [...new Set(qualities)],
      relatedTechniques: [],
      _see: c.see,
      _index: i,
      _category: c,
    });
  });
}
if (antidotes.size)
  throw new Error(`antidotes.txt names unknown techniques: ${[...antidotes.keys()].join(", ")}`);
if (guidance.size)
  throw new Error(`guidance.txt names unknown techniques: ${[...guidance.keys()].join(", ")}`);
techniques.sort((a, b) => a.id - b.id);
techniques.forEach((t, i) => {
  if (t.id !== i + 1)
    throw new Error(`technique ids must run 1..n without gaps; found ${t.id} at ${i + 1}`);
});

// Related: the neighbours in the category, then the same position in a linked category.
const byCategory = new Map(
  categories.map((c) => [c.name, techniques.filter((t) => t.categoryName === c.name)]),
);
for (const t of techniques) {
  const own = byCategory.get(t.categoryName);
  const picks = [own[(t._index + 1) % own.length], own[(t._index + own.length - 1) % own.length]];
  for (const other of t._see) {
    const list = byCategory.get(other);
    if (!list) throw new Error(`${t.categoryName}: unknown related category ${other}`);
    picks.push(list[t._index % list.length]);
  }
  const seen = new Set([t.id]);
  t.relatedTechniques = picks
    .filter((r) => !seen.has(r.id) && seen.add(r.id))
    .map((r) => ({ id: r.id, name: r.name }));
}
for (const t of techniques) {
  delete t._see;
  delete t._index;
  delete t._category;
}

const lensColors = Object.fromEntries(FAMILIES.map(([name, color]) => [name, color]));
const { psych, psychLenses } = buildPsych();
const catIdByName = new Map(taxonomyCategories.map((c) => [c.name, c.id]));
const problems = CLINIC.flatMap((group, g) =>
  group.problems.map((p, i) => ({
    id: `${g + 1}-${i + 1}`,
    title: p.title,
    description: p.description,
    slug: p.title
      .toLowerCase()
      .replace(/&/g, "and")
      .replace(/[^a-z0-9]+/g, "-")
      .replace(/^-|-$/g, ""),
    groupName: group.group,
    groupOrder: g + 1,
    displayOrder: i + 1,
    categoryIds: p.categories.map((name) => {
      const id = catIdByName.get(name);
      if (!id) throw new Error(`clinic "${p.title}": unknown category ${name}`);
      return id;
    }),
    directTechniqueIds: p.techniques,
  })),
);

mkdirSync(outDir, { recursive: true });
const write = (file, value) => writeFileSync(path.join(outDir, file), JSON.stringify(value) + "\n");
write("techniques.json", techniques);
write("psych.json", psych);
write("taxonomy.json", { categories: taxonomyCategories, psychLenses });
write("lens-colors.json", lensColors);
write("clinic.json", { problems });
console.error(
  `techniques: ${techniques.length}, categories: ${taxonomyCategories.length}, psych: ${psych.length}, clinic problems: ${problems.length}`,
);
