// Long work on the page's thread, cut into slices so that typing, scrolling and painting get
// their turn between them. A slice ends once it has run its length; work that finishes sooner
// never waits.

/** About a third of a frame: a slice and the page's own turn both fit in one. */
export const SLICE_MS = 6;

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
      await new Promise<void>((resolve) => setTimeout(resolve, 0));
      since = now();
    },
  };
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
