// Compact constructors for the example stories' story-level records: people, places, story
// threads, the motivation matrix and the character map, with stable ids derived from names.
import type {
  BackstoryEntry,
  CharBio,
  CharRelTree,
  CmmState,
  FactEntry,
  KnowledgeItem,
  LocationProfile,
  MotivationEntry,
  PlantPayoff,
  StoryQuestion,
} from "@/story/model/records";
import type { OwnedRecord } from "@/project/boardRecord";
import type { DemoTag } from "./demoTypes";

const slug = (s: string) =>
  s
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-|-$/g, "");

export interface DemoPerson {
  motives: [string, string, number[]?][];
  bio?: CharBio;
  facts?: [string, string][];
  backstory?: [string, string][];
}

/** Profiles (motivation entries), bios, facts and backstories of the named people. */
export function people(list: Record<string, DemoPerson>) {
  const charProfiles: Record<string, MotivationEntry[]> = {};
  const charBios: Record<string, CharBio> = {};
  const charFacts: Record<string, FactEntry[]> = {};
  const charBackstory: Record<string, BackstoryEntry[]> = {};
  for (const [name, p] of Object.entries(list)) {
    const who = slug(name);
    charProfiles[name] = p.motives.map(([type, text, refs], i) => ({
      id: `m-${who}-${i + 1}`,
      type,
      text,
      ...(refs ? { sceneRefs: refs } : {}),
    }));
    if (p.bio) charBios[name] = p.bio;
    if (p.facts)
      charFacts[name] = p.facts.map(([category, text], i) => ({
        id: `f-${who}-${i + 1}`,
        category,
        text,
      }));
    if (p.backstory)
      charBackstory[name] = p.backstory.map(([category, text], i) => ({
        id: `b-${who}-${i + 1}`,
        category,
        text,
      }));
  }
  return { charProfiles, charBios, charFacts, charBackstory };
}

/** Location profiles: notes, a photo (or none) and field entries. */
export function places(
  list: Record<string, { notes: string; photo?: string; entries: [string, string][] }>,
): Record<string, LocationProfile> {
  return Object.fromEntries(
    Object.entries(list).map(([name, l]) => [
      name,
      {
        notes: l.notes,
        photo: l.photo ?? null,
        entries: l.entries.map(([field, text], i) => ({
          id: `l-${slug(name)}-${i + 1}`,
          field,
          text,
        })),
      },
    ]),
  );
}

interface Thread {
  id: string;
  type: string;
  at: number | null;
  stages: number[];
  end: number | null;
  chars?: string[];
  notes?: string;
  boards: string[];
}

export const question = (t: Thread & { text: string }): StoryQuestion => ({
  id: t.id,
  type: t.type,
  status: t.end == null ? "open" : "answered",
  text: t.text,
  raisedAt: t.at,
  stages: t.stages,
  answeredAt: t.end,
  charNames: t.chars ?? [],
  notes: t.notes ?? "",
  plannerIds: t.boards,
});

export const plant = (t: Thread & { name: string }): PlantPayoff => ({
  id: t.id,
  type: t.type,
  status: t.end == null ? "open" : "paid-off",
  name: t.name,
  plantedAt: t.at,
  appearances: t.stages,
  payoffAt: t.end,
  charNames: t.chars ?? [],
  notes: t.notes ?? "",
  plannerIds: t.boards,
});

export const knowledge = (t: Thread & { name: string; corrects?: string }): KnowledgeItem => ({
  id: t.id,
  type: t.type,
  status: t.end == null ? "open" : "resolved",
  name: t.name,
  raisedAt: t.at,
  stages: t.stages,
  resolvedAt: t.end,
  corrects: t.corrects ?? null,
  charNames: t.chars ?? [],
  notes: t.notes ?? "",
  plannerIds: t.boards,
});

/**
 * The motivation matrix: one group of the named people, and links between two people's
 * motivation entries ([name, char A, entry index A, char B, entry index B, link type]).
 */
export function matrix(
  chars: string[],
  profiles: Record<string, MotivationEntry[]>,
  links: [string, string, number, string, number, string][],
): CmmState {
  const entry = (char: string, i: number) => {
    const e = profiles[char]?.[i];
    if (!e) throw new Error(`matrix: ${char} has no motivation ${i}`);
    return { char, type: e.type, entryId: e.id };
  };
  return {
    groups: [{ id: "grp-main", name: "Main cast", chars }],
    links: links.map(([name, a, ia, b, ib, linkType], i) => ({
      id: `lnk-${i + 1}`,
      groupId: "grp-main",
      linkType,
      name,
      notes: "",
      entries: [entry(a, ia), entry(b, ib)],
      isWritten: true,
    })),
  };
}

/** The character map: relationships [a, b, label, type] and titles. */
export function relTree(
  rels: [string, string, string, string][],
  charTitles: Record<string, string>,
): CharRelTree {
  const names = [...new Set(rels.flatMap(([a, b]) => [a, b]))];
  return {
    relationships: rels.map(([a, b, label, type], i) => ({
      id: `rel-${i + 1}`,
      chars: [a, b],
      label,
      type,
    })),
    charTitles,
    nodePositions: Object.fromEntries(
      names.map((n, i) => [
        n,
        {
          x: Math.round(400 + 260 * Math.cos((2 * Math.PI * i) / names.length)),
          y: Math.round(300 + 200 * Math.sin((2 * Math.PI * i) / names.length)),
        },
      ]),
    ),
    clusters: [],
  };
}

/** A sticky note pinned to a slot (or a stacked card), marking one phrase of its text. */
export interface DemoNote {
  id: string;
  slot: number;
  beat?: number;
  phrase: string;
  text: string;
  /** A stem note keeps a line worth keeping: its form. */
  stem?: string;
  color?: string;
  category?: string;
}

const NOTE_TIME = Date.UTC(2026, 0, 1);

/** The notes as board sticky notes, and the tags that mark their phrases. */
export function notesAndTags(
  boardId: string,
  notes: DemoNote[],
): { notes: OwnedRecord[]; tags: DemoTag[] } {
  return {
    notes: notes.map((n, i) => ({
      id: n.id,
      text: n.text,
      color: n.color ?? (n.stem ? "blue" : "yellow"),
      category: n.category ?? null,
      ...(n.stem ? { stem: n.stem } : {}),
      chars: [],
      done: false,
      createdAt: NOTE_TIME + i * 60000,
      slotIndex: n.slot,
      stackPos: n.beat ?? null,
      cardUid: null,
      boardId,
      plannerIds: n.stem ? null : [boardId],
    })),
    tags: notes.map((n) => ({
      slot: n.slot,
      ...(n.beat != null ? { beat: n.beat } : {}),
      phrase: n.phrase,
      type: n.stem ? "stem" : "note",
      noteId: n.id,
    })),
  };
}
