// Fixed texts of saving, opening and backups.
export const MSG = {
  saveFailed: "Save failed.",
  saveFailedBecause: (reason: string) => `Save failed: ${reason.replace(/[.\s]+$/, "")}.`,
  recentUnreadable:
    "That file couldn't be read — it may be damaged, and no backup was found on this computer.",
  recentMissing: "That file could no longer be found — it may have been moved or deleted.",
  handedOverUnreadable:
    "That file couldn't be opened — it may be damaged, and no backup was found on this computer.",
  handedOverNotProject: "Only Talewright project files (.tlwp) can be opened.",
  strippedOverOpenFile:
    "A copy with material left out can't be saved over the project you have open. Choose another name for the copy.",
  backupUnreadable: "The backup could not be read.",
  backupOpenFailed: "Opening the backup failed.",
  taggedBackupFailed:
    "The safety copy of your project could not be written, so nothing was cleared. Save the project and try again.",
} as const;
