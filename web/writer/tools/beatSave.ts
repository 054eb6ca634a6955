// Saving a one-beat export: through the system save dialog on the desktop, as a download in a
// browser. Only a written file is reported as saved; a cancel says nothing, a failure its reason.
import { nativeSaveTextFile, type SaveOutcome } from "@/project/bridge/desktopBridge";
import { exportMime } from "./beatExport";

const onDesktop = () => typeof window !== "undefined" && !!window.__TALEWRIGHT__;

function download(data: string | Uint8Array, fileName: string): void {
  const part: BlobPart = typeof data === "string" ? data : new Uint8Array(data);
  const url = URL.createObjectURL(new Blob([part], { type: exportMime(fileName) }));
  const a = document.createElement("a");
  a.href = url;
  a.download = fileName;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/** The toast of an outcome, or null for a cancelled dialog. */
export function saveToast(fileName: string, o: SaveOutcome | "downloaded"): string | null {
  if (o === "downloaded") return `${fileName} saved to Downloads`;
  if (o.status === "written") return `${fileName} saved`;
  if (o.status === "cancelled") return null;
  return `${fileName} could not be saved: ${o.reason}`;
}

export async function saveBeatText(text: string, fileName: string): Promise<string | null> {
  if (!onDesktop()) {
    download(text, fileName);
    return saveToast(fileName, "downloaded");
  }
  const ext = fileName.slice(fileName.lastIndexOf(".") + 1);
  const o = await nativeSaveTextFile(text, fileName, ext === "md" ? "Markdown" : "Web page", [ext]);
  return saveToast(fileName, o);
}

export async function saveBeatBinary(bytes: Uint8Array, fileName: string): Promise<string | null> {
  if (!onDesktop()) {
    download(bytes, fileName);
    return saveToast(fileName, "downloaded");
  }
  const { downloadCompiled } = await import("@/export/compile/fileName");
  return saveToast(fileName, await downloadCompiled(bytes, fileName));
}

/** Copies the beat as HTML and text; where the clipboard refuses, the editor's own copy runs. */
export async function copyBeat(
  html: string,
  text: string,
  editor: HTMLElement | null,
): Promise<void> {
  try {
    await navigator.clipboard.write([
      new ClipboardItem({
        "text/html": new Blob([html], { type: "text/html" }),
        "text/plain": new Blob([text], { type: "text/plain" }),
      }),
    ]);
  } catch {
    if (!editor) return;
    const sel = document.getSelection();
    const r = document.createRange();
    r.selectNodeContents(editor);
    sel?.removeAllRanges();
    sel?.addRange(r);
    document.execCommand("copy");
    sel?.removeAllRanges();
  }
}
