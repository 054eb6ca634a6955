"use client";
import { useEffect, useRef } from "react";
import { handleUndoKey, type UndoKeyTarget } from "./undoKey";

/** The undo key on the document from mount to unmount; the target is read through a ref. */
export function useUndoKey(target: UndoKeyTarget): void {
  const ref = useRef(target);
  ref.current = target;
  useEffect(() => {
    const down = (e: KeyboardEvent) => void handleUndoKey(e, ref.current);
    document.addEventListener("keydown", down);
    return () => document.removeEventListener("keydown", down);
  }, []);
}
