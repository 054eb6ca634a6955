"use client";
// "/archive": the whole catalogue with filters, power filters, search and paging, 20 a page.
import { useSearchParams } from "next/navigation";
import { useEffect, useMemo, useState } from "react";
import { fetchOf } from "@/cards/library/catalogueRequests";
import { apiPath } from "@/frame/apiPath";
import { latestOnly } from "@/frame/latestOnly";
import {
  TechniqueResults,
  TILE_GRID,
  VIEW_OPTIONS,
  type ResultView,
} from "../atlas/TechniqueResults";
import { usePsychModal } from "../atlas/AreaScreen";
import { AtlasSegmented } from "../frame/atlasControls";
import { LibraryTopBar } from "../frame/LibraryTopBar";
import type { AreaCard } from "../model/areaFilters";
import { LEVEL_NAMES, LEVELS } from "../model/atlasTables";
import {
  archiveRequests,
  archiveSummary,
  isTechniqueFilter,
  NO_POWER,
  pageCount,
  type ArchiveFilter,
  type ArchiveState,
  type PowerFilters,
} from "../model/archiveQuery";
import type { StageTechnique } from "../model/stageFilters";
import { TechniqueWalk } from "../TechniqueWalk";
import { PsychCardTile } from "../tiles/PsychCardTile";
import { useCatalogue } from "../useCatalogue";
import { ArchiveFilterSelect, ArchiveSidebar, type ArchiveMeta } from "./ArchiveSidebar";
import { PowerFilterPanel } from "./PowerFilterPanel";

interface Listing<T> {
  list: T[];
  total: number;
}

async function getListing<T>(url: string | undefined): Promise<Listing<T>> {
  if (!url) return { list: [], total: 0 };
  const res = await fetchOf()(url);
  if (!res.ok) throw new Error(`HTTP ${res.status}`);
  const body = (await res.json()) as { data?: unknown; meta?: { total?: unknown } };
  const list = Array.isArray(body.data) ? (body.data as T[]) : [];
  return { list, total: typeof body.meta?.total === "number" ? body.meta.total : list.length };
}

const fetchBoth = (r: { techniques?: string; psych?: string }) =>
  Promise.all([getListing<StageTechnique>(r.techniques), getListing<AreaCard>(r.psych)]);

