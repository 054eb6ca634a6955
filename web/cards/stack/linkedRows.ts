// The story questions, plants and knowledge items a stacked card shows, as display rows.
import type { ArcElement, KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { BW_KN_TYPE_CONFIGS, PP_TYPE_META, SQ_TYPE_META } from "@/writer/format/vocabulary";
import { linkedToCard, rolesAt, type CardAnchor } from "@/cards/kinds/threadLinks";

export type LinkedKind = "sq" | "pp" | "kn";

export interface LinkedRow {
  kind: LinkedKind;
  id: string;
  text: string;
  color: string;
  caption: string;
  tooltip: string;
  /** Answered, paid off or resolved: faded bar and "✓". */
  done: boolean;
  /** Dropped plants and knowledge items: struck through and "–". */
  dropped: boolean;
  element: ArcElement;
}

/** An element belongs to a card when its start, end or one of its stage uids is the card's. */
export function belongsToCard(el: ArcElement, uid: string | null | undefined): boolean {
  if (!uid) return false;
  return el.cardUid === uid || el.endCardUid === uid || (el.stageCardUids ?? []).includes(uid);
}

type Meta = readonly { type: string; label: string; color: string }[];
const FALLBACK = "#94a3b8";

const metaOf = (meta: Meta, type: string) => meta.find((m) => m.type === type);
const rank = (meta: Meta, type: string) => {
  const i = meta.findIndex((m) => m.type === type);
  return i < 0 ? meta.length : i;
};
const byType = <T extends ArcElement>(list: readonly T[], meta: Meta) =>
  list
    .map((el, i) => ({ el, i }))
    .sort((a, b) => rank(meta, a.el.type) - rank(meta, b.el.type) || a.i - b.i)
    .map((x) => x.el);

/** "Planted"/"Introduced" at the start, "Paid Off"/"Resolved" at the end, else the middle role. */
function roleOf(
  kind: "pp" | "kn",
  el: ArcElement,
  at: CardAnchor,
  names: [string, string, string],
): string {
  const r = rolesAt(kind, el, at);
  if (r.start) return names[0];
  if (r.end) return names[1];
  return names[2];
}

/**
 * The rows of a card. A stacked card passes its uid; a scene card passes a wider anchor: its slot
 * when it has no uid, and its title and POV character, which link questions and plants by name.
 */
export function linkedRows(
  uid: string | null | undefined,
  lists: {
    storyQuestions?: readonly StoryQuestion[] | null;
    plantPayoffs?: readonly PlantPayoff[] | null;
    knowledgeItems?: readonly KnowledgeItem[] | null;
  },
  scene?: Omit<CardAnchor, "uid">,
): { sq: LinkedRow[]; pp: LinkedRow[]; kn: LinkedRow[] } {
  const at: CardAnchor = { uid, ...scene };
  const mine = <T extends ArcElement>(
    kind: "sq" | "pp" | "kn",
    l: readonly T[] | null | undefined,
  ) => (l ?? []).filter((el) => (scene ? linkedToCard(kind, el, at) : belongsToCard(el, uid)));
  const sq = byType(mine("sq", lists.storyQuestions), SQ_TYPE_META).map((q): LinkedRow => {
    const m = metaOf(SQ_TYPE_META, q.type);
    const label = m?.label ?? q.type;
    return {
      kind: "sq",
      id: q.id,
      text: q.text,
      color: m?.color ?? FALLBACK,
      caption: label,
      tooltip: q.text,
      done: q.status === "answered",
      dropped: false,
      element: q,
    };
  });
  const withRole = (
    kind: "pp" | "kn",
    el: PlantPayoff | KnowledgeItem,
    meta: Meta,
    names: [string, string, string],
    doneStatus: string,
  ): LinkedRow => {
    const m = metaOf(meta, el.type);
    const role = roleOf(kind, el, at, names);
    // An element read from a file without its type shows its role alone, never "undefined".
    const type = m?.label ?? el.type;
    return {
      kind,
      id: el.id,
      text: el.name,
      color: m?.color ?? FALLBACK,
      caption: type ? `${type} · ${role}` : role,
      tooltip: `${el.name} — ${role}`,
      done: el.status === doneStatus,
      dropped: el.status === "dropped",
      element: el,
    };
  };
  const pp = byType(mine("pp", lists.plantPayoffs), PP_TYPE_META).map((el) =>
    withRole("pp", el, PP_TYPE_META, ["Planted", "Paid Off", "Appears"], "paid-off"),
  );
  const kn = mine("kn", lists.knowledgeItems).map((el) =>
    withRole("kn", el, BW_KN_TYPE_CONFIGS, ["Introduced", "Resolved", "Active"], "resolved"),
  );
  return { sq, pp, kn };
}
