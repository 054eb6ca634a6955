// Brings a slot's scene card into view; a wrapper laid out with display "contents" has no box
// of its own, so its first child is scrolled instead. A large board's far cell stands as a
// placeholder of its size until it is near the view: scrolling to that draws the cell.
export function scrollToSceneCard(slot: number, options: ScrollIntoViewOptions): void {
  const el =
    document.getElementById(`scene-card-${slot}`) ??
    document.querySelector(`[data-slot-place="${slot}"]`);
  if (!el) return;
  const target = getComputedStyle(el).display === "contents" ? (el.firstElementChild ?? el) : el;
  target.scrollIntoView?.(options);
}
