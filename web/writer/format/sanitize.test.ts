import { describe, expect, it } from "vitest";
import {
  cleanPastedHtml,
  cleanPastedStyle,
  noteToEditorHtml,
  sanitizeEditorHtml,
} from "./sanitize";

const MARK = `<span data-beat-id="b1" style="display:none"></span>`;
const GAP = `<span class="bw-gap" data-gap-id="gap-1" data-gap-label="who" contenteditable="false">[…]</span>`;
const TAG = `<span class="beat-marker bm-sq" data-bm-type="sq" data-bm-id="sq-1" data-bm-label="Q" data-bm-color="#f59e0b" data-bm-iid="bm-1-abcd">who knew</span>`;

describe("sanitizeEditorHtml", () => {
  it("keeps everything the beat format needs", () => {
    const html = `${MARK}<p class="s-slug">INT. MILL</p><p>At ${GAP} ${TAG} <strong>b</strong><em>i</em><u>u</u><s>s</s><mark>m</mark></p><p class="bw-scene-break">#</p><ul><li>x</li></ul><blockquote>q</blockquote><hr><h2 style="text-align: center;">H</h2><a href="https://example.org/">l</a>`;
    expect(sanitizeEditorHtml(html)).toBe(html);
  });

  it.each([
    [`<p onclick="alert(1)">x</p>`, "<p>x</p>"],
    [`<p>a<script>alert(1)</script>b</p>`, "<p>ab</p>"],
    [`<p>x<sup>2</sup> <sub>i</sub> <strike>old</strike></p>`, "<p>x2 i old</p>"],
    [`<a href=" javascript:alert(1)">l</a>`, "<a>l</a>"],
    [`<a href="DATA:text/html,x">l</a>`, "<a>l</a>"],
    [`<img src=x onerror=alert(1)>after`, "after"],
    [`<table><tr><td>cell</td></tr></table>`, "cell"],
    [`<style>p{}</style><p>x</p>`, "<p>x</p>"],
  ])("%j → %j", (html, out) => {
    expect(sanitizeEditorHtml(html)).toBe(out);
  });
});

describe("noteToEditorHtml", () => {
  it("escapes plain notes into paragraphs and sanitises HTML ones", () => {
    expect(noteToEditorHtml("Tom & <Jerry>\n\nNext")).toBe(
      "<p>Tom &amp; &lt;Jerry&gt;</p><p>Next</p>",
    );
    expect(noteToEditorHtml(`<p>x</p><script>1</script>`)).toBe("<p>x</p>");
    expect(noteToEditorHtml(null)).toBe("");
  });
});

describe("cleanPastedHtml", () => {
  it("keeps basic formatting and drops the rest", () => {
    const pasted =
      `<meta charset="utf-8"><style>.x{}</style><p class="MsoNormal" style="font-weight:700;font-family:Arial;margin:0;text-align:center;color:rgb(250, 250, 250)" onclick="x()">` +
      `<span style="font-style:italic;text-decoration:underline;background:url(https://track.test/p.gif)">Hi</span>` +
      `<a href="javascript:alert(1)" class="c">l</a><img src="data:image/png;base64,AAAA"></p><iframe src="https://x.test">fallback</iframe><object>obj</object>`;
    expect(cleanPastedHtml(pasted)).toBe(
      `<p style="font-weight: bold; text-align: center; color: #1e293b"><span style="font-style: italic; text-decoration: underline">Hi</span><a>l</a><img></p>`,
    );
  });

  it.each([
    ["font-weight: 600", "font-weight: bold"],
    ["font-weight: 500", ""],
    ["font-weight: bold !important", "font-weight: bold"],
    ["text-align: left", ""],
    ["text-align: justify", "text-align: justify"],
    ["color: #fff", "color: #1e293b"],
    ["color: white", "color: #1e293b"],
    ["color: #c00", "color: #c00"],
    ["color: red", "color: red"],
    ["color: expression(alert(1))", ""],
    ["color: #123; background: red", "color: #123"],
  ])("style %j → %j", (style, out) => {
    expect(cleanPastedStyle(style)).toBe(out);
  });
});
