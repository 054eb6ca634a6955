"use client";
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";
import { FavouriteToast, HeartIcon, useFavouriteToast } from "./FavouriteToast";

interface HeartButtonProps {
  on: boolean;
  toggle: () => void;
  overlay?: boolean;
  className?: string;
}

function HeartButton({ on, toggle, overlay, className }: HeartButtonProps) {
  const { toast, fire } = useFavouriteToast();
  return (
    <>
      <button
        type="button"
        aria-label={on ? "Remove from favourites" : "Add to favourites"}
        title={on ? "Remove from favourites" : "Add to favourites"}
        data-favourite={on ? "on" : "off"}
        className={[overlay && !on ? "qx-lib-hover" : "", "qx-heart", className ?? ""]
          .join(" ")
          .trim()}
        onMouseDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          e.preventDefault();
          fire(e.currentTarget, !on);
          toggle();
        }}
        style={{
          border: "none",
          background: "transparent",
          cursor: "pointer",
          padding: 2,
          lineHeight: 0,
        }}
      >
        <HeartIcon filled={on} size={20} color={on ? "#f43f5e" : "#94a3b8"} />
      </button>
      <FavouriteToast toast={toast} />
    </>
  );
}

/** The heart of a technique: keeps it in the writer's favourites. */
export function FavouriteHeart({ id, overlay }: { id: number; overlay?: boolean }) {
  const { isFavourite, toggleFavourite } = useFavourites();
  return <HeartButton on={isFavourite(id)} toggle={() => toggleFavourite(id)} overlay={overlay} />;
}

/** The heart of a psychology card (by record id). */
export function PsychFavouriteButton({
  id,
  className,
  overlay,
}: {
  id: number;
  className?: string;
  overlay?: boolean;
}) {
  const { isPsychFavourite, togglePsychFavourite } = usePsychFavourites();
  return (
    <HeartButton
      on={isPsychFavourite(id)}
      toggle={() => togglePsychFavourite(id)}
      overlay={overlay}
      className={className}
    />
  );
}
