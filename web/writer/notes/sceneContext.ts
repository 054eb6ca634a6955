// What the scene context panel lists and how it edits a character's facts and backstory.
import type { FactEntry, MotivationEntry } from "@/story/model/records";

export type EntryKind = "motivation" | "fact" | "backstory";

export interface ContextEntry {
  kind: EntryKind;
  char: string;
  entry: MotivationEntry | FactEntry;
}

const inScene = (e: { sceneRefs?: number[] }, slot: number) => (e.sceneRefs ?? []).includes(slot);

/** The scene's motivations of every character, then facts and backstory that name the scene. */
export function contextEntries(
  slot: number,
  motivations: Record<string, MotivationEntry[]> | null | undefined,
  facts: Record<string, FactEntry[]>,
  backstory: Record<string, FactEntry[]>,
): ContextEntry[] {
  const out: ContextEntry[] = [];
  for (const [char, list] of Object.entries(motivations ?? {}))
    for (const entry of list ?? []) out.push({ kind: "motivation", char, entry });
  for (const [kind, map] of [
    ["fact", facts],
    ["backstory", backstory],
  ] as const)
    for (const [char, list] of Object.entries(map))
      for (const entry of list ?? []) if (inScene(entry, slot)) out.push({ kind, char, entry });
  return out;
}

export const newEntryId = () => `${Date.now()}-${Math.random().toString(36).slice(2, 8)}`;

/** A fact or backstory entry written from this scene. */
export const sceneFact = (category: string, text: string, slot: number): FactEntry => ({
  id: newEntryId(),
  category,
  text,
  sceneRefs: [slot],
});

/** The entry without this scene among its references; the entry itself stays on the character. */
export function withoutScene(e: FactEntry, slot: number): FactEntry {
  const refs = e.sceneRefs ?? [];
  const keep = refs.map((r) => r !== slot);
  const pick = <T>(list: T[] | null | undefined) =>
    Array.isArray(list) ? list.filter((_, i) => keep[i] ?? true) : list;
  return {
    ...e,
    sceneRefs: refs.filter((r) => r !== slot),
    sceneRefStacks: pick(e.sceneRefStacks),
    sceneRefUids: pick(e.sceneRefUids),
  };
}
