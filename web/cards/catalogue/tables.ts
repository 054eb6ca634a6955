import type { StoryStage } from "./types";

/** Stage slugs of the atlas addresses, lower case only. */
export const STAGE_SLUGS: Record<string, StoryStage> = {
  development: "Development",
  structure: "Structure",
  refining: "Refining",
  polishing: "Polishing",
};

export const STAGES: StoryStage[] = ["Development", "Structure", "Refining", "Polishing"];

export interface PsychArea {
  slug: "surface" | "current" | "depths" | "abyss";
  label: string;
  color: string;
  lenses: string[];
}

/** The four depths of the psychology deck, shallowest first. */
export const PSYCH_AREAS: PsychArea[] = [
  {
    slug: "surface",
    label: "Surface",
    color: "#0ea5e9",
    lenses: ["Social Mechanics", "Power", "Attachment"],
  },
  {
    slug: "current",
    label: "Currents",
    color: "#0369a1",
    lenses: ["The Self", "Belief", "Emotional Architecture"],
  },
  {
    slug: "depths",
    label: "Depths",
    color: "#1d4ed8",
    lenses: ["Trauma", "Loss and Transformation", "Deception"],
  },
  {
    slug: "abyss",
    label: "Abyss",
    color: "#1e40af",
    lenses: ["Drive", "Moral Psychology", "Philosophical Frameworks"],
  },
];

const LENS_AREA = new Map<string, PsychArea["slug"]>(
  PSYCH_AREAS.flatMap((area) => area.lenses.map((lens) => [lens, area.slug] as const)),
);

/** The area a lens belongs to, or null for a lens outside the four areas. */
export function areaOfLens(lens: string): PsychArea["slug"] | null {
  return LENS_AREA.get(lens) ?? null;
}

export function findArea(slug: string): PsychArea | undefined {
  return PSYCH_AREAS.find((area) => area.slug === slug);
}
