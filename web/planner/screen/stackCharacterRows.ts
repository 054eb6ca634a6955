// The characters and location rows of a stacked card, read from and written to the stack lists.
import type { CharacterRowsProps } from "@/cards/scene/CharacterRows";
import type { PlannerState } from "@/planner/model/boardTypes";
import { allChars, allLocations } from "@/planner/model/storyOps";
import type { PlannerEdit } from "./beatRequests";
import { setStackField } from "./stackEdits";
import { setSlotField } from "./slotEdits";

export function stackCharacterProps(
  p: PlannerState,
  edit: PlannerEdit,
  slot: number,
  k: number,
): CharacterRowsProps {
  const b = p.board;
  const chars = b.stackChars[slot]?.[k] ?? [];
  return {
    chars,
    primaryChars: chars,
    onCharsChange: (list) =>
      edit((s) => setStackField(s, "stackChars", slot, k, list.length ? list : null)),
    povChar: b.stackPovChars[slot]?.[k] ?? null,
    onPovCharChange: (name) => edit((s) => setStackField(s, "stackPovChars", slot, k, name)),
    allChars: allChars(p),
    charColors: p.story.charColors,
    location: b.stackLocations[slot]?.[k] ?? null,
    onLocationChange: (name) => edit((s) => setStackField(s, "stackLocations", slot, k, name)),
    allLocationNames: allLocations(p),
  };
}

/** The characters of a pile entry in the stack popup: the slot's own list for −1, else the stack's. */
export function pileCharacterProps(
  p: PlannerState,
  edit: PlannerEdit,
  slot: number,
  i: number,
): CharacterRowsProps {
  if (i >= 0) {
    const {
      location: _l,
      onLocationChange: _o,
      allLocationNames: _a,
      ...rest
    } = stackCharacterProps(p, edit, slot, i);
    return rest;
  }
  const b = p.board;
  const chars = b.slotChars[slot] ?? [];
  return {
    chars,
    primaryChars: chars,
    onCharsChange: (list) =>
      edit((s) => setSlotField(s, "slotChars", slot, list.length ? list : null)),
    povChar: b.slotPovChars[slot] ?? null,
    onPovCharChange: (name) => edit((s) => setSlotField(s, "slotPovChars", slot, name)),
    allChars: allChars(p),
    charColors: p.story.charColors,
  };
}
