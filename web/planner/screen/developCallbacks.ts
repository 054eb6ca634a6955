// The Develop view's callbacks that reach the page's store: made once per store, so the view is
// not drawn again merely because the page was.
import { trackGroupsOf } from "@/planner/model/slotOps";
import type { WritingStyle } from "@/writer/format";
import type { PlannerEdit } from "./beatRequests";
import { askMoveCard, askRemoveCard } from "./dialogs/cardRequests";
import type { PageStore } from "./pageStore";
import { trackStyleEdit } from "./trackStyleEdit";

/** The Develop view's own callbacks, made once for the page's store. */
export function developCallbacks(
  store: PageStore,
  edit: PlannerEdit,
  hover: { current: number | null },
) {
  return {
    onOpenStack: (slot: number) =>
      edit((pl) => ({
        ...pl,
        view: {
          ...pl.view,
          stackPopupSlot: slot,
          fannedSlots: pl.view.fannedSlots.filter((x) => x !== slot),
        },
      })),
    onHoverSlot: (slot: number | null) => (hover.current = slot),
    onRemoveTrack: (gi: number, trackTitle: string) =>
      store.update((mm) =>
        mm.planner
          ? {
              ...mm,
              screen: {
                ...mm.screen,
                dialogs: {
                  ...mm.screen.dialogs,
                  removeTrack: {
                    chapterIdx: trackGroupsOf(mm.planner)[gi]?.chapterIdx ?? null,
                    gi,
                    trackTitle,
                  },
                },
              },
            }
          : mm,
      ),
    onRemoveCard: (slot: number) => store.update((mm) => askRemoveCard(mm, slot)),
    onMoveToBoard: (slot: number, id: string) => store.update((mm) => askMoveCard(mm, slot, id)),
    onTrackStyle: (title: string, style: WritingStyle | null) =>
      store.update((mm) => trackStyleEdit(mm, title, style)),
  };
}
