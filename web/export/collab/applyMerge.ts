// Taking chosen changes of a returned copy into the owner's project file object. Pure: the
// owner's object and the returned one are left as they are; the result is a new object.
import { BOARD_KINDS, type MergeChangeItem } from "./changeKinds";
import { leftOutGroups } from "./diff";
import { boardsOf, collectProjectNotes, isObj, listOf, mapOf, textOf } from "./fingerprint";

type Obj = Record<string, unknown>;

/** The per-slot and per-stack fields copied when scenes are taken, in this order. */
export const MERGED_BOARD_SLOT_FIELDS = [
  "slotIds",
  "slotUids",
  "notes",
  "titles",
  "statuses",
  "sceneColors",
  "scenePurposes",
  "sceneChars",
  "slotLocations",
  "slotDateValues",
  "slotDates",
  "slotSynopses",
  "beatDescs",
  "slotChapterTags",
  "slotModes",
  "slotPovChars",
  "slotWordCounts",
  "slotSwt",
  "slotActTags",
  "slotPhotos",
  "slotCharMotivations",
  "chapterTitles",
  "slotStacks",
  "stackUids",
  "stackTitles",
  "stackNotes",
  "stackStatuses",
  "stackChars",
  "stackColors",
  "stackLocations",
  "stackPovChars",
  "stackWordCounts",
  "stackModes",
  "stackActTags",
  "stackChapterTags",
  "stackChapterExclude",
  "stackDateValues",
  "stackPhotos",
  // The stacked cards' own Speed/Demand/Tension moves with its cards like every other stack list.
  "stackSwt",
] as const;

/** Fields of share groups a copy may leave out: the owner's values stay. */
const LEFT_OUT_SLOT_FIELDS: Record<string, readonly string[]> = {
  notes: ["scenePurposes"],
  photos: ["slotPhotos", "stackPhotos"],
};

const STRUCTURE_FIELDS = [
  "actMarkers",
  "actLabels",
  "structureMarkers",
  "structureLabels",
  "chapterOrder",
  "chapterSlotOrder",
  "chapterBeatOrder",
  "chapterColorMap",
] as const;

const clone = <T>(v: T): T => (v === undefined ? v : structuredClone(v));
const own = (m: Obj, k: string) => Object.prototype.hasOwnProperty.call(m, k);

interface Selection {
  chosen: MergeChangeItem[];
  has(kind: string): boolean;
  ids(kind: string): Set<string>;
  subjects(kind: string): MergeChangeItem[];
}

function select(items: readonly MergeChangeItem[], ids: readonly string[]): Selection {
  const picked = new Set(ids);
  const chosen = items.filter((i) => picked.has(i.id));
  const add = (i: MergeChangeItem) => !chosen.includes(i) && chosen.push(i);
  if (chosen.some((i) => BOARD_KINDS.includes(i.kind)))
    items.filter((i) => i.kind === "elements-moved").forEach(add);
  const withAdded = new Set(chosen.filter((i) => i.kind === "slot-added").map((i) => i.boardId));
  items.filter((i) => i.kind === "board-structure" && withAdded.has(i.boardId)).forEach(add);
  return {
    chosen,
    has: (kind) => chosen.some((i) => i.kind === kind),
    ids: (kind) => new Set(chosen.filter((i) => i.kind === kind).flatMap((i) => i.affected ?? [])),
    subjects: (kind) => chosen.filter((i) => i.kind === kind && i.subject != null),
  };
}

/** Names the boards use for characters (scene, stacked-card and point-of-view characters). */
function boardNames(boards: Obj[], lists: string[], single: string[]): Set<string> {
  const out = new Set<string>();
  const addAll = (v: unknown) => {
    if (typeof v === "string" && v) out.add(v);
    else if (Array.isArray(v)) v.forEach(addAll);
  };
  for (const b of boards) for (const k of [...lists, ...single]) addAll(b[k]);
  return out;
}

