// Shared tables of the writer's popups, note widgets and scene context.

export const ACTION_RED = "#dc2626";

export const NOTE_ACTIONS = [
  { id: "fix", label: "Task", hint: "Something needs doing here", color: ACTION_RED },
  { id: "rewrite", label: "Rewrite", hint: "This section needs redoing", color: ACTION_RED },
  { id: "name", label: "Name", hint: "A placeholder needs a name", color: ACTION_RED },
  {
    id: "research",
    label: "Research",
    hint: "Need a fact before this can be finished",
    color: ACTION_RED,
  },
  {
    id: "continuity",
    label: "Continuity",
    hint: "Check this against something else",
    color: ACTION_RED,
  },
  { id: "cut", label: "Cut?", hint: "Candidate for deletion", color: ACTION_RED },
] as const;
export type NoteActionId = (typeof NOTE_ACTIONS)[number]["id"];

export const STEM_FORMS = [
  { id: "line", label: "Line", hint: "Untyped. Just a line worth keeping." },
  { id: "dialogue", label: "Dialogue", hint: "Something a character says." },
  {
    id: "action",
    label: "Action",
    hint: "Something a character does. A gesture, a piece of behaviour.",
  },
  { id: "description", label: "Description", hint: "The world. A place, an object, a texture." },
  { id: "idea", label: "Idea", hint: "Not prose yet. A concept, a what-if." },
] as const;
export type StemFormId = (typeof STEM_FORMS)[number]["id"];

export const NOTE_CATEGORIES = [
  { id: "central", label: "Central", color: "#d97706" },
  { id: "subplot", label: "Subplot", color: "#7c3aed" },
  { id: "character", label: "Character", color: "#2563eb" },
  { id: "theme", label: "Theme", color: "#0d9488" },
  { id: "structure", label: "Structure", color: "#475569" },
] as const;

export const ACTION_ACCENT = { bar: "#dc2626", bg: "#fef2f2", textCol: "#7f1d1d" } as const;
export const ACTION_ACCENT_DARK = { bar: "#f87171", bg: "#4c1d1d", textCol: "#ffffff" } as const;
export const STEM_BLUE = "#3b82f6";
export const STEM_BLUE_LIGHT = "#60a5fa";

type Row = { type: string; label: string; color: string };
const rows = (list: [string, string, string][]): readonly Row[] =>
  list.map(([type, label, color]) => ({ type, label, color }));

export const SQ_TYPE_META = rows([
  ["central", "Central", "#f59e0b"],
  ["theme", "Theme", "#fb7185"],
  ["subplot", "Sub Plot", "#a78bfa"],
  ["character", "Character", "#3b82f6"],
]);

export const PP_TYPE_META = rows([
  ["object", "Object", "#0d9488"],
  ["phrase", "Phrase", "#ea580c"],
  ["information", "Information", "#3b82f6"],
  ["character", "Character", "#8b5cf6"],
  ["symbol", "Symbol", "#f43f5e"],
  ["event", "Event", "#ef4444"],
  ["location", "Location", "#10b981"],
]);

export const BW_KN_TYPE_CONFIGS = rows([
  ["reveal", "Reveal", "#3b82f6"],
  ["confession", "Confession", "#ec4899"],
  ["realisation", "Realisation", "#f59e0b"],
  ["misdirection", "Misdirection", "#ef4444"],
  ["correction", "Correction", "#22c55e"],
  ["reframe", "Reframe", "#a78bfa"],
  ["foreshadowing", "Foreshadowing", "#fb923c"],
  ["unreliable-narrator", "Unreliable Narrator", "#64748b"],
]);

export const BW_MOTIV_CATS = rows([
  ["what", "Wants", "#f59e0b"],
  ["need", "Needs", "#0ea5e9"],
  ["fear", "Fears", "#ef4444"],
  ["lie", "Lies", "#8b5cf6"],
  ["ghosts", "Ghosts", "#94a3b8"],
  ["strategy", "Strategies", "#10b981"],
  ["stakes", "Stakes", "#f97316"],
  ["threshold", "Thresholds", "#6366f1"],
  ["facing-lie", "Facing the Lie", "#a855f7"],
  ["trajectory", "Trajectory", "#14b8a6"],
]);

export const CP_FACT_CATS = rows([
  ["beliefs", "Beliefs", "#8b5cf6"],
  ["events", "Events", "#0ea5e9"],
  ["experiences", "Experiences", "#10b981"],
  ["habits", "Habits", "#6366f1"],
  ["health", "Health", "#ef4444"],
  ["knowledge", "Knowledge/Lack of", "#f59e0b"],
  ["mistakes", "Mistakes", "#f97316"],
  ["personality", "Personality", "#ec4899"],
  ["preferences", "Preferences", "#14b8a6"],
  ["relationships", "Relationships", "#3b82f6"],
  ["secrets", "Secrets", "#dc2626"],
  ["skills", "Skills", "#84cc16"],
  ["witnessed", "Witnessed", "#94a3b8"],
]);

export const CP_BS_CATS = rows([
  ["childhood", "Childhood/Upbringing", "#f59e0b"],
  ["education", "Education", "#6366f1"],
  ["expectations", "Expectations", "#0ea5e9"],
  ["family", "Family", "#10b981"],
  ["formative-event", "Formative Event", "#8b5cf6"],
  ["obligations", "Obligations", "#f97316"],
  ["past-relationship", "Past Relationship", "#ec4899"],
  ["trauma", "Trauma", "#ef4444"],
  ["turning-point", "Turning Point", "#14b8a6"],
]);

/** Default chapter and story-marker colours, taken in order. */
export const CHAPTER_PALETTE: readonly string[] = [
  "#1d3866",
  "#ffcc55",
  "#266210",
  "#dd5e3f",
  "#bfddf0",
  "#872341",
  "#99b898",
  "#6c5b7b",
  "#1d1d1d",
];

/** Arc temperature colours, hot to cold. */
export const ARC_TEMP_COLORS: readonly string[] = [
  "#dc2626",
  "#f97316",
  "#eab308",
  "#22c55e",
  "#06b6d4",
  "#3b82f6",
];
