"use client";
// The page's one beat writer: always mounted, open while a beat request is set. It steps through
// the board's beats, keeps the draft status on the board, and hands back what it holds whenever
// the page asks held-back fields for their text (before a save, a quit or closing the project).
import { useEffect, useMemo, useRef } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import { onFlushPendingEdits } from "@/cards/scene/pendingEdits";
import { BeatWriter } from "@/writer/editor/BeatWriter";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import { flushOpenBeatWriters } from "@/writer/editor/flushRegistry";
import { beatStatusOf, buildBeatRequest, setBeatStatus, type PlannerEdit } from "./beatRequests";
import { beatNeighbours, beatSequence } from "./beatSequence";
import { beatToolProps, contextThreadProps } from "./beatTools";
import { usePlannerSprint } from "./sprintMount";
import { plannerRecord, usePlannerRecord } from "./writingRecordHost";
import { sceneNoteBadges, useWriterNotes } from "@/planner/notes/writerNotesMount";
import { requestHasContext, useSceneContext } from "@/planner/notes/sceneContextMount";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { anyThreadPathShown } from "@/story/host/threadPage";

export interface PlannerBeatWriterProps {
  planner: PlannerState | null;
  request: BeatWriterRequest | null;
  setRequest: (r: BeatWriterRequest | null) => void;
  edit: PlannerEdit;
  onEditActivity?: () => void;
  /** The writer's technique button: the page's card preview. */
  onOpenTech?: (id: number) => void;
}

export function PlannerBeatWriter({
  planner,
  request,
  setRequest,
  edit,
  onEditActivity,
  onOpenTech,
}: PlannerBeatWriterProps) {
  useEffect(() => onFlushPendingEdits(flushOpenBeatWriters), []);
  const plannerRef = useRef(planner);
  plannerRef.current = planner;

  const board = planner?.board ?? null;
  const seq = useMemo(() => (board ? beatSequence(board) : []), [board]);
  const { prev, next } = beatNeighbours(seq, request?.slotIdx, request?.stackIdx);
  // Built from the latest state when used, so a beat opened later gets its current text.
  const build = (slot: number, stack: number) => {
    const p = plannerRef.current;
    return p ? buildBeatRequest(p, edit, slot, stack) : null;
  };
  const go = (to: typeof prev) => {
    const r = to && build(to.slotIdx, to.stackIdx);
    if (r) setRequest(r);
  };
  const projectId = planner?.projectId ?? null;
  // Text the writer hands back after the project changed under it belongs to no beat here.
  const guarded = useMemo(() => {
    if (!request) return null;
    const owner = plannerRef.current?.projectId;
    return {
      ...request,
      onNoteChange: (t: string) => {
        if (plannerRef.current?.projectId === owner) request.onNoteChange(t);
      },
    };
  }, [request]);
  const shownFor = useRef(projectId);
  useEffect(() => {
    if (shownFor.current !== projectId) setRequest(null);
    shownFor.current = projectId;
  }, [projectId, setRequest]);
  const open = !!guarded && !!planner;
  const record = usePlannerRecord();
  const sprint = usePlannerSprint();
  const dark = useTheme().theme === "obsidian";
  const renderNotes = useWriterNotes(planner, edit, open ? request : null, dark);
  const sceneContext = useSceneContext(planner, edit, open ? request : null, dark);
  // The scene's questions and plants, raised at the open beat.
  const renderContext =
    sceneContext && planner && request && typeof request.slotIdx === "number"
      ? (...[onClose, width, extra]: Parameters<typeof sceneContext>) =>
          sceneContext(onClose, width, {
            ...contextThreadProps(
              planner,
              edit,
              request.slotIdx as number,
              request.stackIdx != null && request.stackIdx >= 0 ? request.stackIdx : null,
            ),
            ...extra,
          })
      : sceneContext;

  return (
    <BeatWriter
      open={open}
      request={open ? guarded : null}
      onClose={() => setRequest(null)}
      beatStatus={planner && request ? beatStatusOf(planner, request) : null}
      onBeatStatusChange={(st) => request && setBeatStatus(edit, request, st)}
      navSeq={seq}
      hasPrev={!!prev}
      hasNext={!!next}
      prevBeatTitle={prev?.title ?? null}
      nextBeatTitle={next?.title ?? null}
      onNavigatePrev={() => go(prev)}
      onNavigateNext={() => go(next)}
      onBuildSplitRequest={build}
      onEditActivity={onEditActivity}
      recordWriting={record.tracking}
      onWritingSession={(s) => plannerRecord.onSession(s)}
      sprintCtx={sprint.ctx}
      sprintWordsWritten={sprint.words}
      writingStyle={board?.writingStyle ?? undefined}
      onOpenTech={onOpenTech}
      renderNotes={renderNotes}
      renderContext={renderContext}
      contextFirst={requestHasContext(request)}
      suppressEscape={!!planner && anyThreadPathShown(planner)}
      notesBadges={sceneNoteBadges(planner, request)}
      {...(planner && typeof request?.slotIdx === "number"
        ? beatToolProps(planner, edit, request.slotIdx)
        : {})}
    />
  );
}
