// The EPUB 3 e-book: one XHTML file per page and per chapter, navigation, package document.
import { isScriptLike } from "@/writer/format";
import { epubCss } from "./epubCss";
import { chapterHeadingLines, draftNoticeText, pagesOf } from "./matter";
import { noteToParas } from "./paragraphs";
import type { CompileOptions, MatterPage, TextRun } from "./types";
import { XML_DECL, xmlText } from "./xmlText";
import { storedZip } from "./zip";

const JPEG_PREFIX = "data:image/jpeg;base64,";

/** The run's escaped text, underline innermost and bold outermost. */
export function epubRuns(runs: TextRun[]): string {
  return runs
    .map((r) => {
      let t = xmlText(r.text);
      if (r.u) t = `<span style="text-decoration:underline">${t}</span>`;
      if (r.i) t = `<em>${t}</em>`;
      if (r.b) t = `<strong>${t}</strong>`;
      return t;
    })
    .join("");
}

export function epubMatterPage(page: MatterPage): string {
  const cls = ["mp"];
  if (page.align === "center") cls.push("mp-center");
  if (page.vertical === "middle") cls.push("mp-middle");
  if (page.size === "small") cls.push("mp-small");
  if (page.size === "large") cls.push("mp-large");
  const paras = noteToParas(page.html)
    .map((p) => `<p>${epubRuns(p.runs)}</p>`)
    .join("");
  return `<div class="${cls.join(" ")}">${paras}</div>`;
}

interface ContentFile {
  id: string;
  file: string;
  nav: string | null;
  title: string;
  body: string;
}

function xhtml(title: string, body: string, wm: boolean): string {
  return (
    `${XML_DECL}\n<!DOCTYPE html>\n` +
    `<html xmlns="http://www.w3.org/1999/xhtml"><head><meta charset="utf-8"/><title>${xmlText(title)}</title>` +
    `<link rel="stylesheet" type="text/css" href="style.css"/></head>` +
    `<body${wm ? ' class="wm"' : ""}>${body}</body></html>`
  );
}

function bookId(): string {
  const c = globalThis.crypto as Crypto | undefined;
  return c && typeof c.randomUUID === "function"
    ? c.randomUUID()
    : `${Date.now()}-${Math.random().toString(36).slice(2, 10)}`;
}

function contentFiles(o: CompileOptions, hasCover: boolean): ContentFile[] {
  const meta = o.meta;
  const script = isScriptLike(o.writingStyle);
  const author = meta.author.trim();
  const files: ContentFile[] = [];
  if (hasCover)
    files.push({
      id: "coverpage",
      file: "cover.xhtml",
      nav: null,
      title: "Cover",
      body: `<div class="cover"><img src="images/cover.jpg" alt="${xmlText(o.title)}"/></div>`,
    });
  const notice = o.watermark ? draftNoticeText(o.watermark) : "";
  if (o.watermark)
    files.push({
      id: "notice",
      file: "notice.xhtml",
      nav: null,
      title: o.watermark.draft ? "Draft Notice" : "Notice",
      body:
        '<div class="mp mp-center mp-middle">' +
        (o.watermark.draft ? "<p><strong>DRAFT</strong></p>" : "") +
        `<p>${xmlText(notice)}</p></div>`,
    });
  files.push({
    id: "titlepage",
    file: "title.xhtml",
    nav: "Title Page",
    title: o.title,
    body:
      `<div class="title-page"><h1>${xmlText(o.title.toUpperCase())}</h1>` +
      (author ? `<p>by ${xmlText(meta.author)}</p>` : "") +
      "</div>",
  });
  pagesOf(meta, "front").forEach((p, i) =>
    files.push({
      id: `front${i + 1}`,
      file: `front-${i + 1}.xhtml`,
      nav: p.title || null,
      title: p.title || "Front Matter",
      body: epubMatterPage(p),
    }),
  );
  const noteP = `<p class="draft-note">${xmlText(notice)}</p>`;
  o.chapters.forEach((c, ci) => {
    const n = ci + 1;
    const lines = chapterHeadingLines(c.name, n, meta.headingStyle);
    const label = lines.join(" · ") || c.name || (o.chapters.length === 1 ? o.title : `Part ${n}`);
    let body = "";
    if (lines[0] !== undefined) body += `<h2 class="chapter">${xmlText(lines[0])}</h2>`;
    if (lines[1] !== undefined) body += `<h3 class="chapter-name">${xmlText(lines[1])}</h3>`;
    if (o.watermark) body += noteP;
    c.beats.forEach((b, bi) => {
      if (bi > 0) body += `<p class="sep">${meta.separator === "hash" ? "#" : "&#160;"}</p>`;
      noteToParas(b.html, o.gapMode).forEach((p, pi) => {
        const cls = script ? p.el : pi === 0 ? "first" : null;
        body += `<p${cls ? ` class="${cls}"` : ""}>${epubRuns(p.runs)}</p>`;
      });
    });
    if (o.watermark) body += noteP;
    if (ci === o.chapters.length - 1) body += '<p class="the-end">THE END</p>';
    files.push({ id: `ch${n}`, file: `ch-${n}.xhtml`, nav: label, title: label, body });
  });
  pagesOf(meta, "back").forEach((p, i) =>
    files.push({
      id: `back${i + 1}`,
      file: `back-${i + 1}.xhtml`,
      nav: p.title || null,
      title: p.title || "Back Matter",
      body: epubMatterPage(p),
    }),
  );
  return files;
}

