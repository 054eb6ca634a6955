// The whole-story structures of the template library on their own: new projects lay them
// over their boards at start, long before the full library (loaded with the templates
// browser) is needed. Generated with the library by tools/templates/build_templates.mjs.
import rows from "./structureTemplates.json";
import type { StoryTemplate } from "./storyTemplates";
import { currentTemplateName } from "./templateNames";

export const STRUCTURE_TEMPLATES: readonly StoryTemplate[] = rows as StoryTemplate[];

/** The structure of that name, earlier names mapped to the current ones. */
export function findStructure(name: string): StoryTemplate | undefined {
  const current = currentTemplateName(name);
  return STRUCTURE_TEMPLATES.find((t) => t.name === current);
}
