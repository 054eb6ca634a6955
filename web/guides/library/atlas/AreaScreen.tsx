"use client";
// "/sea/<area>": one psychology area's cards with levels, questions, lens chips and search.
import { useSearchParams } from "next/navigation";
import { useRef, useState } from "react";
import { PsychCardViewer, psychView, type PsychView } from "@/cards/library";
import { fetchPsychRecord } from "@/cards/library/cardPreview";
import { apiPath } from "@/frame/apiPath";
import { AtlasHeader } from "../frame/AtlasHeader";
import { AtlasDropdown, AtlasGoalPill, AtlasSearch, AtlasSegmented } from "../frame/atlasControls";
import { areaCountLine, filterArea, type AreaCard } from "../model/areaFilters";
import { AREA_TILES, LEVEL_NAMES, LEVELS, SYS_COLOR } from "../model/atlasTables";
import { SEA_QUESTIONS, type LensGoal } from "../model/goals";
import { PsychCardTile } from "../tiles/PsychCardTile";
import { LOAD_FAILED, useCatalogue } from "../useCatalogue";
import { TILE_GRID } from "./TechniqueResults";

interface AreaViewData {
  cards: AreaCard[];
  lensGroups: { lensName: string; levels: Record<string, number> }[];
  levelTotals: Record<string, number>;
}

const sea = SYS_COLOR.sea.color;

/** The psychology card modal of a tile: the answer for a superseded choice is dropped. */
export function usePsychModal() {
  const [card, setCard] = useState<PsychView | null>(null);
  const wanted = useRef<number | null>(null);
  const open = (id: number) => {
    wanted.current = id;
    void fetchPsychRecord(id).then((r) => {
      if (wanted.current === id && r) setCard(psychView(r));
    });
  };
  const close = () => ((wanted.current = null), setCard(null));
  const modal = card && <PsychCardViewer card={card} onClose={close} />;
  return { open, modal };
}

export function AreaScreen({ slug }: { slug: string }) {
  const view = useCatalogue<AreaViewData>(apiPath(["psych-cards", slug]));
  const lens = useSearchParams()?.get("lens") || null;
  const [level, setLevel] = useState("All");
  const [panel, setPanel] = useState(false);
  const [questions, setQuestions] = useState<LensGoal[]>([]);
  const [search, setSearch] = useState("");
  const psych = usePsychModal();
  const tile = AREA_TILES.find((t) => t.slug === slug);
  const all = view.state === "ready" ? view.data.cards : [];
  const filter = { lens, level, questions, search };
  const shown = filterArea(all, filter);

  if (view.state === "loading") return <main className="route-shell" />;
  if (view.state === "failed")
    return (
      <main className="route-shell">
        <p style={{ padding: 24 }}>{LOAD_FAILED}</p>
      </main>
    );
  const totals = view.data.levelTotals ?? {};
  const levels = LEVELS.filter((l) => (totals[l] ?? 0) > 0);
  const areaQuestions = SEA_QUESTIONS[slug] ?? [];
  const toggle = (q: LensGoal) =>
    setQuestions(questions.includes(q) ? questions.filter((x) => x !== q) : [...questions, q]);

  const tools = (
    <>
      {levels.length > 0 && (
        <AtlasSegmented
          accent={sea}
          value={level}
          onChange={setLevel}
          options={[
            { value: "All", label: `All (${all.length})` },
            ...levels.map((l) => ({ value: l, label: `${LEVEL_NAMES[l]} (${totals[l]})` })),
          ]}
        />
      )}
      <span style={{ flex: 1 }} />
      {areaQuestions.length > 0 && (
        <button
          type="button"
          title="Explore what drives this character"
          aria-expanded={panel}
          onClick={() => (setPanel(!panel), panel && setQuestions([]))}
          style={{ borderRadius: 8, padding: "4px 10px", cursor: "pointer" }}
        >
          Explore
        </button>
      )}
      <AtlasSearch value={search} onChange={setSearch} placeholder="Search cards…" />
    </>
  );

  return (
    <main className="route-shell" data-route={`/sea/${slug}`}>
      <AtlasHeader title={tile?.title ?? slug} system="sea" activeSlug={slug} tools={tools} />
      <AtlasDropdown open={panel} title="What are you exploring about this character?">
        {areaQuestions.map((q) => (
          <AtlasGoalPill
            key={q.label}
            icon={q.emoji}
            label={q.label}
            active={questions.includes(q)}
            onClick={() => toggle(q)}
            accent={sea}
          />
        ))}
        {questions.length > 0 && (
          <div style={{ width: "100%", fontSize: 12 }}>
            Showing cards relevant to your selection.
          </div>
        )}
      </AtlasDropdown>
      <div style={{ padding: 24 }}>
        {tile?.description && (
          <h2 style={{ textTransform: "uppercase", fontSize: 26 }}>{tile.description}</h2>
        )}
        <div style={{ display: "flex", flexWrap: "wrap", justifyContent: "center", gap: 8 }}>
          {view.data.lensGroups.map((g) => {
            const color = all.find((c) => c.lensName === g.lensName)?.lensColor || "#0369a1";
            const n = Object.values(g.levels).reduce((a, b) => a + b, 0);
            return (
              <span
                key={g.lensName}
                data-lens-chip={g.lensName}
                style={{
                  color,
                  background: `${color}22`,
                  borderRadius: 12,
                  padding: "3px 12px",
                  fontSize: 12,
                }}
              >
                {g.lensName} {n}
              </span>
            );
          })}
        </div>
        <p data-count-line="">{areaCountLine(shown.length, filter)}</p>
        {shown.length === 0 ? (
          <p>No cards match the current filters.</p>
        ) : (
          <div style={TILE_GRID}>
            {shown.map((c) => (
              <PsychCardTile key={c.id} card={c} onClick={() => psych.open(c.id)} />
            ))}
          </div>
        )}
      </div>
      {psych.modal}
    </main>
  );
}
