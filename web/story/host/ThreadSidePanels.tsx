"use client";
// The three story-thread panels and their path pop-ups on the planner page. Each is fetched the
// first time it opens and stays mounted after, so its filters survive closing.
import { useMemo, useRef } from "react";
import { lazyPart } from "@/frame/lazyPart";
import type { PlannerHostProps } from "@/planner/screen/PlannerPage";
import type { PlannerState } from "@/planner/model/boardTypes";
import { cardPositionByUid, uidAt } from "@/planner/model/boardState";
import { addOrphanScene, type OrphanSceneSpec } from "@/planner/model/slotOps";
import { allChars } from "@/planner/model/storyOps";
import type { ArcElement, ArcKind, ArcNote } from "@/story/model/records";
import {
  closeThreadPanel,
  closeThreadPath,
  openThreadPath,
  returnToArcsOverview,
  setThreadList,
  shownThreadPath,
  updateArcNote,
  withUndo,
} from "./threadPage";

const panels = () => import("@/story/threads/ThreadPanels");
const popups = () => import("@/story/threads/PathPopup");
const StoryQuestionsPanel = lazyPart(() => panels().then((m) => m.StoryQuestionsPanel));
const PlantPayoffPanel = lazyPart(() => panels().then((m) => m.PlantPayoffPanel));
const StoryKnowledgePanel = lazyPart(() => panels().then((m) => m.StoryKnowledgePanel));
const QuestionPathPopup = lazyPart(() => popups().then((m) => m.QuestionPathPopup));
const PlantPathPopup = lazyPart(() => popups().then((m) => m.PlantPathPopup));
const KnowledgePathPopup = lazyPart(() => popups().then((m) => m.KnowledgePathPopup));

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

  const panel = (kind: ArcKind) => ({
    ...ctx,
    open: s[OPEN[kind]],
    focusId: s.threadFocus?.kind === kind ? s.threadFocus.id : null,
    onFocusConsumed: () => update((m) => ({ ...m, screen: { ...m.screen, threadFocus: null } })),
    arcReturn: s.arcReturnKind === kind,
    onArcReturn: () => update(returnToArcsOverview),
    onChange: (list: ArcElement[]) => edit((x) => setThreadList(x, kind, list)),
    onClose: () => update((m) => closeThreadPanel(m, kind)),
    onBeforeAdd: () => edit(withUndo),
    onBeforeRemove: () => edit(withUndo),
    onAddOrphanScene: orphan,
    onOpenArcMatrix: () => update((m) => ({ ...m, screen: { ...m.screen, arcsOpen: true } })),
  });
  const openPath = (kind: ArcKind) => (el: ArcElement) =>
    edit((x) => openThreadPath(x, kind, el.id));
  const shown = (kind: ArcKind) => shownThreadPath(p, kind);
  const popup = (kind: ArcKind) => ({
    onUpdateArcNote: (slot: number, note: ArcNote | null) =>
      edit((x) => updateArcNote(x, kind, paths[kind] ?? "", slot, note)),
    slotTitles: board.slotTitles,
    slotNotes: board.slotNotes,
    slotChars: board.slotChars,
    slotColors: board.slotColors,
    slotTechs: board.slots,
    guideCurve: curveOf(board.extra.guideCurve),
    planners: ctx.planners,
    charColors: p.story.charColors,
    onClose: () => edit((x) => closeThreadPath(x, kind)),
  });
  const st = p.story;

  return (
    <>
      {seen.current.has("sq") && (
        <StoryQuestionsPanel
          {...panel("sq")}
          questions={st.storyQuestions}
          onOpenSqPath={openPath("sq")}
        />
      )}
      {seen.current.has("pp") && (
        <PlantPayoffPanel
          {...panel("pp")}
          plantPayoffs={st.plantPayoffs}
          onOpenPpPath={openPath("pp")}
        />
      )}
      {seen.current.has("kn") && (
        <StoryKnowledgePanel
          {...panel("kn")}
          items={st.knowledgeItems}
          onOpenKnPath={openPath("kn")}
        />
      )}
      {shown("sq") && <QuestionPathPopup {...popup("sq")} question={shown("sq")} />}
      {shown("pp") && <PlantPathPopup {...popup("pp")} question={shown("pp")} />}
      {shown("kn") && <KnowledgePathPopup {...popup("kn")} item={shown("kn")} />}
    </>
  );
}
