"use client";
// The card library on the planner page: the starter bar in the header, the library panel below
// the board and the card preview (technique modal or psychology viewer) above everything.
import { useCallback, useEffect, useMemo, useState, type DragEvent, type ReactNode } from "react";
import type { Card } from "@/cards/model/card";
import { latestOnly } from "@/frame/latestOnly";
import { addCardToActiveTrack } from "@/planner/model/slotOps";
import type { PlannerState } from "@/planner/model/boardTypes";
import { CHAPTER_PALETTE } from "@/planner/model/external";
import { readFavouriteOrder, saveFavouriteOrder } from "@/project/workingCopy/globalStores";
import { fetchPsychRecord, previewTarget, type PreviewTarget } from "@/cards/library/cardPreview";
import { LibraryPanel, type LibraryTab } from "@/cards/library/LibraryPanel";
import { PsychCardViewer } from "@/cards/library/PsychCard";
import { psychView, type PsychView } from "@/cards/library/records";
import { StarterBar } from "@/cards/library/StarterBar";
import { navigateTo } from "@/cards/library/navigation";
import { TechniqueDetailModal } from "@/cards/library/TechniqueDetailModal";
import type { SearchableTemplate } from "@/cards/library/librarySearch";
import type { StoryTemplate } from "@/templates/library/storyTemplates";
import type { PlannerEdit } from "./beatRequests";
import type { PlannerHostProps } from "./PlannerPage";
import { chooseTemplate } from "./templatesMount";

const LAST_MARKER_COLOR_KEY = "qx-last-marker-color";

/**
 * `openCardPreview`: a psychology id fetches its record for the viewer; any other id is the
 * chosen technique. Only the newest choice is shown, however the answers arrive.
 */
export function useCardPreview(dark: boolean): {
  openCardPreview: (id: number) => void;
  overlay: ReactNode;
} {
  const [techId, setTechId] = useState<number | null>(null);
  const [psych, setPsych] = useState<PsychView | null>(null);
  // Every choice supersedes the ones before it, so a slow psychology answer never lands late.
  const choose = useMemo(
    () =>
      latestOnly(async (t: PreviewTarget) =>
        t.kind === "psych" ? await fetchPsychRecord(t.psychId) : null,
      ),
    [],
  );
  const openCardPreview = useCallback(
    (id: number) => {
      const t = previewTarget(id);
      const answer = choose(t);
      if (t.kind === "technique") {
        setPsych(null);
        setTechId(t.id);
        return;
      }
      void answer
        .then((r) => {
          if (r.stale || !r.value) return;
          setTechId(null);
          setPsych(psychView(r.value));
        })
        .catch(() => {});
    },
    [choose],
  );
  const overlay = (
    <>
      {techId !== null && (
        <TechniqueDetailModal
          techniqueId={techId}
          darkMode={dark}
          onClose={() => setTechId(null)}
        />
      )}
      {psych && <PsychCardViewer card={psych} onClose={() => setPsych(null)} />}
    </>
  );
  return { openCardPreview, overlay };
}

/** The library panel's tab and open deck, and the starter bar's jump to the favourites. */
/**
 * The template library's structures and stack templates for the library search, loaded the first
 * time the library panel is shown (the library is large and the welcome screen has no use for it);
 * a row opens the apply dialog as the templates browser does.
 */
export function useLibraryTemplates(
  update: PlannerHostProps["update"],
  wanted: boolean,
): {
  templates: readonly StoryTemplate[];
  open: (t: StoryTemplate) => void;
} {
  const [templates, setTemplates] = useState<readonly StoryTemplate[]>([]);
  const [asked, setAsked] = useState(false);
  if (wanted && !asked) setAsked(true);
  useEffect(() => {
    if (!asked) return;
    let live = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    // Only the search reads them, once the writer types: they load after the frame that first
    // shows the panel (and the board opened with it), not inside the work of drawing it.
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => {
        void import("@/templates/library/storyTemplates").then(
          (lib) => live && setTemplates(lib.searchableTemplates(lib.STORY_TEMPLATES)),
        );
      }, 0);
    });
    return () => {
      live = false;
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [asked]);
  const open = useCallback((t: StoryTemplate) => chooseTemplate(update, t), [update]);
  return useMemo(() => ({ templates, open }), [templates, open]);
}

