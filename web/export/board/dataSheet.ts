// The printable data sheet: every scene of the active board in a three-column grid.
import { DEFAULT_LENS_COLOR, sdtLine, SPEED_GLYPH } from "@/cards/model";
import { PRINT_ON_LOAD_SCRIPT } from "@/export/printScript";
import { escapeHtml as esc } from "@/writer/format";
import { actPartLabels, exportDate, exportNoteText, stackLabel, twoDigit } from "./shared";
import type { ExportBoard, ExportScene } from "./types";

export const DATA_SHEET_CSS = `@page { size: A4; margin: 18mm; }
body { font-family: system-ui, sans-serif; color: #2c3e50; margin: 0; }
h1 { font-size: 20px; margin: 0 0 3px; font-family: Georgia, serif; }
.meta { font-size: 10px; color: #7f8c8d; margin-bottom: 16px; }
.pn { font-size: 10px; color: #555; margin-bottom: 14px; padding: 8px 10px; background: #f8f9fb; border-radius: 4px; border: 1px solid #e8ecef; white-space: pre-wrap; }
.act-hdr { grid-column: 1 / -1; font-size: 11px; font-weight: bold; color: #5b6abf; text-transform: uppercase; letter-spacing: .05em; padding: 6px 0 2px; border-bottom: 1px solid rgba(91,106,191,0.3); margin-bottom: 2px; }
.grid { display: grid; grid-template-columns: repeat(3, 1fr); gap: 10px; }
.sc { border: 1px solid #e8ecef; border-radius: 6px; padding: 9px 10px; break-inside: avoid; page-break-inside: avoid; }
.sc-titled { border: 1px dashed rgba(44,62,80,0.25); background: #f8f9fb; }
.sc-empty { border: 1px dashed rgba(44,62,80,0.12); background: #f4f5f7; opacity: 0.7; }
.sn { font-size: 8px; color: #bbb; font-family: monospace; margin-bottom: 3px; }
.st { font-size: 10px; font-weight: bold; color: #2c3e50; margin-bottom: 2px; overflow-wrap: anywhere; }
.tn { font-size: 11px; font-weight: 600; font-family: Georgia, serif; color: #2c3e50; overflow-wrap: anywhere; }
.tm { font-size: 8px; color: #7f8c8d; margin: 2px 0; }
.pb { font-size: 8px; font-weight: bold; margin: 3px 0; }
.pm { font-size: 8px; color: #7f8c8d; }
.empty-label { color: #aaa; font-style: italic; }
.meta-tags { display: flex; flex-wrap: wrap; gap: 3px; margin: 4px 0; }
.meta-tag { font-size: 7px; padding: 1px 5px; background: #eef0f5; border-radius: 8px; color: #4a5568; }
.meta-tag.loc { background: #e8f5e9; color: #2e7d32; }
.meta-tag.chars { background: #e8eaf6; color: #3949ab; }
.pur { background: #fafbff; border: 1px solid #e8ecef; border-radius: 4px; padding: 5px 7px; margin: 4px 0; font-size: 7.5px; }
.pur-row { display: flex; gap: 4px; margin: 1px 0; }
.pur-lbl { font-weight: bold; color: #5b6abf; min-width: 42px; flex-shrink: 0; }
.pur-val { color: #374151; }
.sno { font-size: 8px; color: #555; margin-top: 5px; border-top: 1px dotted #ddd; padding-top: 4px; white-space: pre-wrap; }
.stacks { margin-top: 5px; border-top: 1px dotted #ddd; padding-top: 4px; }
.sc-stack { font-size: 7px; color: #555; margin: 2px 0; display: flex; flex-direction: column; gap: 1px; }
.sc-stack-label { font-weight: bold; color: #2c3e50; }
.sc-stack-meta { color: #7f8c8d; }
.sc-stack-note { color: #555; font-style: italic; }`;

const div = (cls: string, html: string, style = "") =>
  `<div class="${cls}"${style ? ` style="${style}"` : ""}>${html}</div>`;

