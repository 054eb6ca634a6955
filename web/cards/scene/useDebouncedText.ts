"use client";
import { useEffect, useRef, useState } from "react";
import { onFlushPendingEdits } from "./pendingEdits";

/**
 * Keeps a text typed locally and reports it 400 ms after the last keystroke, or at once when
 * pending edits are flushed or the field goes away.
 */
export function useDebouncedText(
  value: string,
  report: ((t: string) => void) | undefined,
  delay = 400,
) {
  const [text, setText] = useState(value);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const pending = useRef<string | null>(null);
  const latest = useRef(report);
  latest.current = report;
  useEffect(() => setText(value), [value]);
  useEffect(() => {
    const flush = () => {
      if (timer.current) clearTimeout(timer.current);
      timer.current = null;
      const t = pending.current;
      pending.current = null;
      if (t !== null) latest.current?.(t);
    };
    const stop = onFlushPendingEdits(flush);
    return () => {
      stop();
      flush();
    };
  }, []);
  const change = (t: string) => {
    setText(t);
    pending.current = t;
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      timer.current = null;
      pending.current = null;
      latest.current?.(t);
    }, delay);
  };
  return [text, change] as const;
}
