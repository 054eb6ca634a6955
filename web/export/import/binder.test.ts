import { readFileSync } from "node:fs";
import path from "node:path";
import { describe, expect, it } from "vitest";
import { SCRIVX_PARSE_ERROR, NO_BINDER } from "./binder";
import {
  binderMaxDepth,
  chaptersAtDepth,
  entryCounts,
  flattenBinderGroup,
  guessBinderRole,
  readBinder,
  suggestChapterDepth,
  type BinderNode,
} from "./binder";
import { buildScrivenerBoards } from "./scrivenerBuild";

const dir = path.join(__dirname, "fixtures", "Lighthouse.scriv");
const scrivx = readFileSync(path.join(dir, "Lighthouse.scrivx"), "utf8");
const rtf = (uuid: string) =>
  readFileSync(path.join(dir, "Files", "Data", uuid, "content.rtf"), "utf8");
const texts = Object.assign(Object.create(null), {
  "50000000-0000-0000-0000-000000000001": rtf("50000000-0000-0000-0000-000000000001"),
  "50000000-0000-0000-0000-000000000002": rtf("50000000-0000-0000-0000-000000000002"),
  "C0000000-0000-0000-0000-000000000001": rtf("C0000000-0000-0000-0000-000000000001"),
});

const node = (
  title: string,
  children: BinderNode[] = [],
  o: Partial<BinderNode> = {},
): BinderNode => ({
  uuid: title,
  type: "Folder",
  title,
  icon: null,
  html: "",
  children,
  ...o,
});
const leaf = (t: string) => node(t, [], { type: "Text" });

describe("guessBinderRole", () => {
  it.each([
    [node("Draft", [], { type: "DraftFolder" }), "manuscript"],
    [node("Research", [], { type: "ResearchFolder" }), "excluded"],
    [node("Trash", [], { type: "TrashFolder" }), "excluded"],
    [node("Castle", [leaf("x")]), "other"],
    [node("World building", [leaf("x")]), "other"],
    [node("Bits", [], { icon: "Characters" }), "other"],
    [node("Front Matter", [leaf("x")]), "excluded"],
    [node("Template Sheets", [leaf("x")]), "excluded"],
    [leaf("Notes"), "excluded"],
    [node("Ideas", [leaf("x")]), "other"],
  ])("%#: %s", (n, role) => expect(guessBinderRole(n as BinderNode)).toBe(role));
});

describe("chapter depth", () => {
  const parts = node("Draft", [
    node("Part 1", [node("Ch 1", [leaf("a"), leaf("b")]), node("Ch 2", [leaf("c")])]),
    node("Part 2", [node("Ch 3", [leaf("d")])]),
  ]);
  it.each([
    ["Part folders holding chapter folders", parts, 2, 2],
    ["chapters directly under the root", node("D", [node("C", [leaf("a")])]), 1, 1],
    ["documents only", node("D", [leaf("a")]), 0, 1],
    [
      "a tie goes to the shallower level",
      node("D", [node("A", [leaf("x"), node("B", [leaf("y")])])]),
      2,
      1,
    ],
  ])("%s", (_, root, max, suggested) => {
    expect(binderMaxDepth(root as BinderNode)).toBe(max);
    expect(suggestChapterDepth(root as BinderNode)).toBe(suggested);
  });

  it("flattens chapters with all leaves below them, empty folders included", () => {
    const root = node("D", [
      node("Ch", [leaf("a"), node("Sub", [leaf("b")]), node("Empty")]),
      leaf("loose"),
      node("Folder", [node("Ch2", [leaf("c")])]),
    ]);
    const flat = flattenBinderGroup(root, new Set(["Ch", "Ch2"]));
    expect(flat.map((e) => [e.title, e.beats.map((b) => b.title)])).toEqual([
      ["Ch", ["a", "b", "Empty"]],
      ["loose", []],
      ["Ch2", ["c"]],
    ]);
    expect(entryCounts(flat)).toEqual({ chapters: 2, scenes: 5 });
    expect(chaptersAtDepth(parts, 2)).toEqual(["Ch 1", "Ch 2", "Ch 3"]);
  });
});

describe("the fixture project", () => {
  const binder = readBinder(scrivx, texts);

  it("reads the binder, its roles and converted text; hostile UUIDs find no text", () => {
    expect(binder.map((n) => [n.title, guessBinderRole(n)])).toEqual([
      ["Draft", "manuscript"],
      ["Research", "excluded"],
      ["Trash", "excluded"],
      ["Characters", "other"],
      ["Notes to self", "excluded"],
    ]);
    const [part] = binder[0].children;
    const [ch1, ch2] = part.children;
    expect(ch1.html).toBe("<p>Chapter one notes.</p>");
    expect(ch1.children[0].html).toBe(
      "<p>Nell\u2019s ferry came in at dawn. <strong>The gulls</strong> were loud.</p><p>It was <em>cold</em>.</p><p>She waited.</p>",
    );
    expect(ch1.children[1].html).toBe(
      "<p>The keeper\u2019s lamp.</p><p>Nothing dropped: \u2014dash.</p><p>the link</p>",
    );
    expect(ch2.children.map((c) => [c.uuid, c.html])).toEqual([
      ["50000000-0000-0000-0000-000000000003", ""],
      ["../x", ""],
      ["__proto__", ""],
    ]);
    expect(suggestChapterDepth(binder[0])).toBe(2);
  });

  it("builds one board per used name with unique chapter tags across the import", () => {
    const draft = binder[0];
    const chapters = chaptersAtDepth(draft, 2);
    const boards = buildScrivenerBoards(
      {
        boards: [
          { name: "Manuscript", groups: [{ node: draft, chapterUuids: chapters }] },
          { name: "Other", groups: [{ node: binder[3], chapterUuids: [] }] },
        ],
      },
      "Lighthouse",
    );
    expect(boards.map((b) => b.name)).toEqual(["Manuscript", "Other"]);
    expect(boards[0]).toMatchObject({
      titles: ["Chapter", "Chapter"],
      slotChapterTags: ["Chapter", "Chapter (2)"],
      chapterOrder: ["Chapter", "Chapter (2)"],
      stackTitles: [
        ["Arrival", "Storm"],
        ["Rescue", "Escape attempt", "Prototype"],
      ],
      chapterTitles: [null, null],
    });
    expect(boards[1].titles).toEqual(["Nell"]);
    expect(buildScrivenerBoards({ boards: [] }, "Lighthouse").map((b) => b.name)).toEqual([
      "Lighthouse",
    ]);
  });

  it.each([
    [
      "an entity declaration",
      `<!DOCTYPE x [<!ENTITY a "b">]>${scrivx.slice(scrivx.indexOf("<Scriv"))}`,
      SCRIVX_PARSE_ERROR,
    ],
    ["broken XML", "<ScrivenerProject><Binder>", SCRIVX_PARSE_ERROR],
    ["no binder", "<ScrivenerProject/>", NO_BINDER],
  ])("refuses %s", (_, xml, message) => expect(() => readBinder(xml, {})).toThrow(message));
});
