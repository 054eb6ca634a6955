// What the Story Bible reads of the open project, gathered by the page when the dialog opens.
import type { StickyNote } from "@/planner/model/boardTypes";
import type {
  BackstoryEntry,
  CharBio,
  CmmState,
  FactEntry,
  KnowledgeItem,
  LocationProfile,
  MotivationEntry,
  PlantPayoff,
  StoryQuestion,
} from "@/story/model/records";

type Stk<T> = (T | null)[] | null;

export interface StoryBibleData {
  storyName: string;
  generatedAt: string;
  slotCount: number;
  slotTitles: (string | null)[];
  slotNotes: (string | null)[];
  slotSynopses: (string | null)[];
  slotStatuses: (string | null)[];
  slotChars: (string[] | null)[];
  slotPovChars: (string | null)[];
  slotLocations: (string | null)[];
  slotWordCounts: (number | null)[];
  stackTitles: Stk<string>[];
  stackNotes: Stk<string>[];
  stackStatuses: Stk<string>[];
  stackChars: Stk<string[]>[];
  stackPovChars: Stk<string>[];
  stackLocations: Stk<string>[];
  actMarkers: number[];
  actLabels: string[] | null;
  chapterTitles: (string | null)[];
  slotChapterTags: (string | null)[];
  chapterOrder: string[];
  storyQuestions: StoryQuestion[];
  plantPayoffs: PlantPayoff[];
  knowledgeItems: KnowledgeItem[];
  allChars: string[];
  charProfiles: Record<string, MotivationEntry[]>;
  charBios: Record<string, CharBio>;
  charFacts: Record<string, FactEntry[]>;
  charBackstory: Record<string, BackstoryEntry[]>;
  charNotes: Record<string, string>;
  charOrder: unknown;
  allLocations: string[];
  locationProfiles: Record<string, LocationProfile>;
  cmmState: CmmState;
  plannerNotes: string;
  stickyNotes: StickyNote[];
}

export const STORY_BIBLE_SECTIONS = [
  {
    id: "overview",
    title: "Story Overview",
    blurb: "Title, act structure, scene count, word count",
  },
  { id: "chapters", title: "Chapter Outline", blurb: "Chapters with scenes and sub-beats" },
  {
    id: "scenes",
    title: "Scene Outline",
    blurb: "All scenes with synopses, POV, location, characters",
  },
  {
    id: "characters",
    title: "Character Sheets",
    blurb: "Bio, motivations, facts, backstory, appearances",
  },
  {
    id: "locations",
    title: "Location Profiles",
    blurb: "Purpose, atmosphere, rules, history per location",
  },
  {
    id: "story-questions",
    title: "Story Questions",
    blurb: "Central, subplot, character and theme questions",
  },
  {
    id: "plants-payoffs",
    title: "Plants & Payoffs",
    blurb: "Objects, phrases, events planted and paid off",
  },
  {
    id: "knowledge",
    title: "Knowledge Items",
    blurb: "Reveals, confessions, misdirections, reframes",
  },
  {
    id: "relationships",
    title: "Character Relationships",
    blurb: "CMM clash, complement, mirror and trigger links",
  },
  { id: "notes", title: "Project Notes", blurb: "Sticky notes and project notes" },
] as const;

export type BibleSection = (typeof STORY_BIBLE_SECTIONS)[number]["id"];

export const STORY_BIBLE_SECTION_GROUPS: { label: string; ids: BibleSection[] }[] = [
  { label: "Story", ids: ["overview", "chapters", "scenes"] },
  { label: "Cast & World", ids: ["characters", "locations"] },
  {
    label: "Story Craft",
    ids: ["story-questions", "plants-payoffs", "knowledge", "relationships", "notes"],
  },
];

export interface BibleOptions {
  sections: BibleSection[];
  charFilter: string[] | null;
  locationFilter: string[] | null;
}

/** The sections a board offers: the chapter outline only when it has chapters. */
export const offeredSections = (d: Pick<StoryBibleData, "chapterOrder">): BibleSection[] =>
  STORY_BIBLE_SECTIONS.map((s) => s.id).filter(
    (id) => id !== "chapters" || d.chapterOrder.length > 0,
  );
