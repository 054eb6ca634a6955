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
 * Characters in each part of a long text handed to the shell. One message carrying a whole
 * large project stops the page for as long as it takes to encode and copy; a part of this size
 * takes about a millisecond.
 */
export const PART_CHARS = 256 * 1024;

/**
 * The pieces read in slices and joined into parts of at least `partChars` characters (the last
 * may be shorter; a text without pieces is one empty part). Joined in order they are the text.
 */
export async function partsInSlices(
  pieces: Iterator<string>,
  slicer: Slicer,
  partChars = PART_CHARS,
): Promise<string[]> {
  const parts: string[] = [];
  let gathered: string[] = [];
  let length = 0;
  for (;;) {
    if (slicer.due()) await slicer.turn();
    const p = pieces.next();
    if (p.done) break;
    gathered.push(p.value);
    length += p.value.length;
    if (length >= partChars) {
      parts.push(gathered.join(""));
      gathered = [];
      length = 0;
    }
  }
  if (gathered.length > 0 || parts.length === 0) parts.push(gathered.join(""));
  return parts;
}
