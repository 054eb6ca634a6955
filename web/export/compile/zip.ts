// Packages as ZIP archives with every entry stored, in the order given.
import JSZip from "jszip";

export async function storedZip(entries: [name: string, content: string | Uint8Array][]) {
  const zip = new JSZip();
  for (const [name, content] of entries)
    zip.file(name, content, { createFolders: false, binary: typeof content !== "string" });
  return zip.generateAsync({ type: "uint8array", compression: "STORE" });
}
