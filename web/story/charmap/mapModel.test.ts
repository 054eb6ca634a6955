import { describe, expect, it } from "vitest";
import type { CharCluster, CharRelationship } from "@/story/model/records";
import {
  cleanMapText,
  clickSelection,
  clusterRect,
  mapSceneSpec,
  newRelationship,
  toggleMember,
  curveOffset,
  edgeShapes,
  halfSizes,
  importances,
  mapRelationships,
  pushUndo,
  relSort,
  resizeRect,
  sharedScenes,
  zoomAt,
  type MapView,
  type Rect,
} from "./mapModel";
import { boxSize, labelCandidates, placeLabels, wrapLabel } from "./labels";
import { refine, spreadAngles, tidyUp } from "./layout";

const rel = (id: string, chars: string[], type = "other", label = id): CharRelationship => ({
  id,
  chars,
  type,
  label,
});

describe("importance and node sizes", () => {
  const chars = ["A", "B", "C", "D"];
  const rels = [rel("r1", ["A", "B"]), rel("r2", ["A", "C"]), rel("r3", ["A", "Ghost"])];
  const clusters: CharCluster[] = [
    { id: "k1", name: "k1", chars: ["A"], color: "#fff" },
    { id: "k2", name: "k2", chars: ["B", "C"], color: "#fff" },
  ];
  const scenes = [["A", "B"], ["A"], null, ["C"]];

  it("weighs scenes, relationships and other clusters reached", () => {
    const imp = importances(chars, rels, clusters, scenes);
    // A: 2/2 scenes + 0.8 × 3/3 + 1/1 cluster; B: 1/2 + 0.8/3 + 1; D nothing.
    expect(imp.A).toBeCloseTo(2.8);
    expect(imp.B).toBeCloseTo(0.5 + 0.8 / 3 + 1);
    expect(imp.D).toBe(0);
    const half = halfSizes(imp);
    expect(half).toEqual({ A: 40, B: Math.round(23 + 17 * (imp.B / 2.8)), C: half.C, D: 23 });
    expect(halfSizes({ X: 0, Y: 0 })).toEqual({ X: 23, Y: 23 });
  });
});

describe("edges", () => {
  it.each([
    [1, [0]],
    [2, [-0.5, 0.5]],
    [3, [-1, 0, 1]],
  ])("%i parallel relationships are offset by multiples of the spread", (k, mult) => {
    for (const d of [100, 600, 2000]) {
      const spread = Math.max(70, Math.min(180, 0.18 * d));
      expect(mult.map((_, g) => curveOffset(g, k, d))).toEqual(mult.map((m) => m * spread + 0));
    }
  });

  it("three relationships of one pair: one straight, two curves on either side", () => {
    const pos = { A: { x: 0, y: 0 }, B: { x: 600, y: 0 } };
    const edges = edgeShapes(
      [rel("1", ["A", "B"]), rel("2", ["B", "A"]), rel("3", ["A", "B"])],
      pos,
    );
    expect(edges.get("1")!.control).toEqual({ x: 300, y: -108 });
    expect(edges.get("2")!.control).toEqual({ x: 300, y: 0 });
    expect(edges.get("3")!.control).toEqual({ x: 300, y: 108 });
    expect(edgeShapes([rel("1", ["A", "B"])], pos).get("1")!.control).toBeNull();
    expect(edgeShapes([rel("1", ["A", "Nobody"])], pos).size).toBe(0);
  });

  it("reads the older two-character form", () => {
    const old = { id: "o", charA: "A", charB: "B", label: "", type: "other" } as CharRelationship;
    expect(
      mapRelationships({ relationships: [old], charTitles: {}, nodePositions: {}, clusters: [] })[0]
        .chars,
    ).toEqual(["A", "B"]);
  });

  it("shared scenes are listed per sorted pair", () => {
    const m = sharedScenes([["B", "A", "C"], ["A", "B"], ["A"]]);
    expect(m.get("A|||B")).toEqual([0, 1]);
    expect(m.get("B|||C")).toEqual([0]);
  });
});

