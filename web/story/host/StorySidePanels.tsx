"use client";
// The planner page's side panels for characters and locations. Each engine is fetched the
// first time it opens, so neither is part of the planner's start bundle.
import { useEffect, useRef, useState } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerHostProps } from "@/planner/screen/PlannerPage";
import type { PlannerState } from "@/planner/model/boardTypes";
import {
  allLocations,
  deleteCharacter,
  deleteLocation,
  renameCharacterEverywhere,
  renameLocationEverywhere,
} from "@/planner/model/storyOps";
import { sceneMotivations } from "@/planner/model/sceneMotivations";
import { closeSidePanel, openSidePanel, type EngineState } from "@/planner/screen/screenState";
import { buildBeatRequest } from "@/planner/screen/beatRequests";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import {
  addExtra,
  orphanForEngine,
  pillOrderedChars,
  setCharEntries,
  setLocationProfile,
  setNamed,
} from "./pageStory";
import { useRenameMerge } from "./useRenameMerge";
import { ThreadSidePanels } from "./ThreadSidePanels";
import { photosFromPhotoCards } from "@/planner/model/photoCardPhotos";
import { engineNoteProps } from "@/planner/notes/engineNotes";
import {
  applyCharacterMentions,
  scanCharacterMentions,
  type MentionResult,
} from "@/planner/model/mentionScan";
import { CharacterMentionsDialog } from "@/story/characters/CharacterMentionsDialog";

const CharacterEngine = lazyPart(() =>
  import("@/story/characters/CharacterEngine").then((m) => m.default),
);
const LocationEngine = lazyPart(() =>
  import("@/story/locations/LocationEngine").then((m) => m.default),
);

