// The one way imports read XML: the web view's own parser, refusing entity declarations before
// parsing and turning its error document into the import's own message.
import { declaresEntities, ImportRefusal } from "../importLimits";

export function parseXml(text: string, parseError: string): Document {
  if (declaresEntities(text)) throw new ImportRefusal(parseError);
  let doc: Document;
  try {
    doc = new DOMParser().parseFromString(text, "application/xml");
  } catch {
    throw new ImportRefusal(parseError);
  }
  if (doc.getElementsByTagName("parsererror").length > 0) throw new ImportRefusal(parseError);
  return doc;
}

/** The element children of `el` with the given name, in order. */
export const childElements = (el: Element, name: string): Element[] =>
  Array.from(el.children).filter((c) => c.nodeName === name);
