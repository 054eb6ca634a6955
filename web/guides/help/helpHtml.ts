// Article HTML comes from the service: it is sanitised (DOMPurify's defaults: no scripts, no
// event handlers) before it is put into the page.
import DOMPurify from "dompurify";

export const cleanHelpHtml = (html: string): string =>
  DOMPurify.isSupported ? DOMPurify.sanitize(html) : "";
