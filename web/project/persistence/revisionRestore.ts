// Restoring a revision onto the planner state: an undo step first, the recorded outline laid
// back over the slots, stacks kept under the slots they belong to and card uids kept wherever
// the same card is still on the board, so everything anchored to a card stays anchored.
import {
  builtinCard,
  cachedCard,
  makePlaceholderCard,
  storedCardId,
  withCardUid,
  type Card,
} from "@/cards/model";
import { syncAnchors } from "@/planner/model/anchors";
import { padArray } from "@/planner/model/boardState";
import type { PlannerState } from "@/planner/model/boardTypes";
import { SLOT_FIELD_REGISTRY, type SlotFieldArrays } from "@/planner/model/slotFieldRegistry";
import { pushUndo } from "@/planner/model/undo";
import type { VersionEntry } from "./revisionHistory";

type Resolve = (id: number) => Card | null | undefined;
const defaultResolve: Resolve = (id) => cachedCard(id) ?? builtinCard(id);

const fit = <T>(list: readonly T[] | null | undefined, n: number, fill: T): T[] =>
  padArray(list ?? [], n, fill).slice(0, n);

export function restoreRevision(
  state: PlannerState,
  entry: VersionEntry,
  resolve: Resolve = defaultResolve,
): PlannerState {
  const withUndo = pushUndo(state);
  const b = withUndo.board;
  const lastStack = b.stacks.reduce((last, s, i) => (s && s.length ? i : last), -1);
  // A slot that carries stacked cards is never cut away by a shorter outline.
  const n = Math.max(entry.slotIds.length, lastStack + 1);

  const free = new Map<string, Card>();
  b.slots.forEach((c) => c?.uid && free.set(c.uid, c));
  const slots: (Card | null)[] = Array.from({ length: n }, (_, i) => {
    const id = entry.slotIds[i] ?? null;
    if (id == null) return null;
    const here = b.slots[i];
    if (here?.uid && free.has(here.uid) && storedCardId(here) === id) {
      free.delete(here.uid);
      return here;
    }
    for (const [uid, c] of free) {
      if (storedCardId(c) === id) {
        free.delete(uid);
        return c;
      }
    }
    const card = typeof id === "number" ? resolve(id) : null;
    return card ? withCardUid(card, null) : makePlaceholderCard(id, null);
  });

  const fields = {} as Record<string, unknown[]>;
  for (const f of SLOT_FIELD_REGISTRY) fields[f.name] = fit(b[f.name] as unknown[], n, f.fill);
  const recorded: [keyof SlotFieldArrays, unknown[]][] = [
    ["slotTitles", entry.titles],
    ["slotNotes", entry.notes],
    ["slotStatuses", entry.statuses],
    ["slotColors", entry.slotColors],
    ["slotChars", entry.slotChars],
    ["slotLocations", entry.slotLocations],
    ["slotChapterTags", entry.slotChapterTags],
  ];
  for (const [name, list] of recorded) fields[name] = fit(list, n, null);

  const extra = entry.guideCurve != null ? { ...b.extra, guideCurve: entry.guideCurve } : b.extra;
  const next: PlannerState = {
    ...withUndo,
    board: {
      ...b,
      ...(fields as unknown as SlotFieldArrays),
      slots,
      stacks: fit(b.stacks, n, null),
      actMarkers: entry.actMarkers.slice(),
      chapterOrder: entry.chapterOrder.slice(),
      extra,
    },
  };
  return syncAnchors(withUndo, next);
}
