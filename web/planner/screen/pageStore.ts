// The page model as a small external store, so the planner page and the code that joins it to
// the working copy and persistence read and change the same model.
import type { PlannerStore } from "./plannerActions";
import { initialScreenState, type PageModel, type ScreenState } from "./screenState";

export interface PageStore extends PlannerStore {
  /** Called after every update, synchronously, with the model before and after it. */
  subscribe(listener: (next: PageModel, prev: PageModel) => void): () => void;
}

export const emptyPageModel = (): PageModel => ({
  planner: null,
  screen: initialScreenState({ noProjectOpen: true }),
});

const sameScreen = (a: ScreenState, b: ScreenState) => {
  const keys = Object.keys(a) as (keyof ScreenState)[];
  return keys.length === Object.keys(b).length && keys.every((k) => Object.is(a[k], b[k]));
};

export function createPageStore(initial: PageModel = emptyPageModel()): PageStore {
  let model = initial;
  const listeners = new Set<(next: PageModel, prev: PageModel) => void>();
  return {
    get: () => model,
    update(f) {
      const prev = model;
      const next = f(prev);
      if (next === prev) return;
      // A screen copied with nothing changed draws nothing: announced, it drew the whole page.
      // A model copied whole is a redraw asked for, and is announced.
      if (
        next.planner === prev.planner &&
        next.screen !== prev.screen &&
        sameScreen(next.screen, prev.screen)
      )
        return;
      model = next;
      for (const l of [...listeners]) l(model, prev);
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
  };
}
