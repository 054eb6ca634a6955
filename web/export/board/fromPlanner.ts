// The board exports' records read from the open project: the active board as the board shows
// it, every other board from its stored record.
import { applySwtOverride, type Card } from "@/cards/model";
import type { BoardState, PlannerState } from "@/planner/model/boardTypes";
import { boardStateFromRecord, displaySlotCount } from "@/planner/model/boardState";
import { defaultResolver, prepareBoardCards } from "@/planner/model/boards";
import { normStatus } from "@/writer/format";
import { getExportSlots, type ExportBoard, type ExportScene, type ExportSlot } from "./types";

const cleanChars = (v: unknown): string[] =>
  Array.isArray(v) ? v.filter((c): c is string => typeof c === "string" && c !== "") : [];

const lastShown = (b: BoardState) => displaySlotCount(b) - 1;

/** The slots as shown, each card with its Speed/Demand/Tension override laid over it. */
export function exportSlotsOf(b: BoardState, status = (s: string | null) => s): ExportSlot[] {
  const cards = b.slots.map((c, i) => applySwtOverride(c, b.slotSwt[i]));
  return getExportSlots(
    cards,
    b.slotTitles,
    b.slotNotes,
    b.slotStatuses.map((s) => status(s ?? null)),
    lastShown(b),
  );
}

function scenesOf(b: BoardState, status: (s: string | null) => string | null): ExportScene[] {
  return exportSlotsOf(b, status).map((slot) => {
    const i = slot.index;
    const stack: Card[] = b.stacks[i] ?? [];
    const purpose = b.slotPurposes[i];
    return {
      ...slot,
      location: b.slotLocations[i] || null,
      chars: cleanChars(b.slotChars[i]),
      purpose: purpose ? { ...purpose } : null,
      stacks: stack.map((card, k) => ({
        slot: applySwtOverride(card ?? null, b.stackSwt[i]?.[k]),
        title: b.stackTitles[i]?.[k] ?? null,
        note: b.stackNotes[i]?.[k] ?? null,
        status: status(b.stackStatuses[i]?.[k] ?? null),
        location: b.stackLocations[i]?.[k] || null,
        chars: cleanChars(b.stackChars[i]?.[k]),
      })),
    };
  });
}

function exportBoardOf(b: BoardState, status: (s: string | null) => string | null): ExportBoard {
  return {
    name: b.name,
    notes: b.plannerNotes ?? "",
    scenes: scenesOf(b, status),
    actMarkers: [...b.actMarkers],
    actLabels: b.actLabels,
  };
}

/** The active board, statuses normalised. */
export const activeExportBoard = (p: PlannerState): ExportBoard =>
  exportBoardOf(p.board, normStatus);

/** Every board in board order: the active one as shown, the others as stored. */
export async function allExportBoards(p: PlannerState): Promise<ExportBoard[]> {
  const out: ExportBoard[] = [];
  for (const record of p.boards) {
    if (record.id === p.activeId) {
      out.push(activeExportBoard(p));
      continue;
    }
    await prepareBoardCards(record);
    out.push(exportBoardOf(boardStateFromRecord(record, defaultResolver), (s) => s));
  }
  return out;
}

/** Each shown slot's number of stacked cards, for the wave image. */
export const stackCountsOf = (b: BoardState): number[] =>
  exportSlotsOf(b).map((s) => b.stacks[s.index]?.length ?? 0);
