// The faces cut with the program's own symbols and emoji (declared with the whole fonts, see
// guides/library/symbolFonts.css) are loaded as each page starts. While a face is still loading
// when its first character is laid out, the engine draws with the next family meanwhile, and so
// fetches and decodes the whole font (hundreds of kilobytes of symbols, megabytes of emoji, on
// the page's thread) for a menu's arrow or a scene card's pin.
const FIRST_LAID_OUT: [family: string, text: string][] = [
  // The menus' arrow and the drag handles.
  ["Talewright Symbols", "\u25BE\u283F"],
  // The location pin of the scene cards.
  ["Talewright Emoji", "\u{1F4CD}"],
];

export function loadProgramFaces(doc: Document): void {
  for (const [family, text] of FIRST_LAID_OUT)
    doc.fonts?.load(`16px "${family}"`, text).catch(() => {});
}
