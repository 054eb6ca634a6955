// The texts of the apply dialog: what each choice will do to this board.
import type { StructureTemplate } from "@/planner/model/boards";
import type { StoryTemplate } from "@/templates/library/storyTemplates";
import { stageLabels } from "@/templates/library/stages";
import type { CustomTemplateView } from "./templateLists";

export const KIND_LABELS: Readonly<Record<StoryTemplate["category"], string>> = {
  structure: "Story Structure",
  scene: "Stack Template",
  trope: "Story Trope",
};

export const buildTrackText = (slots: number, boardEmpty: boolean) =>
  boardEmpty
    ? `A chapter per beat, with acts and the arc band. ${slots} chapters.`
    : "Adds a new track of chapters alongside your work. Nothing is overwritten.";

export const looseBeatsText = (slots: number) =>
  `Drops the ${slots} beats into Unallocated Scenes to drag into chapters yourself. No chapters, acts or arc.`;

/** "Arc only": the stages need a cell each, so a short board gains empty cells. */
export function arcOnlyText(t: Pick<StoryTemplate, "beats">, boardSlots: number): string {
  const stages = stageLabels(t).length;
  const extra = stages - boardSlots;
  const head = `Lays the ${stages} stages across the band.`;
  return extra > 0
    ? `${head} Adds ${extra} empty ${extra === 1 ? "cell" : "cells"} so every stage has a home.`
    : `${head} Brings in no cards.`;
}

/** What the dialog applies: a library row, or a custom template offered as a structure. */
export type ApplyTemplate = StructureTemplate & {
  category: StoryTemplate["category"];
  description?: string;
};

/** A custom template without cards, offered to the dialog as a structure. */
export function customAsStructure(c: CustomTemplateView): ApplyTemplate {
  return {
    name: c.name,
    category: "structure",
    slots: c.slots,
    beats: c.beats,
    beatDescriptions: c.beatDescriptions,
    actMarkers: c.actMarkers ?? [],
    ...(c.actLabels?.length ? { actLabels: c.actLabels } : {}),
    ...(c.description ? { description: c.description } : {}),
  };
}
