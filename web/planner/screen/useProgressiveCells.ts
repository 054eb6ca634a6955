"use client";
import { startTransition, useEffect, useState } from "react";
import { CARD_GAP, CARD_WIDTH } from "@/cards/scene/sceneCardLogic";

// A large board is drawn in steps: the cells in view at once, the rest a few at a time after
// the first paint, so opening a project of hundreds of scenes shows its board
// without waiting for every card. Small boards are drawn whole.
export const PROGRESSIVE_FROM = 80;
const FIRST = 12;
const STEP = 6;

// The first step draws the cells a lane shows across the window and one more: drawing a card
// (and painting its symbols) is the cost of opening, so cards out of sight wait for the steps.
function firstCells(): number {
  if (typeof window === "undefined" || !window.innerWidth) return FIRST;
  return Math.min(FIRST, Math.ceil(window.innerWidth / (CARD_WIDTH + CARD_GAP)) + 1);
}

// Lanes past the first two start one step later: a window seldom shows more than two lanes of
// full cards, and a lower lane in sight gets its first cards with the next step.
const SHOWN_LANES = 2;

/**
 * How many cells of each lane (by its index) to draw now. Starts again for another board (`boardKey`) and
 * jumps to all when a cell must be shown (`showAll`), e.g. to scroll to it.
 */
export function useProgressiveCells(
  boardKey: string,
  cellCount: number,
  longestLane: number,
  showAll: boolean,
): (lane: number) => number {
  const whole = cellCount < PROGRESSIVE_FROM;
  const start = () => ({ key: boardKey, limit: whole ? Infinity : firstCells() });
  const [state, setState] = useState(start);
  const [first] = useState(firstCells);
  const current = state.key === boardKey ? state.limit : start().limit;
  if (state.key !== boardKey) setState({ key: boardKey, limit: current });
  const limit = showAll ? Infinity : current;

  useEffect(() => {
    if (limit === Infinity) return;
    if (limit >= longestLane) {
      setState({ key: boardKey, limit: Infinity });
      return;
    }
    const t = setTimeout(
      () =>
        startTransition(() =>
          setState((s) => (s.key === boardKey ? { ...s, limit: s.limit + STEP } : s)),
        ),
      0,
    );
    return () => clearTimeout(t);
  }, [boardKey, longestLane, limit]);
  return (lane) => (lane < SHOWN_LANES ? limit : Math.max(0, limit - first));
}
