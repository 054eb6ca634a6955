"use client";
// The beat filter on the planner page: the matcher over the active board, its dialog, and the
// orphan-scene bar that the Develop view's lane and the Chapters view's shelf carry.
import { useMemo, type ReactNode } from "react";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { allChars, allLocations } from "@/planner/model/storyOps";
import {
  actOptions,
  beatFilterMatch,
  colorOptions,
  orphanActOptions,
  orphanSlotPasses,
  type BeatFilterState,
  type BeatMatch,
  type OrphanFilterState,
} from "@/planner/model/beatFilter";
import { BeatFilterDialog } from "@/overviews/filter/BeatFilterDialog";
import { OrphanFilterBar } from "@/overviews/filter/OrphanFilterBar";
import type { PlannerHostProps } from "./PlannerPage";
import type { PageModel } from "./screenState";

type Update = PlannerHostProps["update"];

/** The matcher of the active board under the page's filter state. */
export function useBeatMatch(model: PageModel): BeatMatch | undefined {
  const p = model.planner;
  const f = model.screen.filters;
  return useMemo(() => (p ? beatFilterMatch(p.board, p.story, p.activeId, f) : undefined), [p, f]);
}

export const setFilters = (update: Update, filters: BeatFilterState) =>
  update((m) => ({ ...m, screen: { ...m.screen, filters } }));

/**
 * The orphan bar with what it lets through, for the lane or the shelf. The same object while the
 * board, the filter and the options stay, so a view drawn from it need not be drawn again.
 */
export function useOrphanFilter(
  model: PageModel,
  update: Update,
  opts: { withRecent?: boolean; placeholder?: string } = {},
): { bar: ReactNode; passes: (slot: number) => boolean; recentFirst: boolean } | null {
  const p = model.planner;
  const state = model.screen.orphanFilter;
  const { withRecent, placeholder } = opts;
  const lists = useMemo(() => (p ? { chars: allChars(p), locations: allLocations(p) } : null), [p]);
  return useMemo(() => {
    if (!p || !lists) return null;
    const onChange = (orphanFilter: OrphanFilterState) =>
      update((m) => ({ ...m, screen: { ...m.screen, orphanFilter } }));
    return {
      bar: (
        <OrphanFilterBar
          state={state}
          onChange={onChange}
          acts={orphanActOptions(p.board)}
          characters={lists.chars}
          locations={lists.locations}
          withRecent={withRecent}
          placeholder={placeholder}
        />
      ),
      passes: (slot: number) => orphanSlotPasses(p.board, state, slot),
      recentFirst: state.recentFirst,
    };
  }, [p, lists, state, update, withRecent, placeholder]);
}

/** "Filter beats", shown while the page's dialog flag is set. */
export function BeatFilterMount({ model, update }: PlannerHostProps) {
  const dark = useTheme().theme === "obsidian";
  const match = useBeatMatch(model);
  const p = model.planner;
  if (!p || !match || !model.screen.dialogs.beatFilter) return null;
  const s = model.screen;
  return (
    <BeatFilterDialog
      filters={s.filters}
      onChange={(f) => setFilters(update, f)}
      onClose={() =>
        update((m) => ({
          ...m,
          screen: { ...m.screen, dialogs: { ...m.screen.dialogs, beatFilter: false } },
        }))
      }
      characters={allChars(p)}
      charColors={p.story.charColors}
      locations={allLocations(p)}
      acts={actOptions(p.board)}
      colors={colorOptions(p.board)}
      hideResearch={s.chapterView && !s.manuscriptView}
      matchCount={match.matchCount}
      total={match.total}
      isDark={dark}
    />
  );
}
