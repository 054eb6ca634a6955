// The open-project persistence state of the planner page: which file is open, whether it holds
// unsaved work, the save indicator, the dialogs of saving, opening, locking and backups.
import type { BackupEntry, BackupSummaryRow } from "../bridge/desktopBridge";
import type { OwnedRecord } from "../boardRecord";
import type { RecentFile } from "./recentFiles";

export type SaveStatus = "idle" | "saving" | "saved" | "failed";
export type PendingAction = () => void | Promise<unknown>;

export interface AutosaveValues {
  enabled: boolean;
  intervalMin: number;
  backupSpacingMin: number;
}

export interface BackupsDialogState {
  mode: "recovery" | "browse";
  sourcePath: string | null;
  filename: string | null;
  entries: BackupEntry[];
  loading: boolean;
}

/** A backup deletion waiting for the writer's answer: one project's copies, or the stale ones. */
export type RemoveConfirm = { kind: "stem"; stem: string } | { kind: "stale" } | null;

export interface PersistenceState {
  filePath: string | null;
  fileName: string | null;
  isDemo: boolean;
  dirty: boolean;
  lastChangeAt: number;
  lastSaveAt: number;
  saveInFlight: boolean;
  saveStatus: SaveStatus;
  lastSavedAt: number | null;
  lastSaveKind: "auto" | "manual";
  openedBackupPath: string | null;
  /** No project is open: board changes do not make it dirty. */
  closed: boolean;
  collaborator: OwnedRecord | null;
  baseSnapshot: OwnedRecord | null;

  pendingAction: PendingAction | null;
  pendingIsClose: boolean;
  unsavedDialogOpen: boolean;
  closeWindowDialogOpen: boolean;
  /** The Save As step choosing what the file carries, with the chosen file's name. */
  saveCopyFileName: string | null;

  recentFiles: RecentFile[];
  missingRecentPaths: ReadonlySet<string>;

  autosave: AutosaveValues;
  indicatorVisible: boolean;

  lockConflictPath: string | null;

  backupsDialog: BackupsDialogState | null;
  backupsSummary: BackupSummaryRow[] | null;
  manageOpen: boolean;
  removeConfirm: RemoveConfirm;
}

export const initialPersistenceState = (): PersistenceState => ({
  filePath: null,
  fileName: null,
  isDemo: false,
  dirty: false,
  lastChangeAt: 0,
  lastSaveAt: 0,
  saveInFlight: false,
  saveStatus: "idle",
  lastSavedAt: null,
  lastSaveKind: "auto",
  openedBackupPath: null,
  closed: false,
  collaborator: null,
  baseSnapshot: null,
  pendingAction: null,
  pendingIsClose: false,
  unsavedDialogOpen: false,
  closeWindowDialogOpen: false,
  saveCopyFileName: null,
  recentFiles: [],
  missingRecentPaths: new Set(),
  autosave: { enabled: true, intervalMin: 10, backupSpacingMin: 20 },
  indicatorVisible: false,
  lockConflictPath: null,
  backupsDialog: null,
  backupsSummary: null,
  manageOpen: false,
  removeConfirm: null,
});
