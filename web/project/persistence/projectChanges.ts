// Tells whether any part of the open project changed since it was last looked at. The page
// hands over every value it saves (boards, the active board, story records, the matrix, the
// map, date zones, the chapter-act map …), so an edit anywhere counts, not only on the board.

export type ProjectParts = Readonly<Record<string, unknown>>;

export function createChangeWatcher() {
  let last: ProjectParts | null = null;
  return {
    /** True when a part differs (by identity) from the last call; the first call only records. */
    changed(parts: ProjectParts): boolean {
      const prev = last;
      last = { ...parts };
      if (!prev) return false;
      const keys = new Set([...Object.keys(prev), ...Object.keys(parts)]);
      for (const k of keys) if (!Object.is(prev[k], parts[k])) return true;
      return false;
    },
    reset() {
      last = null;
    },
  };
}
