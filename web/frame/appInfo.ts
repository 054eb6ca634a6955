import { DOWNLOAD_URL } from "./buildSettings";

export const APP_VERSION = "1.10.10";
export { DOWNLOAD_URL };

export interface WhatsNewEntry {
  title: string;
  body: string;
  image?: string;
}

export const WHATS_NEW_FALLBACK = "/whatsnew/fallback.webp";

export const WHATS_NEW: WhatsNewEntry[] = [
  {
    title: "Act and Arc Bands",
    image: "/whatsnew/bands.webp",
    body: "Never lose track of where you are in the story. An act band and an arc band run above your cards, marking your acts and the turning points within them, so every scene shows which part of the story it belongs to.",
  },
  {
    title: "Draft Versions and Takes",
    image: "/whatsnew/versions.webp",
    body: "Move between drafts of a scene whenever you like. Try a take to write it another way, more romantic, more violent or more restrained, and compare it side by side before you choose.",
  },
  {
    title: "Development Synchronisation",
    image: "/whatsnew/development-synchronisation.webp",
    body: "Send your editor a Word file and import their tracked changes straight back. Each scene returns with your plot beats, connections and development notes preserved in perfect sync.",
  },
  {
    title: "Stems",
    image: "/whatsnew/stems.webp",
    body: "Catch a line before it has a scene to live in. Keep track of all your memorable quotes, one-liners and notable highlights in your manuscript.",
  },
  {
    title: "Manuscript Annotations",
    image: "/whatsnew/manuscript-annotations.webp",
    body: "Annotate your manuscript, then compile and print a copy with inline notes, tags and arc points in the margins.",
  },
  {
    title: "Gap placeholders",
    image: "/whatsnew/gap-placeholders.webp",
    body: "Never stop writing to check a fact. Type XXXX and carry on. Every gap becomes a note in one list, ready to fill in later.",
  },
  {
    title: "Auto Backup",
    image: "/whatsnew/auto-backup.webp",
    body: "Tagged copies and rolling saves. Restoring opens an earlier version as a new project.",
  },
  {
    title: "Arc Matrix",
    image: "/whatsnew/arc-matrix.webp",
    body: "Every plant, payoff, question and reveal across your scenes, in Timeframes and Heatmap views, with a jump straight to any beat.",
  },
  {
    title: "Writing Reports",
    image: "/whatsnew/writing-reports.webp",
    body: "Pacing, character, plot thread, chapter, location, chronology and progress, all computed from your own project.",
  },
  {
    title: "Writing Proof Records",
    image: "/whatsnew/writing-proof-records.webp",
    body: "A thorough, opt-in, on-device record of how and when you wrote your book. Private, tamper-evident, saved inside your project file.",
  },
];
