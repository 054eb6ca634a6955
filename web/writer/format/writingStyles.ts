export type WritingStyle = "book" | "script" | "play" | "plain";
export const WRITING_STYLES: readonly WritingStyle[] = ["book", "script", "play", "plain"];

export const STYLE_LABEL: Readonly<Record<WritingStyle, string>> = {
  book: "Novel",
  script: "Screenplay",
  play: "Play",
  plain: "Non-Fiction",
};

export const STYLE_BLURB: Readonly<Record<WritingStyle, string>> = {
  book: "First-line indent, no gap between paragraphs.",
  script: "Courier, industry screenplay layout, exports to Final Draft.",
  play: "Centred cues, full-width dialogue, italic stage directions.",
  plain: "Block paragraphs with a gap, no indent.",
};

export const GROUP_LABEL: Readonly<Record<WritingStyle, { one: string; many: string }>> = {
  book: { one: "Chapter", many: "Chapters" },
  script: { one: "Scene", many: "Scenes" },
  play: { one: "Scene", many: "Scenes" },
  plain: { one: "Chapter", many: "Chapters" },
};

export function isWritingStyle(v: unknown): v is WritingStyle {
  return typeof v === "string" && (WRITING_STYLES as readonly string[]).includes(v);
}

/** Research beats are plain; else the track's style, else the board's, else plain. */
export function resolveStyle(o: {
  isResearch?: boolean | null;
  trackStyle?: string | null;
  boardStyle?: string | null;
}): WritingStyle {
  if (o.isResearch) return "plain";
  if (isWritingStyle(o.trackStyle)) return o.trackStyle;
  if (isWritingStyle(o.boardStyle)) return o.boardStyle;
  return "plain";
}

export function isScriptLike(style: string | null | undefined): boolean {
  return style === "script" || style === "play";
}

export const SCRIPT_ELS = [
  {
    cls: "s-slug",
    label: "SLUG",
    digit: 1,
    fdx: "Scene Heading",
    hint: "Scene heading (INT./EXT.)",
  },
  { cls: "s-action", label: "Action", digit: 2, fdx: "Action", hint: "Action / description" },
  { cls: "s-char", label: "CHAR", digit: 3, fdx: "Character", hint: "Character name" },
  { cls: "s-dial", label: "Dial", digit: 4, fdx: "Dialogue", hint: "Dialogue" },
  { cls: "s-paren", label: "(Paren)", digit: 5, fdx: "Parenthetical", hint: "Parenthetical" },
  { cls: "s-trans", label: "TRANS", digit: 6, fdx: "Transition", hint: "Transition" },
] as const;
export type ScriptClass = (typeof SCRIPT_ELS)[number]["cls"];
export const SCRIPT_CLASSES: readonly ScriptClass[] = SCRIPT_ELS.map((e) => e.cls);
/** The order Tab cycles through: no class, then the six classes. */
export const SCRIPT_CYCLE: readonly ("" | ScriptClass)[] = ["", ...SCRIPT_CLASSES];

export const FDX_TYPE: Readonly<Record<ScriptClass, string>> = Object.fromEntries(
  SCRIPT_ELS.map((e) => [e.cls, e.fdx]),
) as Record<ScriptClass, string>;

function isScriptClass(v: unknown): v is ScriptClass {
  return typeof v === "string" && (SCRIPT_CLASSES as readonly string[]).includes(v);
}

/** True when a class attribute's whole value is one of the six script classes. */
export function isScriptHtml(html: string | null | undefined): boolean {
  if (!html) return false;
  for (const m of html.matchAll(/\sclass\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+))/gi))
    if (isScriptClass((m[1] ?? m[2] ?? m[3] ?? "").trim())) return true;
  return false;
}

/** The element's class when it is exactly one of the six script classes, else null. */
export function scriptElOf(el: Element | null | undefined): ScriptClass | null {
  const c = el?.getAttribute?.("class") ?? null;
  return isScriptClass(c) ? c : null;
}

export function styleClass(style: WritingStyle | string): string {
  return `qx-style-${style}`;
}

