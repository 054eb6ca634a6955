// Names the save and backup dialogs suggest or show.
import { lastSegment } from "../bridge/pathNames";

const FORBIDDEN = /[/\\:*?"<>|]/g;
const FALLBACK = "My Story";

/** The first board's name made safe for a file name, else "My Story". */
export function suggestedBaseName(firstBoardName: string | null | undefined): string {
  const base = (firstBoardName || FALLBACK).replace(FORBIDDEN, "").trim();
  return base || FALLBACK;
}

export const isProjectPath = (path: string): boolean => /\.tlwp$/i.test(path);

export const withoutProjectExtension = (name: string): string => name.replace(/\.tlwp$/i, "");

/** The name a backup opened as a new project takes. */
export const restoredName = (filename: string | null | undefined): string =>
  `${withoutProjectExtension(filename || "Recovered project")} (restored).tlwp`;

/** A path handed over by the system as a file URL: "file://" removed, the rest URI-decoded. */
export function handedOverPath(url: string): string | null {
  const rest = url.startsWith("file://") ? url.slice("file://".length) : url;
  try {
    return decodeURIComponent(rest);
  } catch {
    return null;
  }
}

export const fileNameOf = (path: string): string => lastSegment(path);
