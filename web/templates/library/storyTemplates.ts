// The fixed story template library: whole-story structures, stack templates and arc tropes,
// generated into storyTemplates.json by tools/templates/build_templates.mjs.
import type { SwtOverride } from "@/planner/model/slotFieldRegistry";
import rows from "./storyTemplates.json";
import { currentTemplateName } from "./templateNames";

/** Act names when a template or board gives none that fit; the board model owns the rule. */
export { defaultActLabels } from "@/planner/model/templateTrack";

export type TemplateKind = "structure" | "scene" | "trope";
export type BeatSpeed = NonNullable<SwtOverride["s"]>;

export interface StoryTemplate {
  category: TemplateKind;
  name: string;
  slots: number;
  actMarkers: number[];
  actLabels: string[];
  beats: string[];
  /** Structures only. */
  beatDescriptions?: string[];
  beatSpeed?: BeatSpeed[];
  /** Structures and tropes: 0 is the height of tension, 1 calm. */
  guideWave?: number[];
  description?: string;
  /** Stack templates and tropes. */
  sceneCategory?: string;
  genres?: string[];
  subgenres?: string[];
}

export const STORY_TEMPLATES: readonly StoryTemplate[] = rows as StoryTemplate[];

export { LEGACY_TEMPLATE_NAMES } from "./templateNames";

/** The first template of that name, the earlier names mapped to the current ones. */
export function findTemplate(name: string): StoryTemplate | undefined {
  const current = currentTemplateName(name);
  return STORY_TEMPLATES.find((t) => t.name === current);
}

/** What the card library's search offers: the structures and stack templates, in library order. */
export const searchableTemplates = (list: readonly StoryTemplate[]): StoryTemplate[] =>
  list.filter((t) => t.category === "structure" || t.category === "scene");
