"use client";
import { createContext, useContext, useEffect, useMemo, useRef, type ReactNode } from "react";
import { BOARDS_KEY, buildUsageIndex, type CardUsage } from "./cardUsage";

export interface ArcContextValue {
  getUsages: (cardId: number) => CardUsage[];
}

const ArcContext = createContext<ArcContextValue>({ getUsages: () => [] });

export const useArcContext = () => useContext(ArcContext);

function readBoards(): string | null {
  try {
    return window.localStorage.getItem(BOARDS_KEY);
  } catch {
    return null;
  }
}

/** Where each card is used on the open project's boards; rebuilt lazily after the boards change. */
export function ArcProvider({ children }: { children: ReactNode }) {
  const index = useRef<Map<number, CardUsage[]>>(new Map());
  const stale = useRef(true);

  useEffect(() => {
    const markStale = () => {
      stale.current = true;
    };
    stale.current = true;
    window.addEventListener("storage", markStale);
    window.addEventListener("arc-updated", markStale);
    return () => {
      window.removeEventListener("storage", markStale);
      window.removeEventListener("arc-updated", markStale);
    };
  }, []);

  const value = useMemo<ArcContextValue>(
    () => ({
      getUsages(cardId) {
        if (typeof window === "undefined") return [];
        if (stale.current) {
          index.current = buildUsageIndex(readBoards());
          stale.current = false;
        }
        return index.current.get(cardId) ?? [];
      },
    }),
    [],
  );
  return <ArcContext.Provider value={value}>{children}</ArcContext.Provider>;
}
