"use client";
// Save for Collaboration and Import Changes from Collaborator on the planner page: the bridge
// calls, the copy written atomically beside (never over) the open file, and the merge run into
// a new file after a forced Save As.
import { useCallback, useState } from "react";
import {
  nativeOpenFile,
  nativePickSavePath,
  nativeWriteToPath,
} from "@/project/bridge/desktopBridge";
import type { Persistence } from "@/project/persistence/persistence";
import { MSG } from "@/project/persistence/messages";
import { projectFileText, type ProjectFile } from "@/project/projectFile";
import type { LoadDeps } from "@/project/projectLoad";
import { applyMergeSelection } from "./applyMerge";
import {
  cleanCollaboratorName,
  COLLAB_NAME_KEY,
  collabFileName,
  collaborationCopyText,
  SAME_FILE_MESSAGE,
} from "./collabCopy";
import type { CollabDiff } from "./diff";
import { READ_FAILED, readReturnedCopy, tooLargeToMerge } from "./readReturnedCopy";

type Obj = Record<string, unknown>;

export const NOTHING_MERGED =
  "Nothing was merged. A merge changes many scenes at once, so it goes into a new file and leaves this one untouched. If you saved a copy with some fields left out, that copy was written, but your project is still on the original file, so the merge did not run.";

export interface CollaborationDeps {
  p: Persistence;
  buildProjectFile(): ProjectFile;
  firstBoardName(): string | null;
  alert(message: string): void;
  loadDeps: LoadDeps;
  /** Closes the page's dialog flag. */
  closeDialog(flag: "saveCollab" | "merge"): void;
}

export interface MergeState {
  loading: boolean;
  error: string | null;
  diff: CollabDiff | null;
  file: Obj | null;
  mine: Obj | null;
}

const freshMerge = (): MergeState => ({
  loading: false,
  error: null,
  diff: null,
  file: null,
  mine: null,
});

export const storedCollabName = (): string => {
  try {
    return window.localStorage.getItem(COLLAB_NAME_KEY) ?? "";
  } catch {
    return "";
  }
};

/** `current` is read when an action runs, so the actions stay the same for the page's life. */
export function useCollaboration(ref: { readonly current: CollaborationDeps }) {
  const [merge, setMerge] = useState<MergeState>(freshMerge);

  const saveForCollaboration = useCallback(
    async (name: string, sessionNotes: string, leaveOut: string[] = []) => {
      const deps = ref.current;
      const clean = cleanCollaboratorName(name);
      try {
        window.localStorage.setItem(COLLAB_NAME_KEY, clean);
      } catch {
        // The name is only a convenience for next time.
      }
      const now = new Date();
      const picked = await nativePickSavePath(collabFileName(deps.firstBoardName(), clean, now));
      if (!picked) return;
      const s = deps.p.store.get();
      if (picked.path === s.filePath) {
        deps.alert(SAME_FILE_MESSAGE);
        return;
      }
      let text: string;
      try {
        text = collaborationCopyText({
          file: deps.buildProjectFile(),
          name: clean,
          sessionNotes,
          leaveOut,
          keptBaseSnapshot: s.collaborator && s.baseSnapshot ? s.baseSnapshot : null,
          now,
          deps: deps.loadDeps,
        });
      } catch (err) {
        console.error("Building the collaboration copy failed:", err);
        deps.alert(MSG.saveFailed);
        return;
      }
      if (!(await nativeWriteToPath(text, picked.path))) {
        deps.alert(MSG.saveFailed);
        return;
      }
      deps.closeDialog("saveCollab");
    },
    [ref],
  );

  const diffCollaboratorFile = useCallback(async () => {
    const deps = ref.current;
    setMerge({ ...freshMerge(), loading: true });
    try {
      const opened = await nativeOpenFile();
      if (!opened) {
        setMerge(freshMerge());
        return;
      }
      if (opened.tooLargeBytes) {
        setMerge({ ...freshMerge(), error: tooLargeToMerge(opened.tooLargeBytes) });
        return;
      }
      const r = readReturnedCopy(opened.content, deps.loadDeps);
      if (!r.ok) {
        setMerge({ ...freshMerge(), error: r.error });
        return;
      }
      const mine = deps.buildProjectFile() as unknown as Obj;
      setMerge({ loading: false, error: null, diff: r.diff, file: r.file, mine });
    } catch (err) {
      console.error("Reading the collaborator's file failed:", err);
      setMerge({ ...freshMerge(), error: READ_FAILED });
    }
  }, [ref]);

  const closeMerge = useCallback(() => {
    setMerge(freshMerge());
    ref.current.closeDialog("merge");
  }, [ref]);

  const applyMerge = useCallback(
    async (ids: string[]) => {
      const deps = ref.current;
      const { file, diff } = merge;
      closeMerge();
      if (!file || !diff) return;
      const before = deps.p.store.get().filePath;
      const moved = await deps.p.saveProjectAs();
      const after = deps.p.store.get().filePath;
      if (!moved || !after || after === before) {
        deps.alert(NOTHING_MERGED);
        return;
      }
      const mine = deps.p.withCollaboration(deps.buildProjectFile()) as unknown as Obj;
      const merged = applyMergeSelection(mine, file, diff.items, ids);
      await deps.p.loadProjectTextInPlace(projectFileText(merged as unknown as ProjectFile));
    },
    [ref, merge, closeMerge],
  );

  return {
    merge,
    resetMerge: () => setMerge(freshMerge()),
    saveForCollaboration,
    diffCollaboratorFile,
    closeMerge,
    applyMerge,
  };
}