function takeCharacters(mine: Obj, theirs: Obj, sel: Selection) {
  const keys = [
    "charProfiles",
    "charNotes",
    "charBios",
    "charFacts",
    "charBackstory",
    "charColors",
    "charPhotos",
  ];
  const m: Record<string, Obj> = {};
  const t: Record<string, Obj> = {};
  for (const k of keys) {
    m[k] = { ...mapOf(mine[k]) };
    t[k] = mapOf(theirs[k]);
  }
  const extras = listOf(mine.extraChars).map(String);
  const onBoards = boardNames(
    boardsOf(mine),
    ["sceneChars", "stackChars"],
    ["slotPovChars", "stackPovChars"],
  );
  let touched = false;
  for (const item of sel.subjects("char-new")) {
    const name = item.subject!;
    touched = true;
    // A name the owner has meanwhile given a profile keeps the owner's.
    if (!own(m.charProfiles, name))
      m.charProfiles[name] = clone(own(t.charProfiles, name) ? t.charProfiles[name] : []);
    for (const k of keys.slice(1))
      if (own(t[k], name) && t[k][name] != null && !own(m[k], name)) m[k][name] = clone(t[k][name]);
    if (!onBoards.has(name) && !extras.includes(name)) extras.push(name);
  }
  const appendEntries = (kind: string, key: string) => {
    for (const item of sel.subjects(kind)) {
      const name = item.subject!;
      const wanted = new Set(item.affected ?? []);
      const have = listOf(m[key][name]);
      const haveIds = new Set(have.map((e) => (isObj(e) ? e.id : null)));
      const fresh = listOf(t[key][name]).filter(
        (e) => isObj(e) && wanted.has(String(e.id)) && !haveIds.has(e.id),
      );
      if (fresh.length) m[key][name] = [...have, ...clone(fresh)];
      touched = true;
    }
  };
  appendEntries("char-entries", "charProfiles");
  appendEntries("char-facts", "charFacts");
  appendEntries("char-backstory", "charBackstory");
  const replace = (kind: string, key: string, when: (v: unknown) => boolean) => {
    for (const item of sel.subjects(kind)) {
      const v = t[key][item.subject!];
      if (own(t[key], item.subject!) && when(v)) m[key][item.subject!] = clone(v);
      touched = true;
    }
  };
  replace("char-bio", "charBios", (v) => v != null);
  replace("char-notes", "charNotes", (v) => typeof v === "string");
  replace("char-color", "charColors", (v) => typeof v === "string" && v !== "");
  replace("char-photo", "charPhotos", (v) => !!v);
  if (!touched) return;
  for (const k of keys) mine[k] = m[k];
  mine.extraChars = extras;
}

function takeLocations(mine: Obj, theirs: Obj, sel: Selection) {
  const profiles: Obj = { ...mapOf(mine.locationProfiles) };
  const theirProfiles = mapOf(theirs.locationProfiles);
  const extras = listOf(mine.extraLocations).map(String);
  const onBoards = boardNames(boardsOf(mine), ["stackLocations"], ["slotLocations"]);
  let touched = false;
  const patch = (name: string, f: (p: Obj, t: Obj) => Obj) => {
    if (!isObj(profiles[name]) || !own(profiles, name)) return;
    profiles[name] = f(
      profiles[name] as Obj,
      mapOf(own(theirProfiles, name) ? theirProfiles[name] : null),
    );
  };
  for (const item of sel.subjects("loc-new")) {
    const name = item.subject!;
    touched = true;
    if (own(theirProfiles, name) && isObj(theirProfiles[name]) && !own(profiles, name))
      profiles[name] = clone(theirProfiles[name]);
    if (!onBoards.has(name) && !extras.includes(name) && !own(profiles, name)) extras.push(name);
  }
  for (const item of sel.subjects("loc-entries")) {
    touched = true;
    const wanted = new Set(item.affected ?? []);
    patch(item.subject!, (p, t) => {
      const have = listOf(p.entries);
      const haveIds = new Set(have.map((e) => (isObj(e) ? e.id : null)));
      const fresh = listOf(t.entries).filter(
        (e) => isObj(e) && wanted.has(String(e.id)) && !haveIds.has(e.id),
      );
      return { ...p, entries: [...have, ...clone(fresh)] };
    });
  }
  for (const item of sel.subjects("loc-notes")) {
    touched = true;
    patch(item.subject!, (p, t) => ({ ...p, notes: textOf(t.notes) }));
  }
  for (const item of sel.subjects("loc-photo")) {
    touched = true;
    patch(item.subject!, (p, t) => ({ ...p, photo: t.photo ?? null }));
  }
  if (!touched) return;
  mine.locationProfiles = profiles;
  mine.extraLocations = extras;
}

