/** Fixed tables of the Story Atlas and library pages. */
import type { StoryStage } from "@/cards/catalogue/types";

export const SYS_COLOR = {
  land: { color: "#9c6b3f", light: "#c79a6a" },
  sea: { color: "#3a689c", light: "#7ba3d4" },
} as const;
export type AtlasSystem = keyof typeof SYS_COLOR;

export const ATLAS_LAND = ["Development", "Structure", "Refining", "Polishing"].map((label) => ({
  label,
  slug: label.toLowerCase(),
}));
export const ATLAS_SEA = [
  { label: "Surface", slug: "surface" },
  { label: "Currents", slug: "current" },
  { label: "Depths", slug: "depths" },
  { label: "Abyss", slug: "abyss" },
];

export const STAGE_DESCRIPTIONS: Record<StoryStage, string> = {
  Development: "Generating ideas, characters, and worlds.",
  Structure: "Shaping the plot, pacing, and architecture.",
  Refining: "Deepening psychology, theme, and atmosphere.",
  Polishing: "Enhancing prose, voice, and sensory details.",
};

export interface AtlasTile {
  slug: string;
  title: string;
  number: string;
  label: string;
  accent: string;
  from: string;
  to: string;
  description?: string;
}

export const STAGE_TILES: AtlasTile[] = [
  ["Development", "#92400e", "01", "IDEATION", "#92400e2e", "#92400e08"],
  ["Structure", "#ca8a04", "02", "ARCHITECTURE", "#ca8a0438", "#ca8a0408"],
  ["Refining", "#65a30d", "03", "DEEPENING", "#65a30d44", "#65a30d08"],
  ["Polishing", "#166534", "04", "CRAFT", "#16653452", "#16653408"],
].map(([title, accent, number, label, from, to]) => ({
  slug: title.toLowerCase(),
  title,
  accent,
  number,
  label,
  from,
  to,
}));

export const AREA_TILES: AtlasTile[] = [
  {
    slug: "surface",
    title: "Surface",
    number: "01",
    label: "SURFACE",
    description: "Visible emotional behaviour and the forces at work in the room.",
    accent: "#0ea5e9",
    from: "#38bdf812",
    to: "#38bdf808",
  },
  {
    slug: "current",
    title: "Currents",
    number: "02",
    label: "CURRENTS",
    description: "Identity, belief, and the psychology of the self.",
    accent: "#0369a1",
    from: "#0369a11e",
    to: "#0369a108",
  },
  {
    slug: "depths",
    title: "Depths",
    number: "03",
    label: "DEPTHS",
    description: "The wound, trauma, and the weight of the formative past.",
    accent: "#0369a1",
    from: "#031da129",
    to: "#0369a108",
  },
  {
    slug: "abyss",
    title: "Abyss",
    number: "04",
    label: "ABYSS",
    description: "Drive, morality, and the questions that cannot be answered cleanly.",
    accent: "#1e40af",
    from: "#1e40af4f",
    to: "#1e40af08",
  },
];

export const TIERS = ["Beginner", "Intermediate", "Advanced"] as const;

export const LEVEL_NAMES: Record<string, string> = {
  Anchor: "The Seed",
  "Mid-Level": "In Motion",
  Terminal: "Breaking Point",
  Counterweight: "The Turn",
};
export const LEVELS = Object.keys(LEVEL_NAMES);

const STAGE_LENS_SHORT: Record<string, string> = {
  "Structural Forces": "Structure",
  "Language and Sound": "Language & Sound",
  "Atmosphere and Mood": "Atmosphere",
  "Scene Function": "Scene",
  "Reader Experience": "Reader",
  "Character Mind and Body": "Character",
  "Emotional Architecture": "Emotion",
  "Narrative Architecture": "Narrative",
};
const INDEX_LENS_SHORT: Record<string, string> = {
  ...STAGE_LENS_SHORT,
  "Structural Forces": "Structural",
  "Language and Sound": "Language",
  "Reader Experience": "Reader Experience",
};
export const stageLensName = (lens: string) => STAGE_LENS_SHORT[lens] ?? lens;
export const indexLensName = (lens: string) => INDEX_LENS_SHORT[lens] ?? lens;

/** Stage order for sorting; unknown stages last. */
export const stageOrder = (stage: string | undefined) =>
  ({ Development: 0, Structure: 1, Refining: 2, Polishing: 3 })[stage ?? ""] ?? 99;

export const LIBRARY_NAV = [
  {
    label: "Cards & Techniques",
    areas: [
      { label: "The Clinic", href: "/clinic" },
      { label: "Index", href: "/archive" },
      { label: "Favourites", href: "/favourites" },
    ],
  },
  { label: "Tools", areas: [{ label: "Character Names", href: "/names" }] },
];

/** The navigation area of a path: its route equals the path or prefixes it before a "/". */
export function currentArea(path: string) {
  const clean = path.length > 1 ? path.replace(/\/+$/, "") : path;
  for (const g of LIBRARY_NAV)
    for (const a of g.areas) if (clean === a.href || clean.startsWith(a.href + "/")) return a;
  return null;
}

export const topBarTitle = (path: string, title?: string) =>
  title || currentArea(path)?.label || "Talewright";

export const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;
