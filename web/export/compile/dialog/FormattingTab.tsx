// "Formatting": the fixed script layout or the prose choices, and the draft notice.
import { GROUP_LABEL, type WritingStyle } from "@/writer/format";
import type { CompileMeta } from "../types";
import { Choice, OFF_ON } from "./Choice";
import { input, label, note, type Tone } from "./dialogStyles";

export interface NoticeState {
  on: boolean;
  draft: boolean;
  name: string;
  email: string;
}

const FIXED = {
  script: [
    "Screenplay formatting is fixed",
    "12pt Courier on the industry page: 1.5in left margin, scene headings and dialogue at their standard indents. No chapter headings, no scene separators and no contents page, because a screenplay is continuous and its scene headings are the structure.",
  ],
  play: [
    "Play formatting is fixed",
    "12pt Courier in stage-play layout: character names and scene headings centred, dialogue across the full column, stage directions in italics. No chapter headings, no scene separators and no contents page, because the scene headings are the structure.",
  ],
} as const;

export function FormattingTab(props: {
  tone: Tone;
  style: WritingStyle;
  meta: CompileMeta;
  onMeta(patch: Partial<CompileMeta>): void;
  epub: boolean;
  notice: NoticeState;
  onNotice(patch: Partial<NoticeState>): void;
}) {
  const t = props.tone;
  const { meta, notice } = props;
  const fixed = props.style === "script" || props.style === "play" ? FIXED[props.style] : null;
  const group = GROUP_LABEL[props.style].one.toLowerCase();
  return (
    <div>
      {fixed ? (
        <div role="note" style={{ border: `1px solid ${t.line}`, borderRadius: 8, padding: 10 }}>
          <div style={{ fontWeight: 700 }}>{fixed[0]}</div>
          <div style={note(t)}>{fixed[1]}</div>
        </div>
      ) : (
        <>
          <div style={label(t)}>Chapter headings</div>
          <Choice
            tone={t}
            label="Chapter headings"
            value={meta.headingStyle}
            onChange={(headingStyle) => props.onMeta({ headingStyle })}
            options={[
              ["number", "Chapter One"],
              ["name", "Chapter name"],
              ["both", "Both"],
            ]}
          />
          <div style={label(t)}>Scene separator</div>
          <Choice
            tone={t}
            label="Scene separator"
            value={meta.separator}
            onChange={(separator) => props.onMeta({ separator })}
            options={[
              ["hash", "#"],
              ["blank", "Blank line"],
            ]}
          />
          <div style={label(t)}>Font</div>
          <Choice
            tone={t}
            label="Font"
            value={meta.font}
            onChange={(font) => props.onMeta({ font })}
            options={[
              ["times", "Times New Roman"],
              ["courier", "Courier New"],
            ]}
          />
          <div style={label(t)}>Contents page</div>
          <div style={note(t)}>
            Keep off when submitting to agents: standard manuscript format has no contents page.
          </div>
          <Choice
            tone={t}
            label="Contents page"
            value={meta.includeToc ? "on" : "off"}
            onChange={(v) => props.onMeta({ includeToc: v === "on" })}
            options={OFF_ON}
          />
        </>
      )}
      <div style={label(t)}>Draft notice</div>
      <Choice
        tone={t}
        label="Draft notice"
        value={notice.on ? "on" : "off"}
        onChange={(v) => props.onNotice({ on: v === "on" })}
        options={OFF_ON}
      />
      <div style={note(t)}>
        {props.epub
          ? `The reader’s name and email at the start and end of every ${group}, so a leaked copy can be traced. Resets to off each time you open Compile.`
          : "The reader’s name and email in the footer of every page, so a leaked copy can be traced. Resets to off each time you open Compile."}
      </div>
      {notice.on && (
        <>
          <div style={{ display: "flex", gap: 12 }}>
            <div style={{ flex: 1 }}>
              <div style={label(t)}>Reader name</div>
              <input
                aria-label="Reader name"
                style={input(t)}
                placeholder="e.g. Jane Editor"
                value={notice.name}
                onChange={(e) => props.onNotice({ name: e.target.value })}
              />
            </div>
            <div style={{ flex: 1 }}>
              <div style={label(t)}>Reader email</div>
              <input
                aria-label="Reader email"
                style={input(t)}
                placeholder="e.g. jane@agency.com"
                value={notice.email}
                onChange={(e) => props.onNotice({ email: e.target.value })}
              />
            </div>
          </div>
          <div style={label(t)}>Mark as draft</div>
          <Choice
            tone={t}
            label="Mark as draft"
            value={notice.draft ? "on" : "off"}
            onChange={(v) => props.onNotice({ draft: v === "on" })}
            options={OFF_ON}
          />
          <div style={note(t)}>
            {props.epub
              ? "Adds a DRAFT wash behind every page and (DRAFT) to the library title. Turn off for a named copy of a finished book."
              : "Adds a diagonal DRAFT across every page and DRAFT to the page header. Turn off when submitting to an agent: standard manuscript format carries no watermark. The diagonal needs Word; Apple Pages shows only the header and footer."}
          </div>
        </>
      )}
      {!fixed && (
        <div style={{ ...note(t), marginTop: 14 }}>
          12pt, double-spaced, 1-inch margins, half-inch first-line indents, and a surname / TITLE /
          page header are fixed: that is standard manuscript format.
        </div>
      )}
    </div>
  );
}
