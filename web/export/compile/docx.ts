// The Word manuscript: standard manuscript format for prose, the fixed script page for
// screenplays and plays, and the invisible review anchors around every beat.
import { extractBeatId, geomFor, isScriptLike, twips, type ScriptGeom } from "@/writer/format";
import {
  coreProps,
  customProps,
  docxContentTypes,
  docxFirstHeader,
  docxFooter,
  docxHeader,
  docxStyles,
  documentRels,
  NS_R,
  NS_W,
  packageRels,
  type PartFlags,
} from "./docxParts";
import { totalCompiledWords } from "./gather";
import { chapterHeadingLines, draftNoticeText, pagesOf, surnameOf } from "./matter";
import { noteToParas } from "./paragraphs";
import type { CompileOptions, CompileParagraph, MatterPage, TextRun } from "./types";
import { XML_DECL_STANDALONE as DECL, xmlText } from "./xmlText";
import { storedZip } from "./zip";

interface PPr {
  style?: string;
  pageBreak?: boolean;
  before?: number;
  after?: number;
  line?: 240 | 480;
  exact?: boolean;
  left?: number;
  right?: number;
  firstLine?: number;
  jc?: "center" | "right" | "left";
}
interface RPr {
  b?: boolean;
  i?: boolean;
  caps?: boolean;
  u?: boolean;
  sz?: number;
}

// Properties in the order the WordprocessingML schema requires.
function pPr(p: PPr): string {
  let x = "";
  if (p.style) x += `<w:pStyle w:val="${p.style}"/>`;
  if (p.pageBreak) x += "<w:pageBreakBefore/>";
  const sp: string[] = [];
  if (p.before !== undefined) sp.push(`w:before="${p.before}"`);
  if (p.after !== undefined) sp.push(`w:after="${p.after}"`);
  if (p.line) sp.push(`w:line="${p.line}"`, `w:lineRule="${p.exact ? "exact" : "auto"}"`);
  if (sp.length) x += `<w:spacing ${sp.join(" ")}/>`;
  const ind: string[] = [];
  if (p.left) ind.push(`w:left="${p.left}"`);
  if (p.right) ind.push(`w:right="${p.right}"`);
  if (p.firstLine) ind.push(`w:firstLine="${p.firstLine}"`);
  if (ind.length) x += `<w:ind ${ind.join(" ")}/>`;
  if (p.jc) x += `<w:jc w:val="${p.jc}"/>`;
  return x ? `<w:pPr>${x}</w:pPr>` : "";
}

function rPr(r: RPr): string {
  let x = "";
  if (r.b) x += "<w:b/>";
  if (r.i) x += "<w:i/>";
  if (r.caps) x += "<w:caps/>";
  if (r.sz) x += `<w:sz w:val="${r.sz}"/><w:szCs w:val="${r.sz}"/>`;
  if (r.u) x += '<w:u w:val="single"/>';
  return x ? `<w:rPr>${x}</w:rPr>` : "";
}

const run = (text: string, r: RPr = {}) =>
  `<w:r>${rPr(r)}<w:t xml:space="preserve">${xmlText(text)}</w:t></w:r>`;
const para = (p: PPr, runs: string) => `<w:p>${pPr(p)}${runs}</w:p>`;
const textPara = (p: PPr, text: string, r: RPr = {}) => para(p, text ? run(text, r) : "");

const DOUBLE = { line: 480 } as const;
const SINGLE = { line: 240 } as const;

/** "b" and the beat id without dashes, when that makes a valid bookmark name. */
export function docxBookmarkName(html: string): string | null {
  const id = extractBeatId(html);
  if (!id) return null;
  const name = "b" + id.replace(/-/g, "");
  return /^[A-Za-z_][A-Za-z0-9_]*$/.test(name) && name.length <= 40 ? name : null;
}

function aboutWords(total: number): string {
  const n = 1000 * Math.max(1, Math.round(total / 1000));
  return `about ${n.toLocaleString("en-US")} words`;
}

