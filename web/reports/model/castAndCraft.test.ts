// Character reports, Structure vs Template and Craft Deployment over small boards.
import { describe, expect, it } from "vitest";
import {
  characterGravity,
  gravityInsights,
  gravitySummary,
  presenceInsights,
  relationshipChecks,
} from "./characters";
import { craftInsights, craftSummary, matchTemplate, STRUCTURE_BEAT_TEMPLATES } from "./structure";
import { dossierCast } from "./dossier";
import { presenceList } from "./sceneModel";
import { card, lines, model } from "./testing/reportFixtures";

const tagged = (n: number, who: Record<string, number[]>) => {
  const chars: string[][] = Array.from({ length: n }, () => []);
  for (const [c, at] of Object.entries(who)) for (const k of at) chars[k].push(c);
  return chars;
};

describe("character presence and gravity", () => {
  it("measures the longest absence between appearances only", () => {
    const m = model(12, { slotChars: tagged(12, { Ann: [2, 3, 9] }), allChars: ["Ann"] });
    const [g] = characterGravity(m.scenes, ["Ann"]);
    expect([g.count, g.first, g.last, g.longestGap, g.gapAt]).toEqual([3, 2, 9, 5, 4]);
    expect(lines(gravityInsights([g], gravitySummary([g], m.scenes)))).toEqual([
      "warn: Ann disappears for 5 scenes (from scene 5). Long absences for a lead can make the reader forget the thread they were carrying.",
    ]);
  });

  it("keeps allChars order for equal counts in gravity, first appearance in presence", () => {
    const m = model(2, {
      slotChars: [
        ["Bo", "Ann"],
        ["Ann", "Bo"],
      ],
      slotPovChars: [null, null],
    });
    expect(characterGravity(m.scenes, ["Ann", "Bo"]).map((g) => g.c)).toEqual(["Ann", "Bo"]);
    expect(presenceList(m.scenes).map((p) => p.name)).toEqual(["Bo", "Ann"]);
    const sum = gravitySummary(characterGravity(m.scenes, ["Ann", "Bo"]), m.scenes);
    expect([sum.povScenes, sum.povShare]).toEqual([0, 0]);
  });

  it("reads leads who rarely meet, early exits and a POV monopoly", () => {
    const m = model(6, {
      slotChars: tagged(6, { Ann: [0, 1, 2, 3, 4, 5], Bo: [0], Cy: [5] }),
      slotPovChars: ["Ann", "Ann", "Ann", "Ann", "Ann", "Ann"],
    });
    expect(lines(presenceInsights(m.scenes))).toEqual([
      "info: Ann and Bo share the stage in 1 of 6 scenes. Your two leads rarely meet directly.",
      "warn: Bo exits early, last seen in scene 1 of 6.",
    ]);
    const g = characterGravity(m.scenes, ["Ann", "Bo", "Cy"]);
    expect(lines(gravityInsights(g, gravitySummary(g, m.scenes)))).toEqual([
      "info: Ann holds 100% of the point of view. A near-single POV is a valid choice; flagged only so it is deliberate.",
      "good: No character vanishes for long. Everyone who matters keeps returning to the page.",
    ]);
  });

  it("stages a link only where all its characters meet; a one-name link is not designed", () => {
    const m = model(3, { slotChars: [["A", "B"], ["A", "B", "C"], ["C"]] });
    const checks = relationshipChecks(
      [
        { id: "1", linkType: "clash", name: "", isWritten: false, chars: ["A", "B"] },
        { id: "2", linkType: "mirror", name: "", isWritten: false, chars: ["A", "B", "C"] },
        { id: "3", linkType: "trigger", name: "", isWritten: false, chars: ["C", ""] },
      ],
      m.scenes,
    );
    expect(checks.map((c) => [c.id, c.scenes, c.dramatised])).toEqual([
      ["1", [0, 1], true],
      ["2", [1], true],
      ["3", [], false],
    ]);
  });

  it("puts a character with motivations but no scene at the end of the dossier cast", () => {
    const m = model(2, { slotChars: [["Ann"], ["Ann", "Bo"]] });
    const g = characterGravity(m.scenes, ["Ann", "Bo"]);
    const cast = dossierCast(g, { Zed: [{ id: "m", type: "what", text: "home" }], Ann: [] }, []);
    expect(cast.map((c) => [c.name, c.present])).toEqual([
      ["Ann", 2],
      ["Bo", 1],
      ["Zed", 0],
    ]);
  });
});

describe("structure and craft", () => {
  const fifteen = STRUCTURE_BEAT_TEMPLATES[0];

  it("searches out from each beat's target within the radius", () => {
    const titles = new Array(20).fill(null);
    titles[11] = "Turn";
    const m = model(20, { slotTitles: titles });
    const mid = matchTemplate(fifteen, m.scenes).beats.find((b) => b.label === "Midpoint")!;
    expect([mid.target, mid.covered, mid.atScene]).toEqual([10, true, 11]);
    const ten = model(10, {
      slotTitles: [null, null, null, null, null, null, null, "Scene 7", "Scene 7b", null],
    });
    const fit = matchTemplate(fifteen, ten.scenes);
    expect(fit.beats.filter((b) => b.covered).map((b) => [b.label, b.atScene])).toEqual([
      ["All Is Lost", 8],
      ["Dark Night of the Soul", 8],
      ["Break into Three", 8],
      ["Finale", 8],
      ["Final Image", 8],
    ]);
    expect([fit.coveredN, fit.total, fit.fit]).toEqual([5, 15, 33]);
  });

  it("finds maximal clusters, broken by other cards and empty slots", () => {
    const a = card(7, "Echo", { categoryName: "Pattern" });
    const b = card(8, "Twist");
    const m = model(12, { slots: [a, a, a, a, b, a, a, a, null, a, a, a] });
    const c = craftSummary(m.scenes);
    expect(c.clusters).toEqual([
      { name: "Echo", from: 0, length: 4 },
      { name: "Echo", from: 5, length: 3 },
      { name: "Echo", from: 9, length: 3 },
    ]);
    expect([c.used, c.distinct, c.categories]).toEqual([
      11,
      2,
      [
        { name: "Pattern", count: 10 },
        { name: "Uncategorised", count: 1 },
      ],
    ]);
    expect(lines(craftInsights(c))).toEqual([
      "warn: “Echo” runs 4 scenes in a row (from scene 1). Repeating one move can flatten the texture; vary it unless the repetition is intentional.",
      "warn: “Echo” runs 3 scenes in a row (from scene 6). Repeating one move can flatten the texture; vary it unless the repetition is intentional.",
      "warn: “Echo” runs 3 scenes in a row (from scene 10). Repeating one move can flatten the texture; vary it unless the repetition is intentional.",
      "info: “Echo” carries 91% of tagged scenes. A signature move is fine; heavy reliance is worth a deliberate look.",
      "info: 1 scene has no technique. Tag them to complete the picture.",
    ]);
  });

  it("calls distinct cards varied craft", () => {
    const m = model(3, { slots: [card(1, "A"), card(2, "B"), card(3, "C")] });
    expect(lines(craftInsights(craftSummary(m.scenes)))).toEqual([
      "info: “A” carries 33% of tagged scenes. A signature move is fine; heavy reliance is worth a deliberate look.",
      "good: Varied craft. No single technique dominates and nothing repeats for long.",
    ]);
  });
});
