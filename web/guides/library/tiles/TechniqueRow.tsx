"use client";
// A technique as one line of a library list.
import { FavouriteHeart } from "@/cards/library";
import { withAlpha } from "@/cards/library/cardParts";
import { getLensColor } from "@/cards/model/lensColors";
import { useArcContext } from "@/frame/providers/ArcProvider";
import { CardUsagePill } from "./CardUsagePill";

export const cutText = (text: string, n: number) =>
  text.length > n ? text.slice(0, n) + "…" : text;

export function TechniqueRow(p: {
  id: number;
  techniqueNumber: string;
  name: string;
  definition: string;
  categoryName: string;
  lensColor?: string | null;
  categoryTag?: string;
  onClick: () => void;
  showFavourite?: boolean;
}) {
  const { getUsages } = useArcContext();
  const usages = getUsages(p.id);
  const wash = withAlpha(p.lensColor || getLensColor(p.categoryName), "1a");
  return (
    <div
      role="button"
      tabIndex={0}
      data-technique-row={p.id}
      onClick={p.onClick}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 16,
        padding: "10px 14px",
        border: "1px solid #e2e8f0",
        borderRadius: 10,
        cursor: "pointer",
        backgroundImage: wash ? `linear-gradient(to right, ${wash}, transparent 55%)` : undefined,
      }}
    >
      <div style={{ minWidth: 0, flex: "0 1 40%" }}>
        <div style={{ fontFamily: "var(--font-display, serif)", fontSize: 18 }}>{p.name}</div>
        <div style={{ fontSize: 11, opacity: 0.7 }}>
          {p.techniqueNumber} · <span style={{ fontVariant: "small-caps" }}>{p.categoryName}</span>
          {p.categoryTag && ` · ${p.categoryTag}`}{" "}
          {usages.length > 0 && <CardUsagePill usages={usages} />}
        </div>
      </div>
      <div className="library-row-definition" style={{ flex: 1, fontSize: 12, opacity: 0.8 }}>
        {cutText(p.definition, 130)}
      </div>
      {p.showFavourite && (
        <span onClick={(e) => e.stopPropagation()}>
          <FavouriteHeart id={p.id} />
        </span>
      )}
      <span aria-hidden>→</span>
    </div>
  );
}
