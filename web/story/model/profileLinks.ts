// Scene links of profile entries (motivations, facts, backstory, location entries).
import type { LocationProfile, SceneRefs, StoryRecords } from "./records";
import type { CardLocator } from "./cardLocator";

export type LinkStore = "charProfiles" | "charFacts" | "charBackstory" | "locationProfiles";
export const LINK_STORES: LinkStore[] = [
  "charProfiles",
  "charFacts",
  "charBackstory",
  "locationProfiles",
];

/** One scene link taken out of an entry, kept so that undo can put it back. */
export interface RemovedLink {
  store: LinkStore;
  key: string;
  entryId: string;
  slot: number;
  stack: number | null;
  uid: string | null;
}

type Entry = SceneRefs & { id: string };

function entriesOf(records: StoryRecords, store: LinkStore): Record<string, Entry[]> {
  if (store === "locationProfiles") {
    const out: Record<string, Entry[]> = {};
    for (const [k, p] of Object.entries(records.locationProfiles)) out[k] = p.entries ?? [];
    return out;
  }
  return records[store] as Record<string, Entry[]>;
}

function withEntries(
  records: StoryRecords,
  store: LinkStore,
  map: Record<string, Entry[]>,
): StoryRecords {
  if (store === "locationProfiles") {
    const profiles: Record<string, LocationProfile> = { ...records.locationProfiles };
    for (const [k, entries] of Object.entries(map)) {
      if (profiles[k] && profiles[k].entries !== entries)
        profiles[k] = { ...profiles[k], entries: entries as LocationProfile["entries"] };
    }
    return { ...records, locationProfiles: profiles };
  }
  return { ...records, [store]: map };
}

/** Maps every entry list of every store; stores and lists keep their identity when nothing changed. */
function mapEntries(
  records: StoryRecords,
  f: (e: Entry, store: LinkStore, key: string) => Entry,
): StoryRecords {
  let out = records;
  for (const store of LINK_STORES) {
    const map = entriesOf(records, store);
    let storeChanged = false;
    const next: Record<string, Entry[]> = {};
    for (const [key, list] of Object.entries(map)) {
      let listChanged = false;
      const nl = list.map((e) => {
        const ne = f(e, store, key);
        if (ne !== e) listChanged = true;
        return ne;
      });
      next[key] = listChanged ? nl : list;
      if (listChanged) storeChanged = true;
    }
    if (storeChanged) out = withEntries(out, store, next);
  }
  return out;
}

/**
 * Keeps every link on its card: a link whose uid is on the active board takes the card's position;
 * a link without uid is given the uid of the card at its position. A uid of another board is kept.
 */
export function reanchorProfileLinks(records: StoryRecords, loc: CardLocator): StoryRecords {
  return mapEntries(records, (e) => {
    const refs = e.sceneRefs;
    if (!refs || !refs.length) return e;
    let changed = false;
    const slots = [...refs];
    const stacks = refs.map((_, i) => e.sceneRefStacks?.[i] ?? null);
    const uids = refs.map((_, i) => e.sceneRefUids?.[i] ?? null);
    refs.forEach((slot, i) => {
      const uid = uids[i];
      const p = uid ? loc.posOf(uid) : undefined;
      if (p) {
        if (p.slotIdx !== slot || p.stackIdx !== stacks[i]) {
          slots[i] = p.slotIdx;
          stacks[i] = p.stackIdx;
          changed = true;
        }
      } else if (!uid) {
        const u = loc.uidAt(slot, stacks[i]);
        if (u) {
          uids[i] = u;
          changed = true;
        }
      }
    });
    if (!changed) return e;
    return { ...e, sceneRefs: slots, sceneRefStacks: stacks, sceneRefUids: uids };
  });
}

function refIsLocal(uid: string | null | undefined, loc: CardLocator): boolean {
  if (!uid) return true;
  return loc.posOf(uid) !== undefined || !loc.foreign(uid);
}

/** Removes links to a slot's main card (no stack position) from every entry of the active board. */
export function removeSlotLinks(
  records: StoryRecords,
  slot: number,
  loc: CardLocator,
): { records: StoryRecords; removed: RemovedLink[] } {
  const removed: RemovedLink[] = [];
  const next = mapEntries(records, (e, store, key) => {
    const refs = e.sceneRefs;
    if (!refs || !refs.includes(slot)) return e;
    const keep: number[] = [];
    const ks: (number | null)[] = [];
    const ku: (string | null)[] = [];
    refs.forEach((s, i) => {
      const stack = e.sceneRefStacks?.[i] ?? null;
      const uid = e.sceneRefUids?.[i] ?? null;
      const main = stack == null || stack < 0;
      if (s === slot && main && refIsLocal(uid, loc)) {
        removed.push({ store, key, entryId: e.id, slot: s, stack, uid });
        return;
      }
      keep.push(s);
      ks.push(stack);
      ku.push(uid);
    });
    if (keep.length === refs.length) return e;
    return { ...e, sceneRefs: keep, sceneRefStacks: ks, sceneRefUids: ku };
  });
  return { records: next, removed };
}

/** Puts removed links back onto the entries that still exist and lack them. */
export function restoreLinks(records: StoryRecords, links: RemovedLink[]): StoryRecords {
  if (!links.length) return records;
  return mapEntries(records, (e, store, key) => {
    const mine = links.filter((l) => l.store === store && l.key === key && l.entryId === e.id);
    if (!mine.length) return e;
    const slots = [...(e.sceneRefs ?? [])];
    const stacks = slots.map((_, i) => e.sceneRefStacks?.[i] ?? null);
    const uids = slots.map((_, i) => e.sceneRefUids?.[i] ?? null);
    let changed = false;
    for (const l of mine) {
      const dup = slots.some((s, i) =>
        l.uid ? uids[i] === l.uid : s === l.slot && stacks[i] === l.stack,
      );
      if (dup) continue;
      slots.push(l.slot);
      stacks.push(l.stack);
      uids.push(l.uid);
      changed = true;
    }
    return changed ? { ...e, sceneRefs: slots, sceneRefStacks: stacks, sceneRefUids: uids } : e;
  });
}
