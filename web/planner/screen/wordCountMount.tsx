"use client";
// The planner's word-count host: the day's history entry written 4 s after the written total
// changes (and at once before a save, a close or a quit), and the Word Count side panel.
import { useEffect, useMemo, useRef, type ComponentType } from "react";
import type { BoardState, PlannerState } from "@/planner/model/boardTypes";
import { trackGroupsInSlotOrder } from "@/planner/model/boardState";
import { onFlushPendingEdits } from "@/cards/scene/pendingEdits";
import { slotWordCounts, stackWordCounts } from "@/reports/model/sceneWords";
import { WordCountPanel } from "@/reports/progress/WordCountPanel";
import { writtenTotal, type WordCountInputs } from "@/reports/progress/wordCountFigures";
import { HISTORY_DELAY_MS, recordDayTotal } from "@/reports/progress/wordHistory";
import type { PlannerHostProps, PlannerMounts } from "./PlannerPage";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";

/** The counts of the active board the panel and the history read. */
export function wordCountInputsOf(b: BoardState): WordCountInputs {
  const n = b.slots.length;
  const texts = {
    notes: b.slotNotes,
    slotModes: b.slotModes,
    stackNotes: b.stackNotes,
    stackModes: b.stackModes,
  };
  return {
    slotModes: b.slotModes as (string | null)[],
    slotWordCounts: b.slotWordCounts,
    stackWordCounts: b.stackWordCounts,
    slotActualWordCounts: slotWordCounts(texts, n),
    stackActualWordCounts: stackWordCounts(texts, n),
  };
}

const withBoard = (s: PlannerState, patch: Partial<BoardState>): PlannerState => ({
  ...s,
  board: { ...s.board, ...patch },
});

function useDailyHistory({ model, update }: PlannerHostProps) {
  const board = model.planner?.board ?? null;
  const total = useMemo(() => (board ? writtenTotal(wordCountInputsOf(board)) : null), [board]);
  const pending = useRef<(() => void) | null>(null);
  // `flushing`: before a save, close or quit, where a first-ever entry (no words written yet,
  // only the baseline) waits for the next opening rather than making the project unsaved.
  const write = (flushing = false) =>
    update((m) => {
      const p = m.planner;
      // An example story is nobody's writing: its day entries would only mark it as changed.
      if (!p || m.screen.isDemo) return m;
      if (flushing && !Object.keys(p.board.wordHistory).length) return m;
      const history = recordDayTotal(p.board.wordHistory, writtenTotal(wordCountInputsOf(p.board)));
      return history === p.board.wordHistory
        ? m
        : { ...m, planner: withBoard(p, { wordHistory: history }) };
    });
  const writeRef = useRef(write);
  writeRef.current = write;
  useEffect(() => {
    if (total === null) return;
    const t = setTimeout(() => {
      pending.current = null;
      writeRef.current();
    }, HISTORY_DELAY_MS);
    pending.current = () => {
      clearTimeout(t);
      pending.current = null;
      writeRef.current(true);
    };
    return () => clearTimeout(t);
  }, [total, board?.id]);
  // A save, a close or a quit asks held-back edits first: the day's entry goes with them.
  useEffect(() => onFlushPendingEdits(() => pending.current?.()), []);
}

function WordCountHost(host: PlannerHostProps) {
  useDailyHistory(host);
  const { model, update } = host;
  const p = model.planner;
  if (!p || !model.screen.wordCountOpen) return null;
  const b = p.board;
  const edit = (op: (s: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const close = () => update((m) => ({ ...m, screen: { ...m.screen, wordCountOpen: false } }));
  return (
    <WordCountPanel
      {...wordCountInputsOf(b)}
      onClose={close}
      displaySlots={b.slots}
      displayTitles={b.slotTitles}
      displayStackSlots={b.stacks}
      displayStackTitles={b.stackTitles}
      chapterGroups={trackGroupsInSlotOrder(b, [])}
      onSlotWordCountChange={(slot, v) => edit((s) => setSlotField(s, "slotWordCounts", slot, v))}
      onStackWordCountChange={(slot, k, v) =>
        edit((s) => setStackField(s, "stackWordCounts", slot, k, v))
      }
      targetWordCount={b.targetWordCount}
      onTargetChange={(v) => edit((s) => withBoard(s, { targetWordCount: v }))}
      targetDeadline={b.targetDeadline}
      onDeadlineChange={(d) => edit((s) => withBoard(s, { targetDeadline: d }))}
      wordHistory={b.wordHistory}
    />
  );
}

/** The page's mounts with the word-count host added beside the given side panels. */
export function withWordCount(mounts: PlannerMounts = {}): PlannerMounts {
  const Given = mounts.SidePanels;
  const SidePanels: ComponentType<PlannerHostProps> = (host) => (
    <>
      <WordCountHost {...host} />
      {Given && <Given {...host} />}
    </>
  );
  return { ...mounts, SidePanels };
}
