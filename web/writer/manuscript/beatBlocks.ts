// A beat as the manuscript view holds it: what its block shows, its id, its word count, and the
// stored form of its edited HTML.
import {
  extractBeatId,
  finalizeNoteHtml,
  mintBeatId,
  stripBeatIdMarker,
} from "@/writer/format/beatId";
import { noteToEditorHtml } from "@/writer/format/sanitize";
import { countNoteWords } from "@/writer/format/words";
import { cleanEditorHtml } from "@/writer/editor/storedText";

export interface BeatBlock {
  /** The beat's id when its text carries one; a new one is minted only when it is first stored. */
  beatId: string | null;
  hadId: boolean;
  /** The block's HTML, always through the editor's sanitiser. */
  html: string;
  words: number;
}

export function loadBlock(text: string | null | undefined): BeatBlock {
  const id = extractBeatId(text);
  return {
    beatId: id,
    hadId: !!id,
    html: noteToEditorHtml(stripBeatIdMarker(text ?? "")),
    words: countNoteWords(text),
  };
}

/** The stored form of an edited block, and the block with the id it now carries. */
export function storeBlock(
  block: BeatBlock,
  editorHtml: string,
): { text: string; block: BeatBlock } {
  const beatId = block.beatId ?? mintBeatId();
  const text = finalizeNoteHtml(cleanEditorHtml(editorHtml), beatId, block.hadId);
  return { text, block: { ...block, beatId, words: countNoteWords(text) } };
}
