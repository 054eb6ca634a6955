"use client";
// The Favourites tab: the favourite techniques in the writer's order (rearranged by dragging),
// then the favourite psychology cards; a technique dragged from the search becomes a favourite.
import { useRef, useState, type DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";
import { moveInOrder } from "./favouriteOrder";
import { caption, grid, LibraryLinks, type PsychTile, type TechTile } from "./libraryParts";
import type { PsychView } from "./records";

export interface FavouritesTabProps {
  techniques: Card[];
  psych: PsychView[];
  favouriteOrder: readonly number[];
  onFavouriteOrderChange: (order: number[], persist: boolean) => void;
  techTile: TechTile;
  psychTile: PsychTile;
  navigate: (route: string) => void;
  /** The search result being dragged, if any. */
  searchDrag: Card | null;
  onSearchDropped: () => void;
  onCardDragStart?: (e: DragEvent, card: Card) => void;
  onDragEnd?: () => void;
}

export function FavouritesTab(p: FavouritesTabProps) {
  const { favourites, toggleFavourite } = useFavourites();
  const { psychFavourites, togglePsychFavourite } = usePsychFavourites();
  const [dragging, setDragging] = useState<number | null>(null);
  const [dropHover, setDropHover] = useState(false);
  const orderRef = useRef(p.favouriteOrder);
  orderRef.current = p.favouriteOrder;
  const count = favourites.size + psychFavourites.size;
  return (
    <div
      data-favourites-grid=""
      onDragOver={(e) => {
        if (!p.searchDrag) return;
        e.preventDefault();
        setDropHover(true);
      }}
      onDragLeave={() => setDropHover(false)}
      onDrop={(e) => {
        setDropHover(false);
        if (!p.searchDrag) return;
        e.preventDefault();
        if (!favourites.has(p.searchDrag.id)) toggleFavourite(p.searchDrag.id);
        p.onSearchDropped();
      }}
      style={{
        outline: dropHover ? "2px dashed #6366f1" : undefined,
        borderRadius: 12,
        minHeight: 60,
      }}
    >
      {count === 0 ? (
        <p style={{ fontSize: 13, opacity: 0.75 }}>
          Click the ♥ heart icons on technique cards in the <LibraryLinks navigate={p.navigate} />{" "}
          cards. They will appear here.
        </p>
      ) : (
        <>
          <div style={grid}>
            {p.techniques.length > 0 && p.psych.length > 0 && <div style={caption}>Techniques</div>}
            {p.techniques.map((c) =>
              p.techTile(c, {
                isBeingDragged: dragging === c.id,
                onRemove: () => toggleFavourite(c.id),
                onDragStart: (e) => {
                  setDragging(c.id);
                  p.onCardDragStart?.(e, c);
                },
                onDragOver: (e) => {
                  e.preventDefault();
                  if (dragging !== null && dragging !== c.id)
                    p.onFavouriteOrderChange(moveInOrder(orderRef.current, dragging, c.id), false);
                },
                onDragEnd: () => {
                  setDragging(null);
                  p.onFavouriteOrderChange([...orderRef.current], true);
                  p.onDragEnd?.();
                },
              }),
            )}
            {p.psych.length > 0 && <div style={caption}>Psychology</div>}
            {p.psych.map((r) => p.psychTile(r, { onRemove: () => togglePsychFavourite(r.id) }))}
          </div>
          <p style={{ fontSize: 12, opacity: 0.7, marginTop: 12 }}>
            Heart techniques in the <LibraryLinks navigate={p.navigate} /> cards to add more.
          </p>
        </>
      )}
    </div>
  );
}
