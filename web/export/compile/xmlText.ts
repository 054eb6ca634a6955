// Text as it may stand in the XML of DOCX, EPUB and FDX files.
import { escapeHtml } from "@/writer/format";

// C0 controls but tab, line feed and carriage return; U+FFFE and U+FFFF; surrogates with no
// partner. XML 1.0 forbids all of them, and one is enough to make a reader refuse the file.
const FORBIDDEN =
  /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/** The text without the characters XML 1.0 does not allow. */
export function stripXmlForbidden(text: string | null | undefined): string {
  return text ? String(text).replace(FORBIDDEN, "") : "";
}

/** Escaped text for XML or XHTML content and quoted attributes. */
export function xmlText(text: string | null | undefined): string {
  return escapeHtml(stripXmlForbidden(text));
}

export const XML_DECL_STANDALONE = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';
export const XML_DECL = '<?xml version="1.0" encoding="UTF-8"?>';
