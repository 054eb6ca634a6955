// The 24 starting shapes of a new project, in six categories.
import type { WritingStyle } from "@/writer/format";
import { findStructure } from "@/templates/library/structureTemplates";
import { beatTitle } from "@/templates/library/stages";

export interface StarterCategory {
  id: "empty" | "fiction" | "series" | "scriptwriting" | "nonfiction" | "game";
  label: string;
}

export const STARTER_CATEGORIES: readonly StarterCategory[] = [
  { id: "empty", label: "Empty" },
  { id: "fiction", label: "Fiction" },
  { id: "series", label: "Series" },
  { id: "scriptwriting", label: "Scriptwriting" },
  { id: "nonfiction", label: "Non-Fiction" },
  { id: "game", label: "Game Narrative" },
];

export interface StarterTrack {
  name: string;
  slotCount: number;
  actMarkers: number[];
  actLabels: string[];
  slotTitles?: (string | null)[];
}

export interface ProjectStarter {
  id: string;
  name: string;
  category: StarterCategory["id"];
  writingStyle: WritingStyle;
  description: string;
  slotCount: number;
  actMarkers: number[];
  actLabels: string[];
  /** The structure template whose stages are laid over the board. */
  arcTemplate?: string;
  wordCountHint?: string;
  slotTitles?: (string | null)[];
  /** One board per entry. */
  tracks?: StarterTrack[];
  /** Track titles inside the one board. */
  trackStarts?: { at: number; name: string }[];
  structureMarkers?: number[];
  structureLabels?: string[];
}

export const ACT_COLORS = [
  "#3b82f6",
  "#f59e0b",
  "#10b981",
  "#ef4444",
  "#8b5cf6",
  "#ec4899",
  "#f97316",
  "#06b6d4",
  "#a78bfa",
  "#22c55e",
] as const;

export const actColor = (i: number): string => ACT_COLORS[i % ACT_COLORS.length];

// Slot titles of the starters built on a library structure: that structure's beat titles.
const beatTitlesOf = (name: string): string[] =>
  (findStructure(name)?.beats ?? []).map((b, i) => beatTitle(b, i));

const FIFTEEN_BEATS = beatTitlesOf("Fifteen-Beat Structure");
const HERO_STAGES = beatTitlesOf("Hero's Journey (12 Stages)");
const CIRCLE_STEPS = beatTitlesOf("Story Circle");

const book = (name: string, slotCount: number, actMarkers: number[]): StarterTrack => ({
  name,
  slotCount,
  actMarkers,
  actLabels: ["Act 1", "Act 2", "Act 3"],
});

const numbered = (prefix: string, n: number) =>
  Array.from({ length: n }, (_, i) => `${prefix} ${i + 1}`);

