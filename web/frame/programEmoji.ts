// The face of the program's own emoji (declared with the emoji font, see
// guides/library/symbolFonts.css) is loaded as each page starts. While a face is still loading
// when its first character is laid out, the engine draws with the next family meanwhile, and so
// fetches and decodes the whole emoji font (megabytes, on the page's thread) for a scene card's
// pin.
const PROGRAM_EMOJI_FAMILY = "Talewright Emoji";
/** One of the face's characters: the location pin of the scene cards. */
const PIN = "\u{1F4CD}";

export function loadProgramEmojiFace(doc: Document): void {
  doc.fonts?.load(`16px "${PROGRAM_EMOJI_FAMILY}"`, PIN).catch(() => {});
}
