"use client";
// The band that fades in over a library tile: "Preview" and the favourite toggle.
import { useFavourites, usePsychFavourites } from "@/frame/providers/FavouritesProvider";

const btn = {
  border: "none",
  borderRadius: 6,
  padding: "4px 8px",
  fontSize: 11,
  cursor: "pointer",
  pointerEvents: "auto" as const,
  background: "#e2e8f0",
};

export function TileHoverPanel({
  onPreview,
  favouriteId,
  psych,
}: {
  onPreview: () => void;
  favouriteId?: number;
  psych?: boolean;
}) {
  const tech = useFavourites();
  const ps = usePsychFavourites();
  const on =
    favouriteId !== undefined &&
    (psych ? ps.isPsychFavourite(favouriteId) : tech.isFavourite(favouriteId));
  const toggle = () =>
    favouriteId !== undefined &&
    (psych ? ps.togglePsychFavourite(favouriteId) : tech.toggleFavourite(favouriteId));
  return (
    <div
      className="qx-lib-bar"
      style={{
        position: "absolute",
        left: 0,
        right: 0,
        bottom: 0,
        height: 104,
        display: "flex",
        alignItems: "flex-end",
        justifyContent: "center",
        gap: 6,
        paddingBottom: 34,
        background: "linear-gradient(to top, rgba(255,255,255,0.95) 52%, transparent)",
        pointerEvents: "none",
      }}
    >
      <button
        type="button"
        title="Preview this card"
        style={btn}
        onClick={(e) => (e.stopPropagation(), onPreview())}
      >
        Preview
      </button>
      {favouriteId !== undefined && (
        <>
          <span style={{ width: 1, height: 18, background: "#cbd5e1" }} />
          <button
            type="button"
            title={on ? "Remove from favourites" : "Add to favourites"}
            style={{ ...btn, color: on ? "#e11d48" : undefined }}
            onClick={(e) => (e.stopPropagation(), toggle())}
          >
            {on ? "✓ Saved" : "Favourite"}
          </button>
        </>
      )}
    </div>
  );
}