export const PROJECT_STARTERS: readonly ProjectStarter[] = [
  {
    id: "blank",
    name: "Blank",
    category: "empty",
    writingStyle: "book",
    description: "A clean slate with no pre-set structure.",
    slotCount: 1,
    actMarkers: [],
    actLabels: [],
  },
  {
    id: "novel-3act",
    name: "Novel: Three-Act",
    category: "fiction",
    writingStyle: "book",
    description:
      "Classic setup, confrontation, resolution. 30 scenes across three proportional acts.",
    slotCount: 30,
    actMarkers: [8, 23],
    actLabels: ["Act 1: Setup", "Act 2: Confrontation", "Act 3: Resolution"],
    arcTemplate: "Three-Act Structure",
    wordCountHint: "70k–100k words",
  },
  {
    id: "novel-4act",
    name: "Novel: Four-Act",
    category: "fiction",
    writingStyle: "book",
    description: "Adds a midpoint crisis that escalates the stakes. 32 scenes in equal quarters.",
    slotCount: 32,
    actMarkers: [8, 16, 24],
    actLabels: ["Act 1: Setup", "Act 2: Rising Action", "Act 3: Crisis", "Act 4: Resolution"],
    arcTemplate: "Four-Act Structure",
    wordCountHint: "70k–100k words",
  },
  {
    id: "novel-fifteen-beat",
    name: "Novel: Fifteen-Beat",
    category: "fiction",
    writingStyle: "book",
    description:
      "The fifteen-beat structure, from opening image to final image. Each slot maps to a named beat.",
    slotCount: 15,
    actMarkers: [5, 12],
    actLabels: ["Act One", "Act Two", "Act Three"],
    arcTemplate: "Fifteen-Beat Structure",
    wordCountHint: "80k–110k words",
    slotTitles: FIFTEEN_BEATS,
  },
  {
    id: "novel-heros-journey",
    name: "Hero's Journey",
    category: "fiction",
    writingStyle: "book",
    description:
      "The twelve-stage monomyth: 12 named stages across Departure, Initiation, and Return.",
    slotCount: 12,
    actMarkers: [4, 9],
    actLabels: ["Departure", "Initiation", "Return"],
    arcTemplate: "Hero's Journey (12 Stages)",
    wordCountHint: "80k–110k words",
    slotTitles: HERO_STAGES,
  },
  {
    id: "story-circle",
    name: "Story Circle",
    category: "fiction",
    writingStyle: "book",
    description: "The eight-step circle in four quarter-turns: comfort, venture, conquest, return.",
    slotCount: 8,
    actMarkers: [4],
    actLabels: ["Into the Unknown", "Back to Normal"],
    arcTemplate: "Story Circle",
    wordCountHint: "70k–100k words",
    slotTitles: CIRCLE_STEPS,
  },
  {
    id: "short-story",
    name: "Short Story",
    category: "fiction",
    writingStyle: "book",
    description: "Compressed two-act arc. 8 scenes: rising action then climax and denouement.",
    slotCount: 8,
    actMarkers: [4],
    actLabels: ["Rising Action", "Climax & Denouement"],
    wordCountHint: "1k–15k words",
  },
  {
    id: "trilogy",
    name: "Book Trilogy",
    category: "series",
    writingStyle: "book",
    description:
      "Three books as separate tracks, 12 scenes each. Each book has its own three-act structure.",
    slotCount: 12,
    actMarkers: [4, 8],
    actLabels: ["Act 1", "Act 2", "Act 3"],
    wordCountHint: "240k–360k words total",
    tracks: ["Book One", "Book Two", "Book Three"].map((n) => book(n, 12, [4, 8])),
  },
  {
    id: "series-4vol",
    name: "Book Series: 4 Volumes",
    category: "series",
    writingStyle: "book",
    description: "Four-volume series. Each book is a separate track with 10 scenes and three acts.",
    slotCount: 10,
    actMarkers: [3, 7],
    actLabels: ["Act 1", "Act 2", "Act 3"],
    wordCountHint: "320k–480k words total",
    tracks: ["Book One", "Book Two", "Book Three", "Book Four"].map((n) => book(n, 10, [3, 7])),
  },
  {
    id: "tv-pilot",
    name: "TV Pilot",
    category: "series",
    writingStyle: "script",
    description: "Standard US drama pilot. Teaser, three acts, and a tag: 8 sequences.",
    slotCount: 8,
    actMarkers: [1, 3, 5, 7],
    actLabels: ["Teaser", "Act 1", "Act 2", "Act 3", "Tag"],
    wordCountHint: "45–60 pages",
  },
  {
    id: "tv-season",
    name: "TV Season: 10 Episodes",
    category: "series",
    writingStyle: "script",
    description:
      "Full season arc on one board. Each episode is its own track of 10 scenes, and three acts span the season.",
    slotCount: 100,
    actMarkers: [30, 70],
    actLabels: ["Act One", "Act Two", "Act Three"],
    wordCountHint: "45–60 pages per episode",
    trackStarts: numbered("Episode", 10).map((name, i) => ({ at: i * 10, name })),
  },
  {
    id: "feature-film",
    name: "Feature Film",
    category: "scriptwriting",
    writingStyle: "script",
    description: "Three-act feature. 12 sequences: the sequence approach to structural planning.",
    slotCount: 12,
    actMarkers: [3, 9],
    actLabels: ["Act One", "Act Two", "Act Three"],
    wordCountHint: "90–120 pages",
  },
  {
    id: "tv-drama-hour",
    name: "TV Drama: 1 Hour",
    category: "scriptwriting",
    writingStyle: "script",
    description: "US one-hour drama. Teaser, five acts, and a tag. 7 sequences.",
    slotCount: 7,
    actMarkers: [1, 2, 3, 4, 5, 6],
    actLabels: ["Teaser", ...numbered("Act", 5), "Tag"],
    wordCountHint: "45–65 pages",
  },
  {
    id: "tv-comedy-halfhour",
    name: "TV Comedy: Half Hour",
    category: "scriptwriting",
    writingStyle: "script",
    description: "Sitcom structure. Cold open, two acts, and a tag. 4 sequences.",
    slotCount: 4,
    actMarkers: [1, 2, 3],
    actLabels: ["Cold Open", "Act 1", "Act 2", "Tag"],
    wordCountHint: "22–32 pages",
  },
  {
    id: "stage-play-2act",
    name: "Stage Play: Two Acts",
    category: "scriptwriting",
    writingStyle: "play",
    description: "Traditional two-act stage structure. 12 scenes split evenly across an interval.",
    slotCount: 12,
    actMarkers: [6],
    actLabels: ["Act I", "Act II"],
    wordCountHint: "80–120 pages",
  },
  {
    id: "documentary",
    name: "Documentary",
    category: "scriptwriting",
    writingStyle: "script",
    description: "Five-section documentary arc from setup through revelation to resolution.",
    slotCount: 5,
    actMarkers: [1, 2, 3, 4],
    actLabels: ["Setup", "Stakes", "Turning Point", "Revelation", "Resolution"],
    wordCountHint: "60–90 pages",
  },
  {
    id: "memoir",
    name: "Memoir",
    category: "nonfiction",
    writingStyle: "plain",
    description: "Life-change arc. Before, The Reckoning, and After: 20 scenes.",
    slotCount: 20,
    actMarkers: [6, 14],
    actLabels: ["Before", "The Reckoning", "After"],
    wordCountHint: "60k–90k words",
  },
  {
    id: "narrative-nonfiction",
    name: "Narrative Non-Fiction",
    category: "nonfiction",
    writingStyle: "plain",
    description: "Four-phase narrative arc for journalism, long-form essays, and reported books.",
    slotCount: 16,
    actMarkers: [4, 8, 12],
    actLabels: ["Scene-Setting", "Escalation", "Crisis", "Resolution"],
    wordCountHint: "70k–100k words",
  },
  {
    id: "essay-collection",
    name: "Essay Collection",
    category: "nonfiction",
    writingStyle: "plain",
    description: "Thematically grouped essays. Three zones: opening, core arguments, closing.",
    slotCount: 12,
    actMarkers: [4, 8],
    actLabels: ["Opening Essays", "Core Arguments", "Closing Essays"],
    wordCountHint: "50k–80k words",
  },
  {
    id: "research-dev",
    name: "Research & Development",
    category: "nonfiction",
    writingStyle: "plain",
    description: "Phase-based development project. Tracks are phases, not story beats.",
    slotCount: 16,
    actMarkers: [4, 8, 12],
    actLabels: ["Discover", "Synthesise", "Build", "Validate"],
  },
  {
    id: "linear-story-game",
    name: "Linear Story Game",
    category: "game",
    writingStyle: "plain",
    description: "Three-act linear narrative. 20 scenes: origin, escalation, finale.",
    slotCount: 20,
    actMarkers: [6, 14],
    actLabels: ["Origin", "Escalation", "Finale"],
    wordCountHint: "30k–80k words",
  },
  {
    id: "open-world",
    name: "Open World Campaign",
    category: "game",
    writingStyle: "plain",
    description: "Five zone-based acts. 30 scenes distributed across explorable regions.",
    slotCount: 30,
    actMarkers: [6, 12, 18, 24],
    actLabels: numbered("Zone", 5),
    wordCountHint: "50k–200k words",
  },
  {
    id: "ttrpg",
    name: "TTRPG Adventure",
    category: "game",
    writingStyle: "plain",
    description: "Tabletop RPG encounter structure. Hook, journey, and confrontation: 12 scenes.",
    slotCount: 12,
    actMarkers: [4, 8],
    actLabels: ["The Hook", "The Journey", "The Confrontation"],
    wordCountHint: "10k–50k words",
  },
  {
    id: "visual-novel",
    name: "Visual Novel",
    category: "game",
    writingStyle: "plain",
    description: "Route-based branching narrative. Common route splits into three distinct paths.",
    slotCount: 15,
    actMarkers: [6, 9, 12],
    actLabels: ["Common Route", "Route A", "Route B", "True Route"],
    wordCountHint: "50k–150k words",
  },
];

export const startersIn = (category: StarterCategory["id"]): ProjectStarter[] =>
  PROJECT_STARTERS.filter((s) => s.category === category);
