// Marks when a screen is first painted, for the start-up benchmark: the mark is a
// performance entry and one console line; the shell copies console lines to its
// output only when started with TALEWRIGHT_CONSOLE, so a writer never sees it.
import { documentFirstPaint } from "./splashTiming";

const marked = new Set<string>();

/** Call once the screen's content has mounted; reports after the next frame is drawn. */
export function markFirstPaint(screen: string): void {
  if (marked.has(screen) || typeof window === "undefined") return;
  marked.add(screen);
  requestAnimationFrame(() =>
    // The callback of a timeout queued from a frame callback runs after that frame was painted.
    setTimeout(() => {
      performance.mark(`tw-first-paint:${screen}`);
      console.info(
        `tw-first-paint ${screen} ${Math.round(performance.timeOrigin + performance.now())}`,
      );
      // The window's own first paint (the splash over the page as exported), which comes before
      // the screen's scripts have run.
      const first = documentFirstPaint();
      if (first !== null && marked.size === 1)
        console.info(`tw-first-paint document ${Math.round(performance.timeOrigin + first)}`);
    }, 0),
  );
}