/** New elements ticked one by one; changed and moved ones replace the owner's of the same id. */
function takeElements(
  mine: Obj,
  theirs: Obj,
  key: string,
  fresh: Set<string>,
  replaced: Set<string>,
  keepArcNotes: boolean,
) {
  if (!fresh.size && !replaced.size) return;
  const list = listOf(mine[key]).slice();
  const index = new Map(list.map((e, i) => [isObj(e) ? e.id : null, i]));
  for (const e of listOf(theirs[key])) {
    if (!isObj(e) || typeof e.id !== "string") continue;
    const at = index.get(e.id);
    if (at === undefined) {
      if (fresh.has(e.id)) list.push(clone(e));
    } else if (replaced.has(e.id)) {
      const next = clone(e);
      const old = list[at] as Obj;
      if (keepArcNotes) {
        if (old.arcNotes !== undefined) next.arcNotes = old.arcNotes;
        else delete next.arcNotes;
      }
      list[at] = next;
    }
  }
  mine[key] = list;
}

function takeCmm(mine: Obj, theirs: Obj, sel: Selection) {
  const lists: [string, string][] = [
    ["groups", "cmm-group-new"],
    ["links", "cmm-link-new"],
    ["focusItems", "cmm-focus-new"],
  ];
  if (!lists.some(([, kind]) => sel.has(kind))) return;
  const cmm: Obj = { ...mapOf(mine.cmmState) };
  const t = mapOf(theirs.cmmState);
  for (const [key, kind] of lists) {
    const wanted = sel.ids(kind);
    if (!wanted.size) continue;
    const have = listOf(cmm[key]);
    const haveIds = new Set(have.map((e) => (isObj(e) ? e.id : null)));
    const fresh = listOf(t[key]).filter(
      (e) => isObj(e) && wanted.has(String(e.id)) && !haveIds.has(e.id),
    );
    cmm[key] = [...have, ...clone(fresh)];
  }
  mine.cmmState = cmm;
}

function takeNotes(mine: Obj, theirs: Obj, sel: Selection, moved: Set<string>) {
  const fresh = sel.ids("note-new");
  const replaced = new Set([...sel.ids("note-changed"), ...moved]);
  if (!fresh.size && !replaced.size) return;
  const boards = boardsOf(mine);
  const known = new Set(boards.map((b) => String(b.id)));
  const active = boards.find((b) => b.id === mine.activeId) ?? boards[0];
  const mineIds = new Set(collectProjectNotes(mine).map((n) => n.id as string));
  for (const raw of collectProjectNotes(theirs)) {
    const id = raw.id as string;
    const isNew = !mineIds.has(id);
    if (isNew ? !fresh.has(id) : !replaced.has(id)) continue;
    const n = clone(raw);
    if (Array.isArray(n.plannerIds)) {
      const kept = n.plannerIds.filter((p) => known.has(String(p)));
      n.plannerIds = kept.length ? kept : null;
    }
    if (n.boardId != null && !known.has(String(n.boardId))) {
      n.boardId = null;
      n.slotIndex = null;
      n.stackPos = null;
      n.cardUid = null;
    }
    if (!isNew) {
      for (const b of boards) {
        const list = listOf(b.stickyNotes);
        const at = list.findIndex((x) => isObj(x) && x.id === id);
        if (at >= 0) b.stickyNotes = list.map((x, i) => (i === at ? n : x));
      }
      continue;
    }
    const home = boards.find((b) => String(b.id) === String(n.boardId)) ?? active;
    if (home) home.stickyNotes = [...listOf(home.stickyNotes), n];
  }
}

interface BoardPatch {
  added: Set<number>;
  edited: Set<number>;
  structure: boolean;
}

/** Maps a slot index of theirs to its index in the result; markers past the end map to the end. */
type IndexMap = (i: number) => number | null;

function remapStructure(value: unknown, key: string, map: IndexMap): unknown {
  const idx = (n: unknown) => (typeof n === "number" ? (map(n) ?? n) : n);
  if (key === "actMarkers" || key === "structureMarkers")
    return Array.isArray(value) ? value.map(idx) : value;
  if (key === "chapterSlotOrder" && isObj(value))
    return Object.fromEntries(
      Object.entries(value).map(([c, l]) => [c, Array.isArray(l) ? l.map(idx) : l]),
    );
  if (key === "chapterBeatOrder" && isObj(value))
    return Object.fromEntries(
      Object.entries(value).map(([c, l]) => [
        c,
        Array.isArray(l) ? l.map((r) => (isObj(r) ? { ...r, slotIdx: idx(r.slotIdx) } : r)) : l,
      ]),
    );
  return value;
}

interface Row {
  /** Where the slot's values come from. */
  from: "mine" | "theirs";
  i: number;
  /** The owner's slot this row stands for, if any. */
  mine?: number;
  /** The returned board's slot this row stands for, if any. */
  theirs?: number;
}

