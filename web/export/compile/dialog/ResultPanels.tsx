// The result of a Word compile and the panels of the review purpose.
import { button, note, type Tone } from "./dialogStyles";
import { plural } from "./dialogText";
import type { CompileResult } from "./runCompile";

const IMPORT_HINT = (
  <>
    When it comes back, open it with <b>File ▸ Import Revisions from Word</b>.
  </>
);

export function ResultBanner({
  result,
  review,
  tone,
}: {
  result: NonNullable<CompileResult>;
  review: boolean;
  tone: Tone;
}) {
  const box = (ok: boolean) => ({
    border: `1px solid ${ok ? "#16a34a" : "#dc2626"}`,
    background: ok ? "rgba(22,163,74,.08)" : "rgba(220,38,38,.08)",
    borderRadius: 8,
    padding: 10,
    marginBottom: 8,
  });
  if (result.kind === "failed")
    return (
      <div role="alert" style={box(false)}>
        <div style={{ fontWeight: 700 }}>The file could not be written</div>
        <div style={note(tone)}>{result.reason}</div>
      </div>
    );
  if (result.kind === "saved")
    return (
      <div role="status" style={box(true)}>
        <div style={{ fontWeight: 700 }}>Exported, and your project was saved</div>
        <div style={note(tone)}>
          {plural(result.beats, "scene")} were marked in the document so an edited copy can be
          brought back scene by scene. The marks are invisible and change nothing on the page. Keep
          writing as normal: moving, reordering or rewriting scenes will not break them.
        </div>
        <div style={note(tone)}>{IMPORT_HINT}</div>
      </div>
    );
  return review ? (
    <div role="alert" style={box(false)}>
      <div style={{ fontWeight: 700 }}>Not exported</div>
      <div style={note(tone)}>
        Your project could not be saved, so nothing was exported. An export for review has to record
        what it sent. Save your project and try again.
      </div>
    </div>
  ) : (
    <div role="alert" style={box(false)}>
      <div style={{ fontWeight: 700 }}>Exported as a clean copy</div>
      <div style={note(tone)}>
        Your project could not be saved, so this document was written without the marks that let an
        edited copy be brought back. Save your project and export again if you want that.
      </div>
    </div>
  );
}

export function ReviewPanels({
  blocked,
  tone,
  onSaveProject,
}: {
  blocked: boolean;
  tone: Tone;
  onSaveProject?(): void;
}) {
  if (blocked)
    return (
      <div
        role="note"
        style={{ border: `1px solid ${tone.line}`, borderRadius: 8, padding: 10, marginBottom: 8 }}
      >
        <div style={{ fontWeight: 700 }}>Save your project first</div>
        <div style={note(tone)}>
          An export for review records which scenes were sent, so it can match an edited copy back
          to them later. That record has to live in your project file, and this project has not been
          saved anywhere yet.
        </div>
        <button type="button" style={button(tone, true)} onClick={onSaveProject}>
          Save Project…
        </button>
      </div>
    );
  return (
    <div
      role="note"
      style={{ border: `1px solid ${tone.line}`, borderRadius: 8, padding: 10, marginBottom: 8 }}
    >
      <div style={{ fontWeight: 700 }}>How this works</div>
      <ol style={{ ...note(tone), paddingLeft: 18 }}>
        <li>
          This exports an ordinary Word document. Nothing in it looks unusual, and it prints and
          reads exactly as any other manuscript.
        </li>
        <li>
          Each scene is invisibly marked so an edited copy can be matched back to the right scenes
          later. Your project is saved at the same time, because those marks have to exist in your
          file as well as in the document.
        </li>
        <li>
          Send it to whoever is reading it. They edit it in Word, with track changes on or off, and
          can leave comments. Nothing is required of them.
        </li>
        <li>
          When it comes back, use <b>File ▸ Import Revisions from Word</b>. You review their changes
          one scene at a time and choose what to accept. Accepting writes a new draft of each scene,
          so nothing is overwritten.
        </li>
      </ol>
      <div style={note(tone)}>
        Keep writing while it is away. Moving, reordering, rewriting or adding scenes will not break
        the match.
      </div>
    </div>
  );
}
