// The record's copy outside the project file, and how a loaded file's record is reconciled
// with it. The copy is keyed by project and file, so a Save As copy, a collaborator's copy or
// a project made from an example never shares another file's mirror.
import { isSafeId } from "@/project/safeIds";
import { sha256Hex, verifyWritingRecord, type WritingRecord } from "./writingRecord";

/** The mirror's app-data file name; null without a file or with an id unfit for a file name. */
export async function recordMirrorName(
  projectId: string,
  filePath: string | null,
): Promise<string | null> {
  if (!filePath || !isSafeId(projectId)) return null;
  const fileKey = (await sha256Hex(filePath)).slice(0, 16);
  return `qx-record-v1-${projectId}-${fileKey}.json`;
}

export type Reconciliation =
  | { kind: "adopt"; record: WritingRecord }
  | { kind: "write"; record: WritingRecord }
  | { kind: "keep" };

/**
 * The mirror is adopted only when it extends the file's record entry for entry and verifies;
 * otherwise the file's record (when there is one) replaces the mirror.
 */
export async function reconcileRecord(
  fileRecord: WritingRecord | null,
  mirror: WritingRecord | null,
): Promise<Reconciliation> {
  const own = fileRecord?.entries ?? [];
  if (mirror && mirror.entries.length > own.length) {
    const extends_ = own.every((e, i) => e.hash === mirror.entries[i].hash);
    if (extends_ && (await verifyWritingRecord(mirror)).ok)
      return { kind: "adopt", record: mirror };
  }
  return fileRecord ? { kind: "write", record: fileRecord } : { kind: "keep" };
}
