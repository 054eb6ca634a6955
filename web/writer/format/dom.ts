/** True where an HTML parser is available (the page, the test environment). */
export function hasDom(): boolean {
  return typeof document !== "undefined" && typeof document.createElement === "function";
}

/**
 * A detached, inert fragment of the HTML: a template's content runs no scripts and loads no
 * images, so hostile beat text can be inspected safely.
 */
export function parseFragment(html: string): DocumentFragment {
  if (!hasDom()) throw new Error("HTML parsing needs a document");
  const t = document.createElement("template");
  t.innerHTML = html;
  return t.content;
}

/**
 * Serialises a fragment without moving it into the live document: adopting an `img` there
 * would start loading it and run its error handler, even while detached.
 */
export function fragmentHtml(frag: DocumentFragment): string {
  const t = document.createElement("template");
  t.content.appendChild(frag);
  return t.innerHTML;
}
