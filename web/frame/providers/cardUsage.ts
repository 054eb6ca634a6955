export interface CardUsage {
  plannerId: string;
  plannerName: string;
  slotIndex: number;
  slotTitle: string | null;
}

export const BOARDS_KEY = "qx-planners-v1";

/**
 * Where each card id is used on the stored boards: scene cards of every slot first, then the
 * cards stacked under them, board by board. Anything unreadable gives an empty index.
 */
export function buildUsageIndex(raw: string | null): Map<number, CardUsage[]> {
  const index = new Map<number, CardUsage[]>();
  try {
    const planners = raw === null ? null : (JSON.parse(raw) as { planners?: unknown })?.planners;
    if (!Array.isArray(planners)) return index;
    const add = (id: unknown, usage: CardUsage) => {
      if (typeof id !== "number") return;
      const list = index.get(id);
      if (list) list.push(usage);
      else index.set(id, [usage]);
    };
    for (const board of planners as Record<string, unknown>[]) {
      if (!board || typeof board !== "object") continue;
      const slotIds = Array.isArray(board.slotIds) ? board.slotIds : [];
      const titles = Array.isArray(board.titles) ? board.titles : [];
      const usageAt = (i: number): CardUsage => ({
        plannerId: String(board.id ?? ""),
        plannerName: String(board.name ?? ""),
        slotIndex: i,
        slotTitle: typeof titles[i] === "string" ? titles[i] : null,
      });
      slotIds.forEach((id, i) => {
        if (id != null) add(id, usageAt(i));
      });
      if (Array.isArray(board.slotStacks)) {
        board.slotStacks.forEach((stack, i) => {
          if (!Array.isArray(stack)) return;
          for (const id of stack) if (id != null) add(id, usageAt(i));
        });
      }
    }
    return index;
  } catch {
    return new Map();
  }
}
