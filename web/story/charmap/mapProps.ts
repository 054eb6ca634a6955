// What the character map receives from the matrix overlay.
import type { ReactNode } from "react";
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import type { CharRelTree } from "@/story/model/records";
import type { RelSort } from "./mapModel";

export interface CharacterMapProps {
  allChars: string[];
  charColors: Record<string, string>;
  sceneChars: (string[] | null)[];
  slotTitles: (string | null)[];
  chapterTitles: (string | null)[];
  onGoToSlot: (slot: number) => void;
  relState: CharRelTree;
  onRelStateChange: (t: CharRelTree) => void;
  onAddOrphanScene: (spec: OrphanSceneSpec) => void;
  relSort: RelSort;
  charPhotos: Record<string, string>;
  onCharPhotosChange: (map: Record<string, string>) => void;
  onAddChar?: (name: string) => void;
  canvasHeader?: ReactNode;
  selectedChars: string[];
  onSelectedCharsChange: (names: string[]) => void;
}

export interface RelForm {
  label: string;
  type: string;
  customTypeLabel: string;
  arcStart: string;
  arcEnd: string;
  directed: boolean;
}

export const EMPTY_FORM: RelForm = {
  label: "",
  type: "other",
  customTypeLabel: "",
  arcStart: "",
  arcEnd: "",
  directed: false,
};

/** The label of a scene button: its track, "Scene n" and the slot's title. */
export function sceneLabel(
  slot: number,
  chapterTitles: (string | null)[],
  slotTitles: (string | null)[],
) {
  let track: string | null = null;
  for (let i = slot; i >= 0; i--)
    if (chapterTitles[i]) {
      track = chapterTitles[i];
      break;
    }
  const title = slotTitles[slot];
  return `${track ? `${track} · ` : ""}Scene ${slot + 1}${title ? ` — ${title}` : ""}`;
}
