// Reads a returned Word document: the beats it carries between their bookmark anchors, with
// every tracked insertion, deletion and comment, walked in document order.
import { ImportRefusal, readArchiveEntries } from "../importLimits";
import { parseXml } from "../import/xmlDocument";
import type {
  ReturnedBeat,
  ReturnedReview,
  ReviewComment,
  ReviewRevision,
  ReviewRun,
} from "./types";

export const NOT_WORD = "That does not look like a Word document.";
export const EXPORT_ID_PROPERTY = "TalewrightExportId";

const DOCUMENT = "word/document.xml";
const COMMENTS = "word/comments.xml";
const CUSTOM = "docProps/custom.xml";

const ANCHOR = /^b([0-9a-fA-F]{32})$/;

/** The beat id a bookmark name stands for, or null: "b" and 32 hex digits, case kept. */
export function anchorBeatId(name: string | null): string | null {
  const m = name ? ANCHOR.exec(name) : null;
  if (!m) return null;
  const h = m[1];
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

const attr = (el: Element, name: string) => el.getAttribute(`w:${name}`) ?? el.getAttribute(name);
const decode = (bytes: Uint8Array) => new TextDecoder("utf-8").decode(bytes);

function readComments(doc: Document | null) {
  const out = new Map<string, { author: string; date: string; text: string }>();
  if (!doc) return out;
  for (const c of Array.from(doc.getElementsByTagName("*"))) {
    if (c.localName !== "comment") continue;
    const text = Array.from(c.getElementsByTagName("*"))
      .filter((t) => t.localName === "t")
      .map((t) => t.textContent ?? "")
      .join("");
    out.set(attr(c, "id") ?? "", {
      author: attr(c, "author") ?? "",
      date: attr(c, "date") ?? "",
      text,
    });
  }
  return out;
}

function readExportId(doc: Document | null): string | null {
  if (!doc) return null;
  for (const p of Array.from(doc.getElementsByTagName("*"))) {
    if (p.localName !== "property" || p.getAttribute("name") !== EXPORT_ID_PROPERTY) continue;
    const v = Array.from(p.children).find((c) => c.localName === "lpwstr");
    return (v ?? p).textContent ?? "";
  }
  return null;
}

// Formatting changes hold the run's old formatting, not its own.
const SKIPPED = new Set([
  "rPrChange",
  "pPrChange",
  "sectPrChange",
  "tblPrChange",
  "trPrChange",
  "tcPrChange",
]);

/** Walks document.xml in order; element start and end are the reader's events. */
function readBody(
  doc: Document,
  comments: Map<string, { author: string; date: string; text: string }>,
  authors: Set<string>,
): ReturnedBeat[] {
  const beats = new Map<string, ReturnedBeat>();
  const open = new Map<string, string | null>(); // bookmark id → beat id, in opening order
  let current: string | null = null;
  let paraBeat: string | null = null;
  let runs: ReviewRun[] = [];
  let sentText = "";
  let returnedText = "";
  let revisions: ReviewRevision[] = [];
  let paraComments: ReviewComment[] = [];
  // Every paragraph's text so far, so a comment across paragraphs still finds its range.
  let allReturned = "";
  let allSent = "";
  const ranges = new Map<string, { returned: number; sent: number }>();
  let change: { kind: "ins" | "del"; author: string; date: string; text: string } | null = null;
  let fmt = { b: false, i: false, u: false };

  const recompute = () => {
    current = null;
    for (const id of open.values()) if (id) current = id;
  };
  const note = (a: string | null) => {
    if (a) authors.add(a);
  };
  const flush = () => {
    if (paraBeat) {
      let beat = beats.get(paraBeat);
      if (!beat) {
        beat = { id: paraBeat, paragraphs: [], sent: [], revisions: [], comments: [] };
        beats.set(paraBeat, beat);
      }
      if (runs.some((r) => /\S/.test(r.text))) beat.paragraphs.push(runs);
      beat.revisions.push(...revisions);
      beat.comments.push(...paraComments);
      const s = sentText.trim();
      if (s) beat.sent.push(s);
    }
    allReturned += returnedText + "\n";
    allSent += sentText + "\n";
    runs = [];
    sentText = returnedText = "";
    revisions = [];
    paraComments = [];
    paraBeat = null;
  };
  const addText = (text: string, deleted: boolean) => {
    if (!text) return;
    const kind =
      deleted || change?.kind === "del" ? "del" : change?.kind === "ins" ? "ins" : "same";
    const run: ReviewRun = { kind, text };
    if (fmt.b) run.b = true;
    if (fmt.i) run.i = true;
    if (fmt.u) run.u = true;
    if (kind !== "same" && change) {
      run.author = change.author;
      run.date = change.date;
    }
    runs.push(run);
    if (kind !== "ins") sentText += text;
    if (kind !== "del") returnedText += text;
    if (change && kind !== "same") change.text += text;
  };
  const anchorOf = (at: { returned: number; sent: number }) => {
    const r = (allReturned + returnedText).slice(at.returned).replace(/\s+/g, " ").trim();
    if (r) return r;
    const s = (allSent + sentText).slice(at.sent).replace(/\s+/g, " ").trim();
    return s || returnedText.trim() || sentText.trim();
  };

  const visit = (el: Element) => {
    const name = el.localName;
    if (SKIPPED.has(name)) return;
    let after: (() => void) | null = null;
    switch (name) {
      case "p":
        paraBeat = current;
        after = flush;
        break;
      case "bookmarkStart":
        open.set(attr(el, "id") ?? "", anchorBeatId(attr(el, "name")));
        recompute();
        if (!paraBeat) paraBeat = current;
        break;
      case "bookmarkEnd":
        open.delete(attr(el, "id") ?? "");
        recompute();
        break;
      case "ins":
      case "del":
      case "moveTo":
      case "moveFrom": {
        const kind = name === "ins" || name === "moveTo" ? "ins" : "del";
        note(attr(el, "author"));
        if (!el.firstElementChild) break; // a paragraph mark's change
        const outer = change;
        const mine = {
          kind,
          author: attr(el, "author") ?? "",
          date: attr(el, "date") ?? "",
          text: "",
        } as const;
        change = { ...mine };
        after = () => {
          if (change?.text)
            revisions.push({ kind, author: mine.author, date: mine.date, text: change.text });
          change = outer;
        };
        break;
      }
      case "commentRangeStart": {
        const id = attr(el, "id") ?? "";
        if (comments.has(id))
          ranges.set(id, {
            returned: allReturned.length + returnedText.length,
            sent: allSent.length + sentText.length,
          });
        break;
      }
      case "commentRangeEnd": {
        const id = attr(el, "id") ?? "";
        const c = comments.get(id);
        if (!c) break;
        const at = ranges.get(id) ?? { returned: allReturned.length, sent: allSent.length };
        paraComments.push({ id, ...c, anchor: anchorOf(at) });
        note(c.author);
        break;
      }
      case "r":
        fmt = { b: false, i: false, u: false };
        after = () => void (fmt = { b: false, i: false, u: false });
        break;
      case "b":
        fmt.b = attr(el, "val") !== "0" && attr(el, "val") !== "false";
        break;
      case "i":
        fmt.i = attr(el, "val") !== "0" && attr(el, "val") !== "false";
        break;
      case "u":
        fmt.u = attr(el, "val") !== "none";
        break;
      case "t":
      case "delText":
        addText(el.textContent ?? "", name === "delText");
        return;
    }
    for (let c = el.firstElementChild; c; c = c.nextElementSibling) visit(c);
    after?.();
  };
  visit(doc.documentElement);
  return [...beats.values()];
}

/** Reads the returned document; throws an `ImportRefusal` for one that cannot be read. */
export async function parseReturnedDocx(bytes: Uint8Array | ArrayBuffer): Promise<ReturnedReview> {
  let parts: Map<string, Uint8Array>;
  try {
    parts = await readArchiveEntries(bytes, [DOCUMENT, COMMENTS, CUSTOM]);
  } catch (err) {
    if (err instanceof ImportRefusal) throw err;
    throw new ImportRefusal(NOT_WORD);
  }
  const body = parts.get(DOCUMENT);
  if (!body) throw new ImportRefusal(NOT_WORD);
  const xml = (name: string) => {
    const b = parts.get(name);
    return b ? parseXml(decode(b), NOT_WORD) : null;
  };
  const doc = parseXml(decode(body), NOT_WORD);
  const authors = new Set<string>();
  const beats = readBody(doc, readComments(xml(COMMENTS)), authors);
  return {
    exportId: readExportId(xml(CUSTOM)),
    beats,
    authors: [...authors].sort(),
  };
}
