import { readFileSync } from "node:fs";
import path from "node:path";
import { describe, expect, it } from "vitest";
import { PartCounter, TOO_DEEP, TOO_MANY_PARTS } from "../importLimits";
import { buildImportedBoard, importedVersions, uniqueTagger } from "./importedBoard";
import {
  markdownNodes,
  markdownSlots,
  NO_BODY,
  NO_CONTENT,
  NO_HEADINGS,
  OPML_PARSE_ERROR,
  pickOutlineLevel,
  readOutline,
} from "./outline";

const fixture = (name: string) => readFileSync(path.join(__dirname, "fixtures", name), "utf8");
const shape = (text: string) =>
  markdownSlots(markdownNodes(text)).map((s) => [s.title, s.note, s.beats.map((b) => b.title)]);

describe("Markdown levels", () => {
  it.each([
    [
      "chapters with scenes holding the prose",
      "# A\n## a1\ntext\n## a2\ntext\n# B\n## b1\ntext",
      [
        ["A", "", ["a1", "a2"]],
        ["B", "", ["b1"]],
      ],
    ],
    [
      "scenes before the first chapter",
      "## s\ntext\n# A\n## t\nx",
      [
        ["", "", ["s"]],
        ["A", "", ["t"]],
      ],
    ],
    [
      "one level, all with prose",
      "# A\nx\n# B\ny",
      [
        ["A", "x", []],
        ["B", "y", []],
      ],
    ],
    [
      "prose only under ### with # and ##: ## chapters, # dropped",
      "# Part\n## Ch\n### s\nprose",
      [["Ch", "", ["s"]]],
    ],
    [
      "one level, some without prose: those start slots",
      "# A\n# s\nprose\n# B",
      [
        ["A", "", ["s"]],
        ["B", "", []],
      ],
    ],
    [
      "closing hashes and seven hashes",
      "## Title ##\n####### not a heading",
      [["Title", "####### not a heading", []]],
    ],
  ])("%s", (_, text, expected) => expect(shape(text)).toEqual(expected));

  it("reads the chapters fixture: lines before the first heading dropped", () => {
    const { storyName, slots } = readOutline("my_story.md", fixture("chapters.md"));
    expect(storyName).toBe("my story");
    expect(slots.map((s) => [s.title, s.beats.map((b) => b.title)])).toEqual([
      ["The Harbour", ["Arrival", "Storm"]],
      ["The Lamp", ["Rescue"]],
    ]);
    expect(slots[0].beats[0].prose).toBe(
      "Nell steps off the ferry. The gulls are loud.\n\nShe looks for the keeper.",
    );
  });

  it("reads Windows and old Mac line ends as LF, so paragraphs stay apart", () => {
    const { slots } = readOutline("w.MARKDOWN", fixture("windows.md"));
    expect(slots.map((s) => s.title)).toEqual(["One", "Two"]);
    expect(importedVersions(slots)).toEqual([
      { key: "kw:snap:0:0", html: "<p>Line one line two.</p><p>Second paragraph.</p>" },
      { key: "kw:snap:1:0", html: "<p>Lone CR prose.</p>" },
    ]);
  });

  it("stores prose as text, never as markup", () => {
    expect(importedVersions([{ prose: "a < b <i>", beats: [] }])[0].html).toBe(
      "<p>a &lt; b &lt;i&gt;</p>",
    );
  });
});

describe("OPML", () => {
  const opml = (body: string) =>
    new DOMParser().parseFromString(`<opml><body>${body}</body></opml>`, "application/xml");
  const level = (body: string) =>
    pickOutlineLevel(Array.from(opml(body).getElementsByTagName("body")[0].children)).map((o) =>
      o.getAttribute("text"),
    );

  it.each([
    ["an empty list", "", []],
    [
      "folders holding leaves are the slots",
      '<outline text="a"><outline text="x"/></outline>',
      ["a"],
    ],
    [
      "a single wrapper is skipped",
      '<outline text="w"><outline text="a"><outline text="x"/></outline></outline>',
      ["a"],
    ],
    [
      "several folders descend together",
      '<outline text="p1"><outline text="c1"><outline text="x"/></outline></outline><outline text="p2"><outline text="c2"><outline text="y"/></outline></outline>',
      ["c1", "c2"],
    ],
    ["leaves only", '<outline text="a"/><outline text="b"/>', ["a", "b"]],
  ])("pickOutlineLevel: %s", (_, body, expected) => expect(level(body)).toEqual(expected));

  it("reads the wrapper fixture with its title and notes", () => {
    const { storyName, slots } = readOutline("x.opml", fixture("wrapper.opml"));
    expect(storyName).toBe("The Lighthouse");
    expect(slots).toEqual([
      {
        title: "Chapter 1",
        note: "Opening chapter",
        prose: "",
        beats: [
          { title: "Arrival", note: "Nell lands", prose: "" },
          { title: "Storm", note: "", prose: "" },
        ],
      },
      {
        title: "Chapter 2",
        note: "",
        prose: "",
        beats: [{ title: "Rescue", note: "", prose: "" }],
      },
    ]);
  });
});

describe("refusals", () => {
  const deep = "<outline>".repeat(70) + "</outline>".repeat(70);
  it.each([
    ["no headings", "plain.md", "just prose", NO_HEADINGS],
    ["too many headings", "many.md", "# h\n".repeat(50_001), TOO_MANY_PARTS],
    ["nested entities", "e.opml", fixture("entities.opml"), OPML_PARSE_ERROR],
    ["a broken outline", "b.opml", fixture("broken.opml"), OPML_PARSE_ERROR],
    ["no body", "n.opml", "<opml><head/></opml>", NO_BODY],
    ["an empty body", "n.opml", "<opml><body/></opml>", NO_CONTENT],
    ["too deep", "d.opml", `<opml><body>${deep}</body></opml>`, TOO_DEEP],
  ])("%s", (_, name, text, message) => expect(() => readOutline(name, text)).toThrow(message));
});

it("counts parts and depth with one counter", () => {
  const c = new PartCounter();
  expect(() => c.add(64)).not.toThrow();
  expect(() => c.add(65)).toThrow(TOO_DEEP);
  const many = new PartCounter();
  expect(() => {
    for (let i = 0; i <= 50_000; i++) many.add(1);
  }).toThrow(TOO_MANY_PARTS);
});

describe("the board an outline yields", () => {
  it("has one slot per chapter, scenes stacked, repeated chapter titles made unique", () => {
    const tag = uniqueTagger();
    const board = buildImportedBoard(
      "Story",
      [
        { title: "Ch", note: "n", beats: [{ title: "a", note: "" }] },
        {
          title: "Ch",
          note: "",
          beats: [
            { title: "b", note: "x" },
            { title: "", note: "" },
          ],
        },
        { title: "Loose", note: "", beats: [] },
      ],
      tag,
    );
    expect(board).toMatchObject({
      name: "Story",
      slotIds: [-1, -1, -1],
      notes: ["n", null, null],
      titles: ["Ch", "Ch", "Loose"],
      statuses: [null, null, null],
      actMarkers: [1, 2],
      slotStacks: [[-1], [-1, -1], null],
      stackTitles: [["a"], ["b", null], null],
      stackNotes: [[null], ["x", null], null],
      stackStatuses: [[null], [null, null], null],
      chapterTitles: [null, null, null],
      slotChapterTags: ["Ch", "Ch (2)", null],
      chapterOrder: ["Ch", "Ch (2)"],
    });
  });
});
