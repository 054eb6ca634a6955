"use client";
// An open deck: its cards as tiles, loaded once and kept while the page lives.
import { useEffect, useState } from "react";
import type { Card } from "@/cards/model/card";
import type { CardDeck } from "@/cards/model/cardDecks";
import type { DeckCache } from "./deckLoading";
import { grid, link, type PsychTile, type TechTile } from "./libraryParts";
import { psychView, type PsychView } from "./records";

export interface OpenDeckViewProps {
  deck: CardDeck;
  decks: DeckCache;
  techTile: TechTile;
  psychTile: PsychTile;
  /** A deck technique's "Add to track" (its full card first when the cached one is short). */
  onAddTechnique: (card: Card) => void;
  onClose: () => void;
  navigate: (route: string) => void;
}

export function OpenDeckView({
  deck,
  decks,
  techTile,
  psychTile,
  onAddTechnique,
  onClose,
  navigate,
}: OpenDeckViewProps) {
  const [loading, setLoading] = useState(false);
  const [shown, setShown] = useState<{ cards: Card[]; records: PsychView[] }>({
    cards: [],
    records: [],
  });

  // An answer for a deck no longer open is dropped.
  useEffect(() => {
    let live = true;
    setLoading(!decks.cached(deck));
    setShown({ cards: [], records: [] });
    void decks.open(deck).then((r) => {
      if (!live) return;
      setShown(
        r.kind === "psych"
          ? { cards: [], records: r.records.map(psychView) }
          : { cards: r.cards, records: [] },
      );
      setLoading(false);
    });
    return () => {
      live = false;
    };
  }, [deck, decks]);

  return (
    <div data-open-deck={deck.id}>
      <div style={{ display: "flex", alignItems: "baseline", gap: 10, marginBottom: 12 }}>
        <b style={{ fontSize: 16 }}>
          {deck.emoji} {deck.name}
        </b>
        <span style={{ fontSize: 12, opacity: 0.7, flex: 1 }}>{deck.description}</span>
        <button type="button" style={link} onClick={onClose}>
          ← My cards
        </button>
      </div>
      {loading ? (
        <p style={{ opacity: 0.6 }}>Loading pack…</p>
      ) : (
        <div style={grid}>
          {deck.kind === "psych"
            ? shown.records.map((r) => psychTile(r, { showHeart: true }))
            : shown.cards.map((c) =>
                techTile(c, { showHeart: true, onAdd: () => onAddTechnique(c) }),
              )}
        </div>
      )}
      <p style={{ marginTop: 12, fontSize: 12 }}>
        {deck.kind === "psych" ? (
          <button type="button" style={link} onClick={() => navigate("/sea/surface")}>
            Explore all Psychology &amp; Emotion cards →
          </button>
        ) : (
          <button type="button" style={link} onClick={() => navigate("/archive")}>
            Explore all 700+ techniques in the Index →
          </button>
        )}
      </p>
    </div>
  );
}
