// The story template library built from the authored tables in content/: structures as
// written, stack templates from their category table and beat shapes, tropes from their shapes.
// Pure: the same tables always give the same text.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { STRUCTURES } from "./content/structures.mjs";
import { CATEGORY_SHAPES, SCENE_OVERRIDES, SCENE_SHAPES } from "./content/scene-shapes.mjs";
import { TROPES, TROPE_SHAPES } from "./content/tropes.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

const SPEEDS = { A: "Acceleration", D: "Deceleration", S: "Static" };
const GENRES = {
  C: "Comedy",
  D: "Drama",
  F: "Fantasy",
  M: "Mystery",
  R: "Romance",
  S: "Sci-Fi",
  T: "Thriller",
  A: "Action",
  H: "Horror",
};
// Stack templates come in blocks by their first genre, in this order.
const BLOCKS = ["Comedy", "Drama", "Fantasy", "Mystery", "Romance", "Sci-Fi", "Thriller"];

const fail = (msg) => {
  throw new Error(msg);
};

function structureRow(s) {
  const lines = s.beats
    .trim()
    .split("\n")
    .map((l) => l.split(" | "));
  for (const l of lines) if (l.length !== 4) fail(`${s.name}: bad beat line "${l.join(" | ")}"`);
  const [actMarkers, actLabels] = s.acts;
  return {
    category: "structure",
    name: s.name,
    slots: lines.length,
    actMarkers,
    actLabels,
    beats: lines.map((l) => l[0]),
    beatDescriptions: lines.map((l) => l[3]),
    beatSpeed: lines.map((l) => SPEEDS[l[1]] ?? fail(`${s.name}: speed ${l[1]}`)),
    guideWave: lines.map((l) => Number(l[2])),
    description: s.description,
  };
}

function readSceneTable() {
  const text = readFileSync(path.join(here, "content", "stack-templates.txt"), "utf8");
  const rows = [];
  let category = null;
  for (const raw of text.split("\n")) {
    const line = raw.trim();
    if (!line || line.startsWith("#")) continue;
    if (line.startsWith("== ")) {
      category = line.slice(3);
      continue;
    }
    const [name, codes, ...flags] = line.split(" | ");
    const genres = [...codes].map((c) => GENRES[c] ?? fail(`${name}: genre code ${c}`));
    const sub = flags.find((f) => f.startsWith("sub: "));
    rows.push({
      category,
      name,
      genres,
      fourBeats: flags.includes("4"),
      subgenres: sub ? sub.slice(5).split(", ") : null,
    });
  }
  return rows;
}

function sceneRow(r) {
  const shape = SCENE_SHAPES[CATEGORY_SHAPES[r.category]] ?? fail(`no shape for ${r.category}`);
  const five = SCENE_OVERRIDES[`${r.category}/${r.name}`] ?? shape.beats;
  const [a, b, c] = shape.labels;
  const row = {
    category: "scene",
    name: r.name,
    slots: r.fourBeats ? 4 : 5,
    actMarkers: r.fourBeats ? [2] : [2, 4],
    actLabels: r.fourBeats ? [a, c] : [a, b, c],
    beats: r.fourBeats ? [five[0], five[1], five[2], five[4]] : five.slice(),
    sceneCategory: r.category,
    genres: r.genres,
  };
  if (r.subgenres) row.subgenres = r.subgenres;
  return row;
}

/** Each trope's beats from trope-beats.txt: "== Name" and one "Title: explanation" a line. */
function readTropeBeats() {
  const text = readFileSync(path.join(here, "content", "trope-beats.txt"), "utf8");
  const beats = new Map();
  let current = null;
  for (const raw of text.split("\n")) {
    const line = raw.trim();
    if (!line || line.startsWith("#")) continue;
    if (line.startsWith("== ")) beats.set((current = line.slice(3)), []);
    else if (current) beats.get(current).push(line);
    else fail(`beat "${line}" before any trope`);
  }
  return beats;
}

function tropeRows() {
  const beatsOf = readTropeBeats();
  return TROPES.flatMap(([sceneCategory, list]) =>
    list.map(([name, shapeKey, description]) => {
      const shape = TROPE_SHAPES[shapeKey] ?? fail(`${name}: shape ${shapeKey}`);
      const n = shape.wave.length;
      const beats = beatsOf.get(name) ?? fail(`${name}: no beats`);
      if (beats.length !== n) fail(`${name}: ${beats.length} beats for a ${n}-beat shape`);
      return {
        category: "trope",
        name,
        slots: n,
        actMarkers: n === 7 ? [3, 5] : [2, 4],
        actLabels: shape.labels,
        beats,
        guideWave: shape.wave,
        description,
        sceneCategory,
      };
    }),
  );
}

/** The library file's text: one row per line, structures, stack templates, then tropes. */
/** Every row of the library, in its order. */
export function libraryRows() {
  const scenes = readSceneTable();
  for (const r of scenes)
    if (!BLOCKS.includes(r.genres[0])) fail(`${r.name}: ${r.genres[0]} opens no block`);
  // Blocks by first genre; within a block, grouped by category in the table's order.
  const catOrder = [...new Set(scenes.map((r) => r.category))];
  const grouped = BLOCKS.flatMap((block) =>
    catOrder.flatMap((cat) => scenes.filter((r) => r.genres[0] === block && r.category === cat)),
  );
  return [...STRUCTURES.map(structureRow), ...grouped.map(sceneRow), ...tropeRows()];
}

const rowsText = (rows) => "[\n" + rows.map((r) => JSON.stringify(r)).join(",\n") + "\n]\n";

/** The library file: one row a line. */
export const libraryText = () => rowsText(libraryRows());

/** The structures alone, which new projects need before the library is loaded. */
export const structuresText = () =>
  rowsText(libraryRows().filter((r) => r.category === "structure"));
