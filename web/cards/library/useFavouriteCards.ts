"use client";
// The favourite tiles' cards: the technique favourites in the writer's order, and the
// psychology favourites as the catalogue returns them.
import { useEffect, useMemo, useRef, useState } from "react";
import { psychCardToCard, type Card } from "@/cards/model/card";
import { cardCache, fetchTechniqueCards } from "@/cards/model/cardCache";
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";
import { getPsychRecords } from "./catalogueRequests";
import { mergeFavouriteOrder } from "./favouriteOrder";
import { psychView, type PsychView } from "./records";

export function useFavouriteCards(
  order: readonly number[],
  onOrderChange: (order: number[], persist: boolean) => void,
) {
  const { favourites, isHydrated } = useFavourites();
  const { psychFavourites, isHydrated: psychHydrated } = usePsychFavourites();
  const [favCards, setFavCards] = useState<Card[]>([]);
  const [psychFavs, setPsychFavs] = useState<PsychView[]>([]);
  const latest = useRef({ order, onOrderChange });
  latest.current = { order, onOrderChange };

  // The order follows the set; the missing cards are fetched, then the tiles rebuilt.
  useEffect(() => {
    if (!isHydrated) return;
    const merged = mergeFavouriteOrder(latest.current.order, favourites);
    latest.current.onOrderChange(merged, true);
    let live = true;
    const rebuild = () =>
      live && setFavCards(merged.flatMap((id) => (cardCache.has(id) ? [cardCache.get(id)!] : [])));
    rebuild();
    void fetchTechniqueCards(merged).then(rebuild);
    return () => {
      live = false;
    };
  }, [favourites, isHydrated]);

  useEffect(() => {
    if (!psychHydrated) return;
    if (!psychFavourites.size) return setPsychFavs([]);
    let live = true;
    void getPsychRecords([...psychFavourites]).then((recs) => {
      if (!live || !recs) return;
      for (const r of recs) {
        const c = psychCardToCard(r);
        cardCache.set(c.id, c);
      }
      setPsychFavs(recs.map(psychView));
    });
    return () => {
      live = false;
    };
  }, [psychFavourites, psychHydrated]);

  const techniques = useMemo(() => {
    const byId = new Map(favCards.map((c) => [c.id, c]));
    return order.flatMap((id) => (byId.has(id) && favourites.has(id) ? [byId.get(id)!] : []));
  }, [favCards, order, favourites]);

  return { techniques, psych: psychFavs, loaded: isHydrated && psychHydrated };
}
