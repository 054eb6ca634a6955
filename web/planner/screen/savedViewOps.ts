// The saved-view operations the page offers (the views list, the Ctrl+Super+digit keys): each
// reads the page and the project's views and writes the views back through the project host.
import {
  deleteSavedView,
  renameSavedView,
  reorderSavedViews,
  toggleDefaultView,
  type NewTrackPolicy,
  type ViewList,
} from "@/planner/model/savedViewList";
import type { PageStore } from "./pageStore";
import type { ProjectHost } from "./projectHost";
import {
  isViewModified,
  openSavedView,
  saveCurrentView,
  updateSavedView,
  viewBoardReady,
} from "./savedViews";

export interface SavedViewOps {
  list(): ViewList;
  /** The layout differs from the active view's. */
  modified(): boolean;
  /** Opens the view at this place of the list (nothing past its end), once its board's cards
   * are loaded. */
  open(index: number): Promise<void>;
  save(name: string, policy?: NewTrackPolicy): void;
  update(): void;
  rename(id: string, text: string): void;
  remove(id: string): void;
  toggleDefault(id: string): void;
  reorder(draggedId: string, targetId: string): void;
}

type Views = Pick<ProjectHost, "savedViews" | "setSavedViews">;

export function createSavedViewOps(store: PageStore, host: Views): SavedViewOps {
  const change = (f: (l: ViewList) => ViewList) => {
    const before = host.savedViews();
    const after = f(before);
    if (after !== before) host.setSavedViews(after);
  };
  return {
    list: host.savedViews,
    modified: () => isViewModified(store.get(), host.savedViews()),
    async open(index) {
      const view = host.savedViews().views[index];
      const p = store.get().planner;
      if (!view || !p) return;
      await viewBoardReady(p, view);
      store.update((m) => openSavedView(m, view));
    },
    save(name, policy) {
      if (!store.get().planner) return;
      const r = saveCurrentView(store.get(), host.savedViews(), name, policy);
      store.update(() => r.model);
      host.setSavedViews(r.list);
    },
    update: () => change((l) => updateSavedView(store.get(), l)),
    rename: (id, text) => change((l) => renameSavedView(l, id, text)),
    remove(id) {
      change((l) => deleteSavedView(l, id));
      if (store.get().screen.activeViewId === id)
        store.update((m) => ({ ...m, screen: { ...m.screen, activeViewId: null } }));
    },
    toggleDefault: (id) => change((l) => toggleDefaultView(l, id)),
    reorder: (dragged, target) => change((l) => reorderSavedViews(l, dragged, target)),
  };
}
