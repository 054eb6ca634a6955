import { describe, expect, it } from "vitest";
import {
  countOpenGapsInHtml,
  fillGapEl,
  flattenGapsForExport,
  gapContextFromHtml,
  gapFilledTextFromHtml,
  gapHtml,
  gapToken,
  gapTokenNeedsBoundary,
  gapTokenWarning,
  mintGapId,
  removeGapFromHtml,
  resolveGapInHtml,
  setGapLabelInHtml,
  unfillGapInHtml,
} from "./gaps";
import { parseFragment } from "./dom";

const gap = (id: string, label?: string) => gapHtml(id, label);

describe("gap triggers", () => {
  it.each([
    ["xxxx", null, "XXXX"],
    ["tk", null, "TK"],
    ["custom", "  ##  ", "##"],
    ["custom", "   ", ""],
    ["custom", null, ""],
    ["other", null, "XXXX"],
  ])("gapToken(%j, %j) = %j", (t, c, tok) => {
    expect(gapToken(t, c)).toBe(tok);
  });

  it("fires repeated-character tokens anywhere and others at word starts", () => {
    expect(["XXXX", "xXxX", "###", "TK", "zz9", ""].map(gapTokenNeedsBoundary)).toEqual([
      false,
      false,
      false,
      true,
      true,
      true,
    ]);
  });

  it.each([
    ["", "Enter a trigger, or gap capture stays off."],
    ["X", "A single character will misfire constantly. Use at least two."],
    ["T K", "A trigger with a space in it will rarely fire cleanly."],
    ["ae", "All vowels will misfire inside ordinary words."],
    [
      "TK",
      "Short letter triggers can fire inside real words. It only fires on a whole word, but pick something distinctive.",
    ],
    ["ZZZ", null],
    ["XXXX", null],
    ["@@", null],
  ])("gapTokenWarning(%j)", (tok, w) => {
    expect(gapTokenWarning(tok)).toBe(w);
  });

  it("mints gap ids in the stored form", () => {
    expect(mintGapId()).toMatch(/^gap-[0-9a-z]+-[0-9a-z]{5}$/);
  });
});

describe("filling and unfilling", () => {
  it("puts spaces between a fill and letters it would touch, in any script", () => {
    const frag = parseFragment(`élan${gap("g1")}café`);
    fillGapEl(frag.querySelector("span")!, "ñu");
    const div = document.createElement("div");
    div.append(frag);
    expect(div.textContent).toBe("élan ñu café");
    expect(div.querySelector("span")!.getAttribute("title")).toBe("Filled gap");
  });

  it("fills every open gap with the id or label, and undoes it", () => {
    const html = `<p>A ${gap("g1", "name")} and ${gap("g2", "name")} and ${gap("g3")}</p>`;
    const r = resolveGapInHtml(html, "g1", "Mara", "name");
    expect(r.count).toBe(2);
    expect(countOpenGapsInHtml(r.html)).toBe(1);
    expect(gapFilledTextFromHtml(r.html, "g2")).toBe("Mara");
    const span = parseFragment(r.html).querySelector('[data-gap-id="g1"]')!;
    expect(span.className).toBe("bw-gap bw-gap-filled");
    expect(span.getAttribute("title")).toBe("Filled gap: name");
    expect(span.hasAttribute("contenteditable")).toBe(false);

    const u = unfillGapInHtml(r.html, "g1");
    expect(u.count).toBe(1);
    expect(countOpenGapsInHtml(u.html)).toBe(2);
    expect(gapFilledTextFromHtml(u.html, "g1")).toBeNull();
    expect(resolveGapInHtml(html, "none", "x")).toEqual({ html, count: 0 });
  });

  it("relabels and removes gaps", () => {
    const html = `<p>A ${gap("g1", "old")} b</p>`;
    const l = setGapLabelInHtml(html, "g1", "new");
    expect(l.count).toBe(1);
    expect(l.html).toContain('data-gap-label="new"');
    expect(setGapLabelInHtml(l.html, "g1", "").html).not.toContain("data-gap-label");
    expect(setGapLabelInHtml(html, "zz", "x")).toEqual({ html, count: 0 });

    const open = removeGapFromHtml(html, "g1");
    expect(open).toEqual({ html: "<p>A  b</p>", removed: true });
    const filled = resolveGapInHtml(html, "g1", "mill").html;
    expect(removeGapFromHtml(filled, "g1")).toEqual({ html: "<p>A mill b</p>", removed: true });
    expect(removeGapFromHtml(html, "zz").removed).toBe(false);
  });

  it("counts only open gaps that carry an id", () => {
    const html = `${gap("g1")}<span class="bw-gap">[…]</span>${gap("")}<span class="bw-gap bw-gap-filled" data-gap-id="g4" data-gap-filled="1">x</span>`;
    expect(countOpenGapsInHtml(html)).toBe(1);
  });
});

describe("gapContextFromHtml", () => {
  it("gives up to n words before and n + 1 pieces after", () => {
    const html = `<p>one two three four</p><p>five ${gap("g1")} six  seven\teight nine</p>`;
    expect(gapContextFromHtml(html, "g1", 3)).toEqual({
      before: "four five ",
      after: " six seven eight",
    });
    expect(gapContextFromHtml(html, "nope")).toBeNull();
  });
});

describe("flattenGapsForExport", () => {
  const html = `<p>At ${gap("g1", "place")}, with ${gap("g2")} and <span class="bw-gap bw-gap-filled" data-gap-id="g3" data-gap-filled="1">Ana</span>.</p>`;
  it.each([
    ["marker", "<p>At […], with […] and Ana.</p>"],
    ["label", "<p>At [place], with […] and Ana.</p>"],
    ["omit", "<p>At , with  and Ana.</p>"],
  ] as const)("mode %s", (mode, out) => {
    expect(flattenGapsForExport(html, mode)).toBe(out);
  });

  it("escapes a label that holds markup", () => {
    const hostile = `<span class="bw-gap" data-gap-id="g" data-gap-label="&lt;img src=x onerror=alert(1)&gt;">[…]</span>`;
    const out = flattenGapsForExport(hostile, "label");
    expect(out).not.toContain("<img");
    expect(parseFragment(out).textContent).toBe("[<img src=x onerror=alert(1)>]");
  });
});
