// The dialog's foot: the gap panel, the output choice and the summary with the Compile button,
// under the result and review panels.
import type { GapExportMode, WritingStyle } from "@/writer/format";
import type { OpenGap } from "../gather";
import { Choice, OFF_ON } from "./Choice";
import { button, label, note, type Tone } from "./dialogStyles";
import { gapListText, plural, summaryText } from "./dialogText";
import type { CompileOutput, CompileResult } from "./runCompile";
import { ResultBanner, ReviewPanels } from "./ResultPanels";

export function GapPanel(props: {
  tone: Tone;
  gaps: OpenGap[];
  total: number;
  mode: GapExportMode;
  onMode(m: GapExportMode): void;
  armed: boolean;
}) {
  const t = props.tone;
  return (
    <div
      role="note"
      aria-label="Unfilled gaps"
      style={{ border: "1px solid #f59e0b", borderRadius: 8, padding: 10, marginBottom: 8 }}
    >
      <div style={{ fontWeight: 700 }}>{plural(props.total, "gap")} still unfilled</div>
      <div style={note(t)}>{gapListText(props.gaps)}</div>
      <div style={label(t)}>In the export, show them as</div>
      <Choice
        tone={t}
        label="Show gaps as"
        value={props.mode}
        onChange={props.onMode}
        options={[
          ["marker", "[…]"],
          ["label", "Their name"],
          ["omit", "Nothing"],
        ]}
      />
      {props.armed && (
        <div style={{ ...note(t), color: "#b45309" }}>
          Press Compile again to go ahead with the gaps still open.
        </div>
      )}
    </div>
  );
}

export function OutputRow(props: {
  tone: Tone;
  style: WritingStyle;
  output: CompileOutput;
  onOutput(o: CompileOutput): void;
  orientation: "portrait" | "landscape";
  onOrientation(o: "portrait" | "landscape"): void;
  doneNotes: boolean;
  onDoneNotes(v: boolean): void;
}) {
  const t = props.tone;
  const script = props.style === "script" || props.style === "play";
  const options: (readonly [CompileOutput, string])[] = [["docx", "Word (.docx)"]];
  if (props.style === "script")
    options.push(["fdx", "Final Draft (.fdx)"], ["fountain", "Fountain"]);
  options.push(["epub", "EPUB"], ["txt", "Plain text"], ["annotated", "Annotated PDF"]);
  return (
    <div>
      <div style={label(t)}>Output</div>
      <Choice
        tone={t}
        label="Output"
        value={props.output}
        onChange={props.onOutput}
        options={options}
      />
      {props.output === "annotated" && (
        <>
          <div style={label(t)}>Page</div>
          <Choice
            tone={t}
            label="Page"
            value={props.orientation}
            onChange={props.onOrientation}
            options={[
              ["portrait", "Portrait"],
              ["landscape", "Landscape"],
            ]}
          />
          <div style={note(t)}>
            {script
              ? "Margins reduce the page area, so do not time this copy — use Final Draft for page count."
              : "Portrait keeps a book-width column. Landscape gives the prose more room and the margins more space."}
          </div>
          <div style={label(t)}>Done notes</div>
          <Choice
            tone={t}
            label="Done notes"
            value={props.doneNotes ? "on" : "off"}
            onChange={(v) => props.onDoneNotes(v === "on")}
            options={OFF_ON}
          />
          <div style={note(t)}>
            Follows the tray: work you have finished with stays out of the margins.
          </div>
        </>
      )}
    </div>
  );
}

export function Summary(props: {
  tone: Tone;
  words: number;
  beats: number;
  gaps: number;
  readerNote: string | null;
  noCover: boolean;
}) {
  const s = summaryText(props);
  return (
    <span data-summary style={{ fontSize: 13 }}>
      {s.main}
      {s.gaps && <span style={{ color: "#dc2626" }}>{s.gaps}</span>}
      {s.tail}
    </span>
  );
}

/** The whole foot of the dialog. */
export function CompileFooterBar(props: {
  tone: Tone;
  review: boolean;
  blocked: boolean;
  onSaveProject?(): void;
  result: CompileResult;
  gaps: OpenGap[];
  gapTotal: number;
  gapMode: GapExportMode;
  onGapMode(m: GapExportMode): void;
  armed: boolean;
  style: WritingStyle;
  output: CompileOutput;
  onOutput(o: CompileOutput): void;
  orientation: "portrait" | "landscape";
  onOrientation(o: "portrait" | "landscape"): void;
  doneNotes: boolean;
  onDoneNotes(v: boolean): void;
  words: number;
  beats: number;
  readerNote: string | null;
  noCover: boolean;
  compiling: boolean;
  onCompile(): void;
  onDone(): void;
}) {
  const t = props.tone;
  const done = !!props.result && props.result.kind !== "failed";
  return (
    <footer style={{ borderTop: `1px solid ${t.line}`, padding: "10px 18px 14px" }}>
      {props.result && <ResultBanner result={props.result} review={props.review} tone={t} />}
      {props.review && !props.result && (
        <ReviewPanels blocked={props.blocked} tone={t} onSaveProject={props.onSaveProject} />
      )}
      {props.gapTotal > 0 && (
        <GapPanel
          tone={t}
          gaps={props.gaps}
          total={props.gapTotal}
          mode={props.gapMode}
          onMode={props.onGapMode}
          armed={props.armed}
        />
      )}
      {!props.review && (
        <OutputRow
          tone={t}
          style={props.style}
          output={props.output}
          onOutput={props.onOutput}
          orientation={props.orientation}
          onOrientation={props.onOrientation}
          doneNotes={props.doneNotes}
          onDoneNotes={props.onDoneNotes}
        />
      )}
      <div style={{ display: "flex", alignItems: "center", gap: 10, marginTop: 12 }}>
        <div style={{ flex: 1 }}>
          <Summary
            tone={t}
            words={props.words}
            beats={props.beats}
            gaps={props.gapTotal}
            readerNote={props.readerNote}
            noCover={props.noCover}
          />
          {props.review && (
            <span style={{ marginLeft: 8, color: t.muted, fontSize: 12 }}>Word (.docx)</span>
          )}
        </div>
        {done ? (
          <button type="button" style={button(t, true)} onClick={props.onDone}>
            Done
          </button>
        ) : (
          <button
            type="button"
            style={{
              ...button(t, true),
              opacity: props.beats === 0 || props.compiling || props.blocked ? 0.5 : 1,
            }}
            disabled={props.beats === 0 || props.compiling || props.blocked}
            onClick={props.onCompile}
          >
            {props.compiling ? "Compiling…" : props.armed ? "Compile anyway" : "Compile"}
          </button>
        )}
      </div>
    </footer>
  );
}
