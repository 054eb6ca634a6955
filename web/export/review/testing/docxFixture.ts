// Returned Word documents written by hand and zipped at test time.
import JSZip from "jszip";
import pako from "pako";

const W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';

export const anchorName = (beatId: string) => `b${beatId.replace(/-/g, "")}`;

/** Paragraphs enclosed in the beat's bookmark pair. */
export const anchored = (beatId: string, bookmarkId: number, paras: string) =>
  `<w:bookmarkStart w:id="${bookmarkId}" w:name="${anchorName(beatId)}"/>${paras}<w:bookmarkEnd w:id="${bookmarkId}"/>`;

export const para = (inner: string) => `<w:p>${inner}</w:p>`;
export const run = (text: string, rPr = "") =>
  `<w:r>${rPr ? `<w:rPr>${rPr}</w:rPr>` : ""}<w:t xml:space="preserve">${text}</w:t></w:r>`;
export const ins = (author: string, inner: string) =>
  `<w:ins w:id="9${author.length}" w:author="${author}" w:date="2026-01-02T10:00:00Z">${inner}</w:ins>`;
export const del = (author: string, text: string) =>
  `<w:del w:id="8${author.length}" w:author="${author}" w:date="2026-01-02T10:00:00Z"><w:r><w:delText xml:space="preserve">${text}</w:delText></w:r></w:del>`;

export interface DocxParts {
  body: string;
  comments?: { id: string; author: string; text: string }[];
  exportId?: string;
}

export const documentXml = (body: string) =>
  `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document ${W}><w:body>${body}<w:sectPr/></w:body></w:document>`;

export async function returnedDocx({ body, comments, exportId }: DocxParts): Promise<Uint8Array> {
  const zip = new JSZip();
  zip.file("[Content_Types].xml", '<?xml version="1.0"?><Types/>');
  zip.file("word/document.xml", documentXml(body));
  if (comments)
    zip.file(
      "word/comments.xml",
      `<?xml version="1.0"?><w:comments ${W}>${comments
        .map(
          (c) =>
            `<w:comment w:id="${c.id}" w:author="${c.author}" w:date="2026-01-02T10:00:00Z"><w:p><w:r><w:t>${c.text}</w:t></w:r></w:p></w:comment>`,
        )
        .join("")}</w:comments>`,
    );
  if (exportId !== undefined)
    zip.file(
      "docProps/custom.xml",
      `<?xml version="1.0"?><Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="TalewrightExportId"><vt:lpwstr>${exportId}</vt:lpwstr></property></Properties>`,
    );
  return zip.generateAsync({ type: "uint8array", compression: "DEFLATE" });
}

/**
 * An archive whose word/document.xml inflates to `megabytes` of zeros while declaring a few
 * bytes: one deflated megabyte repeated, as a sync flush leaves each copy byte-aligned.
 */
export function zipBomb(megabytes: number): Uint8Array {
  const d = new pako.Deflate({ raw: true, level: 9 });
  const parts: Uint8Array[] = [];
  d.onData = (c) => void parts.push(c as Uint8Array);
  d.push(new Uint8Array(1_048_576), 2 /* Z_SYNC_FLUSH */);
  const chunk = new Uint8Array(parts.reduce((n, c) => n + c.length, 0));
  parts.reduce((at, c) => (chunk.set(c, at), at + c.length), 0);
  const data = new Uint8Array(chunk.length * megabytes + 2);
  for (let k = 0; k < megabytes; k++) data.set(chunk, k * chunk.length);
  data.set([0x03, 0x00], chunk.length * megabytes); // a final empty block
  const name = new TextEncoder().encode("word/document.xml");
  const local = new Uint8Array(30 + name.length);
  const lv = new DataView(local.buffer);
  lv.setUint32(0, 0x04034b50, true);
  lv.setUint16(4, 20, true);
  lv.setUint16(8, 8, true);
  lv.setUint32(18, data.length, true);
  lv.setUint32(22, 1000, true); // the declared size is a lie
  lv.setUint16(26, name.length, true);
  local.set(name, 30);
  const central = new Uint8Array(46 + name.length);
  const cv = new DataView(central.buffer);
  cv.setUint32(0, 0x02014b50, true);
  cv.setUint16(4, 20, true);
  cv.setUint16(6, 20, true);
  cv.setUint16(10, 8, true);
  cv.setUint32(20, data.length, true);
  cv.setUint32(24, 1000, true);
  cv.setUint16(28, name.length, true);
  cv.setUint32(42, 0, true);
  central.set(name, 46);
  const end = new Uint8Array(22);
  const ev = new DataView(end.buffer);
  ev.setUint32(0, 0x06054b50, true);
  ev.setUint16(8, 1, true);
  ev.setUint16(10, 1, true);
  ev.setUint32(12, central.length, true);
  ev.setUint32(16, local.length + data.length, true);
  const out = new Uint8Array(local.length + data.length + central.length + end.length);
  out.set(local, 0);
  out.set(data, local.length);
  out.set(central, local.length + data.length);
  out.set(end, local.length + data.length + central.length);
  return out;
}
