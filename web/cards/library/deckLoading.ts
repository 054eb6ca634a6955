// Opening a deck: its cards from the page's card cache or the catalogue. Only a deck whose every
// record arrived counts as complete; an incomplete one is shown but asked for again next time.
import type { CardDeck } from "@/cards/model/cardDecks";
import { cardCache, fetchTechniqueCard, type CardCacheOptions } from "@/cards/model/cardCache";
import { psychCardToCard, type Card } from "@/cards/model/card";
import { getPsychRecords } from "./catalogueRequests";

type Rec = Record<string, unknown>;

export interface DeckLoad<T> {
  items: T[];
  complete: boolean;
}

export async function loadTechniqueDeck(
  ids: readonly number[],
  opts?: CardCacheOptions,
): Promise<DeckLoad<Card>> {
  const cache = opts?.cache ?? cardCache;
  const got = await Promise.all(
    ids.map(async (id) => cache.get(id) ?? (await fetchTechniqueCard(id, opts))),
  );
  const items = got.filter((c): c is Card => !!c);
  return { items, complete: items.length === ids.length };
}

/** The deck's psychology records in the deck's order, each put into the card cache. */
export async function loadPsychDeck(
  psychIds: readonly number[],
  opts?: { cache?: Map<number, Card>; fetchRecords?: typeof getPsychRecords },
): Promise<DeckLoad<Rec>> {
  const recs = (await (opts?.fetchRecords ?? getPsychRecords)(psychIds)) ?? [];
  const byId = new Map(recs.map((r) => [Number(r.id), r]));
  const items = psychIds.flatMap((id) => (byId.has(id) ? [byId.get(id)!] : []));
  const cache = opts?.cache ?? cardCache;
  for (const r of items) {
    const c = psychCardToCard(r);
    cache.set(c.id, c);
  }
  return { items, complete: items.length === psychIds.length };
}

/** Per deck id, what a complete load gave; incomplete loads are never kept. */
export class DeckCache {
  private techniques = new Map<string, Card[]>();
  private psych = new Map<string, Rec[]>();

  async open(
    deck: CardDeck,
    opts?: CardCacheOptions & { fetchRecords?: typeof getPsychRecords },
  ): Promise<{ kind: "technique"; cards: Card[] } | { kind: "psych"; records: Rec[] }> {
    if (deck.kind === "psych") {
      const hit = this.psych.get(deck.id);
      if (hit) return { kind: "psych", records: hit };
      const r = await loadPsychDeck(deck.psychIds, opts);
      if (r.complete) this.psych.set(deck.id, r.items);
      return { kind: "psych", records: r.items };
    }
    const hit = this.techniques.get(deck.id);
    if (hit) return { kind: "technique", cards: hit };
    const r = await loadTechniqueDeck(deck.ids, opts);
    if (r.complete) this.techniques.set(deck.id, r.items);
    return { kind: "technique", cards: r.items };
  }

  cached(deck: CardDeck): boolean {
    return deck.kind === "psych" ? this.psych.has(deck.id) : this.techniques.has(deck.id);
  }
}
