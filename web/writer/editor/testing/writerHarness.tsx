// A bare page around the beat writer for the browser tests and the keystroke benchmark: a few
// beats held the way the planner page holds them, written back only through the callbacks.
import { useEffect, useState } from "react";
import { createRoot } from "react-dom/client";
import type { DraftStatus } from "@/writer/format/draftStatus";
import { BeatWriter } from "../BeatWriter";
import type { BeatWriterRequest } from "../beatWriterRequest";
import { flushOpenBeatWriters } from "../flushRegistry";

interface Beat {
  note: string | null;
  title: string;
  status: DraftStatus;
}
interface HarnessState {
  beats: Beat[];
  open: number | null;
  mounted: boolean;
}
interface HarnessApi {
  state: () => HarnessState;
  notes: () => (string | null)[];
  noteChanges: { beat: number; text: string }[];
  sessions: unknown[];
  open: (i: number) => void;
  clearRequest: () => void;
  unmount: () => void;
  flush: () => void;
  setBeats: (beats: Partial<Beat>[]) => void;
  /** Stands for a pop-up of the page over the writer. */
  holdEscape: (on: boolean) => void;
  /** The hold as the writer has last been given it. */
  held: boolean;
  closes: number;
}
declare global {
  interface Window {
    __writer: HarnessApi;
  }
}

const api = { noteChanges: [], sessions: [], closes: 0 } as unknown as HarnessApi;
window.__writer = api;

function Page() {
  const [s, setS] = useState<HarnessState>({
    beats: [0, 1, 2].map((i) => ({ note: null, title: `Beat ${i + 1}`, status: null })),
    open: null,
    mounted: true,
  });
  const [held, setHeld] = useState(false);
  api.holdEscape = setHeld;
  useEffect(() => void (api.held = held), [held]);
  api.state = () => s;
  api.notes = () => s.beats.map((b) => b.note);
  api.open = (i) => setS((p) => ({ ...p, open: i }));
  api.clearRequest = () => setS((p) => ({ ...p, open: null }));
  api.unmount = () => setS((p) => ({ ...p, mounted: false }));
  api.flush = flushOpenBeatWriters;
  api.setBeats = (beats) =>
    setS((p) => ({
      ...p,
      beats: beats.map((b, i) => ({ note: null, title: `Beat ${i + 1}`, status: null, ...b })),
    }));

  const setBeat = (i: number, patch: Partial<Beat>) =>
    setS((p) => ({ ...p, beats: p.beats.map((b, k) => (k === i ? { ...b, ...patch } : b)) }));
  const requestFor = (i: number): BeatWriterRequest => ({
    note: s.beats[i].note,
    title: s.beats[i].title,
    slotIdx: i,
    stackIdx: -1,
    onNoteChange: (text) => {
      api.noteChanges.push({ beat: i, text });
      setBeat(i, { note: text });
    },
    onTitleChange: (title) => setBeat(i, { title }),
  });
  if (!s.mounted) return <div data-testid="unmounted" />;
  const o = s.open;
  return (
    <BeatWriter
      open={o !== null}
      request={o === null ? null : requestFor(o)}
      onClose={() => {
        api.closes++;
        setS((p) => ({ ...p, open: null }));
      }}
      suppressEscape={held}
      beatStatus={o === null ? null : s.beats[o].status}
      onBeatStatusChange={(st) => o !== null && setBeat(o, { status: st })}
      navSeq={s.beats.map((b, i) => ({ slotIdx: i, stackIdx: -1, title: b.title }))}
      hasPrev={o !== null && o > 0}
      hasNext={o !== null && o < s.beats.length - 1}
      onNavigatePrev={() => setS((p) => ({ ...p, open: (p.open ?? 1) - 1 }))}
      onNavigateNext={() => setS((p) => ({ ...p, open: (p.open ?? 0) + 1 }))}
      onBuildSplitRequest={(slot) => requestFor(slot)}
      recordWriting
      onWritingSession={(x) => api.sessions.push(x)}
    />
  );
}

createRoot(document.getElementById("root")!).render(<Page />);
