// The standalone document "Save as PDF" hands to the system viewer: the view's canvas as it
// stands on screen, with the report stylesheet and a print call once the page has loaded.
import { escapeHtml } from "@/writer/format/escape";

export function reportDocumentTitle(projectName: string, viewTitle: string): string {
  return `${projectName || "Report"} — ${viewTitle}`;
}

export function reportPrintDocument(opts: {
  title: string;
  css: string;
  canvasHtml: string;
}): string {
  return [
    "<!DOCTYPE html>",
    '<html><head><meta charset="utf-8">',
    `<title>${escapeHtml(opts.title)}</title>`,
    `<style>${opts.css}html,body{margin:0;background:#fff}</style>`,
    '</head><body class="rh"><div class="report-overlay rh"><div class="rh-canvas">',
    opts.canvasHtml,
    "</div></div>",
    '<script>window.addEventListener("load",function(){setTimeout(function(){window.print()},350)});</script>',
    "</body></html>",
  ].join("");
}
