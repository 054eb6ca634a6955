// The writer's style sheet: editor element styles, the writing styles, marker strokes and the
// forced ink of the dark, sepia and warm surfaces.
import { BEAT_MARKER_CSS } from "@/writer/format/markers";
import { writingStyleCss } from "@/writer/format/writingStyles";

export const EDITOR_SCOPE = ".bw-editor";

export function writerCss(): string {
  const e = EDITOR_SCOPE;
  return [
    `${e} { outline: none; white-space: pre-wrap; overflow-wrap: break-word; }`,
    `${e}:empty::before { content: "Start writing…"; font-style: italic; opacity: 0.4; pointer-events: none; }`,
    `${e} h1 { font-weight: bold; text-align: center; text-transform: uppercase; letter-spacing: 0.06em; margin: 1.5em 0 1em; font-family: var(--bw-h1-font); font-size: var(--bw-h1-size); }`,
    `${e} h2 { font-weight: bold; font-family: var(--bw-h2-font); font-size: var(--bw-h2-size); }`,
    `${e} h3 { font-weight: 600; font-family: var(--bw-h2-font); font-size: var(--bw-h2-size); }`,
    `${e} p { margin: 0 0 0.75em; }`,
    `${e} ul, ${e} ol { padding-left: 1.5em; }`,
    `${e} blockquote { margin-left: 1.6em; padding-left: 0.8em; border-left: 2px solid currentColor; font-style: italic; opacity: 0.86; }`,
    `${e} p.bw-scene-break { text-align: center; letter-spacing: 0.3em; opacity: 0.55; margin: 1.1em 0; text-indent: 0; }`,
    `${e} .bw-gap:not(.bw-gap-filled) { color: #b91c1c; background: rgba(220,38,38,0.10); text-decoration: underline dashed rgba(220,38,38,0.45); white-space: nowrap; }`,
    `.bw-ink ${e} * { color: var(--bw-ink) !important; }`,
    writingStyleCss(e),
    BEAT_MARKER_CSS,
  ].join("\n");
}
