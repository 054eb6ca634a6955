// Per-scene motivations: derived from the characters' motivation entries, and set from a scene.
import type { PlannerState } from "./boardTypes";
import { withField } from "./boardEdit";
import { uidAt } from "./boardState";
import type { MotivationEntry } from "@/story/model/records";

export type SceneMotivationMap = Record<string, MotivationEntry[]>;
const own = (o: object, k: string) => Object.prototype.hasOwnProperty.call(o, k);

/**
 * Per slot of the active board: character → the entries whose scene links hold that slot.
 * Scene maps stored on the board count as if merged into the profiles; they are merged for
 * real when the scene's motivations are next set, so loading and saving leave the file alone.
 */
export function sceneMotivations(s: PlannerState): SceneMotivationMap[] {
  const out: SceneMotivationMap[] = s.board.slots.map(() => ({}));
  const profiles = mergeStoredSceneMotivations(s).story.charProfiles;
  for (const [name, list] of Object.entries(profiles)) {
    for (const e of list ?? []) {
      for (const slot of new Set(e.sceneRefs ?? [])) {
        if (slot < 0 || slot >= out.length) continue;
        const m = out[slot];
        out[slot] = { ...m, [name]: [...(own(m, name) ? m[name] : []), e] };
      }
    }
  }
  return out;
}

function withSlot(e: MotivationEntry, slot: number, uid: string | null): MotivationEntry {
  if (e.sceneRefs?.includes(slot)) return e;
  const n = e.sceneRefs?.length ?? 0;
  return {
    ...e,
    sceneRefs: [...(e.sceneRefs ?? []), slot],
    sceneRefStacks: [...(e.sceneRefStacks ?? Array(n).fill(null)), null],
    sceneRefUids: [...(e.sceneRefUids ?? Array(n).fill(null)), uid],
  };
}

function withoutSlot(e: MotivationEntry, slot: number): MotivationEntry {
  const refs = e.sceneRefs ?? [];
  if (!refs.includes(slot)) return e;
  const keep = (_: unknown, i: number) => refs[i] !== slot;
  return {
    ...e,
    sceneRefs: refs.filter((r) => r !== slot),
    sceneRefStacks: e.sceneRefStacks ? e.sceneRefStacks.filter(keep) : e.sceneRefStacks,
    sceneRefUids: e.sceneRefUids ? e.sceneRefUids.filter(keep) : e.sceneRefUids,
  };
}

/** The profiles with a scene's map merged in: listed entries gain the slot, missing ones are added. */
function mergeSlot(
  profiles: Record<string, MotivationEntry[]>,
  slot: number,
  map: Record<string, unknown[]>,
  uid: string | null,
  dropUnlisted: boolean,
): Record<string, MotivationEntry[]> {
  let out = profiles;
  const names = new Set([...Object.keys(map), ...(dropUnlisted ? Object.keys(profiles) : [])]);
  for (const name of names) {
    const listed = (own(map, name) ? map[name] : []) as MotivationEntry[];
    const ids = new Set(listed.map((e) => e?.id));
    const before = own(profiles, name) ? profiles[name] : [];
    let list = before.map((e) =>
      ids.has(e.id) ? withSlot(e, slot, uid) : dropUnlisted ? withoutSlot(e, slot) : e,
    );
    const have = new Set(list.map((e) => e.id));
    for (const e of listed)
      if (e && typeof e.id === "string" && !have.has(e.id)) {
        list = [...list, { ...e, sceneRefs: [slot], sceneRefStacks: [null], sceneRefUids: [uid] }];
        have.add(e.id);
      }
    if (list.length === before.length && list.every((e, i) => e === before[i])) continue;
    out = { ...out, [name]: list };
  }
  return out;
}

/**
 * Stores a scene's motivations and keeps the characters' entries in step with it.
 * `changed` tells the caller whether the profiles need writing.
 */
export function setSceneMotivations(
  s: PlannerState,
  slot: number,
  map: Record<string, unknown[]>,
): { state: PlannerState; changed: boolean } {
  const profiles = mergeSlot(s.story.charProfiles, slot, map, uidAt(s.board, slot, null), true);
  const board = withField(
    s.board,
    "slotCharMotivations",
    slot,
    Object.keys(map).length ? map : null,
  );
  const changed = profiles !== s.story.charProfiles;
  return {
    state: { ...s, board, story: changed ? { ...s.story, charProfiles: profiles } : s.story },
    changed,
  };
}

/** The profiles with every scene's stored motivations merged in. */
export function mergeStoredSceneMotivations(s: PlannerState): PlannerState {
  let profiles = s.story.charProfiles;
  s.board.slotCharMotivations.forEach((m, slot) => {
    if (m && typeof m === "object")
      profiles = mergeSlot(profiles, slot, m, uidAt(s.board, slot, null), false);
  });
  return profiles === s.story.charProfiles
    ? s
    : { ...s, story: { ...s.story, charProfiles: profiles } };
}