const uidAt = (b: Obj, i: number): string | null => {
  const u = listOf(b.slotUids)[i];
  return typeof u === "string" && u ? u : null;
};

function slotRows(mineB: Obj, theirB: Obj, patch: BoardPatch): Row[] {
  const mineCount = listOf(mineB.slotIds).length;
  const theirCount = listOf(theirB.slotIds).length;
  const mineByUid = new Map<string, number>();
  for (let i = 0; i < mineCount; i++) {
    const u = uidAt(mineB, i);
    if (u) mineByUid.set(u, i);
  }
  const byUid = Array.from({ length: theirCount }, (_, i) => uidAt(theirB, i)).some(Boolean);
  const mineOf = (ti: number): number | undefined => {
    const u = uidAt(theirB, ti);
    if (u) return mineByUid.get(u);
    return byUid || ti >= mineCount ? undefined : ti;
  };
  const changed = (ti: number) => patch.added.has(ti) || patch.edited.has(ti);

  if (!patch.added.size) {
    // Edited scenes only: the owner's order stays; each edited slot takes the returned values.
    const rows: Row[] = Array.from({ length: mineCount }, (_, i) => ({ from: "mine", i, mine: i }));
    for (let ti = 0; ti < theirCount; ti++) {
      const mi = mineOf(ti);
      if (mi === undefined) continue;
      rows[mi] = {
        from: changed(ti) ? "theirs" : "mine",
        i: changed(ti) ? ti : mi,
        mine: mi,
        theirs: ti,
      };
    }
    return rows;
  }
  if (!byUid) {
    // Matched by position: shared slots keep their places, the owner's extra slots follow and
    // the collaborator's new ones come last.
    const rows: Row[] = [];
    const shared = Math.min(mineCount, theirCount);
    for (let i = 0; i < shared; i++)
      rows.push({ from: changed(i) ? "theirs" : "mine", i, mine: i, theirs: i });
    for (let i = shared; i < mineCount; i++) rows.push({ from: "mine", i, mine: i });
    for (let i = shared; i < theirCount; i++) rows.push({ from: "theirs", i, theirs: i });
    return rows;
  }
  // The returned order, then the owner's own scenes each after the scene it followed.
  const rows: Row[] = [];
  for (let ti = 0; ti < theirCount; ti++) {
    const mi = mineOf(ti);
    const take = changed(ti) || mi === undefined;
    rows.push({ from: take ? "theirs" : "mine", i: take ? ti : mi!, mine: mi, theirs: ti });
  }
  const placed = new Set(rows.map((r) => r.mine).filter((m) => m !== undefined));
  for (let mi = 0; mi < mineCount; mi++) {
    if (placed.has(mi)) continue;
    let at = 0;
    for (let prev = mi - 1; prev >= 0; prev--) {
      const r = rows.findIndex((row) => row.mine === prev);
      if (r >= 0) {
        at = r + 1;
        break;
      }
    }
    rows.splice(at, 0, { from: "mine", i: mi, mine: mi });
    placed.add(mi);
  }
  return rows;
}

function patchBoard(mineB: Obj, theirB: Obj, patch: BoardPatch, keep: ReadonlySet<string>): Obj {
  const rows = slotRows(mineB, theirB, patch);
  const out: Obj = { ...mineB };
  for (const k of MERGED_BOARD_SLOT_FIELDS) {
    if (mineB[k] == null && theirB[k] == null) continue;
    out[k] = rows.map((row) => {
      // A field the copy left out keeps the owner's value of the same scene.
      const fromMine = row.from === "mine" || keep.has(k);
      const src = fromMine ? mineB : theirB;
      const i = fromMine ? row.mine : row.i;
      const v = i === undefined ? undefined : listOf(src[k])[i];
      return v === undefined ? null : clone(v);
    });
  }
  if (patch.structure) {
    const toResult = new Map<number, number>();
    rows.forEach((row, at) => row.theirs !== undefined && toResult.set(row.theirs, at));
    const theirCount = listOf(theirB.slotIds).length;
    const map: IndexMap = (i) => (i >= theirCount ? rows.length : (toResult.get(i) ?? null));
    for (const k of STRUCTURE_FIELDS)
      if (theirB[k] !== undefined) out[k] = clone(remapStructure(theirB[k], k, map));
    // Tracks start at a slot: a matched slot takes the returned track title.
    if (Array.isArray(theirB.chapterTitles)) {
      const titles = listOf(out.chapterTitles).slice();
      rows.forEach((row, at) => {
        if (row.theirs !== undefined) titles[at] = listOf(theirB.chapterTitles)[row.theirs] ?? null;
      });
      out.chapterTitles = titles;
    }
  }
  return out;
}

