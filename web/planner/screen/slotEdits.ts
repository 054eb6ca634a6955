// Field edits of one slot, as the scene card reports them.
import { boardOp } from "@/planner/model/anchors";
import { setSlotTitle, withField } from "@/planner/model/boardEdit";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { SlotFieldName, SlotFieldValues } from "@/planner/model/slotFieldRegistry";

/**
 * Sets one registry field of one slot; edits of a field push no undo step. A title goes through
 * the title setter, so the slot's stacked beats follow it.
 */
export const setSlotField = boardOp(
  <K extends SlotFieldName>(
    s: PlannerState,
    name: K,
    slot: number,
    value: SlotFieldValues[K],
  ): PlannerState =>
    name === "slotTitles"
      ? setSlotTitle(s, slot, value as string | null)
      : { ...s, board: withField(s.board, name, slot, value) },
) as <K extends SlotFieldName>(
  s: PlannerState,
  name: K,
  slot: number,
  value: SlotFieldValues[K],
) => PlannerState;
