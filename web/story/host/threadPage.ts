// The page's side of the story threads: lists set through the board upkeep, steps written from
// cards, the path pop-ups kept open per kind, and the round trip with the arcs overview.
import type { PlannerState } from "@/planner/model/boardTypes";
import { cardPositionByUid, uidAt } from "@/planner/model/boardState";
import { locatorOf } from "@/planner/model/locator";
import { pushUndo } from "@/planner/model/undo";
import {
  buildArcStep,
  createThreadAtCard,
  LIST,
  type CreatedThread,
} from "@/planner/model/threadsAtCard";
import { closeSidePanel, openSidePanel, type PageModel } from "@/planner/screen/screenState";
import { syncArcList } from "@/story/model/arcElements";
import type { ArcElement, ArcKind, ArcNote } from "@/story/model/records";
import { elementsAtCard, elementsVisibleOnBoard, type AtCard } from "@/story/model/visibility";
import { setEndpointFromCard, toggleStageFromCard } from "@/story/threads/model/cardSteps";
import { setArcNote } from "@/story/threads/model/threadEdits";

export type PlannerEdit = (op: (s: PlannerState) => PlannerState) => void;

export const threadList = (s: PlannerState, kind: ArcKind) => s.story[LIST[kind]] as ArcElement[];

/** Replaces one kind's list; ends given by position gain their cards' uids. */
export function setThreadList(s: PlannerState, kind: ArcKind, list: ArcElement[]): PlannerState {
  const synced = syncArcList(kind, list, locatorOf(s));
  return { ...s, story: { ...s.story, [LIST[kind]]: synced } };
}

export function mapThread(
  s: PlannerState,
  kind: ArcKind,
  id: string,
  f: (el: ArcElement) => ArcElement,
): PlannerState {
  const list = threadList(s, kind);
  if (!list.some((el) => el.id === id)) return s;
  return {
    ...s,
    story: { ...s.story, [LIST[kind]]: list.map((el) => (el.id === id ? f(el) : el)) },
  };
}

export const withUndo = (s: PlannerState) => pushUndo(s);

export function updateArcNote(
  s: PlannerState,
  kind: ArcKind,
  id: string,
  slot: number,
  note: ArcNote | null,
): PlannerState {
  return mapThread(s, kind, id, (el) => setArcNote(el, slot, note));
}

// Path pop-ups: one open element per kind, kept with the board's view.

export function openThreadPath(s: PlannerState, kind: ArcKind, id: string): PlannerState {
  return { ...s, view: { ...s.view, threadPaths: { ...s.view.threadPaths, [kind]: id } } };
}

/** The element whose path pop-up is open for the kind, when it still exists. */
export function shownThreadPath(s: PlannerState, kind: ArcKind): ArcElement | null {
  const id = s.view.threadPaths?.[kind];
  return (id && threadList(s, kind).find((e) => e.id === id)) || null;
}

/** A path pop-up of any kind stands open. */
export const anyThreadPathShown = (s: PlannerState) =>
  (["sq", "pp", "kn"] as const).some((k) => !!shownThreadPath(s, k));

export function closeThreadPath(s: PlannerState, kind: ArcKind): PlannerState {
  const paths = { ...s.view.threadPaths };
  delete paths[kind];
  return { ...s, view: { ...s.view, threadPaths: paths } };
}

// The arcs overview and the panels.

const FLAG = { sq: "sqPanelOpen", pp: "ppPanelOpen", kn: "knPanelOpen" } as const;

export function openThreadPanel(m: PageModel, kind: ArcKind): PageModel {
  return { ...m, screen: { ...openSidePanel(m.screen, kind), [FLAG[kind]]: true } };
}

export function closeThreadPanel(m: PageModel, kind: ArcKind): PageModel {
  return { ...m, screen: { ...closeSidePanel(m.screen, kind), [FLAG[kind]]: false } };
}

/** The overview's "edit": its panel opens on the element and offers the way back. */
export function openArcInPanel(m: PageModel, kind: ArcKind, id: string): PageModel {
  const opened = openThreadPanel({ ...m, screen: { ...m.screen, arcsOpen: false } }, kind);
  return {
    ...opened,
    screen: { ...opened.screen, threadFocus: { kind, id }, arcReturnKind: kind },
  };
}

export function returnToArcsOverview(m: PageModel): PageModel {
  let out = m;
  for (const k of ["sq", "pp", "kn"] as const) out = closeThreadPanel(out, k);
  return { ...out, screen: { ...out.screen, arcReturnKind: null, arcsOpen: true } };
}

