import { cardIdKind, cardIdToPsychId, type CardId } from "./cardId";
import { safeCssColor } from "./cssColor";
import { psychToTechniqueSdt } from "./sdt";

export type PacingDelta = "Acceleration" | "Static" | "Deceleration";
export type CognitiveLoad = "High" | "Medium" | "Low";

/** Why a stored id resolved to no catalogue or built-in record. */
export type PlaceholderReason = "unresolved" | "legacy" | "unknown";

/** One resolved card. The cache holds it without `uid`; a placed card always has one. */
export interface Card {
  id: number;
  name: string;
  techniqueNumber: string;
  categoryName: string;
  lensColor: string | null;
  pacingDelta: PacingDelta | null;
  cognitiveLoad: CognitiveLoad | null;
  powerSuspense: number | null;
  definition: string;
  uid?: string;
  /**
   * Set on a card that stands in for an id nothing could resolve. The board keeps it so the
   * stored id is written back unchanged (`storedCardId`) instead of silently dropping the card.
   */
  placeholder?: { reason: PlaceholderReason; storedId: CardId };
}

export function newUid(): string {
  const c = globalThis.crypto as Crypto | undefined;
  if (c && typeof c.randomUUID === "function") return c.randomUUID();
  const b = new Uint8Array(16);
  if (c && typeof c.getRandomValues === "function") c.getRandomValues(b);
  else for (let i = 0; i < 16; i++) b[i] = Math.floor(Math.random() * 256);
  b[6] = (b[6] & 0x0f) | 0x40;
  b[8] = (b[8] & 0x3f) | 0x80;
  const h = [...b].map((x) => x.toString(16).padStart(2, "0")).join("");
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

/** A copy of the card with a uid: its own, else `uid`, else a new one. Null stays null. */
export function withCardUid(card: Card | null | undefined, uid?: string | null): Card | null {
  if (!card) return null;
  return { ...card, uid: card.uid || uid || newUid() };
}

const text = (v: unknown): string =>
  typeof v === "string" ? v : typeof v === "number" && Number.isFinite(v) ? String(v) : "";
const num = (v: unknown): number | null => (typeof v === "number" && Number.isFinite(v) ? v : null);
const PACING: readonly string[] = ["Acceleration", "Static", "Deceleration"];
const LOAD: readonly string[] = ["High", "Medium", "Low"];
const pacing = (v: unknown): PacingDelta | null =>
  typeof v === "string" && PACING.includes(v) ? (v as PacingDelta) : null;
const load = (v: unknown): CognitiveLoad | null =>
  typeof v === "string" && LOAD.includes(v) ? (v as CognitiveLoad) : null;

type Rec = Record<string, unknown>;

/** A record id as an integer; catalogue answers may carry it as digits in a string. */
export function recordId(v: unknown): number | null {
  const n = typeof v === "string" && /^\s*-?\d+\s*$/.test(v) ? Number(v) : v;
  return typeof n === "number" && Number.isSafeInteger(n) ? n : null;
}

/**
 * Catalogue technique record → card. Only the card's fields are kept; texts are coerced to
 * plain strings (shown as text, never as markup) and the lens colour must be a real colour.
 */
export function normaliseCard(record: Rec): Card {
  return {
    id: recordId(record.id) ?? 0,
    name: text(record.name),
    techniqueNumber: text(record.techniqueNumber),
    categoryName: text(record.categoryName),
    lensColor: safeCssColor(record.lensColor),
    pacingDelta: pacing(record.pacingDelta),
    cognitiveLoad: load(record.cognitiveLoad),
    powerSuspense: num(record.powerSuspense),
    definition: text(record.definition),
  };
}

/** Catalogue psychology record → card with id -(record.id + 100000). */
export function psychCardToCard(record: Rec): Card {
  const sdt = psychToTechniqueSdt(record);
  return {
    id: -((recordId(record.id) ?? 0) + 100000),
    name: text(record.title),
    techniqueNumber: text(record.cardNum),
    categoryName: text(record.lensName),
    lensColor: safeCssColor(record.lensColor),
    pacingDelta: sdt.pacingDelta,
    cognitiveLoad: sdt.cognitiveLoad,
    powerSuspense: sdt.powerSuspense,
    definition: text(record.definition),
  };
}

export const PLACEHOLDER_COLOR = "#94a3b8";

/** The stand-in card for a stored id that resolved to nothing. */
export function makePlaceholderCard(storedId: unknown, uid?: string | null): Card {
  const kind = cardIdKind(storedId);
  const id = typeof storedId === "number" && Number.isFinite(storedId) ? storedId : 0;
  const reason: PlaceholderReason =
    kind === "legacy"
      ? "legacy"
      : kind === "technique" || kind === "psych"
        ? "unresolved"
        : "unknown";
  const name =
    kind === "legacy"
      ? "Chapter Header"
      : kind === "technique"
        ? `Technique #${id} (not available)`
        : kind === "psych"
          ? `Psychology card #${cardIdToPsychId(id)} (not available)`
          : "Unknown card";
  return {
    id,
    name,
    techniqueNumber: "—",
    categoryName: "",
    lensColor: PLACEHOLDER_COLOR,
    pacingDelta: null,
    cognitiveLoad: null,
    powerSuspense: null,
    definition:
      reason === "unresolved"
        ? "This card could not be loaded from the catalogue. It stays on the board unchanged and is tried again next time the board opens."
        : "This card is kept on the board unchanged.",
    uid: uid || newUid(),
    placeholder: { reason, storedId: typeof storedId === "number" ? storedId : null },
  };
}

export function isPlaceholderCard(card: Card | null | undefined): boolean {
  return !!card?.placeholder;
}

/** The id to write back for a placed card: a placeholder gives back exactly what was stored. */
export function storedCardId(card: Card | null | undefined): CardId {
  if (!card) return null;
  return card.placeholder ? card.placeholder.storedId : card.id;
}
