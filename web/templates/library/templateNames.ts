// Earlier template names that stored projects and starters may still carry.
export const LEGACY_TEMPLATE_NAMES: Readonly<Record<string, string>> = {
  "Fifteen-Beat Outline": "Fifteen-Beat Structure",
};

/** The current name for a template name, earlier names mapped. */
export const currentTemplateName = (name: string): string =>
  Object.hasOwn(LEGACY_TEMPLATE_NAMES, name) ? LEGACY_TEMPLATE_NAMES[name] : name;
