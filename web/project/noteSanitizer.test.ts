import { describe, expect, it } from "vitest";
import { purifiedRichText, sanitizeRichText } from "./noteSanitizer";

// The plain-paragraph shortcut must give exactly what the purifier gives.
describe("rich text cleaning", () => {
  it.each([
    ["<p>The harbour light fell.</p>", true],
    ['<p>She said "no" and left.</p><p></p><p>Next.</p>', true],
    ["<p>one<br>two</p><p><br></p>", true],
    ["<p>naïve café — ünïcödé ✓</p>", true],
    ["<p>a &amp; b</p>", false],
    ["<p>a\u00a0b</p>", false],
    ["<p>a\r\nb</p>", false],
    ["<p>a\0b</p>", false],
    ["<p>a</p>\n<p>b</p>", false],
    ["<p>a<br/>b</p>", false],
    ['<p class="x">a</p>', false],
    ["<p>a<p>b</p></p>", false],
    ["<p>a > b</p>", false],
    ["<p>unclosed", false],
    ["<p>x</p><script>alert(1)</script>", false],
    ["<P>upper</P>", false],
  ])("%j matches the purifier (plain paragraphs: %s)", (text, plain) => {
    expect(sanitizeRichText(text)).toBe(purifiedRichText(text));
    if (plain) expect(sanitizeRichText(text)).toBe(text);
  });

  it("random paragraph texts come out as the purifier gives them", () => {
    const pieces = [
      "<p>",
      "</p>",
      "<br>",
      "a",
      " ",
      '"',
      "&",
      "\u00a0",
      "\r",
      "<",
      ">",
      "é",
      "<b>",
    ];
    let seed = 7;
    const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) % pieces.length;
    for (let i = 0; i < 1500; i++) {
      const parts = ["<p>"];
      const n = 1 + (i % 9);
      for (let k = 0; k < n; k++) parts.push(pieces[next()]);
      if (i % 2) parts.push("</p>");
      const text = parts.join("");
      expect(sanitizeRichText(text), JSON.stringify(text)).toBe(purifiedRichText(text));
    }
  });
});