function takeBoards(mine: Obj, theirs: Obj, sel: Selection, leftOut: string[]): boolean {
  const boards = boardsOf(mine);
  const mineIds = new Set(boards.map((b) => String(b.id)));
  const theirBoards = boardsOf(theirs);
  let changed = false;
  const list: Obj[] = listOf(mine.planners).slice() as Obj[];
  for (const item of sel.chosen.filter((i) => i.kind === "board-new")) {
    const b = theirBoards.find((x) => String(x.id) === item.boardId);
    if (!b || mineIds.has(String(b.id))) continue;
    const copy = clone({ ...b, stickyNotes: [] }) as Obj;
    if (b.id === theirs.activeId) {
      copy.slotPhotos = clone(theirs.slotPhotos ?? b.slotPhotos ?? null);
      copy.stackPhotos = clone(theirs.stackPhotos ?? b.stackPhotos ?? null);
    }
    list.push(copy);
    mineIds.add(String(b.id));
    changed = true;
  }
  const patches = new Map<string, BoardPatch>();
  for (const item of sel.chosen) {
    if (!["slot-added", "slot-changed", "board-structure"].includes(item.kind)) continue;
    const id = item.boardId ?? "";
    const p = patches.get(id) ?? { added: new Set(), edited: new Set(), structure: false };
    const slots = (item.affected ?? []).map(Number);
    if (item.kind === "slot-added") slots.forEach((s) => p.added.add(s));
    if (item.kind === "slot-changed") slots.forEach((s) => p.edited.add(s));
    if (item.kind === "board-structure") p.structure = true;
    patches.set(id, p);
  }
  const keep = new Set(leftOut.flatMap((g) => LEFT_OUT_SLOT_FIELDS[g] ?? []));
  for (const [id, patch] of patches) {
    const at = list.findIndex((b) => isObj(b) && String(b.id) === id);
    const theirB = theirBoards.find((b) => String(b.id) === id);
    if (at < 0 || !theirB) continue;
    list[at] = patchBoard(list[at], theirB, patch, keep);
    changed = true;
  }
  if (changed) {
    mine.planners = list;
    // The active board's photo and act-tag lists are also kept beside the boards.
    const active = list.find((b) => isObj(b) && b.id === mine.activeId);
    if (active)
      for (const k of ["slotPhotos", "stackPhotos", "slotActTags", "stackActTags"])
        mine[k] = active[k] ?? null;
  }
  return changed;
}

/**
 * The owner's project with the chosen items of the diff taken from the returned copy. Items
 * the taken board changes need (moved elements, the structure of a board with added scenes)
 * are taken with them.
 */
export function applyMergeSelection(
  mineIn: Obj,
  theirs: Obj,
  items: readonly MergeChangeItem[],
  ids: readonly string[],
): Obj {
  const mine: Obj = { ...mineIn };
  mine.planners = boardsOf(mineIn).map((b) => ({ ...b }));
  const sel = select(items, ids);
  const leftOut = leftOutGroups(theirs);
  const moved = new Set(sel.ids("elements-moved"));
  const movedOf = (p: string) =>
    new Set([...moved].filter((m) => m.startsWith(`${p}:`)).map((m) => m.slice(p.length + 1)));
  takeCharacters(mine, theirs, sel);
  takeLocations(mine, theirs, sel);
  const keepArcNotes = leftOut.includes("notes");
  const elements: [string, string, string][] = [
    ["storyQuestions", "sq", "sq"],
    ["plantPayoffs", "pp", "pp"],
    ["knowledgeItems", "ki", "ki"],
  ];
  for (const [key, kind, prefix] of elements)
    takeElements(
      mine,
      theirs,
      key,
      sel.ids(`${kind}-new`),
      new Set([...sel.ids(`${kind}-changed`), ...movedOf(prefix)]),
      keepArcNotes,
    );
  takeCmm(mine, theirs, sel);
  if (sel.has("rel-changed") && isObj(theirs.charRelTree))
    mine.charRelTree = clone(theirs.charRelTree);
  if (sel.has("timeline") && Array.isArray(theirs.storyDateZones))
    mine.storyDateZones = clone(theirs.storyDateZones);
  if (sel.has("chapter-act-map") && isObj(theirs.chapterActMap))
    mine.chapterActMap = clone(theirs.chapterActMap);
  takeBoards(mine, theirs, sel, leftOut);
  takeNotes(mine, theirs, sel, movedOf("note"));
  return mine;
}
