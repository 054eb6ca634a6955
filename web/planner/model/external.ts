// Names owned by the card model, the beat text format and the project data modules, gathered here
// so the board model has one place that meets them.
export type { Card, CardId } from "@/cards/model";
export {
  BLANK_SCENE_CARD,
  newUid,
  withCardUid,
  makePlaceholderCard,
  storedCardId,
  resolveCard,
  resolveStack,
  ensureCards,
  cardCache,
  cachedCard,
  builtinCard,
  collectCardIds,
} from "@/cards/model";
export {
  stripBeatIdMarker,
  isScriptHtml,
  noteHasText,
  resolveStyle,
  isScriptLike,
  CHAPTER_PALETTE,
  STYLE_LABEL,
  noteVisibleOn,
  noteAnchoredOn,
  noteArea,
  resolveGapInHtml,
  unfillGapInHtml,
  setGapLabelInHtml,
  removeGapFromHtml,
  gapFilledTextFromHtml,
  gapContextFromHtml,
  removeNoteAnchorFromHtml,
} from "@/writer/format";
export type { WritingStyle } from "@/writer/format";
export type { Board } from "@/project/boardRecord";
export { newBoard, randomUuid } from "@/project/boardRecord";