describe("labels", () => {
  it.each([
    ["The very old enemies", ["The very old enemies"]],
    [
      "Sisters bound by the same unspoken promise",
      ["Sisters bound by the", "same unspoken promise"],
    ],
    [
      "one two three four five six seven eight nine ten eleven twelve thirteen",
      ["one two three four", "five six seven eight", "nine ten eleven twelve th"].map((l, i) =>
        i === 2 ? l.slice(0, 24) : l,
      ),
    ],
    ["Supercalifragilisticexpialidocious x", ["Supercalifragilisticexpialidocious", "x"]],
  ])("%s", (text, lines) => {
    expect(wrapLabel(text)).toEqual(lines);
    for (const l of lines.slice(0, 2))
      if (l.includes(" ")) expect(l.length).toBeLessThanOrEqual(21);
  });

  it("box size follows the longest line", () => {
    expect(boxSize(["ab"])).toEqual({ w: 44, h: 23 });
    expect(boxSize(["a".repeat(21), "b"])).toEqual({ w: 6.1 * 21 + 16, h: 38 });
  });

  it("candidates: 35 along an edge, 19 around a group's centroid, none when not drawn", () => {
    const pos = { A: { x: 0, y: 0 }, B: { x: 400, y: 0 }, C: { x: 200, y: 300 } };
    const size = { w: 60, h: 23 };
    const pair = rel("p", ["A", "B"]);
    const c = labelCandidates(pair, pos, edgeShapes([pair], pos).get("p"), size);
    expect(c.length).toBe(35);
    expect(c.slice(0, 3)).toEqual([
      { x: 200, y: 0 },
      { x: 200, y: 31 },
      { x: 200, y: -31 },
    ]);
    expect(c[5]).toEqual({ x: 160, y: 0 });
    const trio = labelCandidates(rel("t", ["A", "B", "C"]), pos, undefined, size);
    expect(trio.length).toBe(19);
    expect(trio[0]).toEqual({ x: 200, y: 100 });
    expect(trio[1].x).toBeCloseTo(233);
    expect(labelCandidates(rel("t", ["A", "X", "Y"]), pos, undefined, size)).toEqual([]);
  });

  it("a label moves off a node lying on the edge's midpoint, and the next avoids the first", () => {
    const pos = { A: { x: 0, y: 0 }, B: { x: 400, y: 0 }, M: { x: 200, y: -17 } };
    const half = { A: 23, B: 23, M: 23 };
    const out = placeLabels([rel("1", ["A", "B"]), rel("2", ["A", "B"])], pos, half);
    const apart = (a: Rect, b: Rect) =>
      a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    const node = { x: 200 - 32, y: -41, w: 64, h: 82 };
    const [one, two] = [out.get("1")!, out.get("2")!];
    expect([apart(one, node), apart(two, node), apart(one, two)]).toEqual([true, true, true]);
  });
});

describe("clusters", () => {
  const pos = { A: { x: 100, y: 100 }, B: { x: 300, y: 160 } };
  it("rectangles from members, with a minimum of 90; a manual one wins", () => {
    const c: CharCluster = { id: "c", name: "c", chars: ["A", "B"], color: "#fff" };
    expect(clusterRect(c, pos)).toEqual({ x: 44, y: 44, w: 312, h: 212 });
    expect(clusterRect({ ...c, chars: ["A"] }, pos)).toEqual({ x: 44, y: 44, w: 112, h: 152 });
    expect(clusterRect({ ...c, chars: ["Z"] }, pos)).toBeNull();
    const manualRect = { x: 1, y: 2, w: 3, h: 4 };
    expect(clusterRect({ ...c, manualRect }, pos)).toBe(manualRect);
  });

  it.each([
    ["nw", 30, 40, { x: 130, y: 140, w: 170, h: 160 }],
    ["nw", 500, 500, { x: 210, y: 210, w: 90, h: 90 }],
    ["se", -500, 20, { x: 100, y: 100, w: 90, h: 220 }],
    ["e", 50, 50, { x: 100, y: 100, w: 250, h: 200 }],
    ["s", 50, 50, { x: 100, y: 100, w: 200, h: 250 }],
  ] as const)("handle %s by (%i, %i)", (h, dx, dy, want) => {
    expect(resizeRect({ x: 100, y: 100, w: 200, h: 200 }, h, dx, dy)).toEqual(want);
  });
});

