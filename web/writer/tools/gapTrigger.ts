// When a typed key completes the gap trigger: the rule of gap capture, apart from the editor.
import { gapTokenNeedsBoundary } from "@/writer/format/gaps";

const BOUNDARY = /[\s([{"'‘“—–.,;:!?]/u;

/**
 * Whether typing `key` after `before` (the block's text up to the caret) fires the trigger
 * `token`. A trigger that needs a word boundary fires only at the start of a word.
 */
export function gapFires(before: string, key: string, token: string): boolean {
  if (!token || key.length !== 1) return false;
  if (key.toLowerCase() !== token.slice(-1).toLowerCase()) return false;
  const text = (before + key).toLowerCase();
  if (!text.endsWith(token.toLowerCase())) return false;
  if (!gapTokenNeedsBoundary(token)) return true;
  const prev = [...text.slice(0, text.length - token.length)].pop();
  return prev === undefined || BOUNDARY.test(prev);
}
