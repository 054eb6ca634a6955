// Renaming and deleting characters and locations across the story records.
import type { CharBio, CharRelTree, CmmState, LocationProfile, StoryRecords } from "./records";
import { linkEntries } from "./records";

/** How a rename onto a name already in use is settled; without one the rename is refused. */
export type NameClash = "merge";

export type RenameResult<T> =
  { status: "done"; value: T } | { status: "conflict" } | { status: "unchanged" };

export const renameInList = (
  list: string[] | null | undefined,
  from: string,
  to: string,
): string[] | null => {
  if (!list || !list.includes(from)) return list ?? null;
  const out: string[] = [];
  for (const n of list.map((x) => (x === from ? to : x))) if (!out.includes(n)) out.push(n);
  return out;
};

/** Own keys only: names like "constructor" or "__proto__" must not meet inherited members. */
export const hasName = (map: object, name: string) =>
  Object.prototype.hasOwnProperty.call(map, name);

const dropFromList = (list: string[], name: string) =>
  list.includes(name) ? list.filter((n) => n !== name) : list;

/** Records that hold something of a character under this name. */
export function characterHasRecords(r: StoryRecords, name: string): boolean {
  return (
    hasName(r.charProfiles, name) ||
    hasName(r.charBios, name) ||
    hasName(r.charFacts, name) ||
    hasName(r.charBackstory, name) ||
    hasName(r.charNotes, name) ||
    hasName(r.charPhotos, name) ||
    hasName(r.charColors, name) ||
    r.extraChars.includes(name)
  );
}

export function locationHasRecords(r: StoryRecords, name: string): boolean {
  return hasName(r.locationProfiles, name) || r.extraLocations.includes(name);
}

type Merge<V> = (kept: V, moved: V) => V;
const keepTarget = <V>(kept: V) => kept;
const concat = <V>(kept: V, moved: V) => [...(kept as unknown[]), ...(moved as unknown[])] as V;
const joinText: Merge<string> = (a, b) => (a && b ? `${a}\n\n${b}` : a || b);
const mergeBio: Merge<CharBio> = (a, b) => {
  const out: CharBio = { ...b };
  for (const [k, v] of Object.entries(a)) if (v) out[k] = v;
  return out;
};

/** Moves the value under `from` to `to`; where both exist the merge decides. */
export function moveKey<V>(
  map: Record<string, V>,
  from: string,
  to: string,
  merge: Merge<V>,
): Record<string, V> {
  if (!hasName(map, from)) return map;
  const moved = map[from];
  const value = hasName(map, to) ? merge(map[to], moved) : moved;
  const rest = Object.entries(map).filter(([k]) => k !== from && k !== to);
  return Object.fromEntries([...rest, [to, value]]);
}

function renameCmm(cmm: CmmState, from: string, to: string): CmmState {
  const r = (n: string | undefined) => (n === from ? to : n);
  return {
    ...cmm,
    groups: cmm.groups.map((g) => ({ ...g, chars: renameInList(g.chars, from, to) ?? [] })),
    links: cmm.links.map((l) => {
      const next = { ...l, entries: linkEntries(l).map((e) => ({ ...e, char: r(e.char)! })) };
      if (l.charA !== undefined) next.charA = r(l.charA);
      if (l.charB !== undefined) next.charB = r(l.charB);
      return next;
    }),
    ...(cmm.focusItems
      ? {
          focusItems: cmm.focusItems.map((f) => ({
            ...f,
            focalChar: r(f.focalChar)!,
            responses: f.responses.map((x) => ({ ...x, char: r(x.char)! })),
          })),
        }
      : {}),
  };
}

function renameTree(t: CharRelTree, from: string, to: string): CharRelTree {
  const r = (n: string | undefined) => (n === from ? to : n);
  return {
    ...t,
    relationships: t.relationships.map((rel) => {
      const next = { ...rel, chars: (rel.chars ?? []).map((c) => r(c)!) };
      if (rel.charA !== undefined) next.charA = r(rel.charA);
      if (rel.charB !== undefined) next.charB = r(rel.charB);
      return next;
    }),
    charTitles: moveKey(t.charTitles, from, to, keepTarget),
    nodePositions: moveKey(t.nodePositions, from, to, keepTarget),
    clusters: t.clusters.map((c) => ({ ...c, chars: renameInList(c.chars, from, to) ?? [] })),
  };
}

/**
 * The checks every rename makes before anything moves: a blank or unchanged name changes
 * nothing; a name in use (`taken`, or records under it) needs an explicit merge.
 */
