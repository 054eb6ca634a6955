// The planner's side of the dashboard's edits: each message is checked, then applied to the
// open project like any other edit (stored and autosaved). Anything unexpected is ignored.
import { withField } from "@/planner/model/boardEdit";
import { padArray } from "@/planner/model/boardState";
import type { PlannerState } from "@/planner/model/boardTypes";
import { locatorOf } from "@/planner/model/locator";
import { pushUndo } from "@/planner/model/undo";
import { ARC_KEYS, syncArcList } from "@/story/model/arcElements";
import type { ArcElement, ArcKind, StoryRecords } from "@/story/model/records";
import { addExtra, setCharEntries, setLocationProfile, setNamed } from "@/story/host/pageStory";

type Rec = Record<string, unknown>;
const isRec = (v: unknown): v is Rec => typeof v === "object" && v !== null && !Array.isArray(v);
const isName = (v: unknown): v is string => typeof v === "string" && v.trim() !== "";
const isIndex = (v: unknown, below: number): v is number =>
  typeof v === "number" && Number.isInteger(v) && v >= 0 && v < below;
/** A target: none, or a positive whole number. */
const isTarget = (v: unknown): v is number | null =>
  v === null || (typeof v === "number" && Number.isInteger(v) && v > 0);
const isList = (v: unknown, item: (x: unknown) => boolean): v is unknown[] =>
  Array.isArray(v) && v.every(item);
const hasId = (x: unknown) => isRec(x) && typeof x.id === "string" && x.id !== "";

const LISTS: Record<string, ArcKind> = { "sq-update": "sq", "pp-update": "pp", "kn-update": "kn" };
const LIST_KEYS = {
  sq: "storyQuestions",
  pp: "plantPayoffs",
  kn: "knowledgeItems",
} as const satisfies Record<ArcKind, keyof StoryRecords>;

const isSlotOrNone = (v: unknown) => v == null || (typeof v === "number" && Number.isInteger(v));

/** An element whose positions are what the board's operations expect of its kind. */
function isArcElement(kind: ArcKind, x: unknown): boolean {
  if (!hasId(x)) return false;
  const e = x as Rec;
  const k = ARC_KEYS[kind];
  return (
    typeof e.type === "string" &&
    typeof e.status === "string" &&
    isSlotOrNone(e[k.start]) &&
    isSlotOrNone(e[k.end]) &&
    isList(e[k.mid], (m) => typeof m === "number" && Number.isInteger(m)) &&
    (e[k.midStacks] == null || isList(e[k.midStacks], isSlotOrNone))
  );
}

function replaceArcList(s: PlannerState, kind: ArcKind, payload: ArcElement[]): PlannerState {
  const key = LIST_KEYS[kind];
  const before = s.story[key] as ArcElement[];
  const list = syncArcList(kind, payload, locatorOf(s));
  const kept = new Set(list.map((e) => e.id));
  // Taking an element away can be undone, as it can in the planner's own panels.
  const base = before.some((e) => !kept.has(e.id)) ? pushUndo(s) : s;
  return { ...base, story: { ...base.story, [key]: list } };
}

/**
 * The project after a message from the dashboard, or null when the message is ignored: of
 * another project (or none), of an unknown type, or with fields that are not what they claim.
 */
export function applyDashboardMessage(s: PlannerState, msg: unknown): PlannerState | null {
  if (!isRec(msg) || typeof msg.type !== "string") return null;
  if (msg.ns !== s.projectId || !s.projectId) return null;
  const slots = s.board.slots.length;
  const kind = LISTS[msg.type];
  if (kind)
    return isList(msg.payload, (x) => isArcElement(kind, x))
      ? replaceArcList(s, kind, msg.payload as ArcElement[])
      : null;
  switch (msg.type) {
    case "char-profile":
      return isName(msg.name) && isList(msg.entries, hasId)
        ? setCharEntries(s, "charProfiles", msg.name, msg.entries as never)
        : null;
    case "char-color":
      return isName(msg.name) && typeof msg.color === "string"
        ? setNamed(s, "charColors", msg.name, msg.color)
        : null;
    case "char-notes":
      return isName(msg.name) && typeof msg.notes === "string"
        ? setNamed(s, "charNotes", msg.name, msg.notes)
        : null;
    case "char-add":
      return isName(msg.name) ? addExtra(s, "chars", msg.name.trim()) : null;
    case "loc-add":
      return isName(msg.name) ? addExtra(s, "locations", msg.name.trim()) : null;
    case "loc-profile": {
      const p = msg.profile;
      if (!isName(msg.name) || !isRec(p) || !isList(p.entries, hasId)) return null;
      if (typeof p.notes !== "string" || !(p.photo === null || typeof p.photo === "string"))
        return null;
      return setLocationProfile(s, msg.name, {
        notes: p.notes,
        photo: p.photo,
        entries: p.entries as never,
      });
    }
    case "wc-slot":
      return isIndex(msg.index, slots) && isTarget(msg.value)
        ? { ...s, board: withField(s.board, "slotWordCounts", msg.index, msg.value) }
        : null;
    case "wc-stack": {
      if (!isIndex(msg.slotIndex, slots) || !isTarget(msg.value)) return null;
      if (!isIndex(msg.stackIndex, Number.MAX_SAFE_INTEGER)) return null;
      const b = s.board;
      const rows = padArray(b.stackWordCounts, msg.slotIndex + 1, null);
      const row = padArray(rows[msg.slotIndex] ?? [], msg.stackIndex + 1, null);
      row[msg.stackIndex] = msg.value;
      rows[msg.slotIndex] = row;
      return { ...s, board: { ...b, stackWordCounts: rows } };
    }
    case "wc-target":
      return isTarget(msg.value)
        ? { ...s, board: { ...s.board, targetWordCount: msg.value } }
        : null;
    default:
      return null;
  }
}
