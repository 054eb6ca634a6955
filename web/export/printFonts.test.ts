import { describe, expect, it } from "vitest";
import {
  base64Of,
  embeddedFontCss,
  printFontSources,
  readPrintFonts,
  unicodeRanges,
  woff2UrlOf,
  type PageFontRule,
} from "./printFonts";

const BASE = "http://127.0.0.1:3000/_next/static/css/app.css";
const LATIN = "U+0000-00FF, U+0131, U+2000-206F";
const rule = (over: Partial<PageFontRule>): PageFontRule => ({
  family: '"Marcellus"',
  style: "normal",
  weight: "400",
  unicodeRange: LATIN,
  src: 'url("../media/m-latin.woff2") format("woff2"), url("../media/m-latin.woff") format("woff")',
  base: BASE,
  ...over,
});

describe("unicodeRanges", () => {
  it.each([
    [
      "U+0000-00FF, U+0131",
      [
        [0, 0xff],
        [0x131, 0x131],
      ],
    ],
    ["u+4??", [[0x400, 0x4ff]]],
    [
      "U+0-FF,U+20AC",
      [
        [0, 0xff],
        [0x20ac, 0x20ac],
      ],
    ],
    ["", []],
  ])("%j", (value, ranges) => expect(unicodeRanges(value)).toEqual(ranges));
});

describe("woff2UrlOf", () => {
  it.each([
    [rule({}).src, "http://127.0.0.1:3000/_next/static/media/m-latin.woff2"],
    ["url(/f/a.woff) format('woff'), url(/f/a.woff2)", "http://127.0.0.1:3000/f/a.woff2"],
    ["url('x.bin') format('woff2')", "http://127.0.0.1:3000/_next/static/css/x.bin"],
    ["url(./i.woff2) format('woff2-variations')", "http://127.0.0.1:3000/_next/static/css/i.woff2"],
    ["url(/f/a.woff) format('woff')", null],
  ])("%s", (src, url) => expect(woff2UrlOf(src, BASE)).toBe(url));
});

describe("printFontSources", () => {
  it("takes the Latin upright file of Marcellus and of the variable Inter, once each", () => {
    const rules = [
      rule({ unicodeRange: "U+0100-02BA, U+1E00-1E9F", src: "url(/ext.woff2)" }),
      rule({}),
      rule({ src: "url(/second.woff2)" }),
      rule({
        family: "'Inter Variable'",
        style: "italic",
        weight: "100 900",
        src: "url(/i.woff2)",
      }),
      rule({
        family: "'Inter Variable'",
        weight: "100 900",
        src: "url(/inter.woff2) format('woff2-variations')",
      }),
      rule({ family: "Courier Prime", src: "url(/courier.woff2)" }),
    ];
    expect(printFontSources(rules)).toEqual([
      {
        family: "Marcellus",
        weight: "400",
        url: "http://127.0.0.1:3000/_next/static/media/m-latin.woff2",
      },
      { family: "Inter", weight: "100 900", url: "http://127.0.0.1:3000/inter.woff2" },
    ]);
  });
});

describe("embedded font CSS", () => {
  const bytes = new Uint8Array([0x77, 0x4f, 0x46, 0x32, 0, 255]);

  it("encodes the bytes as base64, also past one chunk", () => {
    expect(base64Of(bytes)).toBe("d09GMgD/");
    const big = new Uint8Array(0x8000 * 2 + 3).map((_, i) => i % 256);
    expect(Buffer.from(base64Of(big), "base64")).toEqual(Buffer.from(big));
  });

  it("builds one @font-face per font with a woff2 data URL", () => {
    expect(embeddedFontCss([{ family: "Marcellus", weight: "400", bytes }])).toBe(
      '@font-face { font-family: "Marcellus"; font-style: normal; font-weight: 400; ' +
        'font-display: block; src: url(data:font/woff2;base64,d09GMgD/) format("woff2"); }\n',
    );
  });

  it("leaves out a font that cannot be read and is empty when none can", async () => {
    const sources = [
      { family: "Marcellus", weight: "400", url: "http://x/m.woff2" },
      { family: "Inter", weight: "100 900", url: "http://x/i.woff2" },
    ];
    const css = await readPrintFonts(sources, async (url) => {
      if (url.endsWith("i.woff2")) throw new Error("404");
      return bytes;
    });
    expect(css).toContain('font-family: "Marcellus"');
    expect(css).not.toContain("Inter");
    expect(await readPrintFonts(sources, async () => new Uint8Array())).toBe("");
    expect(await readPrintFonts(sources, () => Promise.reject(new Error("offline")))).toBe("");
  });
});
