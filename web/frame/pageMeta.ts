import type { Metadata } from "next";

export const DEFAULT_DESCRIPTION = "The complete database of narrative technique.";

/** Head of a route: its title and description (the default ones unless given). */
export function pageMeta(title = "Talewright", description = DEFAULT_DESCRIPTION): Metadata {
  return { title, description };
}
