// The words the spell checker looks at: runs of letters and apostrophes in an editor's text
// nodes. Letters of every script count, so "café" is checked whole rather than as "caf".
const RUN = /[\p{L}\p{M}'’‘]+/gu;
const EDGE_APOSTROPHES = /^['’‘]+|['’‘]+$/g;

export interface TextWord {
  word: string;
  /** Where the word's first letter stands in the text. */
  offset: number;
}

export interface WordOccurrence extends TextWord {
  node: Text;
}

/** Words of a text: apostrophes stripped from both ends, curly ones made straight, at least two
 * characters long. */
export function wordsInText(text: string): TextWord[] {
  const out: TextWord[] = [];
  for (const m of text.matchAll(RUN)) {
    const run = m[0];
    const lead = run.length - run.replace(/^['’‘]+/, "").length;
    const word = run.replace(EDGE_APOSTROPHES, "").replace(/[’‘]/g, "'");
    if ([...word].length >= 2) out.push({ word, offset: (m.index ?? 0) + lead });
  }
  return out;
}

/** Every word under `root`, in document order. */
export function scanWords(root: Node): WordOccurrence[] {
  const out: WordOccurrence[] = [];
  const doc = root.ownerDocument ?? document;
  const walker = doc.createTreeWalker(root, 4 /* NodeFilter.SHOW_TEXT */);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const node = n as Text;
    for (const w of wordsInText(node.data)) out.push({ ...w, node });
  }
  return out;
}

/** The range an occurrence covers in its text node (the word as written, curly apostrophes
 * included). */
export function occurrenceRange(o: WordOccurrence): Range {
  const r = (o.node.ownerDocument ?? document).createRange();
  r.setStart(o.node, o.offset);
  r.setEnd(o.node, Math.min(o.node.length, o.offset + o.word.length));
  return r;
}
