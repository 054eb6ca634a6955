"use client";
// Probe on the planner page: every board's scenes (the active board's live arrays, the others'
// records as the page holds them) and the characters' entries; toggled by Ctrl+K and the menu.
import { useMemo } from "react";
import { lazyPart } from "@/frame/lazyPart";
import { boardStateFromRecord } from "@/planner/model/boardState";
import { defaultResolver } from "@/planner/model/boards";
import type { BoardState } from "@/planner/model/boardTypes";
import { sceneMotivations } from "@/planner/model/sceneMotivations";
import type { ProbeBoard } from "@/overviews/probe/probeModel";
import { jumpToSlot } from "./boardSwitch";
import type { PlannerHostProps } from "./PlannerPage";
import { openSidePanel } from "./screenState";

const ProbeSearch = lazyPart(() =>
  import("@/overviews/probe/ProbeSearch").then((m) => m.ProbeSearch),
);

const view = (b: BoardState, motivations?: BoardState["slotCharMotivations"]): ProbeBoard => ({
  id: b.id,
  name: b.name,
  chapterTitles: b.chapterTitles,
  slotTitles: b.slotTitles,
  slotNotes: b.slotNotes,
  slotChars: b.slotChars,
  slotLocations: b.slotLocations,
  slotBeatDescs: b.slotBeatDescs,
  slotPovChars: b.slotPovChars,
  slotColors: b.slotColors,
  stackTitles: b.stackTitles,
  stackNotes: b.stackNotes,
  stackChars: b.stackChars,
  slotPurposes: b.slotPurposes,
  slotCharMotivations: motivations ?? b.slotCharMotivations,
});

export function ProbeMount({ model, update }: PlannerHostProps) {
  const p = model.planner;
  const open = model.screen.probeOpen && !!p;
  const records = p?.boards;
  const activeId = p?.activeId;
  // The other boards are read from the records the page holds; their texts live there too.
  const others = useMemo(
    () =>
      open && records
        ? new Map(
            records
              .filter((r) => r.id !== activeId)
              .map((r) => [r.id, view(boardStateFromRecord(r, defaultResolver))]),
          )
        : null,
    [open, records, activeId],
  );
  const active = useMemo(
    () =>
      open && p
        ? view(p.board, sceneMotivations(p) as unknown as BoardState["slotCharMotivations"])
        : null,
    [open, p],
  );
  const boards = useMemo(
    () =>
      records && active && others
        ? records.map((r) => (r.id === activeId ? active : others.get(r.id)!))
        : [],
    [records, active, others, activeId],
  );
  if (!p || !open) return null;
  const st = p.story;
  const close = () => update((m) => ({ ...m, screen: { ...m.screen, probeOpen: false } }));
  return (
    <ProbeSearch
      open
      onClose={close}
      boards={boards}
      storyQuestions={st.storyQuestions}
      charProfiles={st.charProfiles}
      charFacts={st.charFacts}
      charBackstory={st.charBackstory}
      onNavigate={(boardId, slot) =>
        jumpToSlot(update, () => model, boardId, slot, { openStack: true })
      }
      onOpenChar={(name) =>
        update((m) => ({
          ...m,
          screen: {
            ...openSidePanel(m.screen, "char"),
            charEngineState: "full",
            focusChar: name,
            probeOpen: false,
          },
        }))
      }
    />
  );
}
