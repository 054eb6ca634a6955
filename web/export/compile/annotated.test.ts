import { describe, expect, it } from "vitest";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { StoryQuestion } from "@/story/model/records";
import { buildAnnotatedManuscriptHtml, type AnnotatedManuscriptInput } from "./annotated";
import type { CompileChapter } from "./types";

const beat = (slotIdx: number, html: string, stackIdx: number | null = null) => ({
  slotIdx,
  stackIdx,
  title: "",
  html,
  isResearch: false,
  words: 3,
});
const chapters: CompileChapter[] = [
  { name: "Opening", beats: [beat(3, "<p>Slot three.</p>"), beat(5, "<p>Slot five.</p>")] },
  { name: "The Reckoning", beats: [beat(9, "<p>Slot nine.</p>")] },
];
const question = (over: Partial<StoryQuestion> = {}): StoryQuestion => ({
  id: "q1",
  type: "central",
  status: "open",
  text: "Who took the key?",
  raisedAt: 3,
  stages: [5],
  answeredAt: 9,
  ...over,
});
const note = (over: Partial<StickyNote> = {}): StickyNote => ({
  id: "n1",
  text: "Check the timeline",
  color: "#fff",
  category: "structure",
  action: "fix",
  important: true,
  chars: [],
  done: false,
  createdAt: 0,
  slotIndex: 5,
  stackPos: 2,
  cardUid: null,
  boardId: "B",
  plannerIds: null,
  ...over,
});
const input = (over: Partial<AnnotatedManuscriptInput> = {}): AnnotatedManuscriptInput => ({
  title: "Night <Train>",
  author: "Ann",
  chapters,
  orientation: "portrait",
  includeDone: false,
  boardId: "B",
  writingStyle: "book",
  notes: [],
  questions: [],
  plants: [],
  knowledge: [],
  pageCountCaveat: null,
  ...over,
});
const rows = (html: string) => html.split("\n").filter((l) => l.startsWith('<div class="row">'));

describe("annotated copy", () => {
  it("places a question's where line at its start, stage and end", () => {
    const r = rows(buildAnnotatedManuscriptHtml(input({ questions: [question()] })));
    expect(r[0]).toContain("Raised here");
    expect(r[1]).toContain("Answered in The Reckoning");
    expect(r[2]).toContain("Answered here");
    expect(r[0]).toContain("Central · open");
  });

  it("moves a note on an uncompiled stacked beat to the slot's first beat, skips done ones", () => {
    const html = buildAnnotatedManuscriptHtml(
      input({ notes: [note(), note({ id: "n2", done: true, text: "Old" })] }),
    );
    const r = rows(html);
    expect(r[1]).toContain('<aside class="mleft"><div class="mnote"');
    expect(r[1]).toContain("TASK");
    expect(r[1]).toContain("Structure · Important");
    expect(html).not.toContain(">Old<");
    expect(
      buildAnnotatedManuscriptHtml(
        input({ notes: [note({ done: true, text: "Old" })], includeDone: true }),
      ),
    ).toContain(">Old<");
    expect(
      buildAnnotatedManuscriptHtml(input({ questions: [question({ status: "answered" })] })),
    ).not.toContain("Raised here");
  });

  it("numbers tagged notes per paragraph and shows a tagged thread only once", () => {
    const tag = '<span class="beat-marker bm-sq" data-bm-type="sq" data-bm-id="q1">the key</span>';
    const ch: CompileChapter[] = [
      { name: null, beats: [beat(3, `<p>Find ${tag}.</p><p>Again ${tag}.</p>`)] },
    ];
    const r = rows(buildAnnotatedManuscriptHtml(input({ chapters: ch, questions: [question()] })));
    expect(r).toHaveLength(2);
    for (const row of r) {
      expect(row).toContain('the key</span><sup class="mref">1</sup>');
      expect(row.match(/class="mnote"/g)).toHaveLength(1);
    }
    expect(r[0]).not.toContain("mdot");
  });

  it("sanitises the prose of the page that runs a script, keeping markers and gaps", () => {
    const ch: CompileChapter[] = [
      {
        name: null,
        beats: [
          beat(
            0,
            '<p onclick="x()">Hi <img src=x onerror="alert(1)"><span class="bw-gap" data-gap-id="g">[…]</span><script>bad()</script></p>',
          ),
        ],
      },
    ];
    const html = buildAnnotatedManuscriptHtml(input({ chapters: ch }));
    expect(html).not.toMatch(/onclick|onerror|bad\(\)|<img/);
    expect(html).toContain('data-gap-id="g"');
    expect(html).toContain("Night &lt;Train&gt;");
    expect(html.match(/<script>/g)).toHaveLength(1);
  });

  it("writes one row for a plain-text beat and the caveat on the title page", () => {
    const ch: CompileChapter[] = [{ name: null, beats: [beat(0, "Just words here")] }];
    const html = buildAnnotatedManuscriptHtml(
      input({
        chapters: ch,
        pageCountCaveat: "Do not time.",
        writingStyle: "script",
        orientation: "landscape",
      }),
    );
    expect(rows(html)).toHaveLength(1);
    expect(html).toContain("not for submission.<br>Do not time.");
    expect(html).toContain("grid-template-columns: 2in 1fr 2in");
    expect(html).toContain(
      ".prose.s-char { margin: 0.55em 0 0; margin-left: 36.7%; text-transform: uppercase; }",
    );
  });
});
