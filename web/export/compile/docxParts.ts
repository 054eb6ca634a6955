// The fixed parts of a Word package: content types, relationships, properties, styles,
// headers, the footer and the diagonal DRAFT mark.
import { XML_DECL_STANDALONE as DECL, xmlText } from "./xmlText";

export const NS_W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
export const NS_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const NS_PKG_REL = "http://schemas.openxmlformats.org/package/2006/relationships";
const REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const CT = "application/vnd.openxmlformats-officedocument.wordprocessingml";
const HDR_NS = `xmlns:w="${NS_W}" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:w10="urn:schemas-microsoft-com:office:word"`;

export interface PartFlags {
  customProp: boolean;
  watermark: boolean;
}

export function docxContentTypes({ customProp, watermark }: PartFlags): string {
  const o = (part: string, type: string) => `<Override PartName="${part}" ContentType="${type}"/>`;
  return (
    DECL +
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="xml" ContentType="application/xml"/>' +
    o("/word/document.xml", `${CT}.document.main+xml`) +
    o("/word/styles.xml", `${CT}.styles+xml`) +
    o("/word/header1.xml", `${CT}.header+xml`) +
    (customProp
      ? o(
          "/docProps/custom.xml",
          "application/vnd.openxmlformats-officedocument.custom-properties+xml",
        )
      : "") +
    (watermark
      ? o("/word/header2.xml", `${CT}.header+xml`) + o("/word/footer1.xml", `${CT}.footer+xml`)
      : "") +
    o("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml") +
    "</Types>"
  );
}

const rel = (id: string, type: string, target: string) =>
  `<Relationship Id="${id}" Type="${type}" Target="${target}"/>`;

export function packageRels({ customProp }: PartFlags): string {
  return (
    DECL +
    `<Relationships xmlns="${NS_PKG_REL}">` +
    rel("rId1", `${REL}/officeDocument`, "word/document.xml") +
    rel("rId2", `${NS_PKG_REL}/metadata/core-properties`, "docProps/core.xml") +
    (customProp ? rel("rId3", `${REL}/custom-properties`, "docProps/custom.xml") : "") +
    "</Relationships>"
  );
}

export function documentRels({ watermark }: PartFlags): string {
  return (
    DECL +
    `<Relationships xmlns="${NS_PKG_REL}">` +
    rel("rIdStyles", `${REL}/styles`, "styles.xml") +
    rel("rIdHdr", `${REL}/header`, "header1.xml") +
    (watermark
      ? rel("rIdHdrFirst", `${REL}/header`, "header2.xml") +
        rel("rIdFtr", `${REL}/footer`, "footer1.xml") +
        rel("rIdFtrFirst", `${REL}/footer`, "footer1.xml")
      : "") +
    "</Relationships>"
  );
}

/** The property the review import finds the export by. */
export const EXPORT_ID_PROPERTY = "TalewrightExportId";

export function customProps(exportId: string): string {
  return (
    DECL +
    '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">' +
    `<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="${EXPORT_ID_PROPERTY}">` +
    `<vt:lpwstr>${xmlText(exportId)}</vt:lpwstr></property></Properties>`
  );
}

export function coreProps(title: string, author: string): string {
  return (
    DECL +
    '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/">' +
    `<dc:title>${xmlText(title)}</dc:title><dc:creator>${xmlText(author)}</dc:creator>` +
    "</cp:coreProperties>"
  );
}

export function docxStyles(font: string): string {
  const f = xmlText(font);
  const heading = (id: string, name: string, level: number) =>
    `<w:style w:type="paragraph" w:styleId="${id}"><w:name w:val="${name}"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:outlineLvl w:val="${level}"/></w:pPr></w:style>`;
  return (
    DECL +
    `<w:styles xmlns:w="${NS_W}">` +
    `<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="${f}" w:hAnsi="${f}" w:cs="${f}"/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr></w:rPrDefault>` +
    '<w:pPrDefault><w:pPr><w:spacing w:before="0" w:after="0"/></w:pPr></w:pPrDefault></w:docDefaults>' +
    '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>' +
    heading("Heading1", "heading 1", 0) +
    heading("Heading2", "heading 2", 1) +
    "</w:styles>"
  );
}

