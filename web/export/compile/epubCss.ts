// The e-book's style sheet: the base rules and each writing style's additions.
import { isScriptLike } from "@/writer/format";
import { scriptClassRules } from "./scriptCss";

const WASH_SVG =
  '<svg xmlns="http://www.w3.org/2000/svg" width="420" height="320"><text x="210" y="170" font-family="Georgia,serif" font-size="56" fill="#888888" fill-opacity="0.13" text-anchor="middle" transform="rotate(-30 210 170)">DRAFT</text></svg>';

export const EPUB_BASE_CSS = [
  'body { font-family: Georgia, "Times New Roman", serif; line-height: 1.6; margin: 1em; }',
  "p { margin: 0; text-indent: 1.4em; }",
  "p.first, p.sep { text-indent: 0; }",
  "p.sep { text-align: center; margin: 1em 0; }",
  "h2.chapter { text-align: center; margin: 3em 0 0.2em; font-weight: bold; }",
  "h3.chapter-name { text-align: center; margin: 0 0 2em; font-weight: normal; font-style: italic; }",
  ".title-page { text-align: center; margin-top: 25vh; }",
  ".title-page h1 { font-size: 1.9em; letter-spacing: 0.06em; }",
  ".title-page p { text-indent: 0; margin-top: 1em; }",
  ".mp p { text-indent: 0; margin: 0 0 0.5em; }",
  ".mp-center { text-align: center; }",
  ".mp-middle { margin-top: 30vh; }",
  ".mp-small { font-size: 0.85em; }",
  ".mp-large { font-size: 1.25em; }",
  ".the-end { text-align: center; margin-top: 3em; }",
  ".cover { text-align: center; margin: 0; }",
  ".cover img { max-width: 100%; max-height: 98vh; }",
  "p.draft-note { text-align: center; text-indent: 0; font-size: 0.75em; color: #888888; margin: 0.8em 0; }",
  `body.wm { background-image: url("data:image/svg+xml,${encodeURIComponent(WASH_SVG)}"); background-repeat: repeat; }`,
].join("\n");

/** The script element rules of a screenplay or play, in relative units. */
export function epubScriptCss(style: string): string {
  return [
    style === "play" ? "/* Play elements */" : "/* Screenplay elements */",
    "p { text-indent: 0; }",
    ...scriptClassRules(style, {
      selector: (cls) => `p.${cls}`,
      emPerLine: 0.9,
      none: "0",
      lead: ["text-indent:0"],
      colon: ":",
    }),
  ].join("\n");
}

export function epubCss(style: string | null | undefined): string {
  if (style === "plain")
    return `${EPUB_BASE_CSS}\n/* Non-Fiction: block paragraphs. Gap, no indent. */\np { margin: 0 0 0.75em; text-indent: 0; }`;
  if (isScriptLike(style)) return `${EPUB_BASE_CSS}\n${epubScriptCss(style!)}`;
  return EPUB_BASE_CSS;
}
