// Builds the psychology cards from content/psych.txt ("## Lens" blocks, then one card a line,
// fields split by "::") and each card's own guidance and layers from psych-guidance.txt.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { splitLines } from "./parse_techniques.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

// Lenses in display order, four areas of three.
export const PSYCH_LENSES = [
  ["Social Mechanics", "#0ea5e9", 4],
  ["Power", "#0891b2", 6],
  ["Attachment", "#06b6d4", 3],
  ["The Self", "#0369a1", 4],
  ["Belief", "#0284c7", 6],
  ["Emotional Architecture", "#075985", 3],
  ["Trauma", "#1d4ed8", 3],
  ["Loss and Transformation", "#3b82f6", 3],
  ["Deception", "#4338ca", 6],
  ["Drive", "#1e40af", 4],
  ["Moral Psychology", "#312e81", 6],
  ["Philosophical Frameworks", "#1e3a8a", 8],
];

const LEVELS = { A: "Anchor", M: "Mid-Level", T: "Terminal", C: "Counterweight" };
const INTENSITIES = { L: "Latent", A: "Active", C: "Consuming", E: "Erupting" };
// Suspense follows intensity, empathy the level; logic is the lens's own.
const SUSPENSE = { Latent: 3, Active: 5, Consuming: 7, Erupting: 9 };
const EMPATHY = { Anchor: 6, "Mid-Level": 5, Terminal: 4, Counterweight: 8 };
const DRIFT = [0, 1, -1, 0, 1];
const clamp = (n) => Math.max(1, Math.min(10, n));

export function parsePsychFile(text) {
  const lenses = [];
  let cur = null;
  text.split("\n").forEach((raw, n) => {
    const line = raw.trim();
    if (!line || (line.startsWith("#") && !line.startsWith("## "))) return;
    const where = `psych.txt:${n + 1}`;
    if (line.startsWith("## ")) {
      cur = { name: line.slice(3).trim(), cards: [] };
      lenses.push(cur);
      return;
    }
    if (!cur) throw new Error(`${where}: card before the first lens`);
    const f = line.split(/\s*::\s*/);
    if (f.length !== 11) throw new Error(`${where}: expected 11 fields, got ${f.length}`);
    const [
      id,
      codes,
      title,
      subtitle,
      definition,
      example,
      chain,
      coreTension,
      pressure,
      distortion,
      thinker,
    ] = f;
    const level = LEVELS[codes[0]];
    const intensity = INTENSITIES[codes[1]];
    if (!/^\d+$/.test(id) || !level || !intensity)
      throw new Error(`${where}: bad id or level/intensity code`);
    cur.cards.push({
      id: Number(id),
      level,
      intensity,
      title,
      subtitle,
      definition,
      example,
      chain: chain.split(">").map((s) => s.trim()),
      coreTension,
      pressure,
      distortion: distortion
        ? distortion
            .split("|")
            .map((s) => s.trim())
            .filter(Boolean)
        : [],
      thinker,
    });
  });
  return lenses;
}

/** "id :: use | use :: avoid | avoid :: layers", one card a line. */
export function parsePsychGuidance(text) {
  const out = new Map();
  text.split("\n").forEach((raw, n) => {
    const line = raw.trim();
    if (!line || line.startsWith("#")) return;
    const f = line.split(/\s*::\s*/);
    if (f.length !== 4 || !/^\d+$/.test(f[0]))
      throw new Error(`psych-guidance.txt:${n + 1}: expected id and three fields`);
    out.set(Number(f[0]), { use: splitLines(f[1]), avoid: splitLines(f[2]), layers: f[3] });
  });
  return out;
}

const LEVEL_ORDER = ["Anchor", "Mid-Level", "Terminal", "Counterweight"];
// What feeds what inside a lens: roots feed patterns, patterns feed breakdowns,
// and a breakdown is what calls up its counterweight.
const FEEDS = { Anchor: "Mid-Level", "Mid-Level": "Terminal", Terminal: "Counterweight" };

export function buildPsych() {
  const lenses = parsePsychFile(readFileSync(path.join(here, "content", "psych.txt"), "utf8"));
  const guidance = parsePsychGuidance(
    readFileSync(path.join(here, "content", "psych-guidance.txt"), "utf8"),
  );
  const meta = new Map(
    PSYCH_LENSES.map(([name, color, logic], i) => [name, { color, logic, order: i + 1 }]),
  );
  const psych = [];
  for (const lens of lenses) {
    const info = meta.get(lens.name);
    if (!info) throw new Error(`unknown psychology lens ${lens.name}`);
    const byLevel = Object.fromEntries(
      LEVEL_ORDER.map((l) => [l, lens.cards.filter((c) => c.level === l)]),
    );
    lens.cards.forEach((c, i) => {
      const d = DRIFT[c.id % DRIFT.length];
      const pick = (list, k) =>
        list.length ? [list[k % list.length], list[(k + 1) % list.length]] : [];
      const feeds = byLevel[FEEDS[c.level]] ?? [];
      const fedBy = LEVEL_ORDER.filter((l) => FEEDS[l] === c.level).flatMap((l) => byLevel[l]);
      const names = (list) =>
        [...new Set(pick(list, i).map((x) => x.title))].filter((t) => t !== c.title);
      const own = guidance.get(c.id);
      if (!own) throw new Error(`psych-guidance.txt has no entry for card ${c.id}`);
      guidance.delete(c.id);
      psych.push({
        id: c.id,
        cardNum: `P-${String(c.id).padStart(4, "0")}`,
        title: c.title,
        subtitle: c.subtitle,
        thinker: c.thinker,
        aliases: [],
        definition: c.definition,
        lensName: lens.name,
        lensColor: info.color,
        level: c.level,
        intensity: c.intensity,
        powerSuspense: clamp(SUSPENSE[c.intensity] + d),
        powerEmpathy: clamp(EMPATHY[c.level] - d),
        powerLogic: clamp(info.logic + DRIFT[(c.id * 3) % DRIFT.length]),
        psychChain: c.chain.join("|"),
        example: c.example,
        whenToUse: own.use,
        whenNotToUse: own.avoid,
        coreTension: c.coreTension,
        behaviourUnderPressure: c.pressure,
        distortion: c.distortion,
        layers: own.layers,
        generatedBy: names(fedBy),
        generates: names(feeds),
      });
    });
  }
  if (guidance.size)
    throw new Error(`psych-guidance.txt names unknown cards: ${[...guidance.keys()].join(", ")}`);
  psych.sort((a, b) => a.id - b.id);
  for (let i = 1; i < psych.length; i++) {
    if (psych[i].id === psych[i - 1].id) throw new Error(`duplicate psychology id ${psych[i].id}`);
  }
  const psychLenses = PSYCH_LENSES.map(([name, color], i) => ({
    name,
    color,
    displayOrder: i + 1,
  }));
  return { psych, psychLenses };
}
