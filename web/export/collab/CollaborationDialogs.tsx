"use client";
// The two collaboration dialogs of the planner page, drawn on its `saveCollab` and `merge` flags.
import { useEffect, useRef, useState } from "react";
import { getSettings } from "@/project/settingsStore";
import { MergeDialog } from "./ui/MergeDialog";
import { SaveForCollaborationDialog } from "./ui/SaveForCollaborationDialog";
import { storedCollabName, useCollaboration, type CollaborationDeps } from "./useCollaboration";

export function CollaborationDialogs(
  props: Omit<CollaborationDeps, "closeDialog"> & {
    saveOpen: boolean;
    mergeOpen: boolean;
    setDialog(flag: "saveCollab" | "merge", open: boolean): void;
  },
) {
  const { saveOpen, mergeOpen, setDialog, ...rest } = props;
  const ref = useRef<CollaborationDeps>(null!);
  ref.current = { ...rest, closeDialog: (flag) => setDialog(flag, false) };
  const c = useCollaboration(ref);
  // The start values are taken once, when the page is first shown.
  const [start] = useState(() => ({ name: storedCollabName(), keep: getSettings().sharing }));
  // Opening the merge dialog always starts afresh.
  useEffect(() => {
    if (mergeOpen) c.resetMerge();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [mergeOpen]);
  return (
    <>
      <SaveForCollaborationDialog
        open={saveOpen}
        initialName={start.name}
        initialKeep={start.keep}
        onClose={() => setDialog("saveCollab", false)}
        onSave={(name, notes, leaveOut) => void c.saveForCollaboration(name, notes, leaveOut)}
      />
      {mergeOpen && (
        <MergeDialog
          open
          loading={c.merge.loading}
          error={c.merge.error}
          diff={c.merge.diff}
          onClose={c.closeMerge}
          onMerge={(ids) => void c.applyMerge(ids)}
          onPickFile={() => void c.diffCollaboratorFile()}
          mine={c.merge.mine}
          theirs={c.merge.file}
        />
      )}
    </>
  );
}
