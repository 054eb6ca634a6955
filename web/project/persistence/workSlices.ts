// Long work on the page's thread, cut into slices so that typing, scrolling and painting get
// their turn between them. A slice ends once it has run its length; work that finishes sooner
// never waits.

/**
 * A quarter of a frame: a slice, the page's own turn and the painting of a frame fit in one
 * even when two slices run back to back.
 */
export const SLICE_MS = 4;

export interface Slicer {
  /** The current slice has run its length. */
  due(): boolean;
  /** Gives the page a turn and starts a new slice. */
  turn(): Promise<void>;
}

export function createSlicer(sliceMs = SLICE_MS, now = () => performance.now()): Slicer {
  let since = now();
  return {
    due: () => now() - since >= sliceMs,
    async turn() {
      await nextTask();
      since = now();
    },
  };
}

/**
 * Resolves in a task of its own, queued behind the tasks the page already has waiting. A posted
 * message, not a zero timeout: the engine runs a chain of zero timeouts ahead of the page's
 * other tasks (input among them), and at least 4 ms apart.
 */
export function nextTask(): Promise<void> {
  if (typeof MessageChannel === "undefined")
    return new Promise<void>((resolve) => setTimeout(resolve, 0));
  return new Promise<void>((resolve) => {
    const { port1, port2 } = new MessageChannel();
    port1.onmessage = () => {
      port1.close();
      resolve();
    };
    port2.postMessage(null);
  });
}

/** Runs `steps` to the end, giving the page a turn whenever a slice has run its length. */
export async function runInSlices(steps: Iterator<unknown>, slicer: Slicer): Promise<void> {
  for (;;) {
    if (slicer.due()) await slicer.turn();
    if (steps.next().done) return;
  }
}

/**
 * The pieces read in slices, each slice's joined into one part: the text is the parts in order.
 * Left in parts, a whole project's text is never copied into one string on the page's thread.
 */
export async function partsInSlices(pieces: Iterator<string>, slicer: Slicer): Promise<string[]> {
  const parts: string[] = [];
  let run: string[] = [];
  for (let p = pieces.next(); !p.done; p = pieces.next()) {
    run.push(p.value);
    if (slicer.due()) {
      parts.push(run.join(""));
      run = [];
      await slicer.turn();
    }
  }
  if (run.length > 0 || parts.length === 0) parts.push(run.join(""));
  return parts;
}
