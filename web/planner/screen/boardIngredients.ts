// The board-model pieces of the native menu: the Edit menu's title transforms and the names
// that "Sentence case + NAMES" capitalises.
import { useMemo } from "react";
import { applyTitleTransform } from "@/planner/model/titleTransforms";
import { allChars, allLocations } from "@/planner/model/storyOps";
import type { MenuIngredients } from "./nativeMenuHandlers";
import type { PageStore } from "./pageStore";

export function useBoardIngredients(store: PageStore): MenuIngredients {
  return useMemo(
    () => ({
      transformTitles: (kind, names) =>
        store.update((m) =>
          m.planner ? { ...m, planner: applyTitleTransform(m.planner, kind, names) } : m,
        ),
      characterNames: () => {
        const p = store.get().planner;
        return p ? allChars(p) : [];
      },
      locationNames: () => {
        const p = store.get().planner;
        return p ? allLocations(p) : [];
      },
    }),
    [store],
  );
}
