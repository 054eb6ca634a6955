// One character's entry list of a section, joined to the engine's callbacks.
import type { EntrySort } from "@/story/model/entryLists";
import type { CharBio, MotivationEntry } from "@/story/model/records";
import { MOTIVATION_DESCRIPTIONS, parseBioAge } from "@/story/model/vocabularies";
import { EntrySection, type AnyEntry } from "@/story/entries/EntrySection";
import type { CharacterEngineProps } from "./characterEngineProps";
import { SECTION_TABLES, type Section } from "./characterSections";

export interface EntriesUi {
  sorts: Record<Section, EntrySort>;
  setSort: (s: Section, v: EntrySort) => void;
  open: string | null;
  setOpen: (id: string | null) => void;
  deleteWithUndo: (label: string, remove: () => void, restore: () => void) => void;
}

export function entriesOf(p: CharacterEngineProps, name: string, s: Section): AnyEntry[] {
  if (s === "facts") return p.charFacts?.[name] ?? [];
  if (s === "backstory") return p.charBackstory?.[name] ?? [];
  return p.charProfiles[name] ?? [];
}

export function CharacterEntries(
  p: CharacterEngineProps & {
    name: string;
    section: Section;
    ui: EntriesUi;
    visible?: (e: AnyEntry) => boolean;
  },
) {
  const t = SECTION_TABLES[p.section];
  const name = p.name;
  const onChange = (list: AnyEntry[]) => {
    if (p.section === "facts") p.onCharFactsChange?.(name, list as never);
    else if (p.section === "backstory") p.onCharBackstoryChange?.(name, list as never);
    else p.onProfileChange?.(name, list as MotivationEntry[]);
  };
  const bio: CharBio = p.charBios?.[name] ?? {};
  return (
    <EntrySection
      entries={entriesOf(p, name, p.section)}
      key_={t.key_}
      table={t.table}
      groups={t.groups}
      defaultCategory={t.defaultCategory}
      text={t.text}
      placeholderOf={
        p.section === "motivations" ? (c) => `${MOTIVATION_DESCRIPTIONS[c] ?? ""}…` : undefined
      }
      sort={p.ui.sorts[p.section]}
      onSort={(v) => p.ui.setSort(p.section, v)}
      open={p.ui.open}
      setOpen={p.ui.setOpen}
      onChange={onChange}
      titles={{
        slotTitles: p.slotTitles,
        stackTitles: p.stackTitles,
        nonNullMask: p.nonNullMask,
        stackCounts: p.stackCounts,
      }}
      onNavigateToSlot={p.onNavigateToSlot}
      charLabel={name}
      bioAge={parseBioAge(bio.age)}
      onSetBioAge={
        p.onCharBioChange && ((age) => p.onCharBioChange!(name, { ...bio, age: String(age) }))
      }
      onAddOrphan={
        p.onAddOrphanScene &&
        ((e) =>
          p.onAddOrphanScene!({
            name: `${name} — ${e.text}`,
            premise: e.text,
            chars: [name],
            date: e.date ?? null,
          }))
      }
      deleteWithUndo={p.ui.deleteWithUndo}
      visible={p.visible}
    />
  );
}
