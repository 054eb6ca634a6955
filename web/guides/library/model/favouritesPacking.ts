/** Grouping of hearted techniques by category and packing the groups into rows of five. */
import { stageOrder } from "./atlasTables";

export const ROW_CARDS = 5;

export interface FavouriteTechnique {
  id: number;
  categoryName: string;
  storyStage: string;
}

export interface FavouriteGroup<T> {
  category: string;
  stage: string;
  cards: T[];
}

/** Groups in favourites order; a group's stage is its first card's; sorted by stage, then name. */
export function groupFavourites<T extends FavouriteTechnique>(list: T[]): FavouriteGroup<T>[] {
  const groups = new Map<string, FavouriteGroup<T>>();
  for (const t of list) {
    const g = groups.get(t.categoryName);
    if (g) g.cards.push(t);
    else groups.set(t.categoryName, { category: t.categoryName, stage: t.storyStage, cards: [t] });
  }
  return [...groups.values()].sort(
    (a, b) => stageOrder(a.stage) - stageOrder(b.stage) || a.category.localeCompare(b.category),
  );
}

/** Rows of at most five cards: a large group alone; others joined by later groups of the same stage that fit. */
export function packRows<T>(groups: FavouriteGroup<T>[]): FavouriteGroup<T>[][] {
  const left = [...groups];
  const rows: FavouriteGroup<T>[][] = [];
  while (left.length) {
    const first = left.shift()!;
    const row = [first];
    rows.push(row);
    if (first.cards.length > ROW_CARDS) continue;
    let size = first.cards.length;
    for (let i = 0; i < left.length;) {
      const g = left[i];
      if (g.stage !== first.stage) break;
      if (g.cards.length > ROW_CARDS || size + g.cards.length > ROW_CARDS) {
        i++;
        continue;
      }
      row.push(g);
      size += g.cards.length;
      left.splice(i, 1);
    }
  }
  return rows;
}