const SINGLE = '<w:spacing w:line="240" w:lineRule="auto"/>';

const FORMULAS = [
  "sum #0 0 10800",
  "prod #0 2 1",
  "sum 21600 0 @1",
  "sum 0 0 @2",
  "sum 21600 0 @3",
  "if @0 @3 0",
  "if @0 21600 @1",
  "if @0 0 @2",
  "if @0 @4 21600",
  "mid @5 @6",
  "mid @8 @5",
  "mid @7 @8",
  "mid @6 @7",
  "sum @6 0 @5",
];
const SHAPE_STYLE =
  "position:absolute;margin-left:0;margin-top:0;width:478.8pt;height:180.85pt;rotation:315;z-index:-251638784;mso-wrap-edited:f;mso-width-percent:0;mso-height-percent:0;mso-position-horizontal:center;mso-position-horizontal-relative:margin;mso-position-vertical:center;mso-position-vertical-relative:margin";

/** Word's grey diagonal "DRAFT" behind every page, as a VML text-path shape in the header. */
export function docxWatermarkShape(): string {
  return (
    `<w:p><w:pPr>${SINGLE}</w:pPr><w:r><w:pict>` +
    '<v:shapetype id="_x0000_t136" coordsize="21600,21600" o:spt="136" adj="10800" path="m@7,l@8,m@5,21600l@6,21600e">' +
    `<v:formulas>${FORMULAS.map((f) => `<v:f eqn="${f}"/>`).join("")}</v:formulas>` +
    '<v:path textpathok="t" o:connecttype="custom" o:connectlocs="@9,0;@10,10800;@11,21600;@12,10800" o:connectangles="270,180,90,0"/>' +
    '<v:textpath on="t" fitshape="t"/>' +
    '<v:handles><v:h position="#0,bottomRight" xrange="6629,14971"/></v:handles>' +
    '<o:lock v:ext="edit" text="t" shapetype="t"/></v:shapetype>' +
    `<v:shape id="PowerPlusWaterMarkObject1" o:spid="_x0000_s1030" type="#_x0000_t136" style="${SHAPE_STYLE}" o:allowincell="f" fillcolor="#bfbfbf" stroked="f">` +
    '<v:handles><v:h position="#0,center" xrange="6629,14971"/></v:handles>' +
    '<o:lock v:ext="edit" selection="t"/>' +
    '<v:fill opacity="45219f"/>' +
    '<v:textpath style="font-family:&quot;Arial Black&quot;;font-size:1pt;font-weight:bold;font-style:italic" string="DRAFT"/>' +
    "</v:shape></w:pict></w:r></w:p>"
  );
}

/** The running header: "[DRAFT / ]Surname / TITLE / " and the page number. */
export function docxHeader(text: string, draft: boolean): string {
  return (
    DECL +
    `<w:hdr ${HDR_NS}>` +
    (draft ? docxWatermarkShape() : "") +
    `<w:p><w:pPr>${SINGLE}<w:jc w:val="right"/></w:pPr>` +
    `<w:r><w:t xml:space="preserve">${xmlText(text)}</w:t></w:r>` +
    '<w:fldSimple w:instr=" PAGE "><w:r><w:t>2</w:t></w:r></w:fldSimple></w:p>' +
    "</w:hdr>"
  );
}

/** The first page's header: only the mark, when there is one (else one empty paragraph, as a
 * header part must hold one for Word to open the file). */
export function docxFirstHeader(draft: boolean): string {
  return DECL + `<w:hdr ${HDR_NS}>` + (draft ? docxWatermarkShape() : "<w:p/>") + "</w:hdr>";
}

export function docxFooter(notice: string): string {
  return (
    DECL +
    `<w:ftr xmlns:w="${NS_W}">` +
    `<w:p><w:pPr>${SINGLE}<w:jc w:val="center"/></w:pPr>` +
    `<w:r><w:rPr><w:color w:val="808080"/><w:sz w:val="16"/><w:szCs w:val="16"/></w:rPr>` +
    `<w:t xml:space="preserve">${xmlText(notice)}</w:t></w:r></w:p></w:ftr>`
  );
}
