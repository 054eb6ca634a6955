"use client";
// The three story-thread panels and their path pop-ups on the planner page. Each is fetched the
// first time it opens and stays mounted after, so its filters survive closing.
import { lazy, Suspense, useMemo, useRef } from "react";
import type { PlannerHostProps } from "@/planner/screen/PlannerPage";
import type { PlannerState } from "@/planner/model/boardTypes";
import { cardPositionByUid, uidAt } from "@/planner/model/boardState";
import { addOrphanScene, type OrphanSceneSpec } from "@/planner/model/slotOps";
import { allChars } from "@/planner/model/storyOps";
import type { ArcElement, ArcKind } from "@/story/model/records";
import {
  closeThreadPanel,
  closeThreadPath,
  openThreadPath,
  returnToArcsOverview,
  setThreadList,
  threadList,
  updateArcNote,
  withUndo,
} from "./threadPage";

const ThreadPanel = lazy(() =>
  import("@/story/threads/ThreadPanel").then((m) => ({ default: m.ThreadPanel })),
);
const PathPopup = lazy(() =>
  import("@/story/threads/PathPopup").then((m) => ({ default: m.PathPopupOfKind })),
);

const KINDS: ArcKind[] = ["sq", "pp", "kn"];
const OPEN = { sq: "sqPanelOpen", pp: "ppPanelOpen", kn: "knPanelOpen" } as const;

const curveOf = (v: unknown): (number | null)[] | null =>
  Array.isArray(v) ? v.map((x) => (typeof x === "number" && Number.isFinite(x) ? x : null)) : null;

export function ThreadSidePanels({ model, update }: PlannerHostProps) {
  const p = model.planner;
  const s = model.screen;
  const seen = useRef<Set<ArcKind>>(new Set());
  const board = p?.board;
  const cardUidToPos = useMemo(() => (board ? cardPositionByUid(board) : new Map()), [board]);
  if (!p || !board) return null;
  for (const k of KINDS) if (s[OPEN[k]]) seen.current.add(k);

  const edit = (op: (pl: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const orphan = (spec: OrphanSceneSpec) => {
    let slot: number | null = null;
    edit((cur) => {
      const r = addOrphanScene(cur, spec);
      slot = r.slot;
      return r.state;
    });
    return slot;
  };
  const ctx = {
    slotTitles: board.slotTitles,
    stackTitles: board.stackTitles,
    nonNullMask: board.slots.map((c) => !!c),
    stackCounts: board.stacks.map((st) => st?.length ?? 0),
    uidAtPos: (slot: number, stack: number | null) => uidAt(board, slot, stack),
    cardUidToPos,
    allChars: allChars(p),
    planners: p.boards.map((b) => ({ id: b.id, name: b.name })),
    activeId: p.activeId,
  };
  const paths = p.view.threadPaths ?? {};

  return (
    <Suspense fallback={null}>
      {KINDS.filter((k) => seen.current.has(k)).map((kind) => (
        <ThreadPanel
          key={kind}
          kind={kind}
          open={s[OPEN[kind]]}
          list={threadList(p, kind)}
          {...ctx}
          focusId={s.threadFocus?.kind === kind ? s.threadFocus.id : null}
          onFocusConsumed={() =>
            update((m) => ({ ...m, screen: { ...m.screen, threadFocus: null } }))
          }
          arcReturn={s.arcReturnKind === kind}
          onArcReturn={() => update(returnToArcsOverview)}
          onChange={(list: ArcElement[]) => edit((x) => setThreadList(x, kind, list))}
          onClose={() => update((m) => closeThreadPanel(m, kind))}
          onBeforeAdd={() => edit(withUndo)}
          onBeforeRemove={() => edit(withUndo)}
          onAddOrphanScene={orphan}
          onOpenArcMatrix={() => update((m) => ({ ...m, screen: { ...m.screen, arcsOpen: true } }))}
          onOpenPath={(el: ArcElement) => edit((x) => openThreadPath(x, kind, el.id))}
        />
      ))}
      {KINDS.map((kind) => {
        const id = paths[kind];
        const el = id ? threadList(p, kind).find((e) => e.id === id) : null;
        if (!el) return null;
        return (
          <PathPopup
            key={kind}
            kind={kind}
            el={el}
            onUpdateArcNote={(slot, note) => edit((x) => updateArcNote(x, kind, el.id, slot, note))}
            slotTitles={board.slotTitles}
            slotNotes={board.slotNotes}
            slotChars={board.slotChars}
            slotColors={board.slotColors}
            slotTechs={board.slots}
            guideCurve={curveOf(board.extra.guideCurve)}
            planners={ctx.planners}
            charColors={p.story.charColors}
            onClose={() => edit((x) => closeThreadPath(x, kind))}
          />
        );
      })}
    </Suspense>
  );
}
