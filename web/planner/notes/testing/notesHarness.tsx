// A bare page around the sticky-note views for the browser tests: the Note Tray joined to a
// small board as the planner joins it, the writer's notes panel of the first scene, and a
// character's tagged-notes strip. The board's state is readable from the page.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import { blankCard } from "@/planner/model/boardEdit";
import { createPlannerState } from "@/planner/model/boards";
import type { PlannerState, StickyNote } from "@/planner/model/boardTypes";
import { makeNote } from "@/planner/model/stickyNotes";
import { emptyStoryRecords } from "@/story/model/records";
import { gapHtml } from "@/writer/format/gaps";
import type { FlyoutTab } from "@/writer/notes/NotesFlyout";
import { initialNotesTray, openNotesDrawerOnNote, type NotesTrayState } from "../noteOps";
import { PlannerNotesDrawer } from "../notesDrawerMount";
import { TaggedNotesStrip } from "../TaggedNotesStrip";
import { useWriterNotes } from "../writerNotesMount";
import { useSceneContext } from "../sceneContextMount";
import { buildBeatRequest } from "@/planner/screen/beatRequests";

interface Model {
  planner: PlannerState | null;
  screen: { notesOpen: boolean; notesTray: NotesTrayState };
}
interface Opening {
  view: "tray" | "flyout" | "strip" | "context";
  /** Notes tagged with "Ada" for the strip. */
  tagged?: number;
}
interface HarnessApi {
  open: (o: Opening) => void;
  state: () => PlannerState | null;
}
declare global {
  interface Window {
    __notes: HarnessApi;
  }
}

const BOARD = "board-1";

function fixture(tagged: number): PlannerState {
  const s = createPlannerState(
    [{ id: BOARD, name: "Main", slotIds: [null, null], chapterTitles: ["Track 1", null] }],
    BOARD,
    {
      ...emptyStoryRecords(),
      extraChars: ["Ada"],
      charFacts: { Ada: [{ id: "f1", category: "habits", text: "Hums", sceneRefs: [0, 1] }] },
    },
  );
  const gapNote = (id: string, gapId: string): StickyNote =>
    makeNote({
      id,
      kind: "gap",
      action: "name",
      gapId,
      gapLabel: "name",
      slotIndex: 0,
      boardId: BOARD,
      plannerIds: [BOARD],
      createdAt: 1,
    });
  const strip = Array.from({ length: tagged }, (_, i) =>
    makeNote({
      id: `t${i}`,
      text: `Tagged ${i}`,
      chars: ["Ada"],
      plannerIds: [BOARD],
      createdAt: 10 + i,
    }),
  );
  return {
    ...s,
    board: {
      ...s.board,
      slots: [blankCard(), blankCard()],
      slotTitles: ["Harbour", "Storm"],
      slotChars: [["Ada"], null],
      slotNotes: [
        `<p>They called him ${gapHtml("g1", "name")} at the pier.</p>`,
        `<p>A ${gapHtml("g2", "name")} later.</p>`,
      ],
    },
    notes: [
      gapNote("gap-1", "g1"),
      { ...gapNote("gap-2", "g-gone"), gapLabel: undefined, slotIndex: 1 },
      ...strip,
    ],
  };
}

function Harness({ o }: { o: Opening }) {
  const [model, setModel] = useState<Model>(() => {
    const m = {
      planner: fixture(o.tagged ?? 0),
      screen: { notesOpen: false, notesTray: initialNotesTray() },
    };
    return o.view === "tray" ? openNotesDrawerOnNote(m, "gap-1") : m;
  });
  window.__notes.state = () => model.planner;
  const [tab, setTab] = useState<FlyoutTab | null>("notes");
  const edit = (op: (p: PlannerState) => PlannerState) =>
    setModel((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const request =
    o.view === "flyout"
      ? {
          note: model.planner!.board.slotNotes[0],
          onNoteChange: () => {},
          slotIdx: 0,
          stackIdx: -1,
        }
      : null;
  const renderNotes = useWriterNotes(model.planner, edit, request, false);
  const sceneRequest = o.view === "context" ? buildBeatRequest(model.planner!, edit, 0, -1) : null;
  const renderContext = useSceneContext(model.planner, edit, sceneRequest, false);
  const p = model.planner!;
  return (
    <div style={{ width: 900, padding: 10 }}>
      {o.view === "tray" && <PlannerNotesDrawer model={model} update={setModel} />}
      {o.view === "flyout" && (
        <div style={{ display: "flex", height: 600 }}>
          {tab && renderNotes?.(tab, setTab)}
          <button type="button" onClick={() => setTab(tab ? null : "notes")}>
            Toggle notes
          </button>
        </div>
      )}
      {o.view === "context" && (
        <div style={{ display: "flex", height: 700 }}>{renderContext?.(() => {}, 360)}</div>
      )}
      {o.view === "strip" && (
        <div style={{ width: 600 }}>
          <TaggedNotesStrip
            notes={p.notes.filter((n) => n.chars.includes("Ada"))}
            onOpenNote={() => {}}
            onViewAll={() => {}}
            onAddNote={() => {}}
          />
        </div>
      )}
    </div>
  );
}

window.__notes = {
  open: (o) => createRoot(document.getElementById("root")!).render(<Harness o={o} />),
  state: () => null,
};
