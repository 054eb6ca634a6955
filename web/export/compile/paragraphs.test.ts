import { describe, expect, it } from "vitest";
import { gapHtml } from "@/writer/format";
import { beatPlainText, noteToParas } from "./paragraphs";
import type { CompileParagraph } from "./types";

const R = (text: string, f = "") => ({
  text,
  b: f.includes("b"),
  i: f.includes("i"),
  u: f.includes("u"),
});
const P = (el: CompileParagraph["el"], ...runs: ReturnType<typeof R>[]) => ({ el, runs });

describe("noteToParas", () => {
  it.each<[string, string, CompileParagraph[]]>([
    [
      "line breaks split",
      '<p class="s-dial">Line one<br>Line two</p>',
      [P("s-dial", R("Line one")), P("s-dial", R("Line two"))],
    ],
    [
      "nested formatting",
      "<p><b>Bold <i>both</i></b> plain</p>",
      [P(null, R("Bold ", "b"), R("both", "bi"), R(" plain"))],
    ],
    [
      "strong, em and underline",
      "<div><strong>S</strong><em>E</em><u>U</u></div>",
      [P(null, R("S", "b"), R("E", "i"), R("U", "u"))],
    ],
    [
      "only exact script classes",
      '<p class="s-char x">A</p><p class="s-trans">B</p>',
      [P(null, R("A")), P("s-trans", R("B"))],
    ],
    [
      "blank and marker-only paragraphs dropped",
      '<span data-beat-id="abc" style="display:none"></span><p>  </p><p>&nbsp;</p><p>Kept</p>',
      [P(null, R("Kept"))],
    ],
    [
      "text after a block has no class",
      '<div class="s-slug">EXT. SEA</div>tail',
      [P("s-slug", R("EXT. SEA")), P(null, R("tail"))],
    ],
    [
      "plain text by blank lines",
      "First line\nstill first\n\nSecond",
      [P(null, R("First line still first")), P(null, R("Second"))],
    ],
    ["plain text by lines", "One\nTwo\u200b", [P(null, R("One")), P(null, R("Two"))]],
    [
      "scripts are never run or read",
      "<p>a<script>alert(1)</script>b</p>",
      [P(null, R("a"), R("b"))],
    ],
  ])("%s", (_, html, want) => {
    expect(noteToParas(html)).toEqual(want);
  });

  it("writes unfilled gaps by the mode it is given", () => {
    const html = `<p>Call ${gapHtml("g1", "name")}.</p>`;
    expect(beatPlainText(html, "marker")).toBe("Call […].");
    expect(beatPlainText(html, "label")).toBe("Call [name].");
    expect(beatPlainText(html, "omit")).toBe("Call .");
    expect(beatPlainText(html)).toBe("Call […].");
  });

  it("joins paragraphs with one line feed", () => {
    expect(beatPlainText("<p>A <b>b</b></p><p>C</p>")).toBe("A b\nC");
    expect(beatPlainText("")).toBe("");
  });
});
