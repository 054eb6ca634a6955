// Reading a returned collaboration copy: every check and sanitising step of opening a project,
// then the copy's own two keys, then the diff.
import { buildProjectFile } from "@/project/projectFile";
import { checkProjectText, readProjectFile, type LoadDeps } from "@/project/projectLoad";
import { formatMegabytesOf } from "@/project/projectLimits";
import { diffAgainstFingerprint, type CollabDiff } from "./diff";
import { isObj } from "./fingerprint";

type Obj = Record<string, unknown>;

export const NOT_A_COLLAB_COPY =
  'This file was not saved using "Save for Collaboration". Ask the collaborator to re-save using that option.';
export const READ_FAILED = "Could not read file.";
export const tooLargeToMerge = (units: number) =>
  `That file is too large to merge (${formatMegabytesOf(units)}).`;

export type ReturnedCopy = { ok: true; file: Obj; diff: CollabDiff } | { ok: false; error: string };

/** The copy as the program itself would hold it after opening: ids checked, HTML cleaned. */
export function sanitizedProjectObject(raw: Obj, deps: LoadDeps): Obj {
  const p = readProjectFile(raw, deps);
  const file = buildProjectFile({
    boards: p.boards,
    activeId: p.activeId,
    story: p.story,
    chapterActMap: p.chapterActMap,
    storyDateZones: p.storyDateZones,
    trackOrder: p.trackOrder,
    writingRecord: p.writingRecord,
    trackWritingRecord: p.trackWritingRecord,
    savedViews: p.savedViews,
    defaultViewId: p.defaultViewId,
    exportSnapshots: p.exportSnapshots,
    customTemplates: p.customTemplates ?? [],
    beatVersions: p.beatVersions,
    sharedCopy: p.sharedCopy,
  }) as unknown as Obj;
  // The active board's photo lists travel beside the boards.
  if (p.slotPhotos) file.slotPhotos = p.slotPhotos;
  if (p.stackPhotos) file.stackPhotos = p.stackPhotos;
  return file;
}

export function readReturnedCopy(text: string, deps: LoadDeps = {}): ReturnedCopy {
  const check = checkProjectText(text);
  if (!check.ok) {
    if (check.kind === "too-large") return { ok: false, error: tooLargeToMerge(text.length) };
    const reason = check.reason ?? "the file could not be read";
    return { ok: false, error: `That file could not be merged: ${reason}.` };
  }
  const raw = check.file;
  if (!isObj(raw.baseSnapshot) || !isObj(raw.collaborator))
    return { ok: false, error: NOT_A_COLLAB_COPY };
  try {
    const file = sanitizedProjectObject(raw, deps);
    file.collaborator = raw.collaborator;
    file.baseSnapshot = raw.baseSnapshot;
    return { ok: true, file, diff: diffAgainstFingerprint(file) };
  } catch (err) {
    console.error("Reading the collaborator's file failed:", err);
    return { ok: false, error: READ_FAILED };
  }
}
