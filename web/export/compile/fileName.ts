// The suggested file name of a compiled manuscript and its hand-over to the save dialog.
import { nativeSaveBinaryFile, type SaveOutcome } from "@/project/bridge/desktopBridge";

/** Lower case, runs of anything but a–z and 0–9 as "-", at most 50 characters. */
export function safeCompileFilename(title: string, extension: string): string {
  const stem = (title ?? "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, 50);
  return `${stem || "manuscript"}.${extension}`;
}

/** Offers the file through the system save dialog: written, cancelled, or failed with a reason. */
export async function downloadCompiled(
  data: Uint8Array | string,
  fileName: string,
): Promise<SaveOutcome> {
  const bytes = typeof data === "string" ? new TextEncoder().encode(data) : data;
  const dot = fileName.lastIndexOf(".");
  const ext = dot >= 0 ? fileName.slice(dot + 1) : "";
  return nativeSaveBinaryFile(bytes, fileName, ext.toUpperCase(), [ext]);
}
