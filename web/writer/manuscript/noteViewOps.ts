// What the side panel's notes may do to the manuscript's text: bring a note's marker into view,
// and store what the writer typed before the page changes a beat's text for a note.
import type { ManuscriptBeat } from "./beatList";
import type { NoteViewOps } from "./ManuscriptSidePanel";

const RING_MS = 1100;

/** A ring over the marker for a moment, drawn above the text so nothing is added to the beat. */
function ringMarker(frame: HTMLElement, el: HTMLElement) {
  const r = el.getBoundingClientRect();
  const ring = frame.ownerDocument.createElement("div");
  Object.assign(ring.style, {
    position: "fixed",
    left: `${r.left - 3}px`,
    top: `${r.top - 3}px`,
    width: `${r.width + 6}px`,
    height: `${r.height + 6}px`,
    outline: "2.5px solid rgba(59,130,246,0.55)",
    borderRadius: "3px",
    pointerEvents: "none",
  });
  frame.appendChild(ring);
  setTimeout(() => ring.remove(), RING_MS);
}

export function noteViewOps(o: {
  beats: readonly ManuscriptBeat[];
  roots: { current: readonly (HTMLElement | null)[] };
  scroller: { current: HTMLElement | null };
  frame: { current: HTMLElement | null };
  setCurrent: (i: number) => void;
  storePending: () => void;
}): NoteViewOps {
  return {
    beats: o.beats,
    jumpTo: (noteId, slot, stack) => {
      const i = o.beats.findIndex((b) => b.slot === slot && b.stack === stack);
      const root = o.roots.current[i];
      const sc = o.scroller.current;
      if (i < 0 || !root || !sc) return;
      const marker = [...root.querySelectorAll<HTMLElement>(".beat-marker")].find(
        (m) => m.getAttribute("data-bm-id") === noteId,
      );
      const box = (marker ?? root).getBoundingClientRect();
      const col = sc.getBoundingClientRect();
      sc.scrollTop += box.top + box.height / 2 - (col.top + col.height / 2);
      o.setCurrent(i);
      if (marker && o.frame.current) ringMarker(o.frame.current, marker);
    },
    storePending: o.storePending,
  };
}