describe("sidebar order", () => {
  const imp = { A: 3, B: 2, C: 1, D: 0 };
  const shared = new Map([["B|||C", [1, 2]]]);
  const rels = [
    rel("cd", ["C", "D"], "mentor", "delta"),
    rel("bc", ["B", "C"], "weird", "gamma"),
    rel("ab", ["A", "B"], "romantic", "beta"),
    rel("abc", ["A", "B", "C"], "familial", "alpha"),
  ];
  it.each([
    ["hierarchy", ["abc", "ab", "bc", "cd"]],
    ["type", ["bc", "abc", "ab", "cd"]],
    ["scenes", ["bc", "abc", "ab", "cd"]],
    ["az", ["abc", "ab", "cd", "bc"]],
  ] as const)("%s", (sort, ids) => {
    expect(relSort(rels, sort, imp, shared).map((r) => r.id)).toEqual(ids);
  });
});

describe("view and undo", () => {
  it("zoom stops at 400 % and 18 % and keeps the point under the pointer", () => {
    let v: MapView = { zoom: 1, panX: 0, panY: 0 };
    for (let i = 0; i < 40; i++) v = zoomAt(v, true, 100, 50);
    expect(v.zoom).toBe(4);
    for (let i = 0; i < 80; i++) v = zoomAt(v, false, 100, 50);
    expect(v.zoom).toBe(0.18);
    const one = zoomAt({ zoom: 1, panX: 10, panY: 10 }, true, 100, 50);
    expect((100 - one.panX) / one.zoom).toBeCloseTo(90);
  });

  it("keeps the last 20 records", () => {
    let s: number[] = [];
    for (let i = 1; i <= 21; i++) s = pushUndo(s, i);
    expect(s).toHaveLength(20);
    expect(s[0]).toBe(2);
  });

  it.each([
    [["A", "B"], "C", ["C"]],
    [["A"], "A", []],
    [["A"], "B", ["A", "B"]],
    [[], "B", ["B"]],
  ])("clicking with %j selected on %s", (sel, n, want) =>
    expect(clickSelection(sel, n)).toEqual(want),
  );

  it("cleans typed text before it is stored", () => {
    expect(cleanMapText('<b onclick="x">Hi</b> JavaScript :alert(1) onload = 2', 120)).toBe(
      "Hi alert(1)  2",
    );
    expect(cleanMapText("<img src=x onerror=alert(1)", 120)).toBe("");
    expect(cleanMapText("x".repeat(70), 60)).toHaveLength(60);
  });
});

