// Fixed tables of the character and location profiles.

export const BIO_FIELDS: readonly { key: string; label: string }[] = [
  ["age", "Current Age"],
  ["gender", "Gender"],
  ["pronouns", "Pronouns"],
  ["height", "Height"],
  ["weight", "Weight"],
  ["eye-colour", "Eye Colour"],
  ["hair-colour", "Hair Colour"],
  ["ethnicity", "Ethnicity"],
  ["nationality", "Nationality"],
  ["occupation", "Occupation"],
  ["marital-status", "Marital Status"],
].map(([key, label]) => ({ key, label }));

export interface LocationField {
  field: string;
  label: string;
  color: string;
  question: string;
}

export const LOCATION_FIELDS: readonly LocationField[] = [
  ["purpose", "Purpose", "#3b82f6", "Why does this place exist in the story?"],
  ["imposes", "Imposes", "#ef4444", "What does this place impose on characters?"],
  ["allows", "Allows", "#22c55e", "What does this place allow?"],
  ["rules", "Rules", "#f59e0b", "What can and can't happen here?"],
  ["power", "Power", "#ec4899", "Who has power in this space?"],
  ["history", "History", "#64748b", "What is the history of this space?"],
  ["atmosphere", "Atmosphere", "#0ea5e9", "What does this place feel like?"],
  ["outsiders", "Outsiders", "#f97316", "Who doesn't belong here, and why?"],
].map(([field, label, color, question]) => ({ field, label, color, question }));

export const RELATIVE_DATE_PRESETS: readonly { label: string; days: number }[] = [
  ["Yesterday", 1],
  ["1 week ago", 7],
  ["1 month ago", 30],
  ["3 months ago", 91],
  ["6 months ago", 182],
  ["1 year ago", 365],
  ["2 years ago", 730],
  ["5 years ago", 1825],
  ["10 years ago", 3650],
  ["20 years ago", 7300],
].map(([label, days]) => ({ label: label as string, days: days as number }));

export const SECTION_HELP = {
  bio: "The unchanging details: age, appearance, occupation, where they come from.",
  facts: "What is true of them now: habits, skills, beliefs, secrets, what they have witnessed.",
  backstory: "What happened before page one: childhood, family, trauma, the turning points.",
  motivations:
    "What drives them: what they want, what they fear, the lie they believe, and what would change it.",
} as const;

/** The bio's age as a number; any text that is not a decimal integer counts as no age (NaN). */
export function parseBioAge(age: string | undefined): number {
  const t = (age ?? "").trim();
  return /^\d+$/.test(t) ? parseInt(t, 10) : NaN;
}

/** The description of each motivation type, the prompt of its entry box. */
export const MOTIVATION_DESCRIPTIONS: Record<string, string> = {
  what: "What they want",
  need: "What they lack",
  fear: "What they avoid",
  lie: "The false belief shaping decisions",
  ghosts: "Secrets from the past",
  strategy: "What they do to get what they want",
  stakes: "What is at stake if they win/lose",
  threshold: "What needs to happen to create change",
  "facing-lie": "Confronting their false belief",
  trajectory: "Who they become over time",
};
