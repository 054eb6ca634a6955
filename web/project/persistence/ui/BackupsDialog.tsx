"use client";
// "Restore Earlier Version" and its recovery variant: the copies of the open project, and the
// backups kept on this computer with their removal (always confirmed first).
import type { BackupEntry } from "../../bridge/desktopBridge";
import {
  backupTagName,
  formatBackupSize,
  formatBackupTime,
  openStemOf,
  orderBackups,
  plural,
  spacingText,
  staleStems,
  totalBytes,
} from "../backupsModel";
import type { PersistenceState } from "../persistenceState";
import { buttonStyle, DialogFrame } from "./dialogParts";

export interface BackupsDialogActions {
  onClose(): void;
  onOpen(entry: BackupEntry): void;
  onToggleManage(): void;
  onAskRemoveStem(stem: string): void;
  onAskRemoveStale(): void;
  onCancelRemove(): void;
  onConfirmRemove(): void;
}

const muted = { color: "#64748b", fontSize: 12.5 } as const;

export function BackupsDialog(props: {
  state: PersistenceState;
  actions: BackupsDialogActions;
  now?: number;
}) {
  const { state: s, actions: a } = props;
  const d = s.backupsDialog;
  if (!d) return null;
  const now = props.now ?? Date.now();
  const recovery = d.mode === "recovery";
  const entries = orderBackups(d.entries);
  const openStem = openStemOf(d.sourcePath);
  const summary = s.backupsSummary ?? [];
  const stale = staleStems(summary, openStem, now);
  const confirm = s.removeConfirm;
  const confirmText = !confirm
    ? null
    : confirm.kind === "stale"
      ? `Delete the backups of ${plural(stale.length, "project", "projects")} not opened in 90 days from this computer? This cannot be undone.`
      : `Delete all ${plural(summary.find((r) => r.stem === confirm.stem)?.count ?? 0, "copy", "copies")} of “${confirm.stem}” from this computer? This cannot be undone.`;

  return (
    <DialogFrame
      label={recovery ? "This project couldn’t be opened" : "Restore Earlier Version"}
      width={560}
      onBackdrop={a.onClose}
    >
      <div style={{ display: "flex", alignItems: "flex-start", gap: 10 }}>
        <span aria-hidden style={{ fontSize: 20 }}>
          ⟲
        </span>
        <div style={{ flex: 1 }}>
          <h2 style={{ fontSize: 17, margin: 0 }}>
            {recovery ? "This project couldn’t be opened" : "Restore Earlier Version"}
          </h2>
          <div style={muted}>{d.filename || "Unsaved project"}</div>
        </div>
        <button
          aria-label="Close"
          onClick={a.onClose}
          style={{ border: 0, background: "none", cursor: "pointer" }}
        >
          ×
        </button>
      </div>
      <p>
        {recovery
          ? "The file couldn’t be read. It may be damaged. These are the copies of it kept automatically on this computer."
          : `Copies kept automatically on this computer: the file as you opened it, a copy before any Clear, and a rolling set spaced ${spacingText(s.autosave.backupSpacingMin)} apart.`}{" "}
        Every copy opens as a <strong>new file</strong>. The original is never changed or
        overwritten.
      </p>
      <h3 style={{ fontSize: 14, margin: "12px 0 6px" }}>Copies of this project</h3>
      {!d.sourcePath ? (
        <p style={muted}>
          This project hasn&apos;t been saved to a file yet, so there are no backups of it. Save it
          first.
        </p>
      ) : d.loading ? (
        <p style={muted}>Looking for backups…</p>
      ) : entries.length === 0 ? (
        <p style={muted}>
          No backups of this project yet. The first is taken when it is next saved.
        </p>
      ) : (
        entries.map((e) => (
          <div
            key={e.path}
            style={{ display: "flex", alignItems: "center", gap: 8, padding: "6px 0" }}
          >
            <span style={{ flex: 1 }}>
              <span style={{ fontWeight: e.tag ? 700 : 400 }}>{backupTagName(e)}</span>
              <br />
              <span style={muted}>
                {formatBackupTime(e.ts)} · {formatBackupSize(e.bytes)}
              </span>
            </span>
            <button style={buttonStyle()} onClick={() => a.onOpen(e)}>
              Open as new file
            </button>
          </div>
        ))
      )}
      <p style={muted}>
        Backups live only on this computer. If you also work on this file on another computer, a
        copy here may be older than your latest work.
      </p>
      <h3 style={{ fontSize: 14, margin: "12px 0 6px" }}>On this computer</h3>
      <button style={{ ...buttonStyle(), fontWeight: 400 }} onClick={a.onToggleManage}>
        {s.manageOpen ? "Hide" : "Manage"} backups
        {s.backupsSummary
          ? ` ${formatBackupSize(totalBytes(summary))} · ${plural(summary.length, "project", "projects")}`
          : ""}
      </button>
      {s.manageOpen &&
        summary.map((r) => (
          <div
            key={r.stem}
            style={{ display: "flex", alignItems: "center", gap: 8, padding: "6px 0" }}
          >
            <span style={{ flex: 1 }}>
              {r.stem}
              {r.stem === openStem ? " · open now" : ""}
              <br />
              <span style={muted}>
                {plural(r.count, "copy", "copies")} · {formatBackupSize(r.bytes)} · newest{" "}
                {formatBackupTime(r.newestTs)}
              </span>
            </span>
            {r.stem !== openStem && (
              <button style={buttonStyle()} onClick={() => a.onAskRemoveStem(r.stem)}>
                Remove
              </button>
            )}
          </div>
        ))}
      {s.manageOpen && stale.length > 0 && (
        <button style={{ ...buttonStyle(), marginTop: 6 }} onClick={a.onAskRemoveStale}>
          Remove projects not opened in 90 days
        </button>
      )}
      {confirmText && (
        <div
          role="alertdialog"
          style={{ marginTop: 10, padding: 10, borderRadius: 8, background: "#fef2f2" }}
        >
          <p style={{ margin: "0 0 8px" }}>{confirmText}</p>
          <div style={{ display: "flex", gap: 8, justifyContent: "flex-end" }}>
            <button style={buttonStyle()} onClick={a.onCancelRemove}>
              Cancel
            </button>
            <button style={buttonStyle("danger")} onClick={a.onConfirmRemove}>
              {confirm?.kind === "stale"
                ? `Remove backups of ${plural(stale.length, "project", "projects")}`
                : `Remove ${summary.find((r) => r.stem === (confirm as { stem: string }).stem)?.count ?? 0}`}
            </button>
          </div>
        </div>
      )}
      <div style={{ display: "flex", alignItems: "center", gap: 8, marginTop: 18 }}>
        <span style={{ flex: 1, ...muted }}>
          {d.sourcePath && !d.loading
            ? `${plural(entries.length, "copy", "copies")}${entries.length ? ` · newest ${formatBackupTime(Math.max(...entries.map((e) => e.ts)))}` : ""}`
            : ""}
        </span>
        <button style={buttonStyle("primary")} onClick={a.onClose}>
          {recovery ? "Leave my file untouched" : "Close"}
        </button>
      </div>
    </DialogFrame>
  );
}