function checkedRename(
  r: StoryRecords,
  oldName: string,
  newName: string,
  taken: boolean,
  clash: NameClash | undefined,
  hasRecords: (r: StoryRecords, name: string) => boolean,
  rename: (to: string) => StoryRecords,
): RenameResult<StoryRecords> {
  const to = newName.trim();
  if (!to || to === oldName) return { status: "unchanged" };
  if ((taken || hasRecords(r, to)) && clash !== "merge") return { status: "conflict" };
  return { status: "done", value: rename(to) };
}

/**
 * Story-record half of renaming a character. `taken` says whether the new name is already in use
 * (records or boards); then the rename needs an explicit merge and never overwrites what is there.
 */
export function renameCharacterInRecords(
  r: StoryRecords,
  oldName: string,
  newName: string,
  taken: boolean,
  clash?: NameClash,
): RenameResult<StoryRecords> {
  return checkedRename(r, oldName, newName, taken, clash, characterHasRecords, (to) => {
    const names = (xs: string[] | undefined) => (xs ? (renameInList(xs, oldName, to) ?? []) : xs);
    const threads = <T extends { charNames?: string[] }>(list: T[]) =>
      list.map((el) =>
        el.charNames?.includes(oldName) ? { ...el, charNames: names(el.charNames) } : el,
      );
    return {
      ...r,
      charProfiles: moveKey(r.charProfiles, oldName, to, concat),
      charFacts: moveKey(r.charFacts, oldName, to, concat),
      charBackstory: moveKey(r.charBackstory, oldName, to, concat),
      charBios: moveKey(r.charBios, oldName, to, mergeBio),
      charNotes: moveKey(r.charNotes, oldName, to, joinText),
      charPhotos: moveKey(r.charPhotos, oldName, to, keepTarget),
      charColors: moveKey(r.charColors, oldName, to, keepTarget),
      extraChars: renameInList(r.extraChars, oldName, to) ?? [],
      charOrder: {
        ...r.charOrder,
        zones: {
          main: renameInList(r.charOrder.zones.main, oldName, to) ?? [],
          secondary: renameInList(r.charOrder.zones.secondary, oldName, to) ?? [],
          extras: renameInList(r.charOrder.zones.extras, oldName, to) ?? [],
        },
      },
      charPillOrder: renameInList(r.charPillOrder, oldName, to) ?? [],
      storyQuestions: threads(r.storyQuestions),
      plantPayoffs: threads(r.plantPayoffs),
      knowledgeItems: threads(r.knowledgeItems),
      cmmState: renameCmm(r.cmmState, oldName, to),
      charRelTree: renameTree(r.charRelTree, oldName, to),
    };
  });
}

const mergeLocation: Merge<LocationProfile> = (a, b) => ({
  notes: joinText(a.notes ?? "", b.notes ?? ""),
  photo: a.photo ?? b.photo ?? null,
  entries: [...(a.entries ?? []), ...(b.entries ?? [])],
});

export function renameLocationInRecords(
  r: StoryRecords,
  oldName: string,
  newName: string,
  taken: boolean,
  clash?: NameClash,
): RenameResult<StoryRecords> {
  return checkedRename(r, oldName, newName, taken, clash, locationHasRecords, (to) => ({
    ...r,
    locationProfiles: moveKey(r.locationProfiles, oldName, to, mergeLocation),
    extraLocations: renameInList(r.extraLocations, oldName, to) ?? [],
  }));
}

function without<V>(map: Record<string, V>, key: string): Record<string, V> {
  if (!hasName(map, key)) return map;
  const out = { ...map };
  delete out[key];
  return out;
}

export function deleteCharacterInRecords(r: StoryRecords, name: string): StoryRecords {
  const threads = <T extends { charNames?: string[] }>(list: T[]) =>
    list.map((el) =>
      el.charNames?.includes(name) ? { ...el, charNames: dropFromList(el.charNames, name) } : el,
    );
  return {
    ...r,
    extraChars: dropFromList(r.extraChars, name),
    charProfiles: without(r.charProfiles, name),
    charColors: without(r.charColors, name),
    charNotes: without(r.charNotes, name),
    charPhotos: without(r.charPhotos, name),
    charBios: without(r.charBios, name),
    charFacts: without(r.charFacts, name),
    charBackstory: without(r.charBackstory, name),
    charOrder: {
      ...r.charOrder,
      zones: {
        main: dropFromList(r.charOrder.zones.main, name),
        secondary: dropFromList(r.charOrder.zones.secondary, name),
        extras: dropFromList(r.charOrder.zones.extras, name),
      },
    },
    storyQuestions: threads(r.storyQuestions),
    plantPayoffs: threads(r.plantPayoffs),
    knowledgeItems: threads(r.knowledgeItems),
  };
}

export function deleteLocationInRecords(r: StoryRecords, name: string): StoryRecords {
  return {
    ...r,
    extraLocations: dropFromList(r.extraLocations, name),
    locationProfiles: without(r.locationProfiles, name),
  };
}
