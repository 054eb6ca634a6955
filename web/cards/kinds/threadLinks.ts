// Which story threads a scene card counts as its own, and which open questions it suggests.
import type { ArcElement, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { arcEnds } from "@/story/model/arcElements";
import type { ArcKind } from "@/story/model/records";

export interface CardAnchor {
  uid?: string | null;
  slotIndex?: number | null;
  /** The card's title and POV character: a question or plant naming either is linked too. */
  names?: (string | null | undefined)[];
}

/** The anchoring rule: by uid when the card has one, else by slot with no stack position. */
export function anchoredAt(kind: ArcKind, el: ArcElement, at: CardAnchor): boolean {
  const e = arcEnds(kind, el);
  if (at.uid)
    return e.startUid === at.uid || e.endUid === at.uid || (e.midUids ?? []).includes(at.uid);
  if (at.slotIndex == null) return false;
  if ((e.startStack ?? null) !== null) return false;
  return e.start === at.slotIndex || e.end === at.slotIndex || e.mids.includes(at.slotIndex);
}

export function linkedToCard(kind: ArcKind, el: ArcElement, at: CardAnchor): boolean {
  if (anchoredAt(kind, el, at)) return true;
  if (kind === "kn") return false;
  const names = (at.names ?? []).filter((n): n is string => !!n);
  return names.some((n) => (el.charNames ?? []).includes(n));
}

/** The role toggles of a thread at this card. */
export function rolesAt(kind: ArcKind, el: ArcElement, at: CardAnchor) {
  const e = arcEnds(kind, el);
  if (at.uid)
    return {
      start: e.startUid === at.uid,
      mid: (e.midUids ?? []).includes(at.uid),
      end: e.endUid === at.uid,
    };
  const s = at.slotIndex;
  return {
    start: s != null && e.start === s,
    mid: s != null && e.mids.includes(s),
    end: s != null && e.end === s,
  };
}

export interface SuggestionInput {
  chars: readonly string[];
  location?: string | null;
  title?: string | null;
}

/** +10 per shown character, +5 for the location, +1 per title word over three letters. */
export function questionScore(q: Pick<StoryQuestion, "text">, card: SuggestionInput): number {
  const text = q.text.toLowerCase();
  let score = 0;
  for (const c of card.chars) {
    const n = c.toLowerCase();
    if (n && text.includes(n)) score += 10;
  }
  const loc = (card.location ?? "").toLowerCase();
  if (loc && text.includes(loc)) score += 5;
  for (const w of (card.title ?? "").toLowerCase().split(/\s+/))
    if (w.length > 3 && text.includes(w)) score += 1;
  return score;
}

/** Open, unlinked questions scoring above 0, highest first, ties in list order. */
export function suggestedQuestions(
  all: readonly StoryQuestion[],
  at: CardAnchor,
  card: SuggestionInput,
): StoryQuestion[] {
  return all
    .map((q, i) => ({ q, i, s: questionScore(q, card) }))
    .filter((x) => x.q.status === "open" && x.s > 0 && !linkedToCard("sq", x.q, at))
    .sort((a, b) => b.s - a.s || a.i - b.i)
    .map((x) => x.q);
}

export const cut = (text: string, n: number) => (text.length > n ? `${text.slice(0, n)}…` : text);

export const matchesFilter = (el: ArcElement, filter: string) => {
  const f = filter.trim().toLowerCase();
  const text = "text" in el ? el.text : (el as PlantPayoff).name;
  return !f || text.toLowerCase().includes(f);
};
