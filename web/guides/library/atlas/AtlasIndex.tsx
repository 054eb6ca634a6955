"use client";
// "/talewright": the two halves of the atlas, stage tiles and area tiles.
import Link from "next/link";
import { apiPath } from "@/frame/apiPath";
import { AtlasHeader } from "../frame/AtlasHeader";
import {
  AREA_TILES,
  STAGE_DESCRIPTIONS,
  STAGE_TILES,
  SYS_COLOR,
  type AtlasTile,
} from "../model/atlasTables";
import type { StoryStage } from "@/cards/catalogue/types";
import { useCatalogue } from "../useCatalogue";

function Tile({
  tile,
  href,
  children,
}: {
  tile: AtlasTile;
  href: string;
  children: React.ReactNode;
}) {
  return (
    <Link
      href={href}
      className="atlas-tile"
      data-atlas-tile={tile.slug}
      style={{
        display: "block",
        padding: 18,
        borderRadius: 14,
        border: `1px solid ${tile.accent}44`,
        background: `linear-gradient(135deg, ${tile.from}, ${tile.to})`,
        textDecoration: "none",
        color: "inherit",
      }}
    >
      <div style={{ color: tile.accent, fontSize: 11, fontWeight: 700, letterSpacing: "0.1em" }}>
        {tile.number} · {tile.label}
      </div>
      <div style={{ fontSize: 22, fontFamily: "var(--font-display, serif)", margin: "6px 0" }}>
        {tile.title}
      </div>
      {children}
    </Link>
  );
}

function Half({
  heading,
  color,
  caption,
  line,
  children,
}: {
  heading: string;
  color: string;
  caption: string;
  line: string;
  children: React.ReactNode;
}) {
  return (
    <section style={{ flex: "1 1 420px", minWidth: 0 }}>
      <h2 style={{ color, margin: 0 }}>{heading}</h2>
      <div style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.6 }}>{caption}</div>
      <p style={{ opacity: 0.8 }}>{line}</p>
      <div style={{ display: "grid", gap: 12 }}>{children}</div>
    </section>
  );
}

export function AtlasIndex() {
  const counts = useCatalogue<{ stage: string; count: number }[]>(apiPath(["talewright"]));
  const countOf = (stage: string) =>
    counts.state === "ready" && Array.isArray(counts.data)
      ? (counts.data.find((c) => c.stage === stage)?.count ?? 0)
      : 0;
  return (
    <main className="route-shell" data-route="/talewright">
      <AtlasHeader title="Story Atlas" tagline="Advanced Writing and Psychology Craft Cards" />
      <div style={{ display: "flex", flexWrap: "wrap", gap: 32, padding: 24 }}>
        <Half
          heading="Writing Craft & Techniques"
          color={SYS_COLOR.land.color}
          caption="Land"
          line="Navigate your story stage by stage. From first impulse to final polish."
        >
          {STAGE_TILES.map((t) => (
            <Tile key={t.slug} tile={t} href={`/talewright/${t.slug}`}>
              <i style={{ opacity: 0.8 }}>{STAGE_DESCRIPTIONS[t.title as StoryStage]}</i>
              {countOf(t.title) > 0 && (
                <div style={{ fontSize: 12, marginTop: 6 }}>{countOf(t.title)} techniques</div>
              )}
            </Tile>
          ))}
        </Half>
        <Half
          heading="Psychology & Emotion"
          color={SYS_COLOR.sea.color}
          caption="Sea"
          line="The invisible forces beneath every story. What your characters carry, conceal, and cannot escape."
        >
          {AREA_TILES.map((t) => (
            <Tile key={t.slug} tile={t} href={`/sea/${t.slug}`}>
              <span style={{ opacity: 0.8 }}>{t.description}</span>
            </Tile>
          ))}
        </Half>
      </div>
    </main>
  );
}
