/** Shapes of the card and names catalogues that the local query layer serves. */

export type StoryStage = "Development" | "Structure" | "Refining" | "Polishing";
export type DifficultyTier = "Beginner" | "Intermediate" | "Advanced";
export type PsychLevel = "Anchor" | "Mid-Level" | "Terminal" | "Counterweight";
export type PsychIntensity = "Latent" | "Active" | "Consuming" | "Erupting";

/** List form of a technique; the full form adds the long texts below. */
export interface TechniqueRecord {
  id: number;
  name: string;
  techniqueNumber: string;
  definition: string;
  aliases?: string[];
  categoryId: number | string;
  categoryName: string;
  storyStage: StoryStage;
  craftLens: string;
  lensColor: string;
  // Speed and Demand words of the card scales ("Acceleration", "Low"…).
  pacingDelta?: string | null;
  cognitiveLoad?: string | null;
  powerSuspense?: number | null;
  powerEmpathy?: number | null;
  powerLogic?: number | null;
  difficultyTier?: DifficultyTier;
  examples?: unknown;
  whenToUse?: string;
  whenItBreaks?: string;
  antidote?: string;
  hookLine?: string;
  mechFlow?: string;
  functionalQualities?: string[];
  relatedTechniques?: unknown[];
}

/** List form of a psychology card; the full form adds the long texts below. */
export interface PsychCardRecord {
  id: number;
  cardNum: string;
  title: string;
  subtitle: string;
  thinker: string;
  aliases?: string[];
  definition: string;
  lensName: string;
  lensColor: string;
  level: PsychLevel;
  intensity: PsychIntensity;
  powerSuspense?: number | null;
  powerEmpathy?: number | null;
  powerLogic?: number | null;
  psychChain?: unknown;
  example?: string;
  // Lists in the data set; older records may hold one text.
  whenToUse?: string | string[];
  whenNotToUse?: string | string[];
  coreTension?: string;
  behaviourUnderPressure?: string;
  distortion?: string | string[];
  layers?: unknown;
  generatedBy?: unknown;
  generates?: unknown;
}

export interface TaxonomyCategory {
  id: number | string;
  name: string;
  storyStage: StoryStage;
  craftLensName: string;
  craftLensDisplayOrder: number;
}

export interface PsychLens {
  name: string;
  color: string;
  displayOrder: number;
}

export interface ClinicProblem {
  id: number | string;
  title: string;
  description: string;
  slug: string;
  groupName: string;
  groupOrder: number;
  displayOrder: number;
  categoryIds: (number | string)[];
  directTechniqueIds: number[];
}

export interface CardCatalogue {
  techniques: TechniqueRecord[];
  psych: PsychCardRecord[];
  taxonomy: { categories: TaxonomyCategory[]; psychLenses: PsychLens[] };
  lensColors: Record<string, string>;
  clinic: { problems: ClinicProblem[] };
}

export interface NameRecord {
  id: number | string;
  name: string;
  gender: "male" | "female";
  origin: string;
  meaning: string;
  themeSlugs: string[];
}

export interface NameTheme {
  slug: string;
  displayName: string;
  gender: string;
}

export interface NamesCatalogue {
  names: NameRecord[];
  themes: NameTheme[];
}

/** The four supply operations the layer reads its data through. */
export interface CatalogueSupply {
  loadCardCatalogue(): Promise<CardCatalogue | null>;
  getTechniqueRecords(ids: number[]): Promise<TechniqueRecord[]>;
  getPsychRecords(ids: number[]): Promise<PsychCardRecord[]>;
  loadNamesCatalogue(): Promise<NamesCatalogue | null>;
}
