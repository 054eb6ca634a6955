import { describe, expect, it } from "vitest";
import {
  canSave,
  editorReducer,
  initialEditorState,
  LOAD_FAILED_TEXT,
  type EditorEvent,
  type EditorState,
} from "./shortcutEditorState";
import { RESERVED_TEXT } from "./recordKey";

const record = { version: 6, view_locations: "CmdOrCtrl+Shift+L", view_sq: null, bw_book: "X" };
const run = (...events: EditorEvent[]): EditorState =>
  events.reduce(editorReducer, initialEditorState());
const loaded: EditorEvent = { type: "loaded", record };
const recordSq = (accelerator: string): EditorEvent[] => [
  { type: "toggleRecording", row: "view_sq" },
  { type: "recorded", accelerator },
];

describe("the shortcut editor's state", () => {
  it("saves only a changed set free of refusals, carrying fields outside the catalogue", () => {
    expect(canSave(run(loaded))).toBe(false);
    const changed = run(loaded, ...recordSq("CmdOrCtrl+Alt+G"));
    expect(changed.pending).toEqual({ ...record, view_sq: "CmdOrCtrl+Alt+G" });
    expect(canSave(changed)).toBe(true);
    const refused = editorReducer(changed, { type: "toggleRecording", row: "view_locations" });
    const withError = editorReducer(refused, { type: "recorded", accelerator: "CmdOrCtrl+Z" });
    expect(withError.errors).toEqual({ view_locations: RESERVED_TEXT });
    expect(withError.pending.view_locations).toBe("CmdOrCtrl+Shift+L");
    expect(canSave(withError)).toBe(false);
    const cleared = editorReducer(withError, { type: "clear", row: "view_locations" });
    expect(cleared.errors).toEqual({});
    expect(cleared.pending.view_locations).toBe(null);
    expect(canSave(cleared)).toBe(true);
    const saved = editorReducer(cleared, { type: "saved", record: cleared.pending });
    expect([canSave(saved), saved.justSaved]).toEqual([false, true]);
    // A key recorded while the save travelled is still unsaved when it lands.
    const later = [...recordSq("CmdOrCtrl+Alt+H")].reduce(editorReducer, cleared);
    expect(canSave(editorReducer(later, { type: "saved", record: cleared.pending }))).toBe(true);
  });

  it("after a failed read says so and never offers Save, until a reset brings a real set", () => {
    for (const failed of [run({ type: "loadFailed" }), run({ type: "loaded", record: null })]) {
      expect([failed.loading, failed.notice]).toEqual([false, LOAD_FAILED_TEXT]);
      const edited = [...recordSq("CmdOrCtrl+Alt+G")].reduce(editorReducer, failed);
      expect(edited.pending).toEqual({ view_sq: "CmdOrCtrl+Alt+G" });
      expect(canSave(edited)).toBe(false);
      const reset = editorReducer(edited, { type: "reset", record });
      expect([reset.notice, canSave(reset), reset.pending]).toEqual([null, false, record]);
    }
  });

  it("Escape, a second click and a click on another row steer the recording", () => {
    const s = run(loaded, { type: "toggleRecording", row: "view_sq" });
    expect(editorReducer(s, { type: "escape" }).recording).toBe(null);
    expect(editorReducer(s, { type: "toggleRecording", row: "view_sq" }).recording).toBe(null);
    expect(editorReducer(s, { type: "toggleRecording", row: "view_kn" }).recording).toBe("view_kn");
    // A press arriving with no row recording changes nothing.
    const idle = run(loaded);
    expect(editorReducer(idle, { type: "recorded", accelerator: "CmdOrCtrl+Alt+G" })).toBe(idle);
  });

  it("a failed save or reset keeps the set and shows the error", () => {
    const changed = run(loaded, ...recordSq("CmdOrCtrl+Alt+G"));
    const failed = editorReducer(changed, { type: "failed", message: "disk full" });
    expect([failed.notice, canSave(failed), failed.pending]).toEqual([
      "disk full",
      true,
      changed.pending,
    ]);
  });
});