describe("layout commands", () => {
  const chars = ["Hub", "Ana", "Ben", "Cal", "Dot", "Eve"];
  const imp = { Hub: 3, Ana: 2, Ben: 1, Cal: 1.5, Dot: 0.5, Eve: 0 };
  const clusters: CharCluster[] = [
    { id: "home", name: "Home", chars: ["Hub", "Ana"], color: "#fff" },
    { id: "away", name: "Away", chars: ["Ben", "Cal"], color: "#fff" },
  ];
  const positions = {
    Hub: { x: 0, y: 0 },
    Ana: { x: 0, y: -100 },
    Ben: { x: 100, y: 0 },
    Cal: { x: 120, y: 10 },
    Dot: { x: -100, y: 0 },
    Eve: { x: -100, y: 5 },
  };
  const round = (p: Record<string, { x: number; y: number }>) =>
    Object.fromEntries(Object.entries(p).map(([k, v]) => [k, [Math.round(v.x), Math.round(v.y)]]));

  it("angles are spread to the minimum gap", () => {
    const out = spreadAngles(
      [
        { item: "a", angle: 1 },
        { item: "b", angle: 0 },
        { item: "c", angle: 0.2 },
      ],
      0.5,
    );
    expect(out.map((o) => [o.item, o.angle])).toEqual([
      ["b", 0],
      ["c", 0.5],
      ["a", 1],
    ]);
  });

  it("Tidy up: hub at the centre, its cluster at 215, other clusters at 520, the rest at 820", () => {
    const r = tidyUp({ chars, positions, importance: imp, clusters }, 900, 600);
    // Ben and Cal sit around their cluster's anchor at the angle of their old centroid; Dot is
    // pushed round the outer ring past Eve by the minimum gap.
    expect(round(r.positions)).toEqual({
      Hub: [450, 380],
      Ana: [450, 165],
      Cal: [969, 404],
      Ben: [969, 284],
      Eve: [-369, 421],
      Dot: [1216, 88],
    });
    expect(r.clusters[0].manualRect).toEqual({ x: 394, y: 109, w: 112, h: 367 });
    expect(Math.hypot(r.positions.Dot.x - 450, r.positions.Dot.y - 380)).toBeCloseTo(820);
  });

  it("Refine keeps the hub, spreads a crowd and stores cluster rectangles", () => {
    const rels = [
      ["Hub", "Ana"],
      ["Ben", "Cal"],
      ["Dot", "Hub"],
    ];
    const half = { Hub: 40, Ana: 30, Ben: 25, Cal: 28, Dot: 23, Eve: 23 };
    const r = refine({ chars, positions, importance: imp, clusters, relationships: rels }, half);
    expect(r.positions.Hub).toEqual({ x: 0, y: 0 });
    expect(round(r.positions)).toEqual(REFINED);
    expect(r.clusters[0].manualRect).toBeDefined();
    expect(
      refine({ chars: ["Hub"], positions, importance: imp, clusters: [] }, half).positions,
    ).toEqual({ Hub: { x: 0, y: 0 } });
  });
});

const REFINED = {
  Hub: [0, 0],
  Ana: [-9, -205],
  Ben: [185, -99],
  Cal: [252, 95],
  Dot: [-226, -105],
  Eve: [-166, 129],
};

describe("sidebar records", () => {
  it("a new relationship: cleaned texts, empty ones left out, direction only for two", () => {
    const f = {
      label: "  <i>Old</i> flames ",
      type: "other",
      customTypeLabel: " Rivals ",
      arcStart: " ",
      arcEnd: "Allies",
      directed: true,
    };
    expect(newRelationship(["A", "B"], f, "id")).toEqual({
      id: "id",
      chars: ["A", "B"],
      label: "Old flames",
      type: "other",
      customTypeLabel: "Rivals",
      arcEnd: "Allies",
      directed: true,
    });
    const three = newRelationship(["A", "B", "C"], { ...f, label: "", type: "mentor" }, "x");
    expect(three).toEqual({
      id: "x",
      chars: ["A", "B", "C"],
      label: "A, B, C",
      type: "mentor",
      arcEnd: "Allies",
    });
  });

  it("member edits keep at least two; scenes from the map", () => {
    expect(toggleMember(["A", "B"], "A")).toEqual(["A", "B"]);
    expect(toggleMember(["A", "B", "C"], "A")).toEqual(["B", "C"]);
    expect(toggleMember(["A", "B"], "C")).toEqual(["A", "B", "C"]);
    expect(mapSceneSpec("A & B", ["A", "B"], "other")).toEqual({
      name: "A & B",
      premise: "",
      chars: ["A", "B"],
      linkType: "other",
    });
  });
});
