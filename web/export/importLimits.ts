// Limits every import holds a file to before and while reading it: sizes from metadata, counts
// and nesting of its parts, entity declarations in XML, and archives inflated under a running
// byte count. Shared by the outline, Scrivener and Word review imports.
import { formatMegabytesOf } from "@/project/projectLimits";

/** One outline file, `.scrivx` index or `content.rtf`. */
export const MAX_IMPORT_FILE_BYTES = 104_857_600;
/** Every `content.rtf` of one Scrivener project together. */
export const MAX_RTF_TOTAL_BYTES = 256 * 1_048_576;
export const MAX_IMPORT_PARTS = 50_000;
export const MAX_IMPORT_DEPTH = 64;
/** What one archive may inflate to, whatever its entries declare. */
export const MAX_INFLATED_BYTES = 64 * 1_048_576;

export const tooLargeToImport = (bytes: number) =>
  `That file is too large to import (${formatMegabytesOf(bytes)}).`;
// Grouped by hand: the number formatter's first use costs the page's start several milliseconds.
const grouped = (n: number) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");
export const TOO_MANY_PARTS = `That file has too many parts to import (more than ${grouped(MAX_IMPORT_PARTS)}).`;
export const TOO_DEEP = `That file is nested too deeply to import (more than ${MAX_IMPORT_DEPTH} levels).`;
export const ARCHIVE_TOO_LARGE = "Could not read that document. It is too large to import.";

// JSZip's streaming reader, which its type declarations leave out.
interface ChunkStream {
  on(event: "data", f: (chunk: Uint8Array) => void): ChunkStream;
  on(event: "error", f: (err: unknown) => void): ChunkStream;
  on(event: "end", f: () => void): ChunkStream;
  resume(): ChunkStream;
  pause(): ChunkStream;
}
interface StreamingEntry {
  internalStream(type: "uint8array"): ChunkStream;
}

/** A refusal that ends an import with its message shown as it stands. */
export class ImportRefusal extends Error {}

/** Counts parts and depth while a tree is walked; throws the refusal once a limit is passed. */
export class PartCounter {
  private parts = 0;
  add(depth: number): void {
    if (++this.parts > MAX_IMPORT_PARTS) throw new ImportRefusal(TOO_MANY_PARTS);
    if (depth > MAX_IMPORT_DEPTH) throw new ImportRefusal(TOO_DEEP);
  }
}

/** Entity declarations expand without bound: a text holding one is never parsed. */
export const declaresEntities = (xml: string): boolean => /<!DOCTYPE|<!ENTITY/i.test(xml);

/**
 * The named entries of an archive, inflated as streams and stopped once all of them together
 * pass the byte limit; sizes the archive declares are not trusted.
 */
export async function readArchiveEntries(
  data: Uint8Array | ArrayBuffer,
  names: readonly string[],
  limit = MAX_INFLATED_BYTES,
): Promise<Map<string, Uint8Array>> {
  // The archive reader loads with the first archive: no start needs it.
  const { default: JSZip } = await import("jszip");
  const zip = await JSZip.loadAsync(data);
  const out = new Map<string, Uint8Array>();
  let total = 0;
  for (const name of names) {
    const entry = zip.file(name);
    if (!entry) continue;
    const chunks: Uint8Array[] = [];
    await new Promise<void>((resolve, reject) => {
      const stream = (entry as unknown as StreamingEntry).internalStream("uint8array");
      stream
        .on("data", (chunk: Uint8Array) => {
          total += chunk.length;
          if (total > limit) {
            stream.pause();
            reject(new ImportRefusal(ARCHIVE_TOO_LARGE));
            return;
          }
          chunks.push(chunk);
        })
        .on("error", reject)
        .on("end", () => resolve())
        .resume();
    });
    const bytes = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
    let at = 0;
    for (const c of chunks) {
      bytes.set(c, at);
      at += c.length;
    }
    out.set(name, bytes);
  }
  return out;
}
