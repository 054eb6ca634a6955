// The Changes view's comparison: paragraph by paragraph, word by word, as tracked runs.
import type { RevisionRun } from "@/writer/format/revisionRuns";

type Kind = RevisionRun["kind"];

const tokens = (s: string) => s.match(/\s+|\S+/g) ?? [];

function push(out: RevisionRun[], kind: Kind, text: string) {
  const last = out[out.length - 1];
  if (last && last.kind === kind) last.text += text;
  else out.push({ kind, text });
}

/** Word-level runs turning `a` into `b`, from a longest-common-subsequence table. */
export function diffWords(a: string, b: string): RevisionRun[] {
  const x = tokens(a);
  const y = tokens(b);
  const n = x.length;
  const m = y.length;
  const lcs: number[][] = Array.from({ length: n + 1 }, () => new Array<number>(m + 1).fill(0));
  for (let i = n - 1; i >= 0; i--)
    for (let j = m - 1; j >= 0; j--)
      lcs[i][j] = x[i] === y[j] ? lcs[i + 1][j + 1] + 1 : Math.max(lcs[i + 1][j], lcs[i][j + 1]);
  const out: RevisionRun[] = [];
  let i = 0;
  let j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && x[i] === y[j]) {
      push(out, "same", x[i]);
      i++;
      j++;
    } else if (j < m && (i >= n || lcs[i][j + 1] >= lcs[i + 1][j])) push(out, "ins", y[j++]);
    else push(out, "del", x[i++]);
  }
  return out;
}

/**
 * The paragraphs of the comparison: paragraphs at the same index compared word by word, a
 * paragraph only in the new text inserted, one only in the old text deleted.
 */
export function diffParagraphs(oldParas: string[], newParas: string[]): RevisionRun[][] {
  const n = Math.max(oldParas.length, newParas.length);
  const out: RevisionRun[][] = [];
  for (let k = 0; k < n; k++) {
    const a = oldParas[k];
    const b = newParas[k];
    if (a === undefined) out.push(b ? [{ kind: "ins", text: b }] : []);
    else if (b === undefined) out.push(a ? [{ kind: "del", text: a }] : []);
    else out.push(diffWords(a, b));
  }
  return out;
}
