import { describe, expect, it } from "vitest";
import { extractBeatId, finalizeNoteHtml, mintBeatId, stripBeatIdMarker } from "./beatId";

const M = (id: string) => `<span data-beat-id="${id}" style="display:none"></span>`;

describe("beat-id marker", () => {
  it.each([
    [M("abc-123") + "<p>x</p>", "abc-123"],
    [`<p>x</p><span style="display:none" data-beat-id='q1'> \n </span>`, "q1"],
    [`<span data-beat-id="abc">text</span>`, null], // a marker is empty
    [`<span data-beat-id="a b"></span>`, null],
    [`<span class="x-data-beat-id"></span>`, null],
    ["plain text", null],
    [null, null],
  ])("extractBeatId(%j) = %j", (note, id) => {
    expect(extractBeatId(note)).toBe(id);
  });

  it("strips every marker and only markers", () => {
    expect(stripBeatIdMarker(M("a") + "<p>x</p>" + M("b"))).toBe("<p>x</p>");
    expect(stripBeatIdMarker(`<span data-beat-id="a">kept</span>`)).toBe(
      `<span data-beat-id="a">kept</span>`,
    );
  });

  it.each([
    ["", "id1", false, ""],
    ["", "id1", true, M("id1")],
    ["<p> </p>", "id1", false, "<p> </p>"],
    ["<p>Hello</p>", "id1", false, M("id1") + "<p>Hello</p>"],
    [M("old") + "<p>Hello</p>", "id1", false, M("id1") + "<p>Hello</p>"],
    [
      `<p><span class="beat-marker bm-note" data-bm-id="n"></span></p>`,
      "id1",
      false,
      M("id1") + `<p><span class="beat-marker bm-note" data-bm-id="n"></span></p>`,
    ],
    ["<p>Hello</p>", null, false, "<p>Hello</p>"],
    ["<p>Hello</p>", `x"><img src=x onerror=alert(1)>`, true, "<p>Hello</p>"],
  ])("finalizeNoteHtml(%j, %j, %s)", (html, id, force, out) => {
    expect(finalizeNoteHtml(html, id, force)).toBe(out);
  });

  it("mints UUIDs", () => {
    expect(mintBeatId()).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
  });
});
