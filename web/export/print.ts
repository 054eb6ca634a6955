// Printing a self-printing page: the bridge writes it to print-export.html and the system opens
// it in its default viewer, where the page's own script starts printing.
import { nativeExportHtmlAndPrint } from "@/project/bridge/desktopBridge";

/** True once the page was written and handed to the viewer. */
export function printHtmlViaIframe(html: string): Promise<boolean> {
  return nativeExportHtmlAndPrint(html);
}
