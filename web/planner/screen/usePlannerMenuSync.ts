"use client";
import { useEffect } from "react";
import {
  enforceMinWidth,
  setCardViewMenu,
  setChapterViewMenu,
  setPlannerMenuActive,
} from "./menuBridge";

/**
 * Keeps the native menu in step with the page: planner items enabled while mounted, the card
 * view radio group (pushed again on every card-view event), the arc band and the minimum width.
 */
export function usePlannerMenuSync(s: {
  cardViewItem: string;
  cardViewEcho: number;
  arcBandOn: boolean;
  minWidth: number;
}) {
  useEffect(() => {
    setPlannerMenuActive(true);
    return () => setPlannerMenuActive(false);
  }, []);
  useEffect(() => setCardViewMenu(s.cardViewItem), [s.cardViewItem, s.cardViewEcho]);
  useEffect(() => setChapterViewMenu(s.arcBandOn), [s.arcBandOn]);
  useEffect(() => enforceMinWidth(s.minWidth), [s.minWidth]);
}
