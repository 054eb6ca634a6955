// A bare page around the beat writer with the page's tool props: sticky notes, story questions
// and their creation, dates, facts, and a stack, and the notes panel on the writer's live text;
// everything handed back is kept for the test.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import { BeatWriter } from "@/writer/editor/BeatWriter";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import type { StickyNote } from "@/planner/model/boardTypes";
import { NotesFlyout } from "@/writer/notes/NotesFlyout";
import type { MarkerItem } from "../editorRanges";
import type { CharEntry, WriterNote } from "../toolProps";

interface ToolsState {
  note: string | null;
  title: string;
  chars: string[];
  act: string | null;
  chapter: string | null;
  location: string | null;
  notes: WriterNote[];
  sqs: MarkerItem[];
  facts: Record<string, CharEntry[]>;
  date: string | null;
  open: boolean;
  /** The notes panel, kept off so the tool row has room for every tool. */
  panel?: boolean;
}
interface ToolsApi {
  state: () => ToolsState;
  open: (patch?: Partial<ToolsState>) => void;
  noteChanges: string[];
}
declare global {
  interface Window {
    __tools: ToolsApi;
  }
}
const api = { noteChanges: [] } as unknown as ToolsApi;
window.__tools = api;

const initial: ToolsState = {
  note: null,
  title: "Harbour",
  chars: ["Mara"],
  act: null,
  chapter: null,
  location: null,
  notes: [],
  sqs: [{ id: "sq-1", label: "Who took the key?", color: "#f59e0b", subtype: "central" }],
  facts: {},
  date: null,
  open: false,
};

function Page() {
  const [s, setS] = useState<ToolsState>(initial);
  api.state = () => s;
  api.open = (patch) => setS((p) => ({ ...p, ...patch, open: true }));
  const set = (patch: Partial<ToolsState>) => setS((p) => ({ ...p, ...patch }));
  const request: BeatWriterRequest = {
    note: s.note,
    title: s.title,
    slotIdx: 0,
    stackIdx: -1,
    cardUid: "u0",
    onNoteChange: (text) => {
      api.noteChanges.push(text);
      set({ note: text });
    },
    onTitleChange: (title) => set({ title }),
    chars: s.chars,
    onCharsChange: (chars) => set({ chars }),
    actLabel: s.act,
    onActTagChange: (act) => set({ act }),
    chapterTag: s.chapter,
    onChapterTagChange: (chapter) => set({ chapter }),
    allChapterNames: ["Arrival", "Storm"],
    location: s.location,
    onLocationChange: (location) => set({ location }),
  };
  return (
    <BeatWriter
      open={s.open}
      request={s.open ? request : null}
      onClose={() => set({ open: false })}
      renderNotes={
        s.panel
          ? (tab, setTab, live) => (
              <NotesFlyout
                {...live}
                slot={0}
                stack={null}
                cardUid="u0"
                notes={s.notes as StickyNote[]}
                setNotes={(f) =>
                  setS((p) => ({ ...p, notes: f(p.notes as StickyNote[]) as WriterNote[] }))
                }
                activeBoardId="board-a"
                tab={tab}
                setTab={setTab}
                hideDone={!!live?.hideDone}
                setHideDone={(v) => live?.setHideDone(v)}
                allChars={["Mara"]}
                allLocations={[]}
                slotTitles={["Harbour"]}
                onRemoveNoteAnchor={live?.onRemoveAnchor}
              />
            )
          : undefined
      }
      stickyNotes={s.notes}
      onStickyNotesChange={(notes) => set({ notes })}
      activeBoardId="board-a"
      allChars={["Mara", "Jon", "Ines Calder"]}
      allLocationNames={["Harbour Street", "Mill"]}
      markerSqs={s.sqs}
      onCreateSq={(text, type) => {
        const item = { id: `sq-${s.sqs.length + 1}`, label: text, color: "#f59e0b", subtype: type };
        set({ sqs: [...s.sqs, item] });
        return item;
      }}
      charFacts={s.facts}
      onCharFactsChange={(name, list) => set({ facts: { ...s.facts, [name]: list } })}
      slotDateValues={[s.date]}
      onSlotDateValueChange={(_, date) => set({ date })}
      stackEntries={[
        { note: s.note, title: s.title },
        { note: "<p>Second beat</p>", title: "Later" },
      ]}
    />
  );
}

createRoot(document.getElementById("root")!).render(<Page />);
