// What a returned collaboration copy adds or changes, compared with the fingerprint it was sent
// with: only the collaborator's own work is listed, never what the owner did since. Nothing the
// file lacks is reported.
import { plural } from "@/project/persistence/backupsModel";
import type { ChangeKind, MergeChangeItem } from "./changeKinds";
import {
  boardsOf,
  buildBoardFingerprint,
  collectProjectNotes,
  idsOf,
  isObj,
  listOf,
  mapOf,
  slotHash,
  textOf,
  type BoardFingerprint,
  type ProjectFingerprint,
} from "./fingerprint";
import { canonicalContentJson, fingerprintHash, normalizeNoteForHash, plainJson } from "./hashing";

type Obj = Record<string, unknown>;

export interface CollabDiff {
  collaborator: { name: string; createdAt: string; sessionNotes?: string };
  items: MergeChangeItem[];
}

const cut = (text: string, n: number) => text.trim().slice(0, n);

/** The kinds whose material a stripped copy left out; the copy's values of them are not its own. */
const LEFT_OUT_KINDS: Record<string, readonly ChangeKind[]> = {
  characters: [
    "char-entries",
    "char-bio",
    "char-facts",
    "char-backstory",
    "char-notes",
    "loc-entries",
    "loc-notes",
    "rel-changed",
    "cmm-group-new",
    "cmm-link-new",
    "cmm-focus-new",
  ],
  photos: ["char-photo", "loc-photo"],
};

export const leftOutGroups = (file: Obj): string[] =>
  listOf(mapOf(file.sharedCopy).removed).map(String);

export const noteKindWord = (note: Obj): string =>
  note.stem ? "stem" : note.action ? "task" : "note";
const upper = (w: string) => w.charAt(0).toUpperCase() + w.slice(1);

const LIST_KEYS = [
  "charKeys",
  "extraCharKeys",
  "locationKeys",
  "extraLocationKeys",
  "sqIds",
  "ppIds",
  "noteIds",
  "cmmGroupIds",
  "cmmLinkIds",
  "cmmFocusItemIds",
  "knowledgeItemIds",
  "plannerIds",
] as const;
const MAP_KEYS = [
  "charEntryIds",
  "charNoteHashes",
  "charBioHashes",
  "charFactIds",
  "charBackstoryIds",
  "charColorValues",
  "charPhotoPresent",
  "locationEntryIds",
  "locationNoteHashes",
  "locationPhotoPresent",
  "sqHashes",
  "sqContentHashes",
  "ppHashes",
  "ppContentHashes",
  "noteHashes",
  "noteTextHashes",
  "noteContentHashes",
  "knowledgeItemHashes",
  "knowledgeItemContentHashes",
  "planners",
] as const;
const TEXT_KEYS = ["charRelTreeHash", "storyDateZonesHash", "chapterActMapHash"] as const;

/** A map without prototype: names such as "constructor" or "__proto__" find only their own value. */
export const bare = (v: unknown): Record<string, unknown> =>
  Object.assign(Object.create(null), mapOf(v));

// The fingerprint comes from a file: every value is read defensively, every map is bare.
function readFingerprint(v: unknown): ProjectFingerprint {
  const f = mapOf(v);
  const out = bare(f);
  for (const k of MAP_KEYS) out[k] = bare(f[k]);
  for (const k of LIST_KEYS) out[k] = listOf(f[k]).map(String);
  for (const k of TEXT_KEYS) out[k] = textOf(f[k]);
  return out as unknown as ProjectFingerprint;
}

class Items {
  readonly list: MergeChangeItem[] = [];
  constructor(private skip: ReadonlySet<ChangeKind>) {}
  add(item: Omit<MergeChangeItem, "id">) {
    if (this.skip.has(item.kind)) return;
    this.list.push({ id: String(this.list.length), ...item } as MergeChangeItem);
  }
}