export function ArchiveScreen() {
  const meta = useCatalogue<ArchiveMeta>(apiPath(["archive", "meta"]));
  const [search, setSearch] = useState(useSearchParams()?.get("q") ?? "");
  const [filter, setFilterState] = useState<ArchiveFilter>({ kind: "all" });
  const [page, setPage] = useState(1);
  const [level, setLevel] = useState("All");
  const [power, setPowerState] = useState<PowerFilters>(NO_POWER);
  const [view, setView] = useState<ResultView>("grid");
  const [openGroup, setOpenGroup] = useState<string | null>(null);
  const [openAreas, setOpenAreas] = useState(new Set<string>());
  const [result, setResult] = useState<{
    techniques: Listing<StageTechnique>;
    psych: Listing<AreaCard>;
  } | null>(null);
  const [open, setOpen] = useState<number | null>(null);
  const psych = usePsychModal();
  const latest = useMemo(() => latestOnly(fetchBoth), []);

  const state: ArchiveState = { filter, search, page, level, power };
  const requests = archiveRequests(state);
  const key = JSON.stringify(requests);
  useEffect(() => {
    setResult(null);
    const empty = { list: [], total: 0 };
    latest(requests).then(
      (r) => !r.stale && setResult({ techniques: r.value[0], psych: r.value[1] }),
      () => setResult({ techniques: empty, psych: empty }),
    );
    // The requests are rebuilt on every render: their text is what changes.
  }, [key]);

  const setFilter = (f: ArchiveFilter) => {
    setFilterState(f);
    setOpenGroup(null);
    setLevel("All");
    setPage(1);
  };
  const setPower = (p: PowerFilters) => (setPowerState(p), setPage(1));

  if (meta.state === "loading")
    return (
      <main className="route-shell" data-route="/archive">
        <LibraryTopBar />
        <p style={{ padding: 24 }}>Loading index…</p>
      </main>
    );
  const m: ArchiveMeta =
    meta.state === "ready"
      ? meta.data
      : { lensGroups: [], totalCount: 0, psychAreas: [], psychCardCount: 0 };
  const searching = search.trim() !== "";
  const techFilter = isTechniqueFilter(filter);
  const techs = result?.techniques.list ?? [];
  const cards = result?.psych.list ?? [];
  const total = techFilter ? (result?.techniques.total ?? 0) : (result?.psych.total ?? 0);
  const pages = pageCount(searching ? 0 : total);
  const psychGrid = (list: AreaCard[]) => (
    <div style={TILE_GRID}>
      {list.map((c) => (
        <PsychCardTile key={c.id} card={c} onClick={() => psych.open(c.id)} />
      ))}
    </div>
  );

  let results;
  if (!result) results = <p>Loading…</p>;
  else if (searching)
    results =
      !techs.length && !cards.length ? (
        <p>No results found.</p>
      ) : (
        <>
          <h2>Techniques · {techs.length}</h2>
          <TechniqueResults list={techs} view="grid" onOpen={setOpen} />
          <h2>Psychology · {cards.length}</h2>
          {psychGrid(cards)}
        </>
      );
  else if (!techFilter)
    results = cards.length ? psychGrid(cards) : <p>No psychology cards found.</p>;
  else
    results = techs.length ? (
      <TechniqueResults list={techs} view={view} onOpen={setOpen} />
    ) : (
      <p>No techniques found.</p>
    );

  return (
    <main className="route-shell" data-route="/archive">
      <LibraryTopBar />
      <style>{`.archive-filter-select{display:none}@media (max-width:900px){.archive-sidebar{display:none}.archive-filter-select{display:block}}`}</style>
      <div style={{ display: "flex", gap: 24, padding: 24 }}>
        <ArchiveSidebar
          meta={m}
          filter={filter}
          onFilter={setFilter}
          openGroup={openGroup}
          onOpenGroup={setOpenGroup}
          openAreas={openAreas}
          onToggleArea={(slug) => {
            const next = new Set(openAreas);
            if (!next.delete(slug)) next.add(slug);
            setOpenAreas(next);
          }}
        />
        <div style={{ flex: 1, minWidth: 0 }}>
          <h1>Index</h1>
          <p>Explore the complete database of narrative physics.</p>
          <ArchiveFilterSelect meta={m} filter={filter} onFilter={setFilter} />
          <div style={{ display: "flex", flexWrap: "wrap", gap: 12, alignItems: "center" }}>
            <input
              type="search"
              value={search}
              placeholder="Search techniques and psychology cards…"
              aria-label="Search techniques and psychology cards…"
              onChange={(e) => (setSearch(e.target.value), setPage(1))}
              style={{ flex: 1, minWidth: 200 }}
            />
            <AtlasSegmented
              options={techFilter ? VIEW_OPTIONS : VIEW_OPTIONS.slice(0, 1)}
              value={techFilter ? view : "grid"}
              onChange={setView}
            />
          </div>
          {techFilter ? (
            <PowerFilterPanel power={power} onPower={setPower} />
          ) : (
            <div
              role="group"
              aria-label="Level"
              style={{ display: "flex", gap: 6, margin: "8px 0" }}
            >
              {["All", ...LEVELS].map((l) => (
                <button
                  key={l}
                  type="button"
                  aria-pressed={level === l}
                  onClick={() => (setLevel(l), setPage(1))}
                >
                  {l === "All" ? "All" : LEVEL_NAMES[l]}
                </button>
              ))}
            </div>
          )}
          {result && (
            <p data-archive-summary="">
              {archiveSummary(state, { techniques: techs.length, psych: cards.length }, total)}
            </p>
          )}
          {results}
          {result && !searching && pages > 1 && (
            <div
              data-archive-paging=""
              style={{ display: "flex", gap: 12, alignItems: "center", marginTop: 16 }}
            >
              <button type="button" disabled={page <= 1} onClick={() => setPage(page - 1)}>
                ← Previous
              </button>
              <span>
                Page {page} of {pages}
              </span>
              <button type="button" disabled={page >= pages} onClick={() => setPage(page + 1)}>
                Next →
              </button>
            </div>
          )}
        </div>
      </div>
      <TechniqueWalk ids={techs.map((t) => t.id)} index={open} onIndex={setOpen} />
      {psych.modal}
    </main>
  );
}
