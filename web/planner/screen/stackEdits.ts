// Field edits of one stacked card, as the stack card and the beat writer report them.
import { boardOp } from "@/planner/model/anchors";
import { padArray } from "@/planner/model/boardState";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { SlotFieldValues, StackFieldName } from "@/planner/model/slotFieldRegistry";

type StackValue<K extends StackFieldName> = NonNullable<SlotFieldValues[K]>[number];

/** Sets position `k` of one slot's per-stack list, padding the board and the pile first. */
export const setStackField = boardOp(
  <K extends StackFieldName>(
    s: PlannerState,
    name: K,
    slot: number,
    k: number,
    value: StackValue<K>,
  ): PlannerState => {
    const b = s.board;
    const rows = padArray(b[name] as (unknown[] | null)[], slot + 1, null);
    const row = padArray(rows[slot] ?? [], Math.max(k + 1, b.stacks[slot]?.length ?? 0), null);
    row[k] = value;
    rows[slot] = row;
    return { ...s, board: { ...b, [name]: rows } };
  },
) as <K extends StackFieldName>(
  s: PlannerState,
  name: K,
  slot: number,
  k: number,
  value: StackValue<K>,
) => PlannerState;
