"use client";
// The arcs overview on the planner page: shown while the arcs flag is set, fed from the project's
// story records and the active board, loaded the first time it opens.
import { useMemo } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerState } from "@/planner/model/boardTypes";
import { cardPositionByUid, slotStyle } from "@/planner/model/boardState";
import { allChars } from "@/planner/model/storyOps";
import { buildArcStep } from "@/planner/model/threadsAtCard";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import { arcActs, withArcNote } from "@/overviews/arcs/arcInputs";
import type { ArcNoteEditorSlot } from "@/overviews/arcs/MatrixView";
import { buildBeatRequest } from "./beatRequests";
import type { PlannerHostProps } from "./PlannerPage";
import { openArcInPanel } from "@/story/host/threadPage";

const ArcsOverview = lazyPart(() =>
  import("@/overviews/arcs/ArcsOverview").then((m) => m.ArcsOverview),
);

export function ArcsMount({
  model,
  update,
  NoteEditor,
}: PlannerHostProps & { NoteEditor?: ArcNoteEditorSlot }) {
  const writer = useBeatWriter();
  const p = model.planner;
  const open = model.screen.arcsOpen;
  const board = p?.board ?? null;
  const inputs = useMemo(() => {
    if (!open || !p || !board) return null;
    const n = board.slots.length;
    const pad = <T,>(xs: readonly T[]) => Array.from({ length: n }, (_, i) => xs[i] ?? null);
    return {
      slotTitles: pad(board.slotTitles),
      stackTitles: pad(board.stackTitles),
      cardUidToPos: cardPositionByUid(board),
      allChars: allChars(p),
      ...arcActs(board, p.chapterActMap),
    };
    // Rebuilt only while open and when the board or the project's names change.
  }, [open, p, board]);
  if (!p || !inputs) return null;
  const edit = (op: (s: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const close = () => update((m) => ({ ...m, screen: { ...m.screen, arcsOpen: false } }));
  return (
    <ArcsOverview
      storyQuestions={p.story.storyQuestions}
      plantPayoffs={p.story.plantPayoffs}
      knowledgeItems={p.story.knowledgeItems}
      {...inputs}
      charColors={p.story.charColors}
      initialView={model.screen.arcsInitialView}
      tourViewTick={model.screen.tourViewTick}
      beatStyleOf={(slot, stack) => slotStyle(p.board, slot, stack)}
      NoteEditor={NoteEditor}
      onClose={close}
      onOpenBeat={(slot, stack) => {
        const r = buildBeatRequest(p, edit, slot, stack ?? -1);
        if (r) writer?.openBeatWriter(r);
      }}
      onUpdateArcNote={(kind, id, slot, note) =>
        edit((s) => ({ ...s, story: withArcNote(s.story, kind, id, slot, note) }))
      }
      onBuildArcStep={(kind, id, step) => edit((s) => buildArcStep(s, kind, id, step))}
      onEditArc={(kind, id) => update((m) => openArcInPanel(m, kind, id))}
    />
  );
}
