// The scene card's rules apart from drawing: display mode, labels, colours, chips, inputs and
// when the card needs drawing again.
import type { Card } from "@/cards/model";
import {
  BLANK_SCENE_ID,
  NOTE_LIST_ID,
  PHOTO_CARD_ID,
  TIME_CRAFT_ID,
  TENSION_STORE,
  demandStep,
  hexToRgb,
  speedStep,
  tensionStep,
  type SdtStep,
} from "@/cards/model";
import {
  CHAPTER_PALETTE,
  isLightColor,
  notePlainText,
  notePreview,
  parseColorSpec,
  isHtmlNote,
} from "@/writer/format";

export type DisplayMode = "full" | "mini" | "compact";

export const displayMode = (compact?: boolean, miniView?: boolean): DisplayMode =>
  !compact ? "full" : miniView ? "mini" : "compact";

export type CardKind =
  "empty" | "blank" | "builtin" | "timeCraft" | "noteList" | "photo" | "catalogue";

export function cardKind(card: Card | null | undefined): CardKind {
  if (!card) return "empty";
  if (card.id === BLANK_SCENE_ID) return "blank";
  if (card.id === TIME_CRAFT_ID) return "timeCraft";
  if (card.id === NOTE_LIST_ID) return "noteList";
  if (card.id === PHOTO_CARD_ID) return "photo";
  if (card.id <= -3 && card.id >= -7) return "builtin";
  return "catalogue";
}

/** Built-in kinds other than the blank: drawn with a dashed lens-coloured edge and a watermark. */
export const isOtherBuiltin = (k: CardKind) =>
  k === "builtin" || k === "timeCraft" || k === "noteList" || k === "photo";

export const twoDigits = (n: number) => String(n).padStart(2, "0");
export const sceneLabelText = (sceneLabel: string | null | undefined, index: number) =>
  sceneLabel ?? twoDigits(index + 1);

/** Ghost cards drawn behind a pile: min(2, cards − 1). */
export const ghostCount = (stackCount: number) => Math.max(0, Math.min(2, stackCount - 1));

export const CARD_WIDTH = 200;
/** Space between neighbouring cards of a board lane. */
export const CARD_GAP = 12;
/** From one card of a lane to the next: what the waveform's columns follow. */
export const CARD_PITCH = CARD_WIDTH + CARD_GAP;
export const MIN_CARD_HEIGHT = (CARD_WIDTH * 4) / 3;

export function chapterColor(
  tag: string,
  chapterColorMap: Record<string, string> | null | undefined,
  allChapterNames: readonly string[] | null | undefined,
): string {
  const own = chapterColorMap?.[tag];
  if (own) return own;
  const i = Math.max(0, allChapterNames?.indexOf(tag) ?? 0);
  return CHAPTER_PALETTE[i % CHAPTER_PALETTE.length];
}

/** The chapter band's colour: the fill, else the accent, else the chapter's, else slate. */
export function chapterBandColor(
  colorLabel: string | null | undefined,
  tag: string,
  map: Record<string, string> | null | undefined,
  names: readonly string[] | null | undefined,
): string {
  const spec = parseColorSpec(colorLabel);
  if (spec) return spec.hex;
  return chapterColor(tag, map, names) || "#1e293b";
}

export const DARK_CARD = "#1f2233";

/** Background and text colour of the card face. */
export function faceColors(
  colorLabel: string | null | undefined,
  card: Card | null,
  dark: boolean,
  compact: boolean,
): { background: string; color: string | undefined } {
  const spec = parseColorSpec(colorLabel);
  if (spec?.mode === "fill") {
    const color = isLightColor(spec.hex) ? "#1b1e28" : "#ffffff";
    if (dark) {
      const solid = compact ? 25 : 15;
      const end = compact ? 65 : 42;
      return {
        background: `linear-gradient(180deg, ${spec.hex} 0%, ${spec.hex} ${solid}%, ${DARK_CARD} ${end}%)`,
        color,
      };
    }
    return { background: spec.hex, color };
  }
  if (dark) return { background: DARK_CARD, color: undefined };
  const kind = cardKind(card);
  if (kind === "noteList") return { background: "#fef9c3", color: undefined };
  if (kind !== "catalogue") return { background: "#ffffff", color: undefined };
  const lens = card?.lensColor ?? "#94a3b8";
  return { background: `linear-gradient(0deg, ${lens}20 0%, #ffffff 60%)`, color: undefined };
}

/** White on dark chips, near-black on light ones, by (299R + 587G + 114B) / 1000. */
export function chipTextColor(hex: string): string {
  const rgb = hexToRgb(hex);
  if (!rgb) return "#1b1e28";
  const [r, g, b] = rgb;
  return (299 * r + 587 * g + 114 * b) / 1000 < 155 ? "#ffffff" : "#1b1e28";
}

/** Character chips in order: the POV character first. */
export function orderedChars(chars: readonly string[], pov: string | null | undefined): string[] {
  if (!pov || !chars.includes(pov)) return chars.slice();
  return [pov, ...chars.filter((c) => c !== pov)];
}