export function useLibraryView() {
  const [tab, setTab] = useState<LibraryTab>("favourites");
  const [deckId, setDeckId] = useState<string | null>(null);
  const jumpToFavourites = useCallback(() => {
    setTab("favourites");
    setDeckId(null);
    setTimeout(
      () =>
        document
          .getElementById("planner-fav-panel")
          ?.scrollIntoView({ behavior: "smooth", block: "start" }),
      60,
    );
  }, []);
  return { tab, setTab, deckId, setDeckId, jumpToFavourites };
}

function readLastMarkerColor(): string {
  try {
    return window.localStorage.getItem(LAST_MARKER_COLOR_KEY) || CHAPTER_PALETTE[0];
  } catch {
    return CHAPTER_PALETTE[0];
  }
}

export function markerId(now: number = Date.now()): string {
  return `m-${now}-${Math.random().toString(36).slice(2, 8)}`;
}

/** A new story marker at the end of the board. */
export function addMarkerAtEnd(s: PlannerState, color: string, id = markerId()): PlannerState {
  const marker = { id, label: "Day 1", color, position: s.board.slots.length };
  return { ...s, board: { ...s.board, storyMarkers: [...s.board.storyMarkers, marker] } };
}

export interface LibraryDrag {
  onCardDragStart?: (e: DragEvent, card: Card) => void;
  onSearchDragStart?: (e: DragEvent, card: Card) => void;
  onMarkerDragStart?: (e: DragEvent) => void;
  onDragEnd?: () => void;
  /** Selects a new marker for editing. */
  onMarkerAdded?: (id: string) => void;
}

export function PlannerStarterBar({
  edit,
  projectOpen,
  onJumpToFavourites,
  drag,
}: {
  edit: PlannerEdit;
  projectOpen: boolean;
  onJumpToFavourites: () => void;
  drag?: LibraryDrag;
}) {
  return (
    <StarterBar
      onAdd={(c) => edit((s) => addCardToActiveTrack(s, c))}
      onCardDragStart={drag?.onCardDragStart}
      onCardDragEnd={drag?.onDragEnd}
      onAddMarker={() => {
        const id = markerId();
        edit((s) => addMarkerAtEnd(s, readLastMarkerColor(), id));
        drag?.onMarkerAdded?.(id);
      }}
      onMarkerDragStart={drag?.onMarkerDragStart}
      onMarkerDragEnd={drag?.onDragEnd}
      navigate={navigateTo}
      projectOpen={projectOpen}
      onJumpToFavourites={onJumpToFavourites}
    />
  );
}

export interface PlannerLibraryPanelProps<T extends SearchableTemplate> {
  planner: PlannerState;
  edit: PlannerEdit;
  view: ReturnType<typeof useLibraryView>;
  openCardPreview: (id: number) => void;
  templates?: readonly T[];
  onOpenTemplate?: (t: T) => void;
  drag?: LibraryDrag;
}

export function PlannerLibraryPanel<T extends SearchableTemplate>(p: PlannerLibraryPanelProps<T>) {
  const [order, setOrder] = useState<number[]>(() => readFavouriteOrder());
  return (
    <LibraryPanel
      board={p.planner.board}
      tab={p.view.tab}
      onTabChange={p.view.setTab}
      openDeckId={p.view.deckId}
      onOpenDeckChange={p.view.setDeckId}
      onAdd={(c) => p.edit((s) => addCardToActiveTrack(s, c))}
      onOpenCard={p.openCardPreview}
      favouriteOrder={order}
      onFavouriteOrderChange={(next, persist) => {
        setOrder(next);
        if (persist) saveFavouriteOrder(next);
      }}
      templates={p.templates}
      onOpenTemplate={p.onOpenTemplate}
      navigate={navigateTo}
      onCardDragStart={p.drag?.onCardDragStart}
      onSearchDragStart={p.drag?.onSearchDragStart}
      onDragEnd={p.drag?.onDragEnd}
    />
  );
}
