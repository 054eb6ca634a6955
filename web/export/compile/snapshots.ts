// What a Word export sent, kept in the project so a returned copy can be matched to its beats.
import {
  effectiveStage,
  extractBeatId,
  finalizeNoteHtml,
  mintBeatId,
  type DraftStage,
  type GapExportMode,
} from "@/writer/format";
import { beatPlainText } from "./paragraphs";
import type { CompileChapter } from "./types";

export interface ExportSnapshotBeat {
  id: string;
  stage: DraftStage;
  hash: string;
  words: number;
}

export interface ExportSnapshot {
  exportId: string;
  at: string;
  title: string;
  /** The gap mode the hashes were taken under; absent reads "marker". */
  gapMode?: GapExportMode;
  beats: ExportSnapshotBeat[];
}

export interface BeatMint {
  slotIdx: number;
  stackIdx: number | null;
  html: string;
}

/** Snapshots a project keeps, newest first. */
export const MAX_EXPORT_SNAPSHOTS = 3;

/** The list with `snap` in front, at most three long. */
export const withSnapshot = <T>(list: readonly T[], snap: T): T[] =>
  [snap, ...list].slice(0, MAX_EXPORT_SNAPSHOTS);

const hex8 = (n: number) => (n >>> 0).toString(16).padStart(8, "0");

/** 16 hex digits over the text with white space runs as one space, trimmed. */
export function textHash(text: string): string {
  const t = (text ?? "").replace(/\s+/g, " ").trim();
  let h1 = 0x811c9dc5;
  let h2 = 0x01000193;
  for (let k = 0; k < t.length; k++) {
    const c = t.charCodeAt(k);
    h1 = Math.imul(h1 ^ c, 0x01000193);
    h2 = Math.imul(h2 ^ (c + k), 0x85ebca6b);
  }
  return hex8(h1) + hex8(h2);
}

/** Gives every beat with text a beat id; the mints are the texts the board must take over. */
export function ensureBeatIds(chapters: CompileChapter[]): {
  chapters: CompileChapter[];
  mints: BeatMint[];
} {
  const mints: BeatMint[] = [];
  const out = chapters.map((c) => ({
    ...c,
    beats: c.beats.map((b) => {
      if (extractBeatId(b.html)) return b;
      const html = finalizeNoteHtml(b.html, mintBeatId());
      if (!extractBeatId(html)) return b;
      mints.push({ slotIdx: b.slotIdx, stackIdx: b.stackIdx, html });
      return { ...b, html };
    }),
  }));
  return { chapters: out, mints };
}

/** A new export id: a random UUID, or "x-<ms>" where the platform offers none. */
export function mintExportId(): string {
  const c = globalThis.crypto as Crypto | undefined;
  return c && typeof c.randomUUID === "function" ? c.randomUUID() : `x-${Date.now()}`;
}

export function buildExportSnapshot(
  chapters: CompileChapter[],
  stageOf: ((slot: number, stack: number | null) => string | null | undefined) | null,
  title: string,
  exportId: string,
  at: Date,
  gapMode: GapExportMode = "marker",
): ExportSnapshot {
  const beats: ExportSnapshotBeat[] = [];
  for (const c of chapters)
    for (const b of c.beats) {
      const id = extractBeatId(b.html);
      if (!id) continue;
      beats.push({
        id,
        stage: effectiveStage(stageOf?.(b.slotIdx, b.stackIdx) ?? null),
        hash: textHash(beatPlainText(b.html, gapMode)),
        words: b.words,
      });
    }
  return { exportId, at: at.toISOString(), title, gapMode, beats };
}
