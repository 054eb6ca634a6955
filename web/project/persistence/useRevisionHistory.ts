"use client";
/**
 * The active board's revision history. The page passes `ready`, the project id and the active
 * board state (`state.board`), and gets the list as a store for `LiveRevisionHistoryPopover`
 * (only what shows the list renders again when an outline is recorded, not the page),
 * `restore(entry)` for the popover's Restore — which returns the next planner state for the page
 * to set — and `clear()` for a new blank project.
 */
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { BoardState, PlannerState } from "@/planner/model/boardTypes";
import {
  appendRevision,
  loadBoardHistory,
  RECORD_DELAY_MS,
  revisionSnapshot,
  snapshotText,
  writeBoardHistory,
  type VersionEntry,
} from "./revisionHistory";
import { restoreRevision } from "./revisionRestore";
import { createStore, type Store } from "./store";

export type RevisionEntries = Store<{ list: VersionEntry[] }>;

export function useRevisionHistory(args: {
  ready: boolean;
  projectId: string;
  board: BoardState | null;
}) {
  const { ready, projectId, board } = args;
  const [entries] = useState<RevisionEntries>(() => createStore({ list: [] as VersionEntry[] }));
  const setEntries = useCallback((list: VersionEntry[]) => entries.set({ list }), [entries]);
  const lastText = useRef<string | null>(null);
  const boardId = board?.id ?? null;

  // A board switch or a new project loads that board's list and forgets the last text.
  useEffect(() => {
    if (!ready || !projectId || !boardId) return;
    let live = true;
    lastText.current = null;
    void loadBoardHistory(projectId, boardId)
      .catch(() => [])
      .then((list) => {
        if (live) setEntries(list);
      });
    return () => {
      live = false;
    };
  }, [ready, projectId, boardId, setEntries]);

  // The outline's text is worked out once per board state, not on every render of the page.
  const snapshot = useMemo(() => (board ? revisionSnapshot(board) : null), [board]);
  const text = useMemo(() => (snapshot ? snapshotText(snapshot) : null), [snapshot]);
  useEffect(() => {
    if (!ready || !snapshot || text === null || !projectId || !boardId) return;
    const timer = setTimeout(() => {
      if (text === lastText.current) return;
      lastText.current = text;
      const list = appendRevision(entries.get().list, snapshot, Date.now());
      setEntries(list);
      void writeBoardHistory(projectId, boardId, list);
    }, RECORD_DELAY_MS);
    return () => clearTimeout(timer);
    // Keyed on the outline's text: other board changes do not restart the timer.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [ready, text, projectId, boardId]);

  const restore = useCallback(
    (state: PlannerState, entry: VersionEntry): PlannerState => restoreRevision(state, entry),
    [],
  );
  const clear = useCallback(() => {
    setEntries([]);
    lastText.current = null;
  }, [setEntries]);
  return { entries, restore, clear };
}