function docxTitlePage(o: CompileOptions, script: boolean): string[] {
  const author = o.meta.author.trim() ? o.meta.author : "";
  const contact = o.meta.contact ?? "";
  const title = o.title.toUpperCase();
  if (script) {
    const out = [
      textPara({ ...SINGLE, before: 3600, after: 0, jc: "center" }, title),
      textPara({ before: 480, jc: "center" }, "written by"),
    ];
    if (author) out.push(textPara({ before: 480, jc: "center" }, author));
    if (contact.trim())
      contact
        .split(/\r?\n/)
        .forEach((l, i) =>
          out.push(textPara({ ...SINGLE, before: i === 0 ? 4320 : 0, jc: "left" }, l)),
        );
    out.push(para({ pageBreak: true }, ""));
    return out;
  }
  const block = contact.trim() ? contact.split(/\r?\n/) : author ? [author] : [];
  const out = block.map((l) => textPara({ ...SINGLE, before: 0, after: 0, jc: "left" }, l));
  out.push(textPara({ ...SINGLE, jc: "right" }, aboutWords(totalCompiledWords(o.chapters))));
  out.push(textPara({ ...DOUBLE, before: 4800, after: 0, jc: "center" }, title));
  if (author) out.push(textPara({ ...DOUBLE, jc: "center" }, `by ${author}`));
  return out;
}

const SIZE = { small: 20, normal: undefined, large: 32 } as const;

export function docxMatterPage(page: MatterPage): string[] {
  return noteToParas(page.html).map((p, k) =>
    para(
      {
        ...DOUBLE,
        after: 0,
        pageBreak: k === 0,
        ...(k === 0 ? { before: page.vertical === "middle" ? 3600 : 0 } : {}),
        ...(page.align === "center" ? { jc: "center" as const } : {}),
      },
      p.runs.map((r) => run(r.text, { b: r.b, i: r.i, sz: SIZE[page.size] })).join(""),
    ),
  );
}

const proseRuns = (runs: TextRun[]) =>
  runs.map((r) => run(r.text, { b: r.b, i: r.i, u: r.u })).join("");

function scriptPara(p: CompileParagraph, geom: Record<string, ScriptGeom>): string {
  const g = geom[p.el ?? "s-action"];
  const cls = p.el !== null;
  const props: PPr = {
    line: 240,
    exact: true,
    before: 240 * g.blankBefore,
    after: 0,
    left: twips(g.fromMarginIn),
    right: twips(g.rightFromMarginIn),
    ...(g.rightAlign ? { jc: "right" as const } : g.center ? { jc: "center" as const } : {}),
  };
  const runs = p.runs
    .map((r) => run(r.text, { b: r.b, i: (cls && g.italic) || r.i, u: r.u, caps: cls && g.upper }))
    .join("");
  return para(props, runs);
}

