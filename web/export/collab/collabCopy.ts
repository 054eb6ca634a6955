// Save for Collaboration: the copy's name and text. The copy carries who it is for and, last,
// the fingerprint of the project as sent.
import { projectFileText, type ProjectFile } from "@/project/projectFile";
import { STRIP_GROUP_IDS, stripSaveData } from "@/project/shareGroups";
import type { LoadDeps } from "@/project/projectLoad";
import { buildProjectFingerprint } from "./fingerprint";
import { sanitizedProjectObject } from "./readReturnedCopy";

export const COLLAB_NAME_KEY = "qx-collab-name";
export const SAME_FILE_MESSAGE = "Choose another name: that is the project you have open.";

export interface Collaborator {
  name: string;
  createdAt: string;
  sessionNotes?: string;
}

/** Removes the characters file names cannot hold, then trims. */
export const cleanNamePart = (text: string): string => text.replace(/[/\\:*?"<>|]/g, "").trim();

export const cleanCollaboratorName = (name: string): string =>
  cleanNamePart(name) || "Collaborator";

/** The ids whose flag is off, in share-group order. */
export const groupsLeftOut = (keep: Readonly<Record<string, boolean>>): string[] =>
  STRIP_GROUP_IDS.filter((id) => keep[id] === false);

/** "<story>_<name>_<YYYY-MM-DD>.tlwp", the date in UTC. */
export function collabFileName(firstBoardName: string | null, name: string, now: Date): string {
  const story = cleanNamePart(firstBoardName ?? "") || "My Story";
  return `${story}_${cleanCollaboratorName(name)}_${now.toISOString().slice(0, 10)}.tlwp`;
}

export interface CollabCopyInput {
  file: ProjectFile;
  name: string;
  sessionNotes: string;
  leaveOut: readonly string[];
  /** The fingerprint the open project was itself sent with, when it came from a copy. */
  keptBaseSnapshot: object | null;
  now: Date;
  /** The loader's board-note normaliser, so the fingerprint sees the copy as it will be read. */
  deps?: LoadDeps;
}

/** The copy's text: the project (stripped as asked), `collaborator`, then `baseSnapshot`. */
export function collaborationCopyText(input: CollabCopyInput): string {
  const project = input.leaveOut.length ? stripSaveData(input.file, input.leaveOut) : input.file;
  const { collaborator: _c, baseSnapshot: _b, ...rest } = project;
  const notes = input.sessionNotes.trim();
  const collaborator: Collaborator = {
    name: cleanCollaboratorName(input.name),
    createdAt: input.now.toISOString(),
    ...(notes ? { sessionNotes: notes } : {}),
  };
  // Taken of the copy as the program reads it back, so an untouched copy compares equal.
  const baseSnapshot =
    input.keptBaseSnapshot ??
    buildProjectFingerprint(
      sanitizedProjectObject(JSON.parse(JSON.stringify(rest)), input.deps ?? {}),
    );
  return projectFileText({ ...rest, collaborator, baseSnapshot } as ProjectFile);
}