/** Inches of text on a script page (1.5-inch left, 1-inch right page margins). */
export const TEXT_WIDTH_IN = 6;
/** 12-point Courier sets ten characters to the inch. */
export const cols = (inches: number): number => Math.round(10 * inches);
export const twips = (inches: number): number => Math.round(1440 * inches);

export interface ScriptGeom {
  leftIn: number;
  rightIn: number;
  fromMarginIn: number;
  rightFromMarginIn: number;
  blankBefore: number;
  upper: boolean;
  italic: boolean;
  rightAlign: boolean;
  center: boolean;
}

type Flag = "upper" | "italic" | "right" | "center";
function g(leftIn: number, rightIn: number, blankBefore: number, ...flags: Flag[]): ScriptGeom {
  return {
    leftIn,
    rightIn,
    fromMarginIn: +(leftIn - 1.5).toFixed(4),
    rightFromMarginIn: +(rightIn - 1).toFixed(4),
    blankBefore,
    upper: flags.includes("upper"),
    italic: flags.includes("italic"),
    rightAlign: flags.includes("right"),
    center: flags.includes("center"),
  };
}

export const SCRIPT_GEOM: Readonly<Record<ScriptClass, ScriptGeom>> = {
  "s-slug": g(1.5, 1, 2, "upper"),
  "s-action": g(1.5, 1, 1),
  "s-char": g(3.7, 1, 1, "upper"),
  "s-paren": g(3.1, 2.9, 0),
  "s-dial": g(2.5, 2.5, 0),
  "s-trans": g(1.5, 1, 1, "upper", "right"),
};

export const PLAY_GEOM: Readonly<Record<ScriptClass, ScriptGeom>> = {
  "s-slug": g(1.5, 1, 2, "upper", "center"),
  "s-action": g(2.5, 1.5, 1, "italic"),
  "s-char": g(1.5, 1, 1, "upper", "center"),
  "s-paren": g(2.5, 1.5, 0, "italic"),
  "s-dial": g(1.5, 1, 0),
  "s-trans": g(1.5, 1, 1, "upper", "right"),
};

export function geomFor(
  style: string | null | undefined,
): Readonly<Record<ScriptClass, ScriptGeom>> {
  return style === "play" ? PLAY_GEOM : SCRIPT_GEOM;
}

/** The layout rules of all four styles under a container selector. */
export function writingStyleCss(scope: string): string {
  const s = (style: WritingStyle) => `${scope}.${styleClass(style)}`;
  const paras = (style: WritingStyle) => `${s(style)} p, ${s(style)} > div`;
  const rules = [
    `${paras("plain")} { margin: 0 0 0.75em; text-indent: 0; }`,
    `${paras("book")} { margin: 0; text-indent: 2.5em; }`,
  ];
  for (const style of ["script", "play"] as const) {
    rules.push(
      `${s(style)} { font-family: "Courier Prime", "Courier New", Courier, monospace !important; font-size: 12pt !important; line-height: 1.3 !important; max-width: ${cols(TEXT_WIDTH_IN)}ch; }`,
      `${paras(style)} { margin: 0; text-indent: 0; }`,
    );
    const geom = geomFor(style);
    for (const cls of SCRIPT_CLASSES) {
      const e = geom[cls];
      const decl = [
        `margin-top: ${e.blankBefore ? `${+(0.9 * e.blankBefore).toFixed(2)}em` : "0"}`,
        `padding-left: ${cols(e.fromMarginIn)}ch`,
      ];
      if (cols(e.rightFromMarginIn) > 0) decl.push(`padding-right: ${cols(e.rightFromMarginIn)}ch`);
      if (e.upper) decl.push("text-transform: uppercase");
      if (e.italic) decl.push("font-style: italic");
      if (e.rightAlign) decl.push("text-align: right");
      if (e.center) decl.push("text-align: center");
      rules.push(`${s(style)} .${cls} { ${decl.join("; ")}; }`);
    }
  }
  return rules.join("\n");
}
