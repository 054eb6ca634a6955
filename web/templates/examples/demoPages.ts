// Character and location notebooks of the example stories: one Photo Card a person or place,
// people with their five stacked pages.
import { CHARACTER_STACK, type NotebookEntry } from "./demoBuild";

export const CHARACTER_PAGES = ["Character Overview", ...CHARACTER_STACK];

/** A character page: the card text and the five stacked pages, in `CHARACTER_PAGES` order. */
export function characterPage(
  name: string,
  photo: string | undefined,
  text: string,
  pages: [string, string, string, string, string],
  track?: string,
): NotebookEntry {
  return {
    name,
    text,
    photo,
    track,
    beats: CHARACTER_PAGES.map((t, i) => [t, pages[i]] as [string, string]),
  };
}

/** A location or theme page: a card with a note and one stacked page of detail. */
export function placePage(
  name: string,
  photo: string | undefined,
  text: string,
  detail: string,
  track?: string,
): NotebookEntry {
  return { name, text, photo, track, beats: [["Detail", detail]] };
}
