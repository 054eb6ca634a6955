"use client";
// Every dialog of saving, opening, locking and backups, plus the save indicator, mounted once
// by the planner page.
import { getSettings } from "../../settingsStore";
import type { Persistence } from "../persistence";
import type { PersistenceState } from "../persistenceState";
import { usePersistenceValue } from "../usePersistence";
import { BackupsDialog } from "./BackupsDialog";
import { CloseWindowDialog } from "./CloseWindowDialog";
import { LockConflictDialog } from "./LockConflictDialog";
import { SaveCopyDialog } from "./SaveCopyDialog";
import { SaveIndicator } from "./SaveIndicator";
import { UnsavedChangesDialog } from "./UnsavedChangesDialog";

/** The dialogs over the controller's live state: only they render again as a save moves on. */
export function LivePersistenceDialogs(props: { p: Persistence; dark?: boolean }) {
  const state = usePersistenceValue(props.p, (s) => s);
  return <PersistenceDialogs p={props.p} state={state} dark={props.dark} />;
}

export function PersistenceDialogs(props: {
  p: Persistence;
  state: PersistenceState;
  dark?: boolean;
}) {
  const { p, state: s } = props;
  return (
    <>
      <SaveIndicator state={s} dark={props.dark} />
      {s.unsavedDialogOpen && (
        <UnsavedChangesDialog
          isClose={s.pendingIsClose}
          onAnswer={(a) => void p.answerUnsaved(a)}
        />
      )}
      {s.closeWindowDialogOpen && (
        <CloseWindowDialog onAnswer={(a) => void p.answerCloseWindow(a)} />
      )}
      {s.saveCopyFileName !== null && (
        <SaveCopyDialog
          fileName={s.saveCopyFileName}
          kept={getSettings().sharing}
          onConfirm={p.confirmSaveCopy}
          onCancel={p.cancelSaveCopy}
        />
      )}
      {s.lockConflictPath && (
        <LockConflictDialog
          path={s.lockConflictPath}
          onSeparateCopy={() => void p.workOnSeparateCopy()}
          onCloseProject={() => void p.closeLockedProject()}
        />
      )}
      {s.backupsDialog && (
        <BackupsDialog
          state={s}
          actions={{
            onClose: p.closeBackupsDialog,
            onOpen: p.openBackupAsNew,
            onToggleManage: () => void p.toggleManage(),
            onAskRemoveStem: p.askRemoveStem,
            onAskRemoveStale: p.askRemoveStale,
            onCancelRemove: p.cancelRemove,
            onConfirmRemove: () => void p.confirmRemove(),
          }}
        />
      )}
    </>
  );
}
