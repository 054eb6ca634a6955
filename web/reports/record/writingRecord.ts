// The writing record: an append-only log of tracking marks, writing sessions and development
// activity, each entry chained to the one before by SHA-256 so that a later edit, deletion or
// back-dating shows. It never holds any of the author's text.
import type { WritingSession } from "@/writer/editor/beatWriterRequest";

/** The previous hash of the first entry. Frozen with the chain format: changing it breaks every record. */
export const RECORD_GENESIS = "talewright-writing-record-v1";

export type RecordEntryType = "mark" | "session" | "dev";

export type DevKind = "plant-paid" | "question-answered" | "relationship-linked";

export interface MarkPayload {
  event: "tracking-on" | "tracking-off" | "created";
}

export interface DevPayload {
  activeSec: number;
  changes: number;
  kinds: Partial<Record<DevKind, number>>;
}

export type RecordPayload = MarkPayload | WritingSession | DevPayload | Record<string, unknown>;

export interface WritingRecordEntry {
  seq: number;
  ts: number;
  type: RecordEntryType | string;
  payload: RecordPayload;
  prevHash: string;
  hash: string;
}

export interface WritingRecord {
  v: 1;
  createdAt: number;
  entries: WritingRecordEntry[];
}

export interface RecordVerdict {
  ok: boolean;
  brokenAt: number | null;
}

export function createWritingRecord(now = Date.now()): WritingRecord {
  return { v: 1, createdAt: now, entries: [] };
}

/** The text an entry's hash is taken over: compact JSON, members in this order, payload as stored. */
export function chainText(
  e: Pick<WritingRecordEntry, "seq" | "ts" | "type" | "payload" | "prevHash">,
): string {
  return JSON.stringify({
    seq: e.seq,
    ts: e.ts,
    type: e.type,
    payload: e.payload,
    prevHash: e.prevHash,
  });
}

export async function sha256Hex(text: string): Promise<string> {
  const subtle = globalThis.crypto?.subtle;
  if (!subtle) throw new Error("SHA-256 is not available in this window");
  const digest = await subtle.digest("SHA-256", new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
}

/** A new record with one chained entry added; the input is left as it was. */
export async function appendWritingRecordEntry(
  record: WritingRecord,
  type: RecordEntryType,
  payload: RecordPayload,
  ts = Date.now(),
): Promise<WritingRecord> {
  const last = record.entries[record.entries.length - 1];
  const body = {
    seq: record.entries.length,
    ts,
    type,
    payload,
    prevHash: last ? last.hash : RECORD_GENESIS,
  };
  const hash = await sha256Hex(chainText(body));
  return { ...record, entries: [...record.entries, { ...body, hash }] };
}

/** Walks the chain from the genesis; the seq of the first entry whose links do not hold. */
export async function verifyWritingRecord(record: WritingRecord): Promise<RecordVerdict> {
  let expected = RECORD_GENESIS;
  for (const [i, e] of record.entries.entries()) {
    const hash = await sha256Hex(chainText({ ...e, prevHash: expected }));
    if (hash !== e.hash || e.prevHash !== expected)
      return { ok: false, brokenAt: typeof e.seq === "number" ? e.seq : i };
    expected = e.hash;
  }
  return { ok: true, brokenAt: null };
}

const isObject = (v: unknown): v is Record<string, unknown> =>
  typeof v === "object" && v !== null && !Array.isArray(v);

/**
 * A stored value read as a record; null when it is not one. Damaged entries are kept as they
 * are: verification names the first of them, nothing is repaired or dropped.
 */
export function asWritingRecord(v: unknown): WritingRecord | null {
  if (!isObject(v) || !Array.isArray(v.entries) || !v.entries.every(isObject)) return null;
  return v as unknown as WritingRecord;
}
