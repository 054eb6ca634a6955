// Micro-Revision's sentences: lines of the rendered text cut at sentence ends outside quotations.

const LONG_SENTENCE = 50;
const ENDS = new Set([".", "!", "?", "…"]);

const wordCount = (s: string) => s.split(/\s+/).filter(Boolean).length;

function lineSentences(line: string): string[] {
  const out: string[] = [];
  let curly = 0;
  let straight = 0;
  let cur = "";
  const chars = [...line];
  for (let i = 0; i < chars.length; i++) {
    const c = chars[i];
    cur += c;
    if (c === "“") curly++;
    else if (c === "”") curly = Math.max(0, curly - 1);
    else if (c === '"') straight++;
    if (!ENDS.has(c)) continue;
    const closed = curly === 0 && straight % 2 === 0;
    if (!closed && wordCount(cur) < LONG_SENTENCE) continue;
    const next = chars[i + 1];
    if (next !== undefined && next !== " ") continue;
    const t = cur.trim();
    if (t) out.push(t);
    cur = "";
    if (next === " ") i++;
  }
  const rest = cur.trim();
  if (rest) out.push(rest);
  return out.length ? out : [line];
}

/** The sentences of a text; "(No text yet)" alone when there is none. */
export function splitSentences(text: string): string[] {
  const out = text
    .split(/[\r\n]+/)
    .map((l) => l.trim())
    .filter((l) => l.length > 1)
    .flatMap(lineSentences);
  return out.length ? out : [NO_TEXT];
}

export const NO_TEXT = "(No text yet)";
