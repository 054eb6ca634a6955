// A bare page around the manuscript view for the browser tests: a small board held the way the
// planner page holds it, written back only through the setters.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import { ManuscriptDocumentView } from "../ManuscriptDocumentView";
import type { DocMode } from "../ManuscriptToolbar";
import type { ExportText } from "../manuscriptExports";
import { sampleSource } from "../testing";
import type { WriterNote } from "@/writer/tools/toolProps";

interface HarnessApi {
  slotNotes: () => (string | null)[];
  stackNotes: () => ((string | null)[] | null)[];
  writes: { slot: number; stack: number | null; text: string }[];
  undoSteps: number;
  closed: number;
  exports: ExportText[];
  notes: WriterNote[];
  /** A scene's text changed by someone other than the view. */
  setSlotNote: (slot: number, text: string) => void;
}
declare global {
  interface Window {
    __doc: HarnessApi;
  }
}
const api = {
  writes: [],
  undoSteps: 0,
  closed: 0,
  exports: [],
  notes: [],
} as unknown as HarnessApi;
window.__doc = api;

function Page() {
  const [src, setSrc] = useState(() => sampleSource());
  const [open, setOpen] = useState(true);
  const [layout, setLayout] = useState({ fontSize: 16, lineSpacing: 1.8 });
  const [notes, setNotes] = useState<WriterNote[]>([]);
  api.slotNotes = () => src.slotNotes.slice();
  api.stackNotes = () => src.stackNotes.map((r) => r && r.slice());
  api.setSlotNote = (slot, text) =>
    setSrc((s) => ({ ...s, slotNotes: s.slotNotes.map((n, i) => (i === slot ? text : n)) }));
  if (!open) return <div data-testid="closed" />;
  const mode = (localStorage.getItem("doc-view-mode") === "edit" ? "edit" : "review") as DocMode;
  return (
    <ManuscriptDocumentView
      {...src}
      plannerName="Salt"
      targetWordCount={40}
      setSlotNotes={(slot, text) => {
        api.writes.push({ slot, stack: null, text });
        setSrc((s) => ({ ...s, slotNotes: s.slotNotes.map((n, i) => (i === slot ? text : n)) }));
      }}
      setStackNotes={(slot, k, text) => {
        api.writes.push({ slot, stack: k, text });
        setSrc((s) => ({
          ...s,
          stackNotes: s.stackNotes.map((row, i) =>
            i === slot && row ? row.map((n, j) => (j === k ? text : n)) : row,
          ),
        }));
      }}
      beatStyleOf={() => "book"}
      onClose={() => {
        api.closed++;
        setOpen(false);
      }}
      onBeforeReplaceAll={() => api.undoSteps++}
      onSaveExport={(f) => api.exports.push(f)}
      initialMode={mode}
      onModeChange={(m) => localStorage.setItem("doc-view-mode", m)}
      fontSize={layout.fontSize}
      lineSpacing={layout.lineSpacing}
      onLayoutChange={(fontSize, lineSpacing) => setLayout({ fontSize, lineSpacing })}
      startDark={false}
      tagTools={() => ({
        allChars: ["Mara"],
        stickyNotes: notes,
        onStickyNotesChange: (l) => {
          api.notes = l;
          setNotes(l);
        },
      })}
    />
  );
}

createRoot(document.getElementById("root")!).render(<Page />);
