// The records the board exports read: one per shown slot, with the scene data the page adds.
import type { Card } from "@/cards/model";

export interface ExportSlot {
  index: number;
  slot: Card | null;
  title: string | null;
  note: string | null;
  status: string | null;
}

export interface ScenePurposeText {
  goal?: string | null;
  conflict?: string | null;
  outcome?: string | null;
}

export interface ExportStack {
  slot: Card | null;
  title: string | null;
  note: string | null;
  status: string | null;
  location: string | null;
  chars: string[];
}

export interface ExportScene extends ExportSlot {
  location: string | null;
  chars: string[];
  purpose: ScenePurposeText | null;
  stacks: ExportStack[];
}

export interface ExportBoard {
  name: string;
  notes: string;
  scenes: ExportScene[];
  /** Slot indexes at which acts 2, 3 … begin. */
  actMarkers: number[];
  actLabels: string[] | null;
}

/** A file a board export offers through the save dialog. */
export interface ExportFile {
  fileName: string;
  text: string;
}

/** One record for every index from 0 to max(last, 0); missing values read as null. */
export function getExportSlots(
  cards: readonly (Card | null | undefined)[],
  titles: readonly (string | null | undefined)[],
  notes: readonly (string | null | undefined)[],
  statuses: readonly (string | null | undefined)[],
  last: number,
): ExportSlot[] {
  const out: ExportSlot[] = [];
  for (let i = 0; i <= Math.max(last, 0); i++)
    out.push({
      index: i,
      slot: cards[i] ?? null,
      title: titles[i] ?? null,
      note: notes[i] ?? null,
      status: statuses[i] ?? null,
    });
  return out;
}
