// The board's horizontal scroll position, published for the waveform panel to follow without
// drawing the page again on every scroll.
let left = 0;
const listeners = new Set<(left: number) => void>();

export function publishBoardScroll(next: number): void {
  left = next;
  for (const l of [...listeners]) l(next);
}

export const boardScrollLeft = () => left;

export function subscribeBoardScroll(l: (left: number) => void): () => void {
  listeners.add(l);
  return () => listeners.delete(l);
}
