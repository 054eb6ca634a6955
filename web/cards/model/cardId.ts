/** The number a board stores per slot and stack position; null is an empty cell. */
export type CardId = number | null;

export const BLANK_SCENE_ID = -1;
/** Legacy "Chapter Header": no record exists for it. */
export const LEGACY_CHAPTER_HEADER_ID = -2;
export const TIME_SKIP_ID = -3;
export const POV_SHIFT_ID = -4;
export const FLASHBACK_ID = -5;
export const MONOLOGUE_ID = -6;
export const DIALOGUE_ID = -7;
export const TIME_CRAFT_ID = -8;
export const NOTE_LIST_ID = -9;
export const PHOTO_CARD_ID = -10;

/** Psychology card ids are stored below this offset. */
export const PSYCH_ID_OFFSET = 100000;

export type CardIdKind = "empty" | "builtin" | "legacy" | "technique" | "psych" | "unknown";

/** What a stored id means. Non-integers and ids from -11 to -100000 carry no meaning. */
export function cardIdKind(id: unknown): CardIdKind {
  if (id === null || id === undefined) return "empty";
  if (typeof id !== "number" || !Number.isSafeInteger(id)) return "unknown";
  if (id > 0) return "technique";
  if (id === LEGACY_CHAPTER_HEADER_ID) return "legacy";
  if (id <= -1 && id >= -10) return "builtin";
  if (id < -PSYCH_ID_OFFSET) return "psych";
  return "unknown";
}

export const isTechniqueId = (id: unknown): id is number => cardIdKind(id) === "technique";
export const isPsychCardId = (id: unknown): id is number => cardIdKind(id) === "psych";

/** Card id of a psychology record: -(psych id + 100000). */
export function psychIdToCardId(psychId: number): number {
  return -(psychId + PSYCH_ID_OFFSET);
}

/** Psychology record id of a psychology card id: -(card id + 100000). */
export function cardIdToPsychId(cardId: number): number {
  return -(cardId + PSYCH_ID_OFFSET);
}
