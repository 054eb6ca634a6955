// What a typed character becomes, given the text before the caret. Pure, so the rules are
// tested without an editor.

export interface Replacement {
  /** How many characters before the caret are replaced. */
  remove: number;
  insert: string;
}

const OPEN_SINGLE = /[\s([{‘“"]$/;
const OPEN_DOUBLE = /[\s([{‘’'“”"]$/;

/** Two hyphens make an em dash, whatever the smart-punctuation setting. */
export function dashReplacement(key: string, beforeCaret: string): Replacement | null {
  return key === "-" && beforeCaret.endsWith("-") ? { remove: 1, insert: "—" } : null;
}

/**
 * Smart punctuation: three full stops become an ellipsis; straight quotes become curly ones,
 * opening at the start of the block or after white space or an opening bracket or quote.
 * `blockBefore` is the text from the start of the caret's block to the caret.
 */
export function smartReplacement(key: string, blockBefore: string): Replacement | null {
  if (key === ".") return blockBefore.endsWith("..") ? { remove: 2, insert: "…" } : null;
  if (key === "'")
    return { remove: 0, insert: blockBefore === "" || OPEN_SINGLE.test(blockBefore) ? "‘" : "’" };
  if (key === '"')
    return { remove: 0, insert: blockBefore === "" || OPEN_DOUBLE.test(blockBefore) ? "“" : "”" };
  return null;
}
