import { fragmentHtml, parseFragment } from "./dom";

export const MARKER_TYPES = [
  "note",
  "stem",
  "sq",
  "plant",
  "knowledge",
  "motivation",
  "fact",
  "backstory",
] as const;
export type MarkerType = (typeof MARKER_TYPES)[number];

export const MARKER_REVEAL_ALL = "bw-markers-on";
export const MARKER_REVEAL_NOTE = "bw-marks-note";
export const MARKER_REVEAL_STEM = "bw-marks-stem";
export const MARKER_DARK = "bw-dark";

/** Ink of each marker type as "r,g,b". */
export const MARKER_INKS: Readonly<Record<MarkerType, string>> = {
  note: "202,138,4",
  stem: "59,130,246",
  sq: "245,158,11",
  motivation: "99,102,241",
  plant: "13,148,136",
  fact: "217,119,6",
  backstory: "139,92,246",
  knowledge: "168,110,45",
};
export const DEFAULT_MARKER_INK = "148,163,184";
const ACTION_INK = "220,38,38";

function inkOf(type: string | null | undefined): string {
  return (MARKER_INKS as Record<string, string>)[type ?? ""] ?? DEFAULT_MARKER_INK;
}

/** CSS colour of a marker type's ink: rgb() at alpha 1, else rgba(). */
export function markerInkCss(type: string | null | undefined, alpha = 1): string {
  const ink = inkOf(type);
  return alpha === 1 ? `rgb(${ink})` : `rgba(${ink},${alpha})`;
}

/** "char-" + the character name in lower case, runs of white space as "-". */
export function motivationMarkerId(charName: string): string {
  return "char-" + charName.trim().toLowerCase().replace(/\s+/g, "-");
}

/** "bm-<ms>-<4 base-36 characters>": one marker instance. */
export function mintMarkerIid(): string {
  return `bm-${Date.now()}-${Math.random().toString(36).slice(2, 6).padEnd(4, "0")}`;
}

function markersOf(root: ParentNode): Element[] {
  return [...root.querySelectorAll("span")].filter((el) => el.classList.contains("beat-marker"));
}

/** Unwraps every tagged-text marker pointing at the note, keeping its text. */
export function removeNoteAnchorFromHtml(
  html: string,
  noteId: string,
): { html: string; removed: boolean } {
  if (!html) return { html: html ?? "", removed: false };
  const frag = parseFragment(html);
  let removed = false;
  for (const m of markersOf(frag)) {
    if (m.getAttribute("data-bm-id") !== noteId) continue;
    m.replaceWith(...m.childNodes);
    removed = true;
  }
  if (!removed) return { html, removed };
  frag.normalize();
  return { html: fragmentHtml(frag), removed };
}

// Ids go into attribute selectors: characters that could end the string or escape are dropped.
const selectorId = (id: string) => String(id).replace(/["\\\n\r\f]/g, "");

/** Extra rules per sticky note: done notes fade their strokes; task notes paint in red. */
export function beatMarkerOverrideCss(
  notes: readonly { id: string; done?: boolean | null; action?: string | null }[],
  hideDone: boolean,
): string {
  const rules: string[] = [];
  for (const n of notes ?? []) {
    if (!n || typeof n.id !== "string") continue;
    // The doubled class outranks the per-type ink rules wherever the sheets are placed.
    const sel = `span.beat-marker.beat-marker[data-bm-id="${selectorId(n.id)}"]`;
    if (hideDone && n.done) {
      rules.push(
        `.${MARKER_REVEAL_ALL} ${sel}, .${MARKER_REVEAL_NOTE} ${sel}.bm-note, .${MARKER_REVEAL_STEM} ${sel}.bm-stem { background-image: none !important; box-shadow: none !important; }`,
      );
    } else if (n.action) {
      rules.push(`${sel} { --bm-ink: ${ACTION_INK}; }`);
    }
  }
  return rules.join("\n");
}

const STOPS = [0.4, 2.2, 6, 44, 72, 94, 99];
const LIGHT_ALPHAS = [0, 0.34, 0.2, 0.26, 0.18, 0.3, 0];
const DARK_ALPHAS = [0, 0.52, 0.34, 0.42, 0.3, 0.48, 0];
const gradient = (alphas: number[]) =>
  `linear-gradient(104deg, ${alphas.map((a, i) => `rgba(var(--bm-ink), ${a}) ${STOPS[i]}%`).join(", ")})`;

const revealed = [
  `.${MARKER_REVEAL_ALL} span.beat-marker`,
  `.${MARKER_REVEAL_NOTE} span.beat-marker.bm-note`,
  `.${MARKER_REVEAL_STEM} span.beat-marker.bm-stem`,
];
const under = (prefix: string) => revealed.map((s) => `${prefix}${s}`).join(",\n");

/** Marker strokes: a highlighter band in each type's ink, shown under a reveal class. */
export const BEAT_MARKER_CSS = [
  `span.beat-marker { --bm-ink: ${DEFAULT_MARKER_INK}; border-radius: 2px; padding: 0 1px; }`,
  ...MARKER_TYPES.map((t) => `span.beat-marker.bm-${t} { --bm-ink: ${MARKER_INKS[t]}; }`),
  `${under("")} {
  padding: 0.05em 0.28em; margin: 0 -0.12em; border-radius: 0.15em;
  background-repeat: no-repeat; background-size: 100% 74%; background-position: 0 68%;
  background-image: ${gradient(LIGHT_ALPHAS)};
  -webkit-box-decoration-break: clone; box-decoration-break: clone;
  transition: background-size 0.15s, box-shadow 0.15s;
}`,
  `${revealed.map((s) => `${s}:hover`).join(",\n")} { box-shadow: 0 0 0 1.5px rgba(0, 0, 0, 0.14); }`,
  `${revealed.map((s) => `.${MARKER_DARK} ${s}, .${MARKER_DARK}${s}`).join(",\n")} { background-image: ${gradient(DARK_ALPHAS)}; }`,
].join("\n");
