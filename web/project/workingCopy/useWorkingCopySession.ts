"use client";
import { useSyncExternalStore } from "react";
import { sessionFlags, subscribeSession, type SessionFlags } from "./session";

const SERVER: SessionFlags = { loaded: false, loading: false, startScreen: false, overlay: false };

/** The page's loading flags: loaded, loading, start screen, overlay. */
export function useWorkingCopySession(): SessionFlags {
  return useSyncExternalStore(subscribeSession, sessionFlags, () => SERVER);
}
