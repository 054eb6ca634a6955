// "Contents": tracks left out by style, the structure chooser and the beats to include.
import { GROUP_LABEL, isScriptLike, STYLE_LABEL, type WritingStyle } from "@/writer/format";
import { beatKeyOf, type ExcludedTrack } from "../gather";
import { chapterHeadingLines } from "../matter";
import type { CompileChapter, HeadingStyle } from "../types";
import { Choice } from "./Choice";
import { label, note, type Tone } from "./dialogStyles";
import { countOf, plural } from "./dialogText";

export type Structure = "chapters" | "board";

export function ContentsTab(props: {
  tone: Tone;
  style: WritingStyle;
  excluded: ExcludedTrack[];
  hasChapters: boolean;
  structure: Structure;
  onStructure(s: Structure): void;
  chapters: CompileChapter[];
  headingStyle: HeadingStyle;
  deselected: ReadonlySet<string>;
  onToggle(keys: string[], include: boolean): void;
}) {
  const t = props.tone;
  const styleName = STYLE_LABEL[props.style];
  const script = isScriptLike(props.style);
  let compiledNumber = 0;
  return (
    <div>
      {props.excluded.length > 0 && (
        <div
          role="note"
          style={{ border: `1px solid ${t.line}`, borderRadius: 8, padding: 10, marginBottom: 10 }}
        >
          <div style={{ fontWeight: 700 }}>
            {plural(props.excluded.length, "track")} not included
          </div>
          <div style={note(t)}>
            This project is written as <b>{styleName}</b>, so only its {styleName} tracks are
            compiled. Change a track’s format from its pill on the board to include it.
          </div>
          {props.excluded.map((x) => (
            <div key={x.name} style={note(t)}>
              {x.name} — {STYLE_LABEL[x.style]}, {plural(x.cards, "card")}
            </div>
          ))}
        </div>
      )}
      {props.hasChapters && (
        <>
          <div style={label(t)}>Structure</div>
          <Choice
            tone={t}
            label="Structure"
            value={props.structure}
            onChange={props.onStructure}
            options={[
              ["chapters", GROUP_LABEL[props.style].many],
              ["board", "Board order"],
            ]}
          />
        </>
      )}
      <div style={label(t)}>Include</div>
      <div style={note(t)}>Research beats are never compiled</div>
      {props.chapters.map((c, ci) => {
        const writable = c.beats.filter((b) => !b.isResearch);
        const included = writable.filter((b) => !props.deselected.has(beatKeyOf(b)));
        const compiles = included.some((b) => b.words > 0);
        if (compiles) compiledNumber++;
        const lines = chapterHeadingLines(
          c.name,
          compiles ? compiledNumber : compiledNumber + 1,
          props.headingStyle,
        );
        const heading = c.name === null ? null : script ? c.name : lines.join(" · ") || c.name;
        const words = included.reduce((n, b) => n + b.words, 0);
        return (
          <div
            key={c.name ?? "board"}
            data-chapter={c.name ?? ""}
            style={{ border: `1px solid ${t.line}`, borderRadius: 8, padding: 8, marginTop: 8 }}
          >
            {heading !== null && (
              <label style={{ display: "flex", gap: 8, alignItems: "center", fontWeight: 700 }}>
                <input
                  type="checkbox"
                  checked={writable.length > 0 && included.length === writable.length}
                  ref={(el) => {
                    if (el)
                      el.indeterminate = included.length > 0 && included.length < writable.length;
                  }}
                  onChange={(e) => props.onToggle(writable.map(beatKeyOf), e.target.checked)}
                />
                <span style={{ flex: 1 }}>{heading}</span>
                <span style={{ fontWeight: 400, color: t.muted }}>{countOf(words, "words")}</span>
              </label>
            )}
            {c.beats.length === 0 && <div style={note(t)}>No beats in this chapter.</div>}
            {c.beats.map((b) => {
              const key = beatKeyOf(b);
              return (
                <label
                  key={key}
                  data-beat={key}
                  style={{
                    display: "flex",
                    gap: 8,
                    alignItems: "center",
                    padding: "2px 0 2px 18px",
                  }}
                >
                  <input
                    type="checkbox"
                    disabled={b.isResearch}
                    checked={!b.isResearch && !props.deselected.has(key)}
                    onChange={(e) => props.onToggle([key], e.target.checked)}
                  />
                  <span
                    style={{
                      flex: 1,
                      textDecoration: b.isResearch ? "line-through" : undefined,
                      color: b.isResearch ? t.muted : undefined,
                    }}
                  >
                    {b.stackIdx !== null ? "↳ " : ""}
                    {b.title}
                  </span>
                  {b.isResearch ? (
                    <span style={{ fontSize: 10, fontWeight: 800, color: t.muted }}>RESEARCH</span>
                  ) : (
                    <span style={{ color: t.muted, fontSize: 12 }}>
                      {b.words > 0 ? countOf(b.words, "words") : "empty"}
                    </span>
                  )}
                </label>
              );
            })}
          </div>
        );
      })}
    </div>
  );
}
