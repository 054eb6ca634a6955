/** The study deck: unseen technique ids of a stage, shuffled, and the seen list. */
export const SEEN_KEY = "qx-seen";

export interface DeckId {
  id: number;
  storyStage: string;
}

/** Fisher–Yates with the given random source (0 ≤ r < 1). */
export function shuffle<T>(list: T[], random: () => number = Math.random): T[] {
  const out = [...list];
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

export function buildDeck(
  ids: DeckId[],
  stage: string,
  seen: ReadonlySet<number>,
  random?: () => number,
): number[] {
  const pool = ids.filter((x) => (stage === "All" || x.storyStage === stage) && !seen.has(x.id));
  return shuffle(
    pool.map((x) => x.id),
    random,
  );
}

/** The stored seen list; anything unreadable counts as empty. */
export function parseSeen(raw: string | null): Set<number> {
  try {
    const list: unknown = JSON.parse(raw ?? "[]");
    return new Set(Array.isArray(list) ? list.filter((x) => typeof x === "number") : []);
  } catch {
    return new Set();
  }
}

export function deckProgress(position: number, size: number) {
  return {
    remaining: size - position,
    percent: size ? Math.round((position / size) * 100) : 0,
  };
}

/**
 * Moving on from `position`: the card left behind is marked seen. On the last card Next does
 * nothing, so the deck never reaches an empty state by dealing.
 */
export function stepNext(position: number, size: number) {
  return position < size - 1 ? { position: position + 1, seenIndex: position } : null;
}
