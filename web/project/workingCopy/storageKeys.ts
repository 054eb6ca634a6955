// Every key of the working copy in browser storage, and the mirror-file name of a key.
// Ids are checked by the callers (isSafeId) before they reach a name.

/** A mirror file is named after its key. */
export const mirrorFileOf = (key: string): string => `${key}.json`;

export const BOARD_LIST_KEY = "qx-planners-v1";
export const PROJECT_CLOSED_KEY = "qx-project-closed";
export const RECENTS_KEY = "qx-recents-v1";
export const FAV_ORDER_KEY = "qx-fav-order-v1";
export const CUSTOM_TEMPLATES_KEY = "qx-custom-templates-v1";
export const CHAPTER_VIEW_KEY = "qx-chapter-view-v1";

export const QUOTA_EVENT = "qx-quota-exceeded";
export const BOARDS_CHANGED_EVENT = "arc-updated";

const per = (prefix: string) => (id: string) => `${prefix}${id}`;

/** Per-project key prefixes (suffix: the project id). */
export const PROJECT_PREFIX = {
  charProfiles: "qx-char-profiles-v1-",
  charNotes: "qx-char-notes-v1-",
  locationProfiles: "qx-loc-profiles-v1-",
  charPhotos: "qx-char-photos-v1-",
  charBios: "qx-char-bios-v1-",
  charFacts: "qx-char-facts-v1-",
  charBackstory: "qx-char-backstory-v1-",
  extraChars: "qx-extra-chars-v1-",
  extraLocations: "qx-extra-locs-v1-",
  charOrder: "qx-char-order-v1-",
  charPillOrder: "qx-char-pill-order-v1-",
  storyQuestions: "qx-story-questions-v1-",
  plantPayoffs: "pp_v1_",
  knowledgeItems: "kn_v1_",
  cmmState: "qx-cmm-v1-",
  charRelTree: "qx-reltree-v1-",
  savedViews: "qx-saved-views-v1-",
  charColors: "qx-char-colors-v1-",
  projectValues: "qx-project-values-v1-",
} as const;

/** Per-board key prefixes (suffix: the board id). */
export const BOARD_PREFIX = {
  slotPhotos: "qx-slotphotos-v1-",
  stackPhotos: "qx-stackphotos-v1-",
  slotNotes: "qx-slotnotes-v1-",
  stackNotes: "qx-stacknotes-v1-",
  trackOrder: "qx-track-order-v1-",
} as const;

export const HISTORY_KEY_PREFIX = "history_v1_";

export const StorageKeys = {
  boardList: () => BOARD_LIST_KEY,
  favouriteOrder: () => FAV_ORDER_KEY,
  customTemplates: () => CUSTOM_TEMPLATES_KEY,
  slotPhotos: per(BOARD_PREFIX.slotPhotos),
  stackPhotos: per(BOARD_PREFIX.stackPhotos),
  slotNotes: per(BOARD_PREFIX.slotNotes),
  stackNotes: per(BOARD_PREFIX.stackNotes),
  trackOrder: per(BOARD_PREFIX.trackOrder),
  charProfiles: per(PROJECT_PREFIX.charProfiles),
  charNotes: per(PROJECT_PREFIX.charNotes),
  locationProfiles: per(PROJECT_PREFIX.locationProfiles),
  charPhotos: per(PROJECT_PREFIX.charPhotos),
  charBios: per(PROJECT_PREFIX.charBios),
  charFacts: per(PROJECT_PREFIX.charFacts),
  charBackstory: per(PROJECT_PREFIX.charBackstory),
  savedViews: per(PROJECT_PREFIX.savedViews),
  charColors: per(PROJECT_PREFIX.charColors),
  projectValues: per(PROJECT_PREFIX.projectValues),
  extraChars: per(PROJECT_PREFIX.extraChars),
  extraLocations: per(PROJECT_PREFIX.extraLocations),
  charOrder: per(PROJECT_PREFIX.charOrder),
  charPillOrder: per(PROJECT_PREFIX.charPillOrder),
  storyQuestions: per(PROJECT_PREFIX.storyQuestions),
  plantPayoffs: per(PROJECT_PREFIX.plantPayoffs),
  knowledgeItems: per(PROJECT_PREFIX.knowledgeItems),
  cmmState: per(PROJECT_PREFIX.cmmState),
  charRelTree: per(PROJECT_PREFIX.charRelTree),
  /** Older browser key of a board's revision history. */
  historyKey: (p: string, b: string) => `${HISTORY_KEY_PREFIX}${p}_${b}`,
  historyFile: (p: string, b: string) => `qx-history-v1-${p}-${b}.json`,
  recordKey: (p: string) => `record_v1_${p}`,
  recordFile: (p: string) => `qx-record-v1-${p}.json`,
  templateFile: (templateId: string) => `qx-custom-template-${templateId}.json`,
} as const;
