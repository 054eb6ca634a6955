"use client";
// The card library below the board: search, deck picker, and the In Track and Favourites tabs.
import { useEffect, useMemo, useRef, useState, type DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { cardCache, fetchTechniqueCard, fetchTechniqueCards } from "@/cards/model/cardCache";
import { isPsychCardId, psychIdToCardId } from "@/cards/model/cardId";
import { psychCardToCard } from "@/cards/model/card";
import { CARD_DECKS } from "@/cards/model/cardDecks";
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";
import { getPsychRecords } from "./catalogueRequests";
import { DeckCache } from "./deckLoading";
import { DeckPicker } from "./DeckPicker";
import { mergeFavouriteOrder, moveInOrder } from "./favouriteOrder";
import { inTrackCards } from "./inTrack";
import { LibrarySearchBox } from "./LibrarySearchBox";
import { LibraryPsychCard, LibraryTechniqueCard } from "./LibraryTiles";
import type { SearchableTemplate } from "./librarySearch";
import { psychView, type PsychView } from "./records";

type Rec = Record<string, unknown>;
export type LibraryTab = "favourites" | "arc";

export interface LibraryPanelProps<T extends SearchableTemplate> {
  board: {
    slots: readonly (Card | null)[];
    stacks: readonly (readonly Card[] | null)[];
    slotTitles?: readonly (string | null)[];
  };
  tab: LibraryTab;
  onTabChange: (tab: LibraryTab) => void;
  openDeckId: string | null;
  onOpenDeckChange: (id: string | null) => void;
  onAdd: (card: Card) => void;
  /** `openCardPreview`: the technique modal or the psychology viewer. */
  onOpenCard: (cardId: number) => void;
  /** The writer's favourite order and its changes; `persist` once a reordering drag ends. */
  favouriteOrder: readonly number[];
  onFavouriteOrderChange: (order: number[], persist: boolean) => void;
  templates?: readonly T[];
  onOpenTemplate?: (t: T) => void;
  navigate: (route: string) => void;
  onCardDragStart?: (e: DragEvent, card: Card) => void;
  onSearchDragStart?: (e: DragEvent, card: Card) => void;
  onDragEnd?: () => void;
}

const grid = {
  display: "grid",
  gridTemplateColumns: "repeat(auto-fill, minmax(200px, 1fr))",
  gap: 14,
};
const caption = {
  fontSize: 11,
  fontWeight: 700,
  letterSpacing: "0.08em",
  textTransform: "uppercase" as const,
  opacity: 0.6,
  gridColumn: "1 / -1",
};
const link = {
  border: "none",
  background: "none",
  color: "#4f46e5",
  cursor: "pointer",
  padding: 0,
  fontSize: "inherit",
};

function LibraryLinks({ navigate }: { navigate: (r: string) => void }) {
  return (
    <>
      <button type="button" style={link} onClick={() => navigate("/talewright")}>
        Story Atlas
      </button>
      ,{" "}
      <button type="button" style={link} onClick={() => navigate("/archive")}>
        Index
      </button>
      , or{" "}
      <button type="button" style={link} onClick={() => navigate("/sea/surface")}>
        Psychology &amp; Emotion
      </button>
    </>
  );
}

export function LibraryPanel<T extends SearchableTemplate>(p: LibraryPanelProps<T>) {
  const { favourites, isHydrated, toggleFavourite } = useFavourites();
  const { psychFavourites, isHydrated: psychHydrated, togglePsychFavourite } = usePsychFavourites();
  const [picker, setPicker] = useState(false);
  const [deckLoading, setDeckLoading] = useState(false);
  const [deckCards, setDeckCards] = useState<{ cards: Card[]; records: PsychView[] }>({
    cards: [],
    records: [],
  });
  const decks = useRef(new DeckCache());
  const [favCards, setFavCards] = useState<Card[]>([]);
  const [psychFavs, setPsychFavs] = useState<PsychView[]>([]);
  const [dragging, setDragging] = useState<number | null>(null);
  const [searchDrag, setSearchDrag] = useState<Card | null>(null);
  const [dropHover, setDropHover] = useState(false);
  const orderRef = useRef(p.favouriteOrder);
  orderRef.current = p.favouriteOrder;
  const deck = CARD_DECKS.find((d) => d.id === p.openDeckId) ?? null;

  // Favourite order follows the set; the missing cards are fetched, then the grid rebuilt.
  useEffect(() => {
    if (!isHydrated) return;
    const order = mergeFavouriteOrder(orderRef.current, favourites);
    p.onFavouriteOrderChange(order, true);
    let live = true;
    const rebuild = () =>
      live && setFavCards(order.flatMap((id) => (cardCache.has(id) ? [cardCache.get(id)!] : [])));
    rebuild();
    void fetchTechniqueCards(order).then(rebuild);
    return () => {
      live = false;
    };
    // Runs on the favourite set only: the order it merges is read through its reference.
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

  // Opening a deck; an answer for a deck no longer open is dropped.
  useEffect(() => {
    if (!deck) return;
    let live = true;
    setDeckLoading(!decks.current.cached(deck));
    setDeckCards({ cards: [], records: [] });
    void decks.current.open(deck).then((r) => {
      if (!live) return;
      setDeckCards(
        r.kind === "psych"
          ? { cards: [], records: r.records.map(psychView) }
          : { cards: r.cards, records: [] },
      );
      setDeckLoading(false);
    });
    return () => {
      live = false;
    };
  }, [deck]);

  const inTrack = useMemo(() => inTrackCards(p.board), [p.board]);
  const orderedFavs = useMemo(() => {
    const byId = new Map(favCards.map((c) => [c.id, c]));
    return p.favouriteOrder.flatMap((id) =>
      byId.has(id) && favourites.has(id) ? [byId.get(id)!] : [],
    );
  }, [favCards, p.favouriteOrder, favourites]);

  const chooseTab = (t: LibraryTab) => {
    p.onTabChange(t);
    p.onOpenDeckChange(null);
    setPicker(false);
  };
  const addDeckCard = async (c: Card) => {
    let card = cardCache.get(c.id) ?? c;
    if (!card.pacingDelta) card = (await fetchTechniqueCard(c.id)) ?? card;
    p.onAdd(card);
  };
  const techTile = (c: Card, extra: Partial<Parameters<typeof LibraryTechniqueCard>[0]> = {}) => (
    <LibraryTechniqueCard
      key={c.id}
      tech={c}
      onAdd={() => p.onAdd(cardCache.get(c.id) ?? c)}
      onOpenTech={p.onOpenCard}
      onDragStart={(e) => p.onCardDragStart?.(e, c)}
      onDragEnd={p.onDragEnd}
      {...extra}
    />
  );
  const psychTile = (r: PsychView, extra: Partial<Parameters<typeof LibraryPsychCard>[0]> = {}) => (
    <LibraryPsychCard
      key={r.id}
      card={r}
      onAdd={() => p.onAdd(psychCardToCard(r as unknown as Rec))}
      onOpenPsych={() => p.onOpenCard(psychIdToCardId(r.id))}
      onDragStart={(e) => p.onCardDragStart?.(e, psychCardToCard(r as unknown as Rec))}
      onDragEnd={p.onDragEnd}
      {...extra}
    />
  );
  const tabBtn = (t: LibraryTab, label: string) => (
    <button
      key={t}
      type="button"
      role="tab"
      aria-selected={p.tab === t && !deck}
      onClick={() => chooseTab(t)}
      style={{
        border: "none",
        borderRadius: 8,
        padding: "6px 10px",
        fontSize: 12,
        cursor: "pointer",
        background: p.tab === t && !deck ? "#1f2937" : "#f1f5f9",
        color: p.tab === t && !deck ? "#fff" : "#334155",
      }}
    >
      {label}
    </button>
  );
  const favCount = favourites.size + psychFavourites.size;

  return (
    <section
      id="planner-fav-panel"
      data-tour="in-track-grid"
      style={{
        scrollMarginTop: 80,
        margin: "24px 12px",
        padding: 16,
        borderRadius: 14,
        background: "#f8fafc",
        color: "#1f2937",
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 12, flexWrap: "wrap" }}>
        <span style={{ fontSize: 12, opacity: 0.6 }}>
          Drag to add · hover to reveal options · click to browse
        </span>
        <LibrarySearchBox
          onAdd={p.onAdd}
          templates={p.templates}
          onOpenTemplate={p.onOpenTemplate}
          onSearchDragStart={p.onSearchDragStart}
          onDragEnd={p.onDragEnd}
          onDraggingChange={setSearchDrag}
        />
        <span style={{ flex: 1 }} />
        <DeckPicker
          openDeck={deck}
          onOpenDeck={(id) => p.onOpenDeckChange(id)}
          onCloseDeck={() => p.onOpenDeckChange(null)}
          open={picker}
          onOpenChange={setPicker}
        />
        <div role="tablist" style={{ display: "flex", gap: 6 }}>
          {tabBtn("arc", `In Track · ${inTrack.length}`)}
          {tabBtn("favourites", `Favourites · ${favCount}`)}
        </div>
      </div>
      <div style={{ marginTop: 16 }}>
        {deck ? (
          <div data-open-deck={deck.id}>
            <div style={{ display: "flex", alignItems: "baseline", gap: 10, marginBottom: 12 }}>
              <b style={{ fontSize: 16 }}>
                {deck.emoji} {deck.name}
              </b>
              <span style={{ fontSize: 12, opacity: 0.7, flex: 1 }}>{deck.description}</span>
              <button type="button" style={link} onClick={() => p.onOpenDeckChange(null)}>
                ← My cards
              </button>
            </div>
            {deckLoading ? (
              <p style={{ opacity: 0.6 }}>Loading pack…</p>
            ) : (
              <div style={grid}>
                {deck.kind === "psych"
                  ? deckCards.records.map((r) => psychTile(r, { showHeart: true }))
                  : deckCards.cards.map((c) =>
                      techTile(c, { showHeart: true, onAdd: () => void addDeckCard(c) }),
                    )}
              </div>
            )}
            <p style={{ marginTop: 12, fontSize: 12 }}>
              {deck.kind === "psych" ? (
                <button type="button" style={link} onClick={() => p.navigate("/sea/surface")}>
                  Explore all Psychology &amp; Emotion cards →
                </button>
              ) : (
                <button type="button" style={link} onClick={() => p.navigate("/archive")}>
                  Explore all 700+ techniques in the Index →
                </button>
              )}
            </p>
          </div>
        ) : p.tab === "arc" ? (
          inTrack.length ? (
            <div style={grid}>
              {inTrack.map((c) =>
                isPsychCardId(c.id) ? (
                  <LibraryTechniqueCard
                    key={c.id}
                    tech={c}
                    below={c.sceneTitle}
                    onAdd={() => p.onAdd(c)}
                    onOpenTech={p.onOpenCard}
                    onDragStart={(e) => p.onCardDragStart?.(e, c)}
                    onDragEnd={p.onDragEnd}
                  />
                ) : (
                  techTile(c, { below: c.sceneTitle, showHeart: true })
                ),
              )}
            </div>
          ) : (
            <p
              style={{
                border: "2px dashed #cbd5e1",
                borderRadius: 12,
                padding: 24,
                textAlign: "center",
                opacity: 0.7,
              }}
            >
              Add techniques to your arc to see them here.
            </p>
          )
        ) : !isHydrated || !psychHydrated ? (
          <p style={{ opacity: 0.6 }}>Loading favourites…</p>
        ) : (
          <div
            data-favourites-grid=""
            onDragOver={(e) => {
              if (!searchDrag) return;
              e.preventDefault();
              setDropHover(true);
            }}
            onDragLeave={() => setDropHover(false)}
            onDrop={(e) => {
              setDropHover(false);
              if (!searchDrag) return;
              e.preventDefault();
              if (!favourites.has(searchDrag.id)) toggleFavourite(searchDrag.id);
              setSearchDrag(null);
            }}
            style={{
              outline: dropHover ? "2px dashed #6366f1" : undefined,
              borderRadius: 12,
              minHeight: 60,
            }}
          >
            {favCount === 0 ? (
              <p style={{ fontSize: 13, opacity: 0.75 }}>
                Click the ♥ heart icons on technique cards in the{" "}
                <LibraryLinks navigate={p.navigate} /> cards. They will appear here.
              </p>
            ) : (
              <>
                <div style={grid}>
                  {orderedFavs.length > 0 && psychFavs.length > 0 && (
                    <div style={caption}>Techniques</div>
                  )}
                  {orderedFavs.map((c) =>
                    techTile(c, {
                      isBeingDragged: dragging === c.id,
                      onRemove: () => toggleFavourite(c.id),
                      onDragStart: (e) => {
                        setDragging(c.id);
                        p.onCardDragStart?.(e, c);
                      },
                      onDragOver: (e) => {
                        e.preventDefault();
                        if (dragging !== null && dragging !== c.id)
                          p.onFavouriteOrderChange(
                            moveInOrder(p.favouriteOrder, dragging, c.id),
                            false,
                          );
                      },
                      onDragEnd: () => {
                        setDragging(null);
                        p.onFavouriteOrderChange([...orderRef.current], true);
                        p.onDragEnd?.();
                      },
                    }),
                  )}
                  {psychFavs.length > 0 && <div style={caption}>Psychology</div>}
                  {psychFavs.map((r) =>
                    psychTile(r, { onRemove: () => togglePsychFavourite(r.id) }),
                  )}
                </div>
                <p style={{ fontSize: 12, opacity: 0.7, marginTop: 12 }}>
                  Heart techniques in the <LibraryLinks navigate={p.navigate} /> cards to add more.
                </p>
              </>
            )}
          </div>
        )}
      </div>
    </section>
  );
}
