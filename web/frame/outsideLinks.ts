/**
 * The address a click on `href` must hand to the system instead of the web view: mail and
 * phone links, and http(s) links to another origin. Null: the link stays in the web view.
 */
export function outsideLinkTarget(href: string, pageHref: string): string | null {
  let url: URL;
  let page: URL;
  try {
    page = new URL(pageHref);
    url = new URL(href, page);
  } catch {
    return null;
  }
  if (url.protocol === "mailto:" || url.protocol === "tel:") return url.href;
  if ((url.protocol === "http:" || url.protocol === "https:") && url.origin !== page.origin)
    return url.href;
  return null;
}