function characters(file: Obj, fp: ProjectFingerprint, out: Items) {
  const profiles = bare(file.charProfiles);
  const known = new Set(fp.charKeys);
  const extras = new Set(fp.extraCharKeys);
  const seen = new Set<string>();
  const newName = (name: string) => {
    if (seen.has(name)) return;
    seen.add(name);
    out.add({ kind: "char-new", label: `New character: ${name}`, subject: name });
  };
  for (const name of Object.keys(profiles)) if (!known.has(name)) newName(name);
  for (const name of listOf(file.extraChars).map(String))
    if (!extras.has(name) && !known.has(name)) newName(name);

  const bios = bare(file.charBios);
  const notes = bare(file.charNotes);
  const colors = bare(file.charColors);
  const photos = bare(file.charPhotos);
  const facts = bare(file.charFacts);
  const backstory = bare(file.charBackstory);
  for (const name of fp.charKeys) {
    if (!(name in profiles)) continue;
    const fresh = (list: unknown, had: unknown) => {
      const old = new Set(listOf(had).map(String));
      return idsOf(list).filter((id) => !old.has(id));
    };
    const entries = fresh(profiles[name], fp.charEntryIds[name]);
    if (entries.length)
      out.add({
        kind: "char-entries",
        label: `${name}: ${plural(entries.length, "new motivation entry", "new motivation entries")}`,
        subject: name,
        affected: entries,
      });
    if (fingerprintHash(plainJson(bios[name] ?? null)) !== fp.charBioHashes[name])
      out.add({ kind: "char-bio", label: `${name}: bio changed`, subject: name });
    const newFacts = fresh(facts[name], fp.charFactIds[name]);
    if (newFacts.length)
      out.add({
        kind: "char-facts",
        label: `${name}: ${plural(newFacts.length, "new fact", "new facts")}`,
        subject: name,
        affected: newFacts,
      });
    const back = fresh(backstory[name], fp.charBackstoryIds[name]);
    if (back.length)
      out.add({
        kind: "char-backstory",
        label: `${name}: ${plural(back.length, "new backstory entry", "new backstory entries")}`,
        subject: name,
        affected: back,
      });
    if (fingerprintHash(textOf(notes[name])) !== fp.charNoteHashes[name])
      out.add({ kind: "char-notes", label: `${name}: notes changed`, subject: name });
    // A colour the file lacks is no change: nothing would be taken.
    const color = textOf(colors[name]);
    if (color && color !== textOf(fp.charColorValues[name]))
      out.add({
        kind: "char-color",
        label: `${name}: color changed`,
        detail: color,
        subject: name,
      });
    if (!fp.charPhotoPresent[name] && photos[name])
      out.add({ kind: "char-photo", label: `${name}: photo added`, subject: name });
  }
}

function locations(file: Obj, fp: ProjectFingerprint, out: Items) {
  const profiles = bare(file.locationProfiles);
  const known = new Set(fp.locationKeys);
  const extras = new Set(fp.extraLocationKeys);
  const seen = new Set<string>();
  const newName = (name: string) => {
    if (seen.has(name)) return;
    seen.add(name);
    out.add({ kind: "loc-new", label: `New location: ${name}`, subject: name });
  };
  for (const name of Object.keys(profiles)) if (!known.has(name)) newName(name);
  for (const name of listOf(file.extraLocations).map(String))
    if (!extras.has(name) && !known.has(name)) newName(name);
  for (const name of fp.locationKeys) {
    if (!(name in profiles)) continue;
    const p = mapOf(profiles[name]);
    const old = new Set(listOf(fp.locationEntryIds[name]).map(String));
    const entries = idsOf(p.entries).filter((id) => !old.has(id));
    if (entries.length)
      out.add({
        kind: "loc-entries",
        label: `${name}: ${plural(entries.length, "new location entry", "new location entries")}`,
        subject: name,
        affected: entries,
      });
    if (fingerprintHash(textOf(p.notes)) !== fp.locationNoteHashes[name])
      out.add({ kind: "loc-notes", label: `${name}: location notes changed`, subject: name });
    if (!fp.locationPhotoPresent[name] && p.photo)
      out.add({ kind: "loc-photo", label: `${name}: location photo added`, subject: name });
  }
}

interface ElementRules {
  prefix: "sq" | "pp" | "ki" | "note";
  newKind: ChangeKind;
  changedKind: ChangeKind;
  ids: string[];
  full: Record<string, string>;
  content: Record<string, string>;
  newLabel(e: Obj): Pick<MergeChangeItem, "label" | "detail">;
  changedLabel(e: Obj, textChanged: boolean): Pick<MergeChangeItem, "label" | "detail">;
  textHashes?: Record<string, string>;
  normalize?: (e: Obj) => unknown;
}

function elements(list: Obj[], rules: ElementRules, out: Items, moved: string[]) {
  const known = new Set(rules.ids);
  for (const raw of list) {
    if (typeof raw.id !== "string") continue;
    const id = raw.id;
    const e = rules.normalize ? rules.normalize(raw) : raw;
    if (!known.has(id)) {
      out.add({ kind: rules.newKind, ...rules.newLabel(raw), affected: [id] });
      continue;
    }
    if (fingerprintHash(plainJson(e)) === rules.full[id]) continue;
    if (fingerprintHash(canonicalContentJson(e)) === rules.content[id]) {
      moved.push(`${rules.prefix}:${id}`);
      continue;
    }
    const textChanged = rules.textHashes
      ? fingerprintHash(textOf(raw.text)) !== rules.textHashes[id]
      : true;
    out.add({ kind: rules.changedKind, ...rules.changedLabel(raw, textChanged), affected: [id] });
  }
}