function details(s: ExportScene): string {
  const out: string[] = [];
  const tags: string[] = [];
  if (s.status) tags.push(div("meta-tag", esc(s.status)));
  if (s.location) tags.push(div("meta-tag loc", `📍 ${esc(s.location)}`));
  if (s.chars.length) tags.push(div("meta-tag chars", `👥 ${esc(s.chars.join(", "))}`));
  if (tags.length) out.push(div("meta-tags", tags.join("")));
  const p = s.purpose;
  const rows = (
    [
      ["Goal", p?.goal],
      ["Conflict", p?.conflict],
      ["Outcome", p?.outcome],
    ] as const
  ).filter(([, v]) => v);
  if (rows.length)
    out.push(
      div(
        "pur",
        rows.map(([l, v]) => div("pur-row", div("pur-lbl", l) + div("pur-val", esc(v)))).join(""),
      ),
    );
  const note = exportNoteText(s.note);
  if (note) out.push(div("sno", esc(note)));
  if (s.stacks.length) {
    const items = s.stacks.map((st, i) => {
      const meta = [
        st.slot?.categoryName,
        sdtLine(st.slot),
        st.location ? `📍 ${st.location}` : "",
        st.chars.length ? `👥 ${st.chars.join(", ")}` : "",
      ].filter(Boolean);
      const stNote = exportNoteText(st.note);
      return div(
        "sc-stack",
        // A present but empty title stays an empty label.
        div("sc-stack-label", esc(st.title ?? stackLabel(st, i + 1))) +
          (meta.length ? div("sc-stack-meta", esc(meta.join("  ·  "))) : "") +
          (stNote ? div("sc-stack-note", esc(stNote)) : ""),
      );
    });
    out.push(div("stacks", items.join("")));
  }
  return out.join("");
}

const SPEED_COLOR: Record<string, string> = { Acceleration: "#16a34a", Static: "#d97706" };

function sceneEntry(s: ExportScene): string {
  const sn = div("sn", twoDigit(s.index));
  const st = s.title ? div("st", esc(s.title)) : "";
  const card = s.slot;
  if (card) {
    const pd = card.pacingDelta;
    const speed = pd
      ? div("pb", `Speed: ${SPEED_GLYPH[pd]} ${esc(pd)}`, `color:${SPEED_COLOR[pd] ?? "#0ea5e9"}`)
      : "";
    const dt = sdtLine({ cognitiveLoad: card.cognitiveLoad, powerSuspense: card.powerSuspense });
    return div(
      "sc",
      sn +
        st +
        div("tn", esc(card.name)) +
        div("tm", `${esc(card.techniqueNumber)} · ${esc(card.categoryName)}`) +
        speed +
        (dt ? div("pm", esc(dt)) : "") +
        details(s),
      `border-left:3px solid ${esc(card.lensColor || DEFAULT_LENS_COLOR)}`,
    );
  }
  if (s.title)
    return div(
      "sc sc-titled",
      sn + st + div("tm empty-label", "No technique assigned") + details(s),
    );
  return div("sc sc-empty", sn + div("tm empty-label", "— empty —"));
}

/** The data sheet as a self-printing HTML page; fontCss embeds its fonts. */
export function buildDataSheet(b: ExportBoard, now: Date, fontCss = ""): string {
  const labels = actPartLabels(b.actLabels, b.actMarkers.length + 1);
  const entries = b.scenes.map((s) => {
    const k = b.actMarkers.indexOf(s.index);
    const act = s.index === 0 ? labels[0] : k >= 0 ? (labels[k + 1] ?? `Part ${k + 2}`) : null;
    return (act !== null ? div("act-hdr", esc(act)) : "") + sceneEntry(s);
  });
  const notes = b.notes.trim() ? div("pn", esc(b.notes.trim()).replace(/\n/g, "<br>")) : "";
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>${esc(b.name)}</title>
<style>${fontCss}${DATA_SHEET_CSS}</style></head><body>
<h1>${esc(b.name)}</h1>
<div class="meta">Story Arc · ${b.scenes.length} scenes · ${esc(exportDate(now))}</div>
${notes}<div class="grid">
${entries.join("\n")}
</div>
${PRINT_ON_LOAD_SCRIPT}
</body></html>
`;
}
