// The page model as a small external store, so the planner page and the code that joins it to
// the working copy and persistence read and change the same model.
import type { PlannerStore } from "./plannerActions";
import { initialScreenState, type PageModel } from "./screenState";

export interface PageStore extends PlannerStore {
  /** Called after every update, synchronously, with the model before and after it. */
  subscribe(listener: (next: PageModel, prev: PageModel) => void): () => void;
}

export const emptyPageModel = (): PageModel => ({
  planner: null,
  screen: initialScreenState({ noProjectOpen: true }),
});

export function createPageStore(initial: PageModel = emptyPageModel()): PageStore {
  let model = initial;
  const listeners = new Set<(next: PageModel, prev: PageModel) => void>();
  return {
    get: () => model,
    update(f) {
      const prev = model;
      model = f(prev);
      if (model !== prev) for (const l of [...listeners]) l(model, prev);
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
  };
}
