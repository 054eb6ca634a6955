// The Markdown bible packed as one DEFLATE-compressed ZIP archive.
import JSZip from "jszip";
import { storyBibleMarkdownFiles } from "./markdown";
import { bibleSlug } from "./model";
import type { BibleOptions, StoryBibleData } from "./types";

export const bibleZipName = (d: StoryBibleData) => `${bibleSlug(d.storyName)}-bible.zip`;

export async function storyBibleZip(d: StoryBibleData, o: BibleOptions): Promise<Uint8Array> {
  const zip = new JSZip();
  for (const [name, text] of storyBibleMarkdownFiles(d, o))
    zip.file(name, text, { createFolders: false });
  return zip.generateAsync({ type: "uint8array", compression: "DEFLATE" });
}
