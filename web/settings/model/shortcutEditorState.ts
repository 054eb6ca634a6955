// The shortcut editor's state and every change to it, apart from the component that draws it.
import { isPlainObject } from "@/project/plainObject";
import { judgeRecording } from "./recordKey";

/** The stored configuration: `version` and one accelerator (or null) per field. */
export type ShortcutRecord = Readonly<Record<string, unknown>>;

export const LOAD_FAILED_TEXT = "Could not read your shortcuts.";

export interface EditorState {
  /** As last loaded, saved or reset; null until a load succeeds. */
  saved: ShortcutRecord | null;
  pending: ShortcutRecord;
  recording: string | null;
  errors: Readonly<Record<string, string>>;
  justSaved: boolean;
  loading: boolean;
  /** A failed load, save or reset, shown under the list. */
  notice: string | null;
}

export const initialEditorState = (): EditorState => ({
  saved: null,
  pending: {},
  recording: null,
  errors: {},
  justSaved: false,
  loading: true,
  notice: null,
});

export type EditorEvent =
  | { type: "loaded"; record: unknown }
  | { type: "loadFailed" }
  | { type: "toggleRecording"; row: string }
  | { type: "escape" }
  | { type: "recorded"; accelerator: string }
  | { type: "clear"; row: string }
  /** `record` is the set that was sent: keys recorded while it travelled stay unsaved. */
  | { type: "saved"; record: ShortcutRecord }
  | { type: "savedFlagOff" }
  | { type: "reset"; record: unknown }
  | { type: "failed"; message: string };

function without(errors: Readonly<Record<string, string>>, row: string) {
  const next = { ...errors };
  delete next[row];
  return next;
}

/** A record from the shell replaces both copies; anything that is not one counts as a failure. */
function installRecord(s: EditorState, record: unknown, clearErrors: boolean): EditorState {
  if (!isPlainObject(record)) return { ...s, loading: false, notice: LOAD_FAILED_TEXT };
  return {
    ...s,
    saved: record,
    pending: record,
    loading: false,
    notice: null,
    errors: clearErrors ? {} : s.errors,
  };
}

export function editorReducer(s: EditorState, e: EditorEvent): EditorState {
  switch (e.type) {
    case "loaded":
      return installRecord(s, e.record, false);
    case "loadFailed":
      return { ...s, loading: false, notice: LOAD_FAILED_TEXT };
    case "toggleRecording":
      return { ...s, recording: s.recording === e.row ? null : e.row };
    case "escape":
      return { ...s, recording: null };
    case "recorded": {
      const row = s.recording;
      if (!row) return s;
      const verdict = judgeRecording(row, e.accelerator, s.pending);
      if (!verdict.ok)
        return { ...s, recording: null, errors: { ...s.errors, [row]: verdict.error } };
      return {
        ...s,
        recording: null,
        errors: without(s.errors, row),
        pending: { ...s.pending, [row]: verdict.value },
      };
    }
    case "clear":
      return {
        ...s,
        pending: { ...s.pending, [e.row]: null },
        errors: without(s.errors, e.row),
        recording: s.recording === e.row ? null : s.recording,
      };
    case "saved":
      return { ...s, saved: e.record, justSaved: true, notice: null };
    case "savedFlagOff":
      return { ...s, justSaved: false };
    case "reset":
      return installRecord(s, e.record, true);
    case "failed":
      return { ...s, notice: e.message };
  }
}

/**
 * Save needs a record read from the shell (so a failed read never replaces the writer's set),
 * a change, and no refused row.
 */
export const canSave = (s: EditorState): boolean =>
  s.saved !== null &&
  Object.keys(s.errors).length === 0 &&
  JSON.stringify(s.pending) !== JSON.stringify(s.saved);