const withDetail = (label: string, text: string, n: number) =>
  cut(text, n) ? { label, detail: cut(text, n) } : { label };

function storyElements(file: Obj, fp: ProjectFingerprint, out: Items): string[] {
  const moved: string[] = [];
  const objs = (v: unknown) => listOf(v).filter(isObj);
  elements(
    objs(file.storyQuestions),
    {
      prefix: "sq",
      newKind: "sq-new",
      changedKind: "sq-changed",
      ids: fp.sqIds,
      full: fp.sqHashes,
      content: fp.sqContentHashes,
      newLabel: (e) => withDetail("New story question", textOf(e.text), 90),
      changedLabel: (e) => {
        const t = textOf(e.text).trim();
        if (!t) return { label: "Untitled story question" };
        return { label: `\u201c${t.slice(0, 80)}${t.length > 80 ? "\u2026" : ""}\u201d` };
      },
    },
    out,
    moved,
  );
  elements(
    objs(file.plantPayoffs),
    {
      prefix: "pp",
      newKind: "pp-new",
      changedKind: "pp-changed",
      ids: fp.ppIds,
      full: fp.ppHashes,
      content: fp.ppContentHashes,
      newLabel: (e) => ({
        label: textOf(e.name).trim() ? `New plant: ${textOf(e.name).trim()}` : "New plant/payoff",
      }),
      changedLabel: (e) => ({ label: textOf(e.name).trim() || "Untitled plant" }),
    },
    out,
    moved,
  );
  elements(
    collectProjectNotes(file),
    {
      prefix: "note",
      newKind: "note-new",
      changedKind: "note-changed",
      ids: fp.noteIds,
      full: fp.noteHashes,
      content: fp.noteContentHashes,
      textHashes: fp.noteTextHashes,
      normalize: normalizeNoteForHash as (e: Obj) => unknown,
      newLabel: (e) => withDetail(`New ${noteKindWord(e)}`, textOf(e.text), 80),
      changedLabel: (e, textChanged) => {
        const w = upper(noteKindWord(e));
        const label = textChanged
          ? `${w} text changed`
          : `${w} updated (placement, tags or status)`;
        return withDetail(label, textOf(e.text), 80);
      },
    },
    out,
    moved,
  );
  const cmm = mapOf(file.cmmState);
  const cmmKinds: [string, string[], ChangeKind, string][] = [
    ["groups", fp.cmmGroupIds, "cmm-group-new", "New CMM group"],
    ["links", fp.cmmLinkIds, "cmm-link-new", "New CMM relationship link"],
    ["focusItems", fp.cmmFocusItemIds, "cmm-focus-new", "New CMM focus item"],
  ];
  for (const [key, ids, kind, label] of cmmKinds) {
    const known = new Set(ids);
    for (const id of idsOf(cmm[key])) if (!known.has(id)) out.add({ kind, label, affected: [id] });
  }
  if (fingerprintHash(plainJson(file.charRelTree ?? null)) !== fp.charRelTreeHash)
    out.add({ kind: "rel-changed", label: "Character relationship map changed" });
  elements(
    objs(file.knowledgeItems),
    {
      prefix: "ki",
      newKind: "ki-new",
      changedKind: "ki-changed",
      ids: fp.knowledgeItemIds,
      full: fp.knowledgeItemHashes,
      content: fp.knowledgeItemContentHashes,
      newLabel: () => ({ label: "New knowledge item" }),
      changedLabel: (e) => ({ label: textOf(e.name).trim() || "Untitled knowledge item" }),
    },
    out,
    moved,
  );
  return moved;
}

function movedItem(moved: string[], out: Items) {
  if (!moved.length) return;
  const count = (p: string) => moved.filter((m) => m.startsWith(`${p}:`)).length;
  const parts = [
    [count("pp"), "plant", "plants"],
    [count("sq"), "question", "questions"],
    [count("ki"), "knowledge item", "knowledge items"],
    [count("note"), "note", "notes"],
  ] as const;
  const detail =
    parts
      .filter(([n]) => n > 0)
      .map(([n, one, many]) => plural(n, one, many))
      .join(", ") + ". Their position changes, nothing written in them does.";
  out.add({
    kind: "elements-moved",
    label: `${plural(moved.length, "item", "items")} move position with their scenes`,
    detail,
    affected: moved,
  });
}

