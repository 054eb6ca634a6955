import { describe, expect, it } from "vitest";
import { gapHtml } from "@/writer/format";
import { renderRevisionRuns } from "@/writer/format/revisionRuns";
import { mergeReturnedText } from "./merge";
import type { ReviewRun } from "./types";

const same = (text: string): ReviewRun => ({ kind: "same", text });
const ins = (text: string): ReviewRun => ({ kind: "ins", text, author: "Ed" });
const del = (text: string): ReviewRun => ({ kind: "del", text, author: "Ed" });

describe("merging returned changes into the live note", () => {
  it.each([
    [
      "a replacement keeps the formatting around it",
      "<p>The old <b>door</b>.</p>",
      [[same("The "), del("old"), ins("new"), same(" door.")]],
      "<p>The new <b>door</b>.</p>",
    ],
    [
      "a line break does not shift later changes",
      "<p>One<br>Two words</p>",
      [[same("One")], [same("Two "), ins("good "), same("words")]],
      "<p>One<br>Two good words</p>",
    ],
    [
      "empty paragraphs and headings are walked as the export read them",
      "<h2>Title</h2><p></p><ul><li>Item</li></ul><p>End</p>",
      [[same("Title")], [same("Item"), ins("s")], [del("End")]],
      "<h2>Title</h2><p></p><ul><li>Items</li></ul>",
    ],
    [
      "a paragraph of deletions removes only its own text",
      "<p>Keep<br>Drop</p><p>Last</p>",
      [[same("Keep")], [del("Drop")], [same("Last")]],
      "<p>Keep<br></p><p>Last</p>",
    ],
    [
      "a new paragraph goes before the block the next one takes",
      "<p>A</p><p>B</p>",
      [[same("A")], [ins("New")], [same("B")]],
      "<p>A</p><p>New</p><p>B</p>",
    ],
    [
      "code points are counted on both sides, zero-width characters not at all",
      "<p>😀\u200Bab</p>",
      [[same("😀a"), del("b"), ins("c")]],
      "<p>😀\u200Bac</p>",
    ],
    [
      "an exported gap counts as its marker",
      `<p>Go ${gapHtml("g1")} now.</p>`,
      [[same("Go [\u2026] "), del("now"), ins("then"), same(".")]],
      `<p>Go ${gapHtml("g1")} then.</p>`,
    ],
    [
      "untracked edits leave the live text",
      "<p>Same text</p>",
      [[same("Sane text")]],
      "<p>Same text</p>",
    ],
    [
      "a plain-text note comes back plain, without deletions",
      "First line\nSecond",
      [
        [same("First "), del("line")],
        [same("Second"), ins("!")],
      ],
      "First \nSecond!",
    ],
  ])("%s", (_, live, paras, out) => {
    const merged = mergeReturnedText(live, paras);
    expect(merged.replace(/&nbsp;/g, "\u00a0")).toBe(
      new DOMParser().parseFromString(`<body>${out}</body>`, "text/html").body.innerHTML,
    );
  });
});

describe("the revision view", () => {
  it("marks insertions and deletions with formatting inside", () => {
    const html = renderRevisionRuns([[same("A "), { ...ins("b"), b: true }, del("<c>")], []], {
      showAuthor: true,
    });
    expect(html).toBe(
      '<p>A <ins style="background:#d1fae5;text-decoration:none;border-radius:2px;padding:0 1px" title="Ed"><strong>b</strong></ins>' +
        '<del style="background:#fee2e2;text-decoration:line-through;border-radius:2px;padding:0 1px" title="Ed">&lt;c&gt;</del></p><p>&nbsp;</p>',
    );
    expect(renderRevisionRuns([])).toBe("<p>&nbsp;</p>");
  });
});
