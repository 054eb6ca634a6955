"use client";
import { createContext, useContext } from "react";
import type { BeatWriterRequest } from "./beatWriterRequest";

export interface BeatWriterContextValue {
  openBeatWriter: (request: BeatWriterRequest) => void;
  /** Closes the page's writer (the guided tour moving past its writer step). */
  closeBeatWriter?: () => void;
}

/** Provided by the planner page around the board; components outside it get no writer. */
export const BeatWriterContext = createContext<BeatWriterContextValue | null>(null);

export const useBeatWriter = (): BeatWriterContextValue | null => useContext(BeatWriterContext);
