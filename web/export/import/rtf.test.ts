import { describe, expect, it } from "vitest";
import { rtfToHtml } from "./rtf";

describe("rtfToHtml", () => {
  it.each([
    ["no \\rtf", "plain text", ""],
    [
      "paragraphs by \\par and \\line",
      "{\\rtf1 One\\par Two\\line Three}",
      "<p>One</p><p>Two</p><p>Three</p>",
    ],
    ["an escaped byte 92 is a curly apostrophe", "{\\rtf1 Nell\\'92s}", "<p>Nell\u2019s</p>"],
    ["\\u8217? drops its fallback", "{\\rtf1 it\\u8217?s}", "<p>it\u2019s</p>"],
    ["\\uc0: no fallback, no real character lost", "{\\rtf1\\uc0 a\\u8212 b}", "<p>a\u2014b</p>"],
    ["\\uc2 with a hex fallback", "{\\rtf1\\uc2 x\\u8364\\'80?y}", "<p>x\u20acy</p>"],
    ["a negative \\u", "{\\rtf1 \\u-10179?}", "<p>\ud83d</p>"],
    [
      "font and colour tables",
      "{\\rtf1{\\fonttbl\\f0 Helvetica;}{\\colortbl;\\red0;}Text}",
      "<p>Text</p>",
    ],
    ["a {\\* } group", "{\\rtf1{\\*\\expandedcolortbl;;hidden}Shown}", "<p>Shown</p>"],
    ["bold ended by \\b0", "{\\rtf1 \\b Bold\\b0  plain}", "<p><strong>Bold</strong> plain</p>"],
    ["italic and \\plain", "{\\rtf1 \\i it\\plain  no}", "<p><em>it</em> no</p>"],
    ["escaped braces and backslash", "{\\rtf1 a\\{b\\}c\\\\d}", "<p>a{b}c\\d</p>"],
    ["a placeholder", "{\\rtf1 Wait<$Scr_Ps::0>ed <!$Scr_Cs::1>}", "<p>Waited</p>"],
    ["a picture", "{\\rtf1 A{\\pict\\pngblip 89504e47}B}", "<p>AB</p>"],
    ["an object", "{\\rtf1 A{\\object{\\objdata 0102}{\\result R}}B}", "<p>AB</p>"],
    ["binary data", "{\\rtf1 A\\bin4 {}\\\\B}", "<p>AB</p>"],
    [
      "a field keeps its result",
      '{\\rtf1 {\\field{\\*\\fldinst HYPERLINK "x"}{\\fldrslt the link}}}',
      "<p>the link</p>",
    ],
    ["markup in the text is escaped", "{\\rtf1 a <b> & c}", "<p>a &lt;b&gt; &amp; c</p>"],
    ["a backslash line break ends the paragraph", "{\\rtf1 One\\\nTwo}", "<p>One</p><p>Two</p>"],
  ])("%s", (_, rtf, html) => expect(rtfToHtml(rtf)).toBe(html));
});
