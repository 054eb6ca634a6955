/** Fallback colour of any lens, family or category not in the tables. */
export const DEFAULT_LENS_COLOR = "#94a3b8";

/** Eight lens families, each one colour, with the catalogue categories they hold. */
export const LENS_FAMILIES: readonly {
  name: string;
  color: string;
  categories: readonly string[];
}[] = [
  {
    name: "Structural Forces",
    color: "#f97316",
    categories: [
      "Plot Mechanics",
      "Revelation and Logic",
      "Time Manipulation",
      "Narrative Framing",
      "Theme Integration",
      "Symbolic Logic and Meaning",
      "Narrative Authority",
      "Point of View Control",
      "Narrative Energy",
    ],
  },
  {
    name: "Language and Sound",
    color: "#7c3aed",
    categories: [
      "Story Rhythm",
      "Pattern and Echo",
      "Metaphor Craft",
      "Dialogue Craft",
      "Prose and Language",
      "Voice and Style",
      "Humour Techniques",
    ],
  },
  {
    name: "Atmosphere and Mood",
    color: "#16a34a",
    categories: [
      "Worldbuilding Delivery",
      "Symbolism",
      "Motif Craft",
      "Tone and Mood",
      "Atmosphere",
      "Sensory Immersion",
    ],
  },
  {
    name: "Scene Function",
    color: "#6b7280",
    categories: ["Scene Construction", "Scene Transitions", "Scene Energy", "Conflict Systems"],
  },
  {
    name: "Reader Experience",
    color: "#2563eb",
    categories: [
      "Stakes Design",
      "Mystery and Obfuscation",
      "Dramatic Irony and Knowledge",
      "Tension and Suspense",
      "Pacing Control",
      "Foreshadowing and Revelation",
      "Reader Psychology / Perception",
      "Irony",
      "Information Management",
    ],
  },
  {
    name: "Character Mind and Body",
    color: "#ec4899",
    categories: ["Character Formation", "Character Psychology"],
  },
  {
    name: "Emotional Architecture",
    color: "#dc2626",
    categories: [
      "Relationship Dynamics",
      "Power Dynamics",
      "Intimacy Mechanics",
      "Emotional Flow Design",
      "Emotional Beats",
      "Interaction Dynamics",
    ],
  },
  {
    name: "Narrative Architecture",
    color: "#92400e",
    categories: ["Prose & Texture", "Psychological / Internal", "Thematic Engine"],
  },
];

const BY_FAMILY = new Map(LENS_FAMILIES.map((f) => [f.name, f.color]));
const BY_CATEGORY = new Map(LENS_FAMILIES.flatMap((f) => f.categories.map((c) => [c, f.color])));

/** Colour of a technique's category (by its family); unknown names give the default. */
export function getLensColor(categoryName: string | null | undefined): string {
  return (categoryName && BY_CATEGORY.get(categoryName)) || DEFAULT_LENS_COLOR;
}

export function getLensFamilyColor(familyName: string | null | undefined): string {
  return (familyName && BY_FAMILY.get(familyName)) || DEFAULT_LENS_COLOR;
}
