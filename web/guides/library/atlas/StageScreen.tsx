"use client";
// "/talewright/<stage>": one writing stage's techniques with tiers, goals, categories and search.
import Link from "next/link";
import { useSearchParams } from "next/navigation";
import { useState } from "react";
import { STAGE_SLUGS } from "@/cards/catalogue/tables";
import { getLensFamilyColor } from "@/cards/model/lensColors";
import { apiPath } from "@/frame/apiPath";
import { AtlasHeader } from "../frame/AtlasHeader";
import { AtlasDropdown, AtlasGoalPill, AtlasSearch, AtlasSegmented } from "../frame/atlasControls";
import { STAGE_DESCRIPTIONS, stageLensName, SYS_COLOR, TIERS } from "../model/atlasTables";
import { SCENE_GOALS, type LensGoal } from "../model/goals";
import {
  filterStage,
  stageCountLine,
  tierCounts,
  tierFallback,
  type StageTechnique,
} from "../model/stageFilters";
import { TechniqueWalk } from "../TechniqueWalk";
import { LOAD_FAILED, useCatalogue } from "../useCatalogue";
import { TechniqueResults, VIEW_OPTIONS, type ResultView } from "./TechniqueResults";

interface StageViewData {
  techniques: StageTechnique[];
  tierTotals?: Record<string, number>;
  lensGroups: {
    lensName: string;
    color: string | null;
    categories: { id: number; name: string }[];
  }[];
}

const land = SYS_COLOR.land.color;

export function StageScreen({ slug }: { slug: string }) {
  const stage = STAGE_SLUGS[slug];
  const view = useCatalogue<StageViewData>(apiPath(["talewright", slug]));
  const category = useSearchParams()?.get("category") || null;
  const [tier, setTier] = useState("All");
  const [shape, setShape] = useState<ResultView>("grid");
  const [panel, setPanel] = useState(false);
  const [goals, setGoals] = useState<LensGoal[]>([]);
  const [search, setSearch] = useState("");
  const [open, setOpen] = useState<number | null>(null);

  const all = view.state === "ready" ? view.data.techniques : [];
  const filter = { category, tier, goals, search };
  const shown = filterStage(all, filter);
  const counts = tierCounts(all, view.state === "ready" ? view.data.tierTotals : null);

  if (view.state === "loading") return <main className="route-shell" />;
  if (view.state === "failed")
    return (
      <main className="route-shell">
        <p style={{ padding: 24 }}>{LOAD_FAILED}</p>
      </main>
    );
  const hasTiers = all.some((t) => t.difficultyTier);
  const stageGoals = SCENE_GOALS[slug] ?? [];
  const fallback = tierFallback(tier, counts);
  const toggleGoal = (g: LensGoal) =>
    setGoals(goals.includes(g) ? goals.filter((x) => x !== g) : [...goals, g]);

  const tools = (
    <>
      {hasTiers && (
        <span role="tablist" style={{ display: "flex", gap: 6 }}>
          {["All", ...TIERS].map((t) => (
            <button
              key={t}
              type="button"
              role="tab"
              aria-selected={tier === t}
              onClick={() => setTier(t)}
              style={{
                border: "none",
                borderRadius: 12,
                padding: "4px 10px",
                cursor: "pointer",
                background: tier === t ? land : "rgba(255,255,255,0.08)",
                color: "inherit",
              }}
            >
              {t} ({counts[t] ?? 0})
            </button>
          ))}
        </span>
      )}
      <span style={{ flex: 1 }} />
      <AtlasSegmented options={VIEW_OPTIONS} value={shape} onChange={setShape} accent={land} />
      <button
        type="button"
        title="Filter by what you're trying to do in your scene"
        aria-expanded={panel}
        onClick={() => (setPanel(!panel), panel && setGoals([]))}
        style={{ borderRadius: 8, padding: "4px 10px", cursor: "pointer" }}
      >
        Solutions
      </button>
      <AtlasSearch value={search} onChange={setSearch} placeholder="Search techniques…" />
    </>
  );

  return (
    <main className="route-shell" data-route={`/talewright/${slug}`}>
      <AtlasHeader title={stage} system="land" activeSlug={slug} tools={tools} />
      <AtlasDropdown open={panel} title="What are you trying to do in this scene?">
        {stageGoals.map((g) => (
          <AtlasGoalPill
            key={g.label}
            icon={g.emoji}
            label={g.label}
            active={goals.includes(g)}
            onClick={() => toggleGoal(g)}
            accent={land}
          />
        ))}
        {goals.length > 0 && (
          <div style={{ width: "100%", fontSize: 12 }}>
            Showing techniques relevant to: {goals.map((g) => g.label).join(", ")}
          </div>
        )}
      </AtlasDropdown>
      <div style={{ padding: 24 }}>
        <h2 style={{ textTransform: "uppercase", fontSize: 26 }}>{STAGE_DESCRIPTIONS[stage]}</h2>
        {view.data.lensGroups.map((g) => {
          const color = g.color || getLensFamilyColor(g.lensName);
          return (
            <div
              key={g.lensName}
              style={{ display: "flex", flexWrap: "wrap", gap: 6, margin: "6px 0" }}
            >
              <span style={{ display: "inline-flex", alignItems: "center", gap: 6, minWidth: 140 }}>
                <i style={{ width: 8, height: 8, borderRadius: 4, background: color }} />
                {stageLensName(g.lensName)}
              </span>
              {g.categories.map((c) => {
                const on = c.name === category;
                return (
                  <Link
                    key={c.id}
                    data-category-chip={c.name}
                    href={
                      on
                        ? `/talewright/${slug}`
                        : `/talewright/${slug}?category=${encodeURIComponent(c.name)}`
                    }
                    style={{
                      fontSize: 12,
                      padding: "2px 10px",
                      borderRadius: 10,
                      border: `1px solid ${color}`,
                      background: on ? color : undefined,
                      color: on ? "#fff" : "inherit",
                      textDecoration: "none",
                    }}
                  >
                    {c.name}
                  </Link>
                );
              })}
            </div>
          );
        })}
        <div style={{ display: "flex", margin: "16px 0" }}>
          <span data-count-line="" style={{ flex: 1 }}>
            {stageCountLine(shown.length, filter)}
          </span>
          <Link href="/clinic">Not sure what&apos;s wrong? Try The Clinic →</Link>
        </div>
        {shown.length === 0 ? (
          tier !== "All" && all.length > 0 ? (
            <p>
              No {tier} techniques in this category.{" "}
              {fallback && (
                <button type="button" onClick={() => setTier(fallback.tier)}>
                  {fallback.label}
                </button>
              )}
            </p>
          ) : (
            <p>No techniques found for this filter.</p>
          )
        ) : (
          <TechniqueResults list={shown} view={shape} onOpen={setOpen} />
        )}
      </div>
      <TechniqueWalk ids={shown.map((t) => t.id)} index={open} onIndex={setOpen} />
    </main>
  );
}
