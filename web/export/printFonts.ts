// The fonts a print page carries: the program's own Marcellus and Inter, read from the running
// page's @font-face rules and embedded as data URLs, because the page is opened outside the
// program where those fonts are not available. Without them the pages name the families with
// their fallbacks, so the CSS built here may be empty.

/** One @font-face rule of the running page, as the style sheets give it. */
export interface PageFontRule {
  family: string;
  style: string;
  weight: string;
  unicodeRange: string;
  src: string;
  /** The address the rule's relative URLs resolve against (its style sheet, else the page). */
  base: string;
}

/** A font to embed: the family the print pages name and where its file is read from. */
export interface PrintFontSource {
  family: string;
  weight: string;
  url: string;
}

/** A read font file and the family it is embedded as. */
export interface EmbeddedFont {
  family: string;
  weight: string;
  bytes: Uint8Array;
}

/** The page's family → the family the print pages name (Inter is loaded as its variable cut). */
const PRINT_FAMILIES: Record<string, string> = {
  Marcellus: "Marcellus",
  Inter: "Inter",
  "Inter Variable": "Inter",
};

const unquote = (s: string) => s.trim().replace(/^["']|["']$/g, "");

/** The code-point ranges of a unicode-range value ("U+0000-00FF, U+0131, U+4??"). */
export function unicodeRanges(value: string): Array<[number, number]> {
  const out: Array<[number, number]> = [];
  for (const part of value.split(",")) {
    const m = /^\s*u\+([0-9a-f?]+)(?:-([0-9a-f]+))?\s*$/i.exec(part);
    if (!m) continue;
    if (m[2]) out.push([parseInt(m[1], 16), parseInt(m[2], 16)]);
    else out.push([parseInt(m[1].replace(/\?/g, "0"), 16), parseInt(m[1].replace(/\?/g, "f"), 16)]);
  }
  return out;
}

/** True when the rule covers basic Latin letters (an absent range covers everything). */
function coversLatin(range: string): boolean {
  if (!range.trim()) return true;
  return unicodeRanges(range).some(([a, b]) => a <= 0x41 && 0x7a <= b);
}

/** The first woff2 file (variable or not) a src value names, resolved against base; null when none. */
export function woff2UrlOf(src: string, base: string): string | null {
  const re = /url\(\s*(["']?)([^"')]+)\1\s*\)\s*(?:format\(\s*["']?([\w-]+)["']?\s*\))?/gi;
  for (let m = re.exec(src); m; m = re.exec(src)) {
    const url = m[2];
    if (m[3] ? /^woff2(?:-variations)?$/i.test(m[3]) : /\.woff2(?:[?#]|$)/i.test(url)) {
      try {
        return new URL(url, base).href;
      } catch {
        return null;
      }
    }
  }
  return null;
}

/** The Latin upright file of each print family among the page's rules, one per family. */
export function printFontSources(rules: PageFontRule[]): PrintFontSource[] {
  const out = new Map<string, PrintFontSource>();
  for (const r of rules) {
    const family = PRINT_FAMILIES[unquote(r.family)];
    if (!family || out.has(family)) continue;
    if ((r.style || "normal").trim() !== "normal" || !coversLatin(r.unicodeRange)) continue;
    const url = woff2UrlOf(r.src, r.base);
    if (url) out.set(family, { family, weight: r.weight.trim() || "400", url });
  }
  return [...out.values()];
}

/** Base64 of bytes, in chunks so large files do not overflow the argument list. */
export function base64Of(bytes: Uint8Array): string {
  let bin = "";
  for (let i = 0; i < bytes.length; i += 0x8000)
    bin += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(bin);
}

/** The @font-face rules carrying the fonts as data URLs; empty when none were read. */
export function embeddedFontCss(fonts: EmbeddedFont[]): string {
  return fonts
    .map(
      (f) =>
        `@font-face { font-family: "${f.family}"; font-style: normal; font-weight: ${f.weight}; ` +
        `font-display: block; src: url(data:font/woff2;base64,${base64Of(f.bytes)}) format("woff2"); }\n`,
    )
    .join("");
}

/** Reads each source's file; a font that cannot be read is left out, so printing goes on. */
export async function readPrintFonts(
  sources: PrintFontSource[],
  read: (url: string) => Promise<Uint8Array>,
): Promise<string> {
  const fonts = await Promise.all(
    sources.map(async (s): Promise<EmbeddedFont | null> => {
      try {
        const bytes = await read(s.url);
        return bytes.length ? { family: s.family, weight: s.weight, bytes } : null;
      } catch {
        return null;
      }
    }),
  );
  return embeddedFontCss(fonts.filter((f): f is EmbeddedFont => f !== null));
}