function navXhtml(files: ContentFile[]): string {
  const items = files
    .filter((f) => f.nav !== null)
    .map((f) => `<li><a href="${f.file}">${xmlText(f.nav)}</a></li>`)
    .join("");
  return (
    `${XML_DECL}\n<!DOCTYPE html>\n` +
    '<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops"><head><meta charset="utf-8"/><title>Contents</title></head>' +
    `<body><nav epub:type="toc"><h1>Contents</h1><ol>${items}</ol></nav></body></html>`
  );
}

function contentOpf(o: CompileOptions, files: ContentFile[], hasCover: boolean, now: Date): string {
  const author = o.meta.author.trim();
  const title = o.title + (o.watermark?.draft ? " (DRAFT)" : "");
  const modified = now.toISOString().replace(/\.\d{3}Z$/, "Z");
  return (
    XML_DECL +
    '<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="bookid">' +
    '<metadata xmlns:dc="http://purl.org/dc/elements/1.1/">' +
    `<dc:identifier id="bookid">urn:uuid:${bookId()}</dc:identifier>` +
    `<dc:title>${xmlText(title)}</dc:title>` +
    (author ? `<dc:creator>${xmlText(o.meta.author)}</dc:creator>` : "") +
    "<dc:language>en</dc:language>" +
    `<meta property="dcterms:modified">${modified}</meta>` +
    (hasCover ? '<meta name="cover" content="cover-img"/>' : "") +
    "</metadata><manifest>" +
    '<item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>' +
    '<item id="css" href="style.css" media-type="text/css"/>' +
    (hasCover
      ? '<item id="cover-img" href="images/cover.jpg" media-type="image/jpeg" properties="cover-image"/>'
      : "") +
    files
      .map((f) => `<item id="${f.id}" href="${f.file}" media-type="application/xhtml+xml"/>`)
      .join("") +
    "</manifest><spine>" +
    files.map((f) => `<itemref idref="${f.id}"/>`).join("") +
    "</spine></package>"
  );
}

function coverBytes(cover: string | null | undefined): Uint8Array | null {
  if (!cover || !cover.startsWith(JPEG_PREFIX)) return null;
  try {
    const bin = atob(cover.slice(JPEG_PREFIX.length));
    const out = new Uint8Array(bin.length);
    for (let i = 0; i < bin.length; i++) out[i] = bin.charCodeAt(i);
    return out.length ? out : null;
  } catch {
    return null;
  }
}

/** The entries of the archive, in order. */
export function epubEntries(
  o: CompileOptions,
  cover?: string | null,
  now = new Date(),
): [string, string | Uint8Array][] {
  const image = coverBytes(cover);
  const files = contentFiles(o, !!image);
  const wm = !!o.watermark?.draft;
  const entries: [string, string | Uint8Array][] = [
    ["mimetype", "application/epub+zip"],
    [
      "META-INF/container.xml",
      `${XML_DECL}<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>`,
    ],
    ["OEBPS/style.css", epubCss(o.writingStyle)],
  ];
  for (const f of files) {
    if (f.id === "coverpage" && image) entries.push(["OEBPS/images/cover.jpg", image]);
    entries.push([`OEBPS/${f.file}`, xhtml(f.title, f.body, wm)]);
  }
  entries.push(["OEBPS/nav.xhtml", navXhtml(files)]);
  entries.push(["OEBPS/content.opf", contentOpf(o, files, !!image, now)]);
  return entries;
}

/** The .epub file; the cover is used only when it is a JPEG data URL. */
export function compileEpub(o: CompileOptions, cover?: string | null): Promise<Uint8Array> {
  return storedZip(epubEntries(o, cover));
}
