"use client";
import { useEffect, useRef, useSyncExternalStore } from "react";
import { revisionAge, type VersionEntry } from "../revisionHistory";
import type { RevisionEntries } from "../useRevisionHistory";
import { buttonStyle } from "./dialogParts";

/** The popover over the history's live list. */
export function LiveRevisionHistoryPopover(props: {
  entries: RevisionEntries;
  onRestore: (entry: VersionEntry) => void;
  onClose: () => void;
}) {
  const { entries, ...rest } = props;
  const read = () => entries.get().list;
  const list = useSyncExternalStore(entries.subscribe, read, read);
  return <RevisionHistoryPopover entries={list} {...rest} />;
}

/** The list of a board's recorded outlines, newest first; a press outside closes it. */
export function RevisionHistoryPopover(props: {
  entries: readonly VersionEntry[];
  onRestore: (entry: VersionEntry) => void;
  onClose: () => void;
}) {
  const ref = useRef<HTMLDivElement>(null);
  const { onClose } = props;
  useEffect(() => {
    const down = (e: MouseEvent) => {
      if (ref.current && !ref.current.contains(e.target as Node)) onClose();
    };
    document.addEventListener("mousedown", down);
    return () => document.removeEventListener("mousedown", down);
  }, [onClose]);
  const now = Date.now();
  return (
    <div
      ref={ref}
      style={{
        width: 300,
        maxHeight: 400,
        display: "flex",
        flexDirection: "column",
        background: "#fff",
        color: "#1e293b",
        borderRadius: 12,
        boxShadow: "0 16px 40px rgba(0,0,0,0.25)",
        fontSize: 13,
      }}
    >
      <div style={{ display: "flex", justifyContent: "space-between", padding: "10px 12px" }}>
        <strong>Revision History</strong>
        <button
          aria-label="Close"
          onClick={onClose}
          style={{ border: 0, background: "none", cursor: "pointer" }}
        >
          ✕
        </button>
      </div>
      <div style={{ overflowY: "auto", padding: "0 12px 10px" }}>
        {props.entries.length === 0 ? (
          <p style={{ color: "#64748b" }}>No history yet — edits are saved automatically</p>
        ) : (
          [...props.entries].reverse().map((e) => (
            <div
              key={`${e.ts}-${e.label}`}
              style={{ display: "flex", alignItems: "center", gap: 8, padding: "6px 0" }}
            >
              <span style={{ flex: 1 }}>
                {e.label}
                <br />
                <span style={{ color: "#64748b", fontSize: 12 }}>{revisionAge(e.ts, now)}</span>
              </span>
              <button style={buttonStyle()} onClick={() => props.onRestore(e)}>
                Restore
              </button>
            </div>
          ))
        )}
      </div>
    </div>
  );
}