/** The own list after typing `text` and confirming; null when nothing is added. */
export function addTypedChar(
  own: readonly string[],
  shown: readonly string[],
  text: string,
): string[] | null {
  const name = text.replace(/,+\s*$/, "").trim();
  if (!name || shown.includes(name)) return null;
  return [...own, name];
}

/** The word target an input text gives: a positive integer, else none. */
export function parseWordTarget(text: string): number | null {
  const n = parseInt(text, 10);
  return Number.isFinite(n) && n > 0 ? n : null;
}

export const singleLine = (text: string) => text.replace(/[\r\n]+/g, "");

const plural = (n: number, one: string) => `${n} ${one}${n === 1 ? "" : "s"}`;
export const countLabel = (n: number, one: string) => (n > 0 ? plural(n, one) : `+ ${one}`);
export const notesLabel = (n: number) => (n > 0 ? plural(n, "Note") : "Note");

/** The note field: what it shows, its placeholder, and whether it only opens the writer. */
export function noteFieldView(opts: {
  note: string | null | undefined;
  synopsis: string | null | undefined;
  hasSynopsisSetter: boolean;
}): { text: string; placeholder: string; readOnly: boolean } {
  const note = opts.note ?? "";
  if (opts.hasSynopsisSetter) {
    const syn = opts.synopsis ?? "";
    const text = isHtmlNote(syn) ? notePlainText(syn) : syn;
    const placeholder = notePreview(note) || "Beat Synopsis — or expand to write…";
    return { text, placeholder, readOnly: false };
  }
  return {
    text: isHtmlNote(note) ? notePlainText(note) : note,
    placeholder: "stack notes…",
    readOnly: isHtmlNote(note),
  };
}

export interface SdtDots {
  speed: SdtStep;
  demand: SdtStep;
  tension: SdtStep;
}

export const sdtDots = (card: Card): SdtDots => ({
  speed: speedStep(card.pacingDelta),
  demand: demandStep(card.cognitiveLoad),
  tension: tensionStep(card.powerSuspense),
});

const SPEED_BY_STEP = { 3: "Acceleration", 2: "Static", 1: "Deceleration" } as const;
const DEMAND_BY_STEP = { 3: "High", 2: "Medium", 1: "Low" } as const;

/** The card after clicking step n of one scale; the current step clears it. */
export function withSdtStep(card: Card, key: "S" | "D" | "T", n: 1 | 2 | 3): Card {
  const cur = sdtDots(card);
  if (key === "S") return { ...card, pacingDelta: cur.speed === n ? null : SPEED_BY_STEP[n] };
  if (key === "D") return { ...card, cognitiveLoad: cur.demand === n ? null : DEMAND_BY_STEP[n] };
  return { ...card, powerSuspense: cur.tension === n ? null : TENSION_STORE[n] };
}

const isPlainRecord = (v: object): v is Record<string, unknown> =>
  Object.getPrototypeOf(v) === Object.prototype;

// Two records with the same keys in the same order whose values are the same (lists and
// plain values) or both callbacks have the same JSON; comparing them so spares the text.
function sameFields(a: Record<string, unknown>, b: Record<string, unknown>): boolean {
  const keys = Object.keys(a);
  const other = Object.keys(b);
  if (keys.length !== other.length) return false;
  for (let i = 0; i < keys.length; i++) {
    const k = keys[i];
    if (k !== other[i]) return false;
    const x = a[k];
    const y = b[k];
    if (typeof x === "function" && typeof y === "function") continue;
    if (x !== y || typeof x === "bigint") return false;
    if (x && typeof x === "object" && !Array.isArray(x)) return false;
  }
  return true;
}

/** Values equal for redrawing: same elements, or the same JSON. */
function sameValue(a: unknown, b: unknown, elementwise: boolean): boolean {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || !a || !b) return false;
  if (elementwise && Array.isArray(a) && Array.isArray(b)) {
    if (a.length === b.length && a.every((x, i) => x === b[i])) return true;
  }
  if (isPlainRecord(a) && isPlainRecord(b) && sameFields(a, b)) return true;
  try {
    return JSON.stringify(a) === JSON.stringify(b);
  } catch {
    return false;
  }
}

const THREAD_LISTS = new Set(["storyQuestions", "plantPayoffs", "knowledgeItems"]);

/** The card is drawn again only when a property that is not a function changed. */
export function sceneCardPropsEqual(
  prev: Record<string, unknown>,
  next: Record<string, unknown>,
): boolean {
  // Every drawn card is compared on each render of the board: no key set is built for it.
  const same = (k: string) => {
    const a = prev[k];
    const b = next[k];
    return (
      (typeof a === "function" && typeof b === "function") || sameValue(a, b, THREAD_LISTS.has(k))
    );
  };
  for (const k of Object.keys(prev)) if (!same(k)) return false;
  for (const k of Object.keys(next)) if (!Object.hasOwn(prev, k) && !same(k)) return false;
  return true;
}
