// RTF to simple HTML: paragraphs with bold and italic, every destination that is not text left
// out (tables of fonts and colours, pictures, embedded objects, binary data, field instructions),
// Scrivener's placeholder codes removed.
import { escapeHtml } from "@/writer/format/escape";

/** Windows-1252 for the bytes 128 to 159; the five bytes it leaves undefined have no entry. */
export const WINDOWS_1252_HIGH: Readonly<Record<number, string>> = {
  128: "\u20ac",
  130: "\u201a",
  131: "\u0192",
  132: "\u201e",
  133: "\u2026",
  134: "\u2020",
  135: "\u2021",
  136: "\u02c6",
  137: "\u2030",
  138: "\u0160",
  139: "\u2039",
  140: "\u0152",
  142: "\u017d",
  145: "\u2018",
  146: "\u2019",
  147: "\u201c",
  148: "\u201d",
  149: "\u2022",
  150: "\u2013",
  151: "\u2014",
  152: "\u02dc",
  153: "\u2122",
  154: "\u0161",
  155: "\u203a",
  156: "\u0153",
  158: "\u017e",
  159: "\u0178",
};

export const RTF_SKIPPED_DESTINATIONS: ReadonlySet<string> = new Set([
  "fonttbl",
  "colortbl",
  "stylesheet",
  "info",
  "expandedcolortbl",
  "pgdsctbl",
  "listtable",
  "listoverridetable",
  "rsidtbl",
  "generator",
  "themedata",
  "colorschememapping",
  "latentstyles",
  "datastore",
  // Data that is not text: pictures, embedded objects and a field's instruction (its result
  // is text and stays).
  "pict",
  "object",
  "objdata",
  "fldinst",
]);

const PLACEHOLDER = /<!?\$Scr_[^>]*>/g;
const isLetter = (c: string) => (c >= "a" && c <= "z") || (c >= "A" && c <= "Z");
const isDigit = (c: string) => c >= "0" && c <= "9";
const isHex = (c: string) => /^[0-9a-fA-F]$/.test(c);

interface Group {
  ignored: boolean;
  /** How many fallback characters follow a \u character (\ucN; 1 unless set). */
  uc: number;
}

export function rtfToHtml(rtf: string): string {
  if (!rtf.includes("\\rtf")) return "";
  const groups: Group[] = [{ ignored: false, uc: 1 }];
  const top = () => groups[groups.length - 1];
  const paras: string[] = [];
  let buffer = "";
  let para = "";
  let bold = false;
  let italic = false;
  let strongOpen = false;
  let emOpen = false;

  const flush = () => {
    const text = buffer.replace(PLACEHOLDER, "");
    buffer = "";
    if (top().ignored || !text) return;
    if (bold && !strongOpen) {
      para += "<strong>";
      strongOpen = true;
    }
    if (italic && !emOpen) {
      para += "<em>";
      emOpen = true;
    }
    para += escapeHtml(text);
  };
  const closeEmphasis = () => {
    if (emOpen) para += "</em>";
    if (strongOpen) para += "</strong>";
    emOpen = strongOpen = false;
  };
  const endParagraph = () => {
    closeEmphasis();
    const p = para.trim();
    if (p) paras.push(p);
    para = "";
  };
  const byteChar = (n: number) =>
    n < 128 ? String.fromCharCode(n) : (WINDOWS_1252_HIGH[n] ?? String.fromCharCode(n));

  /** Skips the fallback of a \u character: n characters, a \'hh escape counting as one. */
  const skipFallback = (at: number, n: number): number => {
    let i = at;
    for (let k = 0; k < n && i < rtf.length; k++) {
      const c = rtf[i];
      if (c === "{" || c === "}") break;
      if (c === "\\") {
        if (rtf[i + 1] === "'" && isHex(rtf[i + 2] ?? "") && isHex(rtf[i + 3] ?? "")) i += 4;
        else break;
      } else i++;
    }
    return i;
  };

  let i = 0;
  while (i < rtf.length) {
    const c = rtf[i];
    if (c === "{") {
      flush();
      groups.push({ ...top() });
      i++;
    } else if (c === "}") {
      flush();
      if (groups.length > 1) groups.pop();
      i++;
    } else if (c === "\\") {
      const next = rtf[i + 1] ?? "";
      if (next === "\\" || next === "{" || next === "}") {
        buffer += next;
        i += 2;
      } else if (next === "\n" || next === "\r") {
        flush();
        if (!top().ignored) endParagraph();
        i += 2;
      } else if (next === "'" && isHex(rtf[i + 2] ?? "") && isHex(rtf[i + 3] ?? "")) {
        buffer += byteChar(parseInt(rtf.slice(i + 2, i + 4), 16));
        i += 4;
      } else if (next === "*") {
        flush();
        top().ignored = true;
        i += 2;
      } else if (isLetter(next)) {
        let j = i + 1;
        while (j < rtf.length && isLetter(rtf[j])) j++;
        const word = rtf.slice(i + 1, j);
        let k = j;
        if (rtf[k] === "-") k++;
        while (k < rtf.length && isDigit(rtf[k])) k++;
        const numText = rtf.slice(j, k);
        const num = numText && numText !== "-" ? parseInt(numText, 10) : null;
        if (rtf[k] === " ") k++;
        i = k;
        flush();
        if (word === "u" && num !== null) {
          buffer += String.fromCharCode(num < 0 ? num + 65536 : num);
          i = skipFallback(i, top().uc);
        } else if (word === "uc" && num !== null) top().uc = Math.max(0, num);
        else if (word === "bin") {
          // Raw bytes follow: never text, whatever they hold.
          i += Math.max(0, num ?? 0);
        } else if (RTF_SKIPPED_DESTINATIONS.has(word)) top().ignored = true;
        else if (word === "par" || word === "pard" || word === "line") {
          if (!top().ignored) endParagraph();
        } else if (word === "b" || word === "i") {
          closeEmphasis();
          if (word === "b") bold = num !== 0;
          else italic = num !== 0;
        } else if (word === "plain") {
          closeEmphasis();
          bold = italic = false;
        }
      } else {
        // Control symbols (\~, \-, \_ …) are dropped.
        i += 2;
      }
    } else {
      if (c !== "\n" && c !== "\r") buffer += c;
      i++;
    }
  }
  flush();
  endParagraph();
  return paras.map((p) => `<p>${p}</p>`).join("");
}
