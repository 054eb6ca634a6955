/**
 * The writer's arrangement of favourite techniques: the old order's ids that are still
 * favourites, then the favourites it lacks, in the set's order.
 */
export function mergeFavouriteOrder(
  order: readonly number[],
  favourites: Iterable<number>,
): number[] {
  const favs = [...favourites];
  const set = new Set(favs);
  const kept = [...new Set(order)].filter((id) => set.has(id));
  const seen = new Set(kept);
  return [...kept, ...favs.filter((id) => !seen.has(id))];
}

/** Moves `dragged` to the place of `over`; anything unknown leaves the order as it is. */
export function moveInOrder(order: readonly number[], dragged: number, over: number): number[] {
  const from = order.indexOf(dragged);
  const to = order.indexOf(over);
  if (from < 0 || to < 0 || from === to) return order.slice();
  const next = order.slice();
  next.splice(from, 1);
  next.splice(to, 0, dragged);
  return next;
}
