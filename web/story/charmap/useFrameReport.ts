// Reports a changing value at most once per animation frame, and at once on flush. A drag
// draws every move but writes the page's state (and storage) far less often.
import { useEffect, useRef } from "react";

export function useFrameReport<T>(send: (value: T) => void) {
  const latest = useRef<{ value: T } | null>(null);
  const frame = useRef<number | null>(null);
  const sendRef = useRef(send);
  sendRef.current = send;
  const cancel = () => {
    if (frame.current != null) cancelAnimationFrame(frame.current);
    frame.current = null;
  };
  useEffect(() => cancel, []);
  const ref = useRef({
    push(value: T) {
      latest.current = { value };
      if (frame.current != null) return;
      frame.current = requestAnimationFrame(() => {
        frame.current = null;
        const v = latest.current;
        latest.current = null;
        if (v) sendRef.current(v.value);
      });
    },
    flush() {
      cancel();
      const v = latest.current;
      latest.current = null;
      if (v) sendRef.current(v.value);
    },
  });
  return ref.current;
}