function documentXml(o: CompileOptions, anchors: boolean): string {
  const script = isScriptLike(o.writingStyle);
  const plain = o.writingStyle === "plain";
  const geom = geomFor(o.writingStyle);
  const meta = o.meta;
  const body: string[] = docxTitlePage(o, script);
  for (const page of pagesOf(meta, "front")) body.push(...docxMatterPage(page));
  const named = o.chapters.filter((c) => c.name !== null);
  if (!script && meta.includeToc && named.length) {
    body.push(
      textPara({ pageBreak: true, ...DOUBLE, before: 3600, after: 0, jc: "center" }, "Contents", {
        b: true,
      }),
    );
    o.chapters.forEach((c, i) => {
      if (c.name === null) return;
      const label = chapterHeadingLines(c.name, i + 1, meta.headingStyle).join(" · ") || c.name;
      body.push(textPara({ ...DOUBLE, jc: "center" }, label));
    });
  }
  let bookmark = 0;
  o.chapters.forEach((c, ci) => {
    // Without a heading (board order) the first beat still starts on a page of its own.
    let breakFirst = !script && chapterHeadingLines(c.name, ci + 1, meta.headingStyle).length === 0;
    if (!script) {
      const [first, second] = chapterHeadingLines(c.name, ci + 1, meta.headingStyle);
      if (first !== undefined)
        body.push(
          textPara(
            {
              style: "Heading1",
              pageBreak: true,
              ...DOUBLE,
              before: 3600,
              after: 480,
              jc: "center",
            },
            first,
          ),
        );
      if (second !== undefined)
        body.push(
          textPara({ style: "Heading2", ...DOUBLE, before: 0, after: 480, jc: "center" }, second),
        );
    }
    c.beats.forEach((b, bi) => {
      if (!script && bi > 0)
        body.push(
          meta.separator === "hash"
            ? textPara({ ...DOUBLE, jc: "center" }, "#")
            : para({ ...DOUBLE }, ""),
        );
      const name = anchors ? docxBookmarkName(b.html) : null;
      const id = name ? ++bookmark : 0;
      if (name) body.push(`<w:bookmarkStart w:id="${id}" w:name="${name}"/>`);
      for (const p of noteToParas(b.html, o.gapMode)) {
        const pageBreak = breakFirst;
        breakFirst = false;
        if (script) body.push(scriptPara(p, geom));
        else if (plain)
          body.push(para({ pageBreak, ...DOUBLE, before: 0, after: 180 }, proseRuns(p.runs)));
        else
          body.push(
            para({ pageBreak, ...DOUBLE, before: 0, after: 0, firstLine: 720 }, proseRuns(p.runs)),
          );
      }
      if (name) body.push(`<w:bookmarkEnd w:id="${id}"/>`);
    });
  });
  body.push(textPara({ ...DOUBLE, before: 960, jc: "center" }, "THE END"));
  for (const page of pagesOf(meta, "back")) body.push(...docxMatterPage(page));

  const wm = !!o.watermark;
  const sect =
    "<w:sectPr>" +
    '<w:headerReference w:type="default" r:id="rIdHdr"/>' +
    (wm
      ? '<w:headerReference w:type="first" r:id="rIdHdrFirst"/>' +
        '<w:footerReference w:type="default" r:id="rIdFtr"/>' +
        '<w:footerReference w:type="first" r:id="rIdFtrFirst"/>'
      : "") +
    '<w:pgSz w:w="12240" w:h="15840"/>' +
    `<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="${script ? 2160 : 1440}" w:header="720" w:footer="720" w:gutter="0"/>` +
    "<w:titlePg/></w:sectPr>";
  return (
    DECL +
    `<w:document xmlns:w="${NS_W}" xmlns:r="${NS_R}"><w:body>${body.join("")}${sect}</w:body></w:document>`
  );
}

function headerText(o: CompileOptions): string {
  const parts = [
    o.watermark?.draft ? "DRAFT" : "",
    surnameOf(o.meta.author ?? ""),
    o.title.toUpperCase(),
  ].filter(Boolean);
  return parts.length ? parts.join(" / ") + " / " : "";
}

/** The XML parts of the package, in their order in the archive. */
export function docxParts(o: CompileOptions): [string, string][] {
  const anchors = o.anchors !== false;
  const flags: PartFlags = { customProp: anchors && !!o.exportId, watermark: !!o.watermark };
  const script = isScriptLike(o.writingStyle);
  const font = script || o.meta.font === "courier" ? "Courier New" : "Times New Roman";
  const draft = !!o.watermark?.draft;
  const parts: [string, string][] = [
    ["[Content_Types].xml", docxContentTypes(flags)],
    ["_rels/.rels", packageRels(flags)],
  ];
  if (flags.customProp) parts.push(["docProps/custom.xml", customProps(o.exportId!)]);
  parts.push(
    ["word/document.xml", documentXml(o, anchors)],
    ["word/styles.xml", docxStyles(font)],
    ["word/header1.xml", docxHeader(headerText(o), draft)],
  );
  if (o.watermark)
    parts.push(
      ["word/header2.xml", docxFirstHeader(draft)],
      ["word/footer1.xml", docxFooter(draftNoticeText(o.watermark))],
    );
  parts.push(
    ["word/_rels/document.xml.rels", documentRels(flags)],
    ["docProps/core.xml", coreProps(o.title, o.meta.author ?? "")],
  );
  return parts;
}

/** The .docx file of a compiled manuscript. */
export function compileDocx(o: CompileOptions): Promise<Uint8Array> {
  return storedZip(docxParts(o));
}
