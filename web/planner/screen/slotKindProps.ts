// The scene card's story threads, purpose, motivations and photo, wired to the board.
import type { PlannerState } from "@/planner/model/boardTypes";
import type { SceneCardProps } from "@/cards/scene/SceneCard";
import type { SlotPhoto } from "@/planner/model/slotFieldRegistry";
import { setSceneMotivations } from "@/planner/model/sceneMotivations";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";
import { addExtra } from "@/story/host/pageStory";
import type { PlannerEdit } from "./beatRequests";
import { boardVisibleThreads, cardThreadProps } from "@/story/host/threadPage";

/** Adding names and giving a character a Photo Card's picture. */
function photoProps(planner: PlannerState, edit: PlannerEdit) {
  return {
    charPhotoNames: Object.keys(planner.story.charPhotos),
    onAddChar: (n: string) => edit((s) => addExtra(s, "chars", n)),
    onAddLocation: (n: string) => edit((s) => addExtra(s, "locations", n)),
    onCharPhotoChange: (name: string, url: string) =>
      edit((s) => ({
        ...s,
        story: { ...s.story, charPhotos: { ...s.story.charPhotos, [name]: url } },
      })),
  };
}

const allThreads = (p: PlannerState) => ({
  allStoryQuestions: p.story.storyQuestions,
  allPlantPayoffs: p.story.plantPayoffs,
});

/** Raising, linking and opening threads at the card: the page's thread operations. */
function threadCallbacks(p: PlannerState, edit: PlannerEdit, slot: number, k: number | null) {
  const {
    storyQuestions: _q,
    plantPayoffs: _p,
    knowledgeItems: _k,
    ...callbacks
  } = cardThreadProps(p, edit, slot, k);
  return callbacks;
}

export function slotSpecialProps(
  planner: PlannerState,
  edit: PlannerEdit,
  slot: number,
): Partial<SceneCardProps> {
  const b = planner.board;
  const shown = boardVisibleThreads(planner);
  return {
    storyQuestions: shown.sq,
    plantPayoffs: shown.pp,
    knowledgeItems: shown.kn,
    threadProps: { ...threadCallbacks(planner, edit, slot, null), ...allThreads(planner) },
    purpose: b.slotPurposes[slot] ?? null,
    onPurposeChange: (v) => edit((s) => setSlotField(s, "slotPurposes", slot, v as never)),
    charMotivations: b.slotCharMotivations[slot] ?? null,
    onCharMotivationsChange: (m) => edit((s) => setSceneMotivations(s, slot, m).state),
    slotPhoto: b.slotPhotos[slot] ?? null,
    onPhotoChange: (v) => edit((s) => setSlotField(s, "slotPhotos", slot, v as SlotPhoto | null)),
    photoProps: photoProps(planner, edit),
  };
}

/** The photo and thread lists of stacked card (slot, k). */
export function stackSpecialProps(
  planner: PlannerState,
  edit: PlannerEdit,
  slot: number,
  k: number,
) {
  return {
    slotPhoto: planner.board.stackPhotos[slot]?.[k] ?? null,
    onPhotoChange: (v: unknown) =>
      edit((s) => setStackField(s, "stackPhotos", slot, k, v as SlotPhoto | null)),
    photoProps: photoProps(planner, edit),
    threads: { ...threadCallbacks(planner, edit, slot, k), ...allThreads(planner) },
  };
}
