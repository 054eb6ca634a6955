import { describe, expect, it } from "vitest";
import { largeProjectText } from "../../bench/lib/largeProject.mjs";
import { projectFileText, type ProjectFile } from "./projectFile";
import { projectFileTextPieces } from "./projectFilePieces";

const asFile = (v: unknown) => v as ProjectFile;

const cases: [string, unknown][] = [
  ["the large generated project", JSON.parse(largeProjectText())],
  [
    "empty lists and records at every depth",
    { planners: [], a: {}, b: [[], {}], c: [{ notes: [], x: {} }], d: { e: { f: [] } } },
  ],
  [
    "what JSON leaves out or writes as null",
    {
      version: 1,
      gone: undefined,
      fn: () => 1,
      planners: [
        { id: "b1", notes: [undefined, () => 2, null, Number.NaN, -0, Infinity], skip: undefined },
        undefined,
      ],
      ["list with holes"]: [1, , 3],
    },
  ],
  [
    "text that needs escaping, other scripts and a lone surrogate",
    {
      planners: [{ notes: ['a "quoted"\nline\tand \\ slash', "café – 日本 🎭", "\ud800 half"] }],
      'key "with" quotes\n': "value",
    },
  ],
  [
    "values that write themselves",
    { savedAt: new Date(0), planners: [{ when: new Date(86400000), deep: [[new Date(1)]] }] },
  ],
  ["a record deeper than the pieces go", { planners: [{ a: { b: { c: { d: [1, { e: 2 }] } } } }] }],
];

describe("the project text in pieces", () => {
  it.each(cases)("joins to the same characters as the whole text: %s", (_, doc) => {
    const pieces = [...projectFileTextPieces(asFile(doc))];
    expect(pieces.join("")).toBe(projectFileText(asFile(doc)));
  });

  it("cuts a large project into many small pieces", () => {
    const pieces = [...projectFileTextPieces(asFile(JSON.parse(largeProjectText())))];
    expect(pieces.length).toBeGreaterThan(1000);
    expect(Math.max(...pieces.map((p) => p.length))).toBeLessThan(50_000);
  });
});
