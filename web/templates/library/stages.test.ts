import { describe, expect, it } from "vitest";
import { templateBeatOverride } from "@/planner/model/boards";
import { buildStarterBoards } from "@/project/persistence/newProject";
import { PROJECT_STARTERS } from "@/templates/starters/projectStarters";
import { beatTitle, stageLabels, stageMarkers, templateStructure } from "./stages";
import { defaultActLabels, findTemplate } from "./storyTemplates";

describe("findTemplate", () => {
  it.each([
    ["Three-Act Structure", "Three-Act Structure"],
    ["Fifteen-Beat Outline", "Fifteen-Beat Structure"],
    ["Fifteen-Beat Structure", "Fifteen-Beat Structure"],
    ["Redemption Arc", "Redemption Arc"],
    ["three-act structure", undefined],
    ["No Such Template", undefined],
    ["toString", undefined],
  ])("%s finds %s", (name, found) => expect(findTemplate(name)?.name).toBe(found));

  it("finds the first of two rows that share a name", () => {
    expect(findTemplate("Fake Relationship")!.sceneCategory).toBe("DECEPTION");
  });
});

describe("beatTitle", () => {
  it.each([
    ["Meet Cute: Two strangers collide", 0, "Meet Cute"],
    ["  Padded  : text", 0, "Padded"],
    ["Opening Image", 3, "Opening Image"],
    ["Ratio 3:1 holds: the rest", 0, "Ratio 3:1 holds"],
    ["", 4, "Beat 5"],
    [": no title", 1, "Beat 2"],
  ])("%j at %i gives %j", (beat, i, title) => expect(beatTitle(beat, i)).toBe(title));
});

describe("stageMarkers", () => {
  it.each([
    [8, 8, [1, 2, 3, 4, 5, 6, 7]],
    [3, 12, [4, 8]],
    [2, 2, [1]],
    [3, 4, [1, 3]],
    [5, 4, null],
    [1, 10, null],
    [0, 10, null],
  ])("%i stages over %i slots", (k, n, want) => expect(stageMarkers(k, n)).toEqual(want));

  it("keeps 15 stages on 40 slots rising, the first at 3 and the last below 40", () => {
    const m = stageMarkers(15, 40)!;
    expect(m).toHaveLength(14);
    expect(m[0]).toBe(3);
    m.forEach((x, i) => i && expect(x).toBeGreaterThan(m[i - 1]));
    expect(m[13]).toBeLessThanOrEqual(39);
  });
});

describe("stages of a starter", () => {
  it("lays a library structure's beat titles as stages when they fit", () => {
    const s = templateStructure("Fifteen-Beat Outline", 40)!;
    expect(s.labels).toEqual(findTemplate("Fifteen-Beat Structure")!.beats);
    expect(s.markers).toEqual(stageMarkers(15, 40));
    expect(templateStructure("Fifteen-Beat Structure", 12)).toBeNull();
    expect(templateStructure("Unknown", 40)).toBeNull();
    expect(stageLabels(findTemplate("Story Circle")!)[0]).toBe("You (comfort)");
  });

  it("gives a new Novel: Three-Act project its template's stages", () => {
    const starter = PROJECT_STARTERS.find((s) => s.name === "Novel: Three-Act")!;
    const [board] = buildStarterBoards(starter, null, templateStructure).boards;
    expect(board.structureLabels).toEqual(findTemplate("Three-Act Structure")!.beats);
    expect(board.structureMarkers).toEqual(stageMarkers(12, 30));
  });

  it("reads the fifteen-beat, hero's journey and story circle slot titles from the library", () => {
    for (const [id, name] of [
      ["novel-fifteen-beat", "Fifteen-Beat Structure"],
      ["novel-hero", "Hero's Journey (12 Stages)"],
      ["novel-story-circle", "Story Circle"],
    ]) {
      const starter = PROJECT_STARTERS.find((s) => s.arcTemplate === name)!;
      expect(starter, id).toBeDefined();
      expect(starter.slotTitles).toEqual(findTemplate(name)!.beats.map(beatTitle));
    }
  });
});

describe("tension from the guide wave", () => {
  it.each([
    [0, 5],
    [0.15, 5],
    [0.2, 3],
    [0.6, 3],
    [0.65, undefined],
    [1, undefined],
  ])("a wave value of %d gives tension %s", (g, t) => {
    expect(templateBeatOverride({ name: "x", slots: 1, beats: ["x"], guideWave: [g] }, 0)?.t).toBe(
      t,
    );
  });

  it("gives the Three-Act Structure's beats their tension and speed", () => {
    const t = findTemplate("Three-Act Structure")!;
    const tension = t.beats.map((_, i) => templateBeatOverride(t, i)?.t ?? null);
    expect(tension).toEqual([null, 5, 3, 5, 3, 5, 3, 5, 5, 5, 3, null]);
    expect(templateBeatOverride(t, 0)).toEqual({ s: "Deceleration" });
  });
});

describe("defaultActLabels", () => {
  it.each([
    [3, undefined, ["Beginning", "Middle", "End"]],
    [1, undefined, ["Story"]],
    [2, ["A", "B", "C"], ["Beginning", "End"]],
    [2, ["Meet", "Union"], ["Meet", "Union"]],
    [
      10,
      null,
      [
        "Act I",
        "Act II",
        "Act III",
        "Act IV",
        "Act V",
        "Act VI",
        "Act VII",
        "Act VIII",
        "Act 9",
        "Act 10",
      ],
    ],
  ])("%i acts from %j", (n, labels, want) => expect(defaultActLabels(n, labels)).toEqual(want));
});