export function StorySidePanels({ model, update, actions }: PlannerHostProps) {
  const p = model.planner;
  const s = model.screen;
  const writer = useBeatWriter();
  // The character chips and the location focus are the beat filter's (page state).
  const charFilter = s.filters.selChars;
  const locFilter = s.filters.locationFilter;
  const setCharFilter = (f: (cur: string[]) => string[]) =>
    update((m) => ({
      ...m,
      screen: {
        ...m.screen,
        filters: { ...m.screen.filters, selChars: f(m.screen.filters.selChars) },
      },
    }));
  const setLocFilter = (f: (cur: string | null) => string | null) =>
    update((m) => ({
      ...m,
      screen: {
        ...m.screen,
        filters: { ...m.screen.filters, locationFilter: f(m.screen.filters.locationFilter) },
      },
    }));
  const [mentions, setMentions] = useState<MentionResult[] | null>(null);
  const latest = useRef(p);
  latest.current = p;

  const edit = (op: (pl: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const read = () => latest.current;
  const renameFilters = (from: string, to: string) => {
    setCharFilter((f) => [...new Set(f.map((n) => (n === from ? to : n)))]);
    setLocFilter((l) => (l === from ? to : l));
  };
  const { rename, dialog } = useRenameMerge(edit, read, renameFilters);

  // Photo Cards that name a character give it their picture while it has none.
  const board = p?.board;
  useEffect(() => {
    const cur = latest.current;
    if (!cur || !Object.keys(photosFromPhotoCards(cur)).length) return;
    update((m) => {
      if (!m.planner) return m;
      const found = photosFromPhotoCards(m.planner);
      if (!Object.keys(found).length) return m;
      const story = m.planner.story;
      return {
        ...m,
        planner: {
          ...m.planner,
          story: { ...story, charPhotos: { ...story.charPhotos, ...found } },
        },
      };
    });
  }, [board, p?.boards, p?.story.extraChars, p?.story.charProfiles, p?.story.charPhotos, update]);

  if (!p) return dialog;
  const host = { model, update, actions };
  const b = p.board;
  const setEngine = (key: "char" | "location", st: EngineState) =>
    update((m) => {
      const field = key === "char" ? "charEngineState" : "locationEngineState";
      const sc = st === "closed" ? closeSidePanel(m.screen, key) : openSidePanel(m.screen, key);
      return { ...m, screen: { ...sc, [field]: st } };
    });
  const orphan = (spec: Parameters<typeof orphanForEngine>[1]) => {
    let slot: number | null = null;
    edit((cur) => {
      const r = orphanForEngine(cur, spec);
      slot = r.slot;
      return r.state;
    });
    return slot;
  };
  const navigate = (slot: number) => {
    const cur = read();
    const req = cur && buildBeatRequest(cur, edit, slot, -1);
    if (req && writer) writer.openBeatWriter(req);
  };
  const titles = {
    slotTitles: b.slotTitles,
    stackTitles: b.stackTitles,
    nonNullMask: b.slots.map((c) => !!c),
    stackCounts: b.stacks.map((st) => st?.length ?? 0),
  };
  const st = p.story;
  const consumeFocus = () => update((m) => ({ ...m, screen: { ...m.screen, focusChar: null } }));

  return (
    <>
      {s.charEngineState !== "closed" && (
        <CharacterEngine
          state={s.charEngineState}
          onStateChange={(v) => setEngine("char", v)}
          onScanCharacters={() => setMentions(scanCharacterMentions(p, pillOrderedChars(p)))}
          allChars={pillOrderedChars(p)}
          charColors={st.charColors}
          onColorChange={(n, c) => edit((x) => setNamed(x, "charColors", n, c))}
          charProfiles={st.charProfiles}
          onProfileChange={(n, l) => edit((x) => setCharEntries(x, "charProfiles", n, l))}
          charBios={st.charBios}
          onCharBioChange={(n, bio) => edit((x) => setNamed(x, "charBios", n, bio))}
          charFacts={st.charFacts}
          onCharFactsChange={(n, l) => edit((x) => setCharEntries(x, "charFacts", n, l))}
          charBackstory={st.charBackstory}
          onCharBackstoryChange={(n, l) => edit((x) => setCharEntries(x, "charBackstory", n, l))}
          charPhotos={st.charPhotos}
          onCharPhotosChange={(map) =>
            edit((x) => ({ ...x, story: { ...x.story, charPhotos: map } }))
          }
          activeFilters={charFilter}
          onToggleFilter={(n) =>
            setCharFilter((f) => (f.includes(n) ? f.filter((x) => x !== n) : [...f, n]))
          }
          onClearFilters={() => setCharFilter(() => [])}
          slotMotivations={sceneMotivations(p)}
          {...titles}
          onNavigateToSlot={navigate}
          onAddChar={(n) => edit((x) => addExtra(x, "chars", n))}
          onRename={(from, to) => rename(renameCharacterEverywhere, from, to)}
          onDeleteChar={(n) => {
            edit((x) => deleteCharacter(x, n));
            setCharFilter((f) => f.filter((x) => x !== n));
          }}
          onAddOrphanScene={orphan}
          charOrder={st.charOrder}
          onCharOrderChange={(o) => edit((x) => ({ ...x, story: { ...x.story, charOrder: o } }))}
          onCharPillOrderChange={(names) =>
            edit((x) => ({ ...x, story: { ...x.story, charPillOrder: names } }))
          }
          openCanvasSignal={s.charCanvasSignal}
          focusChar={s.focusChar}
          onFocusCharConsumed={consumeFocus}
          {...engineNoteProps(p, update, "chars")}
        />
      )}
      {s.locationEngineState !== "closed" && (
        <LocationEngine
          state={s.locationEngineState}
          onStateChange={(v) => setEngine("location", v)}
          allLocations={allLocations(p)}
          locationProfiles={st.locationProfiles}
          onProfileChange={(n, prof) => edit((x) => setLocationProfile(x, n, prof))}
          slotLocations={b.slotLocations}
          {...titles}
          onNavigateToSlot={navigate}
          activeFilter={locFilter}
          onToggleFilter={(n) => setLocFilter((l) => (l === n ? null : n))}
          onAddLocation={(n) => edit((x) => addExtra(x, "locations", n))}
          onDeleteLocation={(n) => {
            edit((x) => deleteLocation(x, n));
            setLocFilter((l) => (l === n ? null : l));
          }}
          onRename={(from, to) => rename(renameLocationEverywhere, from, to)}
          onAddOrphanScene={orphan}
          {...engineNoteProps(p, update, "locations")}
        />
      )}
      <ThreadSidePanels {...host} />
      {dialog}
      {mentions && (
        <CharacterMentionsDialog
          results={mentions}
          onApply={(chosen) => {
            edit((x) => applyCharacterMentions(x, chosen));
            setMentions(null);
          }}
          onClose={() => setMentions(null)}
        />
      )}
    </>
  );
}
