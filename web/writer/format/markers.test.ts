import { describe, expect, it } from "vitest";
import {
  BEAT_MARKER_CSS,
  beatMarkerOverrideCss,
  markerInkCss,
  motivationMarkerId,
  removeNoteAnchorFromHtml,
} from "./markers";

describe("markers", () => {
  it.each([
    ["note", 1, "rgb(202,138,4)"],
    ["knowledge", 0.5, "rgba(168,110,45,0.5)"],
    ["mystery", 1, "rgb(148,163,184)"],
    [null, 0.2, "rgba(148,163,184,0.2)"],
  ])("ink of %j at %s", (t, a, css) => {
    expect(markerInkCss(t, a)).toBe(css);
  });

  it("unwraps the note's markers and keeps every other one", () => {
    const m = (id: string, t: string) =>
      `<span class="beat-marker bm-note" data-bm-type="note" data-bm-id="${id}">${t}</span>`;
    const html = `<p>a ${m("n1", "<b>kept</b> text")} b ${m("n2", "other")} ${m("n1", "x")}</p>`;
    expect(removeNoteAnchorFromHtml(html, "n1")).toEqual({
      html: `<p>a <b>kept</b> text b ${m("n2", "other")} x</p>`,
      removed: true,
    });
    expect(removeNoteAnchorFromHtml(html, "n9")).toEqual({ html, removed: false });
  });

  it("writes per-note overrides with ids that cannot break out of the selector", () => {
    const css = beatMarkerOverrideCss(
      [
        { id: "pn-1", action: "fix" },
        { id: "pn-2", done: true },
        { id: 'x"]{}body{display:none}\\', action: "cut" },
        { id: "pn-3" },
      ],
      true,
    );
    expect(css).toContain(
      'span.beat-marker.beat-marker[data-bm-id="pn-1"] { --bm-ink: 220,38,38; }',
    );
    expect(css).toContain('[data-bm-id="pn-2"]');
    expect(css).toContain("background-image: none");
    expect(css).not.toContain('x"]');
    expect(css).not.toContain("pn-3");
    expect(beatMarkerOverrideCss([{ id: "pn-2", done: true }], false)).toBe("");
  });

  it("paints every type with its ink and never with a blend mode", () => {
    expect(BEAT_MARKER_CSS).toContain("span.beat-marker.bm-plant { --bm-ink: 13,148,136; }");
    expect(BEAT_MARKER_CSS).toContain(".bw-markers-on span.beat-marker");
    expect(BEAT_MARKER_CSS).not.toMatch(/blend-mode|text-decoration/);
    expect(motivationMarkerId("  Mary  Ann ")).toBe("char-mary-ann");
  });
});
