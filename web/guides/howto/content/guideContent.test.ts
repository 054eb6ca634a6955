// The How-to Guide's content against what the guide must hold: its sections, guides and steps,
// well-formed step texts, one decodable picture per picture step and nothing else under
// public/guide, and every icon it names.
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, statSync } from "node:fs";
import path from "node:path";
import { describe, expect, it } from "vitest";
import { GUIDE_ICONS } from "../model/guideIcons";
import { GUIDE_SECTIONS } from "./guideSections";

const PUBLIC = path.resolve(__dirname, "../../../public");
const SHOTS = path.join(PUBLIC, "guide");

// section → guide id: steps, steps without a picture, own icons
const EXPECTED: Record<string, Record<string, [number, string[], Record<string, string>?]>> = {
  "start Start here": {
    tour: [18, [], { "Beat Writer": "clapperboard.png" }],
    "keep-safe": [9, ["s03", "s09"]],
    scrivener: [11, ["s10"]],
  },
  "plan Plan and structure": {
    outline: [12, []],
    pantsers: [14, []],
    organising: [12, ["s10"]],
    "non-linear": [16, []],
    "tracks-boards": [8, ["s01", "s08"]],
    "tv-season": [8, []],
  },
  "characters Characters and world": {
    "cast-arcs": [12, []],
    "conflict-scenes": [13, [], { "Beat Writer": "clapperboard.png" }],
    "places-research": [9, ["s09"], { "Beat Writer": "theatre.png" }],
  },
  "craft Story craft": {
    "craft-cards": [15, [], { "Beat Writer": "theatre.png" }],
    "sagging-middle": [10, []],
    mystery: [10, []],
    "story-time": [9, []],
  },
  "writing Writing": {
    "capture-ideas": [10, ["s10"], { "Beat Writer": "theatre.png" }],
    "drafts-takes": [11, [], { "Beat Writer": "theatre.png" }],
    deadline: [10, ["s10"]],
    "writing-record": [9, []],
  },
  "share Share and finish": {
    collaborate: [8, []],
    editor: [11, []],
    export: [10, []],
  },
};

const guides = GUIDE_SECTIONS.flatMap((s) => s.guides);
const steps = guides.flatMap((g) => g.steps.map((step) => ({ guide: g.id, ...step })));
const pictureSteps = steps.filter((s) => !s.noPicture);
const shotOf = (guide: string, step: string) => path.join(SHOTS, guide, `${step}.webp`);

/** What is wrong with a marked-up text, or null: bold and key runs paired, none inside another. */
function markupFault(text: string): string | null {
  if ((text.match(/\*\*/g) ?? []).length % 2) return "an odd number of **";
  if ((text.match(/`/g) ?? []).length % 2) return "an odd number of backquotes";
  const unbolded = text.replace(/\*\*[^*`]+\*\*/g, "");
  const keys = unbolded.match(/`[^`]+`/g) ?? [];
  const rest = unbolded.replace(/`[^`]+`/g, "");
  if (keys.some((k) => k.includes("**")) || rest.includes("**") || rest.includes("`"))
    return "markup inside markup, or empty";
  if (/[⌘⇧⌥]/.test(text)) return "a computer key symbol (write Ctrl, Shift, Alt)";
  return null;
}

describe("the How-to Guide's content", () => {
  it("has the six sections and 23 guides, each with its steps and icons", () => {
    const shape = Object.fromEntries(
      GUIDE_SECTIONS.map((s) => [
        `${s.id} ${s.label}`,
        Object.fromEntries(
          s.guides.map((g) => [
            g.id,
            [
              g.steps.length,
              g.steps.filter((st) => st.noPicture).map((st) => st.id),
              g.icons,
            ].filter((v) => v !== undefined),
          ]),
        ),
      ]),
    );
    expect(shape).toEqual(EXPECTED);
    expect([GUIDE_SECTIONS.length, guides.length, steps.length, pictureSteps.length]).toEqual([
      6, 23, 255, 246,
    ]);
    for (const g of guides) {
      expect(g.id, "a kebab-case id").toMatch(/^[a-z]+(-[a-z]+)*$/);
      expect(g.title && g.summary, `${g.id}: a title and a summary`).toBeTruthy();
      expect(
        g.steps.map((s) => s.id),
        `${g.id}: step ids in order`,
      ).toEqual(g.steps.map((_, i) => `s${String(i + 1).padStart(2, "0")}`));
    }
  });

  it("has a well-formed text for every step, summary and example", () => {
    const faults = [
      ...guides.flatMap((g) => [
        [`${g.id} summary`, g.summary],
        [`${g.id} example`, g.example ?? ""],
      ]),
      ...steps.map((s) => [`${s.guide}/${s.id}`, s.text]),
    ].flatMap(([where, text]) => {
      const fault = markupFault(text);
      return fault ? [`${where}: ${fault}`] : [];
    });
    const empty = steps.filter((s) => !s.text.trim()).map((s) => `${s.guide}/${s.id}`);
    expect(faults).toEqual([]);
    expect(empty, "steps without a text").toEqual([]);
  });

  it("has a picture that decodes for every picture step, and no other file", () => {
    const missing = pictureSteps
      .filter((s) => !existsSync(shotOf(s.guide, s.id)))
      .map((s) => `${s.guide}/${s.id}.webp`);
    const undecodable = pictureSteps
      .filter((s) => existsSync(shotOf(s.guide, s.id)))
      .flatMap((s) => {
        try {
          execFileSync("dwebp", ["-quiet", shotOf(s.guide, s.id)], { stdio: "pipe" });
          return [];
        } catch {
          return [`${s.guide}/${s.id}.webp`];
        }
      });
    const wanted = new Set(pictureSteps.map((s) => `${s.guide}/${s.id}.webp`));
    const stray = (existsSync(SHOTS) ? readdirSync(SHOTS, { recursive: true }) : [])
      .map(String)
      .filter((f) => !statSync(path.join(SHOTS, f)).isDirectory() && !wanted.has(f));
    expect(undecodable, "pictures dwebp cannot decode").toEqual([]);
    expect(stray, "files under public/guide that no picture step shows").toEqual([]);
    expect(missing, "picture steps without their picture").toEqual([]);
  });

  it("names only icons that exist", () => {
    const named = [
      ...Object.values(GUIDE_ICONS),
      ...guides.flatMap((g) => Object.values(g.icons ?? {})),
    ];
    expect(named.filter((f) => !existsSync(path.join(PUBLIC, "icons", f)))).toEqual([]);
  });
});
