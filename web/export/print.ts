// Printing a self-printing page: the bridge writes it to print-export.html and the system opens
// it in its default viewer, where the page's own script starts printing.
import { nativeExportHtmlAndPrint } from "@/project/bridge/desktopBridge";
import { printFontSources, readPrintFonts, type PageFontRule } from "./printFonts";

/** True once the page was written and handed to the viewer. */
export function printHtmlViaIframe(html: string): Promise<boolean> {
  return nativeExportHtmlAndPrint(html);
}

/** The running page's @font-face rules; sheets that cannot be read are skipped. */
function pageFontRules(doc: Document): PageFontRule[] {
  const out: PageFontRule[] = [];
  const walk = (rules: CSSRuleList, base: string) => {
    for (const rule of Array.from(rules)) {
      if (rule instanceof CSSFontFaceRule) {
        const s = rule.style;
        out.push({
          family: s.getPropertyValue("font-family"),
          style: s.getPropertyValue("font-style"),
          weight: s.getPropertyValue("font-weight"),
          unicodeRange: s.getPropertyValue("unicode-range"),
          src: s.getPropertyValue("src"),
          base,
        });
      } else if ("cssRules" in rule && rule.cssRules) {
        walk(rule.cssRules as CSSRuleList, base);
      }
    }
  };
  for (const sheet of Array.from(doc.styleSheets)) {
    try {
      walk(sheet.cssRules, sheet.href ?? doc.baseURI);
    } catch {
      // A sheet of another origin cannot be read; its fonts are not the program's.
    }
  }
  return out;
}

/** The @font-face CSS embedding the program's print fonts, read from the page's own origin;
 * empty when they cannot be read, so the print pages fall back to the family names. */
export async function loadPrintFontCss(doc: Document = document): Promise<string> {
  try {
    const origin = new URL(doc.baseURI).origin;
    const sources = printFontSources(pageFontRules(doc)).filter(
      (s) => new URL(s.url).origin === origin,
    );
    return await readPrintFonts(sources, async (url) => {
      const res = await fetch(url);
      if (!res.ok) throw new Error(`${res.status}`);
      return new Uint8Array(await res.arrayBuffer());
    });
  } catch {
    return "";
  }
}
