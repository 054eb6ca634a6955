// The three entry lists of a character with their texts and tables.
import { BW_MOTIV_CATS, CP_BS_CATS, CP_FACT_CATS } from "@/writer/format/vocabulary";
import type { CategoryGroup } from "@/story/entries/EntryEditorRow";
import type { SectionText } from "@/story/entries/EntrySection";

export type Section = "facts" | "backstory" | "motivations";

const options = (rows: readonly { type: string; label: string }[]) =>
  rows.map((r) => ({ value: r.type, label: r.label }));

export const SECTION_TABLES: Record<
  Section,
  {
    table: typeof CP_FACT_CATS;
    groups: CategoryGroup[];
    key_: "category" | "type";
    defaultCategory: string;
    text: SectionText;
  }
> = {
  facts: {
    table: CP_FACT_CATS,
    groups: [{ options: options(CP_FACT_CATS) }],
    key_: "category",
    defaultCategory: "personality",
    text: {
      add: "+ Add Fact",
      placeholder: "Add a fact…",
      submit: "+ Add Fact Entry",
      empty: "No facts yet. Add one above.",
      removed: "Fact removed",
    },
  },
  backstory: {
    table: CP_BS_CATS,
    groups: [{ options: options(CP_BS_CATS) }],
    key_: "category",
    defaultCategory: "childhood",
    text: {
      add: "+ Add Backstory",
      placeholder: "Add a backstory entry…",
      submit: "+ Add Backstory Entry",
      empty: "No backstory yet. Add one above.",
      removed: "Backstory removed",
    },
  },
  motivations: {
    table: BW_MOTIV_CATS,
    groups: [
      { label: "Motivations", options: options(BW_MOTIV_CATS.slice(0, 8)) },
      { label: "Resolutions", options: options(BW_MOTIV_CATS.slice(8)) },
    ],
    key_: "type",
    defaultCategory: "what",
    text: {
      add: "+ Add Motivation",
      submit: "+ Add Motivation Entry",
      empty: "No entries yet.",
      removed: "Entry removed",
    },
  },
};
