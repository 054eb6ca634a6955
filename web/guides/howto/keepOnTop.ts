"use client";
// The guide window's "Keep on top" choice: kept in browser storage so it survives a restart,
// shared by every toggle on the page, and handed to the window shell.
import { useCallback, useEffect, useSyncExternalStore } from "react";
import { currentWindowLabel, invokeShell } from "@/frame/shell";

export const KEEP_ON_TOP_KEY = "guide-keep-on-top";

const listeners = new Set<() => void>();

function readKeepOnTop(): boolean {
  try {
    return localStorage.getItem(KEEP_ON_TOP_KEY) === "1";
  } catch {
    return false;
  }
}

function storeKeepOnTop(on: boolean) {
  try {
    localStorage.setItem(KEEP_ON_TOP_KEY, on ? "1" : "0");
  } catch {
    // Storage refused: the window still follows the click for this session.
  }
}

function applyKeepOnTop(on: boolean): Promise<void> {
  return invokeShell("plugin:window|set_always_on_top", {
    label: currentWindowLabel(),
    onTop: on,
  }).then(
    () => undefined,
    (err) => console.error("Keep on top error:", err),
  );
}

function subscribe(listener: () => void) {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

/**
 * The stored choice and its toggle. With `apply`, the window is put on top as the page mounts
 * when the choice is on (the shell forgets it between launches).
 */
export function useKeepOnTop(apply: boolean): { on: boolean; toggle: () => void } {
  const on = useSyncExternalStore(subscribe, readKeepOnTop, () => false);
  useEffect(() => {
    if (apply && readKeepOnTop()) void applyKeepOnTop(true);
  }, [apply]);
  const toggle = useCallback(() => {
    const next = !readKeepOnTop();
    storeKeepOnTop(next);
    listeners.forEach((l) => l());
    void applyKeepOnTop(next);
  }, []);
  return { on, toggle };
}
