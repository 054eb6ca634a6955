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

/** The pieces joined, read in slices. */
export async function joinInSlices(pieces: Iterator<string>, slicer: Slicer): Promise<string> {
  const out: string[] = [];
  const steps = (function* () {
    for (let p = pieces.next(); !p.done; p = pieces.next()) {
      out.push(p.value);
      yield;
    }
  })();
  await runInSlices(steps, slicer);
  return out.join("");
}
