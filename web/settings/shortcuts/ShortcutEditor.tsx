"use client";
// The keyboard-shortcut editor: one recorder per command, by section, saved as one set.
import { useEffect, useReducer, type CSSProperties } from "react";
import { buttonStyle } from "../controls/buttonStyle";
import { displayAccelerator } from "../model/accelerators";
import { pressToAccelerator } from "../model/recordKey";
import { SHORTCUT_COMMANDS, SHORTCUT_SECTIONS } from "../model/shortcutCommands";
import { canSave, editorReducer, initialEditorState } from "../model/shortcutEditorState";
import { nativeShortcutService, type ShortcutService } from "./shortcutService";

const message = (err: unknown) => (err instanceof Error ? err.message : String(err));

const ink = "#2c3e50";
const muted = "rgba(44,62,80,0.55)";

export function ShortcutEditor({
  embedded = false,
  onClose,
  service = nativeShortcutService,
}: {
  embedded?: boolean;
  onClose?: () => void;
  service?: ShortcutService;
}) {
  const [s, dispatch] = useReducer(editorReducer, undefined, initialEditorState);

  useEffect(() => {
    let live = true;
    service.load().then(
      (record) => live && dispatch({ type: "loaded", record }),
      () => live && dispatch({ type: "loadFailed" }),
    );
    return () => {
      live = false;
    };
  }, [service]);

  // While a row records, every key press is the recorder's: nothing else on the page sees it.
  const recording = s.recording !== null;
  useEffect(() => {
    if (!recording) return;
    const menu = (suspended: boolean) =>
      service.suspend(suspended).catch((err) => console.error("suspend_shortcuts failed", err));
    void menu(true);
    const onKey = (e: KeyboardEvent) => {
      e.preventDefault();
      e.stopImmediatePropagation();
      if (e.key === "Escape") return dispatch({ type: "escape" });
      const accelerator = pressToAccelerator(e);
      if (accelerator) dispatch({ type: "recorded", accelerator });
    };
    window.addEventListener("keydown", onKey, true);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      void menu(false);
    };
  }, [recording, service]);

  useEffect(() => {
    if (!s.justSaved) return;
    const t = setTimeout(() => dispatch({ type: "savedFlagOff" }), 2000);
    return () => clearTimeout(t);
  }, [s.justSaved]);

  const save = () => {
    const record = s.pending;
    return service.save(record).then(
      () => dispatch({ type: "saved", record }),
      (err) => {
        console.error("save_shortcuts failed", err);
        dispatch({ type: "failed", message: message(err) });
      },
    );
  };
  const reset = () =>
    service.reset().then(
      (record) => dispatch({ type: "reset", record }),
      (err) => {
        console.error("reset_shortcuts failed", err);
        dispatch({ type: "failed", message: message(err) });
      },
    );

  const saveOn = canSave(s);
  return (
    <div style={{ display: "flex", flexDirection: "column", height: "100%", minHeight: 0 }}>
      <div style={{ flex: 1, overflowY: "auto", minHeight: 0 }} data-shortcut-list="">
        {s.loading ? (
          <div style={{ color: muted, padding: 12 }}>Loading…</div>
        ) : (
          SHORTCUT_SECTIONS.map((section) => (
            <section key={section} aria-label={section}>
              <h3 style={headingStyle}>{section}</h3>
              {SHORTCUT_COMMANDS.filter((c) => c.section === section).map((c) => {
                const value = s.pending[c.key];
                const bound = typeof value === "string" && value !== "";
                const isRecording = s.recording === c.key;
                const error = s.errors[c.key];
                return (
                  <div key={c.key} data-shortcut-row={c.key} style={rowStyle}>
                    <span style={{ flex: 1, color: ink }}>
                      {c.label}
                      {error && (
                        <span
                          role="alert"
                          style={{ color: "#dc2626", fontSize: 11.5, marginLeft: 8 }}
                        >
                          {error}
                        </span>
                      )}
                    </span>
                    <button
                      type="button"
                      aria-label={`Shortcut for ${c.label}`}
                      title={
                        isRecording
                          ? "Press a key combo, or Escape to cancel"
                          : "Click to record shortcut"
                      }
                      onClick={() => dispatch({ type: "toggleRecording", row: c.key })}
                      style={recorderStyle(isRecording, !!error, bound)}
                    >
                      {isRecording ? "Press keys…" : displayAccelerator(bound ? value : null)}
                    </button>
                    <button
                      type="button"
                      aria-label={`Clear shortcut for ${c.label}`}
                      title="Clear shortcut"
                      disabled={!bound && !isRecording}
                      onClick={() => dispatch({ type: "clear", row: c.key })}
                      style={clearStyle(!bound && !isRecording)}
                    >
                      ×
                    </button>
                  </div>
                );
              })}
            </section>
          ))
        )}
      </div>
      {s.notice && (
        <div role="alert" style={{ color: "#dc2626", fontSize: 12.5, padding: "8px 0 0" }}>
          {s.notice}
        </div>
      )}
      <div style={footerStyle}>
        <button type="button" style={buttonStyle} onClick={reset}>
          Reset to Defaults
        </button>
        <span style={{ flex: 1 }} />
        {s.justSaved && <span style={{ color: "#15803d", fontSize: 13 }}>Saved</span>}
        {!embedded && (
          <button type="button" style={buttonStyle} onClick={onClose}>
            Close
          </button>
        )}
        <button type="button" disabled={!saveOn} onClick={save} style={saveStyle(saveOn)}>
          Save
        </button>
      </div>
    </div>
  );
}

const headingStyle: CSSProperties = {
  fontSize: 11,
  textTransform: "uppercase",
  letterSpacing: "0.06em",
  color: muted,
  margin: "14px 0 4px",
};
const rowStyle: CSSProperties = {
  display: "flex",
  alignItems: "center",
  gap: 8,
  padding: "4px 0",
  fontSize: 13.5,
};
const recorderStyle = (recording: boolean, error: boolean, bound: boolean): CSSProperties => ({
  fontFamily: "var(--font-mono, monospace)",
  fontSize: 12.5,
  minWidth: 90,
  padding: "3px 8px",
  borderRadius: 6,
  cursor: "pointer",
  border: `1px solid ${error ? "#dc2626" : recording ? "#3b82f6" : "rgba(44,62,80,0.2)"}`,
  background: recording ? "rgba(59,130,246,0.12)" : "#fff",
  color: recording ? "#1d4ed8" : bound ? ink : muted,
});
const clearStyle = (disabled: boolean): CSSProperties => ({
  width: 22,
  height: 22,
  borderRadius: 11,
  border: "1px solid rgba(44,62,80,0.2)",
  background: "#fff",
  color: muted,
  cursor: disabled ? "default" : "pointer",
  opacity: disabled ? 0.4 : 1,
  lineHeight: "18px",
  padding: 0,
});
const footerStyle: CSSProperties = {
  display: "flex",
  alignItems: "center",
  gap: 10,
  paddingTop: 12,
  marginTop: 8,
  borderTop: "1px solid rgba(44,62,80,0.1)",
};
const saveStyle = (on: boolean): CSSProperties => ({
  ...buttonStyle,
  background: on ? "#1e293b" : "rgba(30,41,59,0.08)",
  color: on ? "#fff" : muted,
  border: "1px solid transparent",
  cursor: on ? "pointer" : "default",
});