/** The overview's "build this step" on the page's state. */
export const buildArcStepOnPage = (
  m: PageModel,
  kind: ArcKind,
  id: string,
  role: "start" | "mid" | "end",
): PageModel => (m.planner ? { ...m, planner: buildArcStep(m.planner, kind, id, role) } : m);

// What scene and stack cards get.

// Each card's lists, kept per board record while the board's visible lists are the same arrays.
const atCardMemo = new WeakMap<
  PlannerState["board"],
  { visible: AtCard; byKey: Map<string, AtCard> }
>();

/** The story questions, plants and knowledge the active board shows. */
export function boardVisibleThreads(s: PlannerState): AtCard {
  const b = s.board;
  const names = { activeId: s.activeId, slotTitles: b.slotTitles, slotPovChars: b.slotPovChars };
  return {
    sq: elementsVisibleOnBoard(s.story.storyQuestions, names),
    pp: elementsVisibleOnBoard(s.story.plantPayoffs, names),
    kn: elementsVisibleOnBoard(s.story.knowledgeItems, names),
  };
}

function visibleAt(s: PlannerState, key: string): AtCard {
  const b = s.board;
  const visible = boardVisibleThreads(s);
  let memo = atCardMemo.get(b);
  const kept = memo?.visible;
  if (!memo || kept?.sq !== visible.sq || kept.pp !== visible.pp || kept.kn !== visible.kn) {
    memo = { visible, byKey: new Map() };
    atCardMemo.set(b, memo);
  }
  const hit = memo.byKey.get(key);
  if (hit) return hit;
  const at = elementsAtCard(key, visible, {
    uidAt: (i, j) => uidAt(b, i, j),
    slotTitle: (i) => b.slotTitles[i] ?? null,
    slotPov: (i) => b.slotPovChars[i] ?? null,
  });
  memo.byKey.set(key, at);
  return at;
}

/**
 * A thread started at a card from the beat writer or the manuscript view (text tagged with a new
 * thread): the page's state takes it at once and the caller gets what it shows of it.
 */
export function createThreadOnPage(
  edit: PlannerEdit,
  kind: ArcKind,
  text: string,
  type: string,
  at: { slotIdx: number | null; stackIdx: number | null },
): CreatedThread | null {
  let created: CreatedThread | null = null;
  edit((s) => {
    const r = createThreadAtCard(s, kind, text, type, at);
    created = r.created;
    return r.state;
  });
  return created;
}

/** The thread lists and callbacks of the card at (slot, stack); stack null is the scene card. */
export function cardThreadProps(
  s: PlannerState,
  edit: PlannerEdit,
  slot: number,
  stack: number | null,
) {
  const at = visibleAt(s, stack == null ? `p:${slot}` : `s:${slot}:${stack}`);
  const uid = uidAt(s.board, slot, stack);
  const posOf = (st: PlannerState) => {
    const map = cardPositionByUid(st.board);
    return (u: string) => map.get(u);
  };
  const create = (kind: ArcKind) => (text: string, type: string) =>
    createThreadOnPage(edit, kind, text, type, { slotIdx: slot, stackIdx: stack });
  const link =
    (kind: "sq" | "pp") => (id: string, field: string, at: number | null, u?: string | null) =>
      edit((st) =>
        mapThread(st, kind, id, (el) =>
          setEndpointFromCard(
            kind,
            el,
            field === "raisedAt" || field === "plantedAt" ? "start" : "end",
            at,
            stack,
            u ?? (at == null ? null : uidAt(st.board, at, stack)),
          ),
        ),
      );
  const toggle = (kind: "sq" | "pp") => (id: string, at: number, u?: string | null) =>
    edit((st) => mapThread(st, kind, id, (el) => toggleStageFromCard(kind, el, at, u, posOf(st))));
  const open = (kind: ArcKind) => (el: ArcElement) => edit((st) => openThreadPath(st, kind, el.id));
  return {
    storyQuestions: at.sq,
    plantPayoffs: at.pp,
    knowledgeItems: at.kn,
    cardUid: uid,
    onAddStoryQuestion: create("sq"),
    onAddPlantPayoff: create("pp"),
    onLinkStoryQuestion: link("sq"),
    onToggleStageQuestion: toggle("sq"),
    onLinkPlantPayoff: link("pp"),
    onToggleAppearance: toggle("pp"),
    onOpenSqPath: open("sq"),
    onOpenPpPath: open("pp"),
    onOpenKnPath: open("kn"),
  };
}
