"use client";
// The card library below the board: search, deck picker, and the In Track and Favourites tabs.
import { useMemo, useRef, useState, type DragEvent } from "react";
import { psychCardToCard, type Card } from "@/cards/model/card";
import { cardCache, fetchTechniqueCard } from "@/cards/model/cardCache";
import { isPsychCardId, psychIdToCardId } from "@/cards/model/cardId";
import { CARD_DECKS } from "@/cards/model/cardDecks";
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";
import { DeckCache } from "./deckLoading";
import { DeckPicker } from "./DeckPicker";
import { FavouritesTab } from "./FavouritesTab";
import { inTrackCards } from "./inTrack";
import { grid, type PsychTile, type TechTile } from "./libraryParts";
import { LibrarySearchBox } from "./LibrarySearchBox";
import { LibraryPsychCard, LibraryTechniqueCard } from "./LibraryTiles";
import type { SearchableTemplate } from "./librarySearch";
import { OpenDeckView } from "./OpenDeckView";
import { useFavouriteCards } from "./useFavouriteCards";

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

export function LibraryPanel<T extends SearchableTemplate>(p: LibraryPanelProps<T>) {
  const [picker, setPicker] = useState(false);
  const decks = useRef(new DeckCache());
  const [searchDrag, setSearchDrag] = useState<Card | null>(null);
  const favs = useFavouriteCards(p.favouriteOrder, p.onFavouriteOrderChange);
  const { favourites } = useFavourites();
  const { psychFavourites } = usePsychFavourites();
  const deck = CARD_DECKS.find((d) => d.id === p.openDeckId) ?? null;
  const inTrack = useMemo(() => inTrackCards(p.board), [p.board]);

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
  const techTile: TechTile = (c, extra = {}) => (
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
  const psychTile: PsychTile = (r, extra = {}) => (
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
          {tabBtn("favourites", `Favourites · ${favourites.size + psychFavourites.size}`)}
        </div>
      </div>
      <div style={{ marginTop: 16 }}>
        {deck ? (
          <OpenDeckView
            deck={deck}
            decks={decks.current}
            techTile={techTile}
            psychTile={psychTile}
            onAddTechnique={(c) => void addDeckCard(c)}
            onClose={() => p.onOpenDeckChange(null)}
            navigate={p.navigate}
          />
        ) : p.tab === "arc" ? (
          inTrack.length ? (
            <div style={grid}>
              {inTrack.map((c) =>
                techTile(c, { below: c.sceneTitle, showHeart: !isPsychCardId(c.id) }),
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
        ) : !favs.loaded ? (
          <p style={{ opacity: 0.6 }}>Loading favourites…</p>
        ) : (
          <FavouritesTab
            techniques={favs.techniques}
            psych={favs.psych}
            favouriteOrder={p.favouriteOrder}
            onFavouriteOrderChange={p.onFavouriteOrderChange}
            techTile={techTile}
            psychTile={psychTile}
            navigate={p.navigate}
            searchDrag={searchDrag}
            onSearchDropped={() => setSearchDrag(null)}
            onCardDragStart={p.onCardDragStart}
            onDragEnd={p.onDragEnd}
          />
        )}
      </div>
    </section>
  );
}
