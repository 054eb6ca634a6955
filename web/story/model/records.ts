// Story-level records kept beside the boards. Characters and locations are keyed by name.

export interface SceneRefs {
  sceneRefs?: number[];
  sceneRefStacks?: (number | null)[] | null;
  sceneRefUids?: (string | null)[] | null;
}

export interface MotivationEntry extends SceneRefs {
  id: string;
  type: string;
  text: string;
  date?: string | null;
  ageAtEvent?: number | null;
}

export interface FactEntry extends SceneRefs {
  id: string;
  category: string;
  text: string;
  date?: string | null;
  ageAtEvent?: number | null;
}

export type BackstoryEntry = FactEntry;

export interface LocationEntry extends SceneRefs {
  id: string;
  field: string;
  text: string;
  date?: string | null;
}

export interface LocationProfile {
  notes: string;
  photo: string | null;
  entries: LocationEntry[];
}

export type CharBio = Record<string, string>;

export interface ArcNote {
  note: string;
  color: string | null;
}

interface ArcCommon {
  id: string;
  type: string;
  status: string;
  stackIdx?: number | null;
  cardUid?: string | null;
  stageCardUids?: (string | null)[] | null;
  endCardUid?: string | null;
  plannerIds?: string[] | null;
  charNames?: string[];
  notes?: string;
  arcNotes?: Record<string, ArcNote>;
}

export interface StoryQuestion extends ArcCommon {
  text: string;
  raisedAt: number | null;
  stages: number[];
  stageStacks?: (number | null)[] | null;
  answeredAt: number | null;
  answeredStackIdx?: number | null;
}

export interface PlantPayoff extends ArcCommon {
  name: string;
  plantedAt: number | null;
  appearances: number[];
  appearanceStacks?: (number | null)[] | null;
  payoffAt: number | null;
  payoffStackIdx?: number | null;
}

export interface KnowledgeItem extends ArcCommon {
  name: string;
  raisedAt: number | null;
  stages: number[];
  stageStacks?: (number | null)[] | null;
  resolvedAt: number | null;
  resolvedStackIdx?: number | null;
  corrects?: string | null;
}

export type ArcKind = "sq" | "pp" | "kn";
export type ArcElement = StoryQuestion | PlantPayoff | KnowledgeItem;

export interface CmmLinkEntry {
  char: string;
  type: string;
  entryId: string;
}

export interface CmmLink {
  id: string;
  groupId?: string;
  linkType: string;
  name: string;
  notes: string;
  entries: CmmLinkEntry[];
  isWritten: boolean;
  charA?: string;
  typeA?: string;
  entryIdA?: string;
  charB?: string;
  typeB?: string;
  entryIdB?: string;
}

export interface CmmGroup {
  id: string;
  name: string;
  chars: string[];
}

export interface FocusResponse {
  id: string;
  char: string;
  text: string;
}

export interface FocusItem {
  id: string;
  groupId: string;
  focalChar: string;
  focalType: string;
  focalEntryId: string;
  responses: FocusResponse[];
}

export interface CmmState {
  groups: CmmGroup[];
  links: CmmLink[];
  focusItems?: FocusItem[];
}

export interface CharRelationship {
  id: string;
  chars: string[];
  label: string;
  type: string;
  customTypeLabel?: string;
  directed?: boolean;
  arcStart?: string;
  arcEnd?: string;
  charA?: string;
  charB?: string;
}

export interface CharCluster {
  id: string;
  name: string;
  chars: string[];
  color: string;
  manualRect?: { x: number; y: number; w: number; h: number };
}

export interface CharRelTree {
  relationships: CharRelationship[];
  charTitles: Record<string, string>;
  nodePositions: Record<string, { x: number; y: number }>;
  clusters: CharCluster[];
}

export interface CharOrder {
  mode: "alpha" | "manual";
  zones: { main: string[]; secondary: string[]; extras: string[] };
}

/** Every story-level store the planner page holds for one project. */
export interface StoryRecords {
  charProfiles: Record<string, MotivationEntry[]>;
  charBios: Record<string, CharBio>;
  charFacts: Record<string, FactEntry[]>;
  charBackstory: Record<string, BackstoryEntry[]>;
  charNotes: Record<string, string>;
  charPhotos: Record<string, string>;
  charColors: Record<string, string>;
  extraChars: string[];
  charOrder: CharOrder;
  charPillOrder: string[];
  locationProfiles: Record<string, LocationProfile>;
  extraLocations: string[];
  storyQuestions: StoryQuestion[];
  plantPayoffs: PlantPayoff[];
  knowledgeItems: KnowledgeItem[];
  cmmState: CmmState;
  charRelTree: CharRelTree;
}

export function emptyStoryRecords(): StoryRecords {
  return {
    charProfiles: {},
    charBios: {},
    charFacts: {},
    charBackstory: {},
    charNotes: {},
    charPhotos: {},
    charColors: {},
    extraChars: [],
    charOrder: { mode: "alpha", zones: { main: [], secondary: [], extras: [] } },
    charPillOrder: [],
    locationProfiles: {},
    extraLocations: [],
    storyQuestions: [],
    plantPayoffs: [],
    knowledgeItems: [],
    cmmState: { groups: [], links: [] },
    charRelTree: { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] },
  };
}

/** "<ms>-<r>": the time in milliseconds and the base-36 digits of a random fraction. */
export function timedId(prefix?: string): string {
  const r = Math.random().toString(36).slice(2);
  const core = `${Date.now()}-${r}`;
  return prefix ? `${prefix}-${core}` : core;
}

export const storyQuestionsKey = (projectId: string) => `qx-story-questions-v1-${projectId}`;
export const knowledgeKey = (projectId: string) => `kn_v1_${projectId}`;
export const plantsKey = (projectId: string) => `pp_v1_${projectId}`;

/** The matrix link in its current form; older two-sided links become their complete sides. */
export function linkEntries(link: CmmLink): CmmLinkEntry[] {
  if (Array.isArray(link.entries)) return link.entries;
  const out: CmmLinkEntry[] = [];
  if (link.charA && link.typeA && link.entryIdA)
    out.push({ char: link.charA, type: link.typeA, entryId: link.entryIdA });
  if (link.charB && link.typeB && link.entryIdB)
    out.push({ char: link.charB, type: link.typeB, entryId: link.entryIdB });
  return out;
}

/** Relationship characters; the older form with charA/charB reads as a pair. */
export function relationshipChars(rel: CharRelationship): string[] {
  if (Array.isArray(rel.chars) && rel.chars.length >= 2) return rel.chars;
  return [rel.charA, rel.charB].filter((c): c is string => typeof c === "string");
}
