// The characters and location rows of a stacked card, read from and written to the stack lists.
import type { CharacterRowsProps } from "@/cards/scene/CharacterRows";
import type { PlannerState } from "@/planner/model/boardTypes";
import { allChars, allLocations } from "@/planner/model/storyOps";
import type { PlannerEdit } from "./beatRequests";
import { setStackField } from "./stackEdits";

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
