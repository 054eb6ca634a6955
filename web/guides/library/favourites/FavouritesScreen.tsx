"use client";
// "/favourites": the hearted techniques grouped by category and packed into rows of five.
import Link from "next/link";
import { useEffect, useRef, useState } from "react";
import { getTechniqueRecord } from "@/cards/library/catalogueRequests";
import { useFavourites } from "@/frame/providers/FavouritesProvider";
import { LibraryTopBar } from "../frame/LibraryTopBar";
import { plural } from "../model/atlasTables";
import { groupFavourites, packRows, ROW_CARDS } from "../model/favouritesPacking";
import type { StageTechnique } from "../model/stageFilters";
import { TechniqueWalk } from "../TechniqueWalk";
import { TechniqueTile } from "../tiles/TechniqueTile";

type Fav = StageTechnique & { storyStage: string };
const TILE_W = 260;

export function FavouritesScreen() {
  const { favourites, isHydrated } = useFavourites();
  const [records, setRecords] = useState<Map<number, Fav>>(new Map());
  const asked = useRef(new Set<number>());
  useEffect(() => {
    for (const id of favourites) {
      if (asked.current.has(id)) continue;
      asked.current.add(id);
      void getTechniqueRecord(id).then((r) => {
        if (r) setRecords((m) => new Map(m).set(id, r as unknown as Fav));
      });
    }
  }, [favourites]);
  const arrived = [...favourites].map((id) => records.get(id)).filter((r): r is Fav => !!r);
  const rows = packRows(groupFavourites(arrived));
  const order = rows.flatMap((r) => r.flatMap((g) => g.cards.map((c) => c.id)));
  const [open, setOpen] = useState<number | null>(null);
  const tile = (t: Fav) => (
    <TechniqueTile key={t.id} {...t} onClick={() => setOpen(order.indexOf(t.id))} showFavourite />
  );

  let body;
  if (!isHydrated) body = <p>Loading…</p>;
  else if (!favourites.size)
    body = (
      <>
        <h1>Your Favourites</h1>
        <p>You haven’t hearted any techniques yet.</p>
        <Link href="/archive" className="button-link">
          Browse The Index
        </Link>
      </>
    );
  else
    body = (
      <>
        <h1>Your Favourites</h1>
        <p>{plural(favourites.size, "saved technique")}</p>
        {!arrived.length && <p>Loading…</p>}
        {rows.map((row, ri) =>
          row.length === 1 && row[0].cards.length > ROW_CARDS ? (
            <section key={ri} data-favourite-row={ri} style={{ marginBottom: 24 }}>
              <h2 data-favourite-group={row[0].category}>
                {row[0].category}{" "}
                <small style={{ fontVariant: "small-caps" }}>{row[0].stage}</small>
              </h2>
              <div
                style={{
                  display: "grid",
                  gap: 16,
                  gridTemplateColumns: `repeat(auto-fill, minmax(${TILE_W}px, 1fr))`,
                }}
              >
                {row[0].cards.map(tile)}
              </div>
            </section>
          ) : (
            <div
              key={ri}
              data-favourite-row={ri}
              style={{ display: "flex", flexWrap: "wrap", gap: "16px 32px", marginBottom: 24 }}
            >
              {row.map((g) => (
                <section
                  key={g.category}
                  style={{
                    width: TILE_W * g.cards.length + 16 * (g.cards.length - 1),
                    maxWidth: "100%",
                  }}
                >
                  <h2 data-favourite-group={g.category} style={{ fontSize: 16 }}>
                    {g.category}
                  </h2>
                  <div
                    style={{
                      display: "grid",
                      gap: 16,
                      gridTemplateColumns: `repeat(${g.cards.length}, 1fr)`,
                    }}
                  >
                    {g.cards.map(tile)}
                  </div>
                </section>
              ))}
            </div>
          ),
        )}
      </>
    );
  return (
    <main className="route-shell" data-route="/favourites">
      <LibraryTopBar />
      <div style={{ padding: 24 }}>{body}</div>
      <TechniqueWalk ids={order} index={open} onIndex={setOpen} />
    </main>
  );
}
