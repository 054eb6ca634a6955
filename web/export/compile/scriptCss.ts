// Script element layout as CSS in relative units, shared by the e-book and the annotated copy.
import { geomFor, TEXT_WIDTH_IN, type ScriptGeom } from "@/writer/format";

/** The order the style sheets list the six script classes in. */
export const SCRIPT_CSS_ORDER = [
  "s-slug",
  "s-action",
  "s-char",
  "s-paren",
  "s-dial",
  "s-trans",
] as const;

const pct = (inches: number) => `${((inches / TEXT_WIDTH_IN) * 100).toFixed(1)}%`;

/** Margins as shares of the text width, then case, slant and alignment, as the element has them. */
function geomDecls(g: ScriptGeom, colon: string): string[] {
  const d: string[] = [];
  if (g.fromMarginIn > 0) d.push(`margin-left${colon}${pct(g.fromMarginIn)}`);
  if (g.rightFromMarginIn > 0) d.push(`margin-right${colon}${pct(g.rightFromMarginIn)}`);
  if (g.upper) d.push(`text-transform${colon}uppercase`);
  if (g.italic) d.push(`font-style${colon}italic`);
  if (g.rightAlign) d.push(`text-align${colon}right`);
  if (g.center) d.push(`text-align${colon}center`);
  return d;
}

/**
 * One rule per script class: `selector(cls)` gets a top margin of `emPerLine` per blank line
 * before (or `none`), the `lead` declarations, then the geometry's.
 */
export function scriptClassRules(
  style: string,
  o: {
    selector(cls: string): string;
    emPerLine: number;
    none: string;
    lead?: string[];
    colon: string;
  },
): string[] {
  const geom = geomFor(style);
  return SCRIPT_CSS_ORDER.map((cls) => {
    const g = geom[cls];
    const margin = g.blankBefore ? `${(o.emPerLine * g.blankBefore).toFixed(2)}em 0 0` : o.none;
    const d = [`margin${o.colon}${margin}`, ...(o.lead ?? []), ...geomDecls(g, o.colon)];
    return `${o.selector(cls)} { ${d.join("; ")}; }`;
  });
}