/** Slot indices of the file's board that are new or edited against the board's fingerprint. */
export function matchSlots(
  board: Obj,
  fp: BoardFingerprint,
): { added: number[]; edited: number[] } {
  const count = listOf(board.slotIds).length;
  const uids = listOf(board.slotUids);
  const added: number[] = [];
  const edited: number[] = [];
  if (Object.keys(fp.slotHashByUid).length > 0 && Array.isArray(board.slotUids)) {
    const pool = new Map<string, number>();
    for (const h of fp.slotHashes) pool.set(h, (pool.get(h) ?? 0) + 1);
    for (let i = 0; i < count; i++) {
      const uid = uids[i];
      const h = slotHash(board, i);
      if (typeof uid === "string" && uid) {
        const had = fp.slotHashByUid[uid];
        if (had === undefined) added.push(i);
        else if (had !== h) edited.push(i);
        continue;
      }
      const left = pool.get(h) ?? 0;
      if (left > 0) pool.set(h, left - 1);
      else added.push(i);
    }
    return { added, edited };
  }
  const shared = Math.min(count, fp.slotHashes.length);
  for (let i = 0; i < shared; i++) if (slotHash(board, i) !== fp.slotHashes[i]) edited.push(i);
  for (let i = shared; i < count; i++) added.push(i);
  return { added, edited };
}

function slotTitles(board: Obj, slots: number[]): string {
  const titles = slots.map((i) => textOf(listOf(board.titles)[i]).trim() || `Scene ${i + 1}`);
  const shown = titles.slice(0, 12).join(", ");
  return titles.length > 12 ? `${shown}, and ${titles.length - 12} more` : shown;
}

function boards(file: Obj, fp: ProjectFingerprint, out: Items) {
  const known = new Set(fp.plannerIds);
  for (const b of boardsOf(file)) {
    const id = String(b.id);
    const name = textOf(b.name);
    if (!known.has(id)) {
      const n = listOf(b.slotIds).length;
      out.add({
        kind: "board-new",
        label: "Whole board added",
        board: name,
        boardId: id,
        detail: plural(n, "scene", "scenes"),
        affected: [id],
      });
      continue;
    }
    const bf = (fp.planners as Record<string, unknown>)[id];
    if (!isObj(bf)) continue;
    const base = {
      ...bare(bf),
      slotHashes: listOf(bf.slotHashes).map(String),
      slotHashByUid: bare(bf.slotHashByUid),
    } as unknown as BoardFingerprint;
    const { added, edited } = matchSlots(b, base);
    const where = { board: name, boardId: id };
    if (added.length)
      out.add({
        kind: "slot-added",
        label: `${plural(added.length, "scene", "scenes")} added`,
        ...where,
        detail: slotTitles(b, added),
        affected: added.map(String),
      });
    if (edited.length)
      out.add({
        kind: "slot-changed",
        label: `${plural(edited.length, "scene", "scenes")} edited`,
        ...where,
        detail: slotTitles(b, edited),
        affected: edited.map(String),
      });
    const now = buildBoardFingerprint(b);
    const structureKeys = [
      "actMarkersJson",
      "actLabelsJson",
      "structureMarkersJson",
      "structureLabelsJson",
      "chapterStructureHash",
    ] as const;
    if (structureKeys.some((k) => now[k] !== base[k]))
      out.add({
        kind: "board-structure",
        label: "Act and chapter structure changed",
        ...where,
        affected: [id],
      });
  }
}

/** The changes of a file that carries the fingerprint to compare with as its `baseSnapshot`. */
export function diffAgainstFingerprint(file: Obj): CollabDiff {
  const fp = readFingerprint(file.baseSnapshot);
  const skip = new Set<ChangeKind>(leftOutGroups(file).flatMap((g) => LEFT_OUT_KINDS[g] ?? []));
  const out = new Items(skip);
  characters(file, fp, out);
  locations(file, fp, out);
  movedItem(storyElements(file, fp, out), out);
  if (fingerprintHash(plainJson(file.storyDateZones ?? [])) !== fp.storyDateZonesHash)
    out.add({ kind: "timeline", label: "Story timeline / date zones changed" });
  if (fingerprintHash(plainJson(file.chapterActMap ?? {})) !== fp.chapterActMapHash)
    out.add({ kind: "chapter-act-map", label: "Chapter act map changed" });
  boards(file, fp, out);
  const c = mapOf(file.collaborator);
  const collaborator: CollabDiff["collaborator"] = {
    name: textOf(c.name) || "Collaborator",
    createdAt: textOf(c.createdAt),
  };
  if (textOf(c.sessionNotes).trim()) collaborator.sessionNotes = textOf(c.sessionNotes).trim();
  return { collaborator, items: out.list };
}
