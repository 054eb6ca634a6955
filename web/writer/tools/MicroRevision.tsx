"use client";
// Micro-Revision: the beat read one sentence at a time, each editable. An edit goes back to its
// own occurrence in the editor through the editor's insert command, so it is saved like typing.
import { useCallback, useEffect, useRef, useState } from "react";
import { NO_TEXT, splitSentences } from "./sentences";
import { occurrenceOf, sentenceRange } from "./editorRanges";

export interface MicroRevisionProps {
  editor: () => HTMLElement | null;
  onEdited: () => void;
  onClose: () => void;
  background: string;
  color: string;
  fontCss: React.CSSProperties;
}

const MIN_MS = 1800;

/** How long Play shows a sentence at `wpm` words a minute. */
export const sentenceMs = (sentence: string, wpm: number) =>
  Math.max(MIN_MS, Math.round((sentence.split(/\s+/).filter(Boolean).length / wpm) * 60000));

function renderedText(ed: HTMLElement): string {
  return (ed.innerText ?? ed.textContent ?? "").replace(/\u200B/g, "");
}

/** Writes `text` over sentence i of the list in the editor; false when it cannot be placed. */
function writeBack(ed: HTMLElement, list: string[], i: number, text: string): boolean {
  const { k, total } = occurrenceOf(list, i);
  const r = sentenceRange(ed, list[i], k, total);
  if (!r) return false;
  const sel = document.getSelection();
  ed.focus();
  sel?.removeAllRanges();
  sel?.addRange(r);
  if (!document.execCommand("insertText", false, text)) {
    r.deleteContents();
    r.insertNode(document.createTextNode(text));
  }
  return true;
}

export function MicroRevision({
  editor,
  onEdited,
  onClose,
  background,
  color,
  fontCss,
}: MicroRevisionProps) {
  const [list, setList] = useState<string[]>(() => {
    const ed = editor();
    return splitSentences(ed ? renderedText(ed) : "");
  });
  const [idx, setIdx] = useState(0);
  const [draft, setDraft] = useState(list[0] ?? "");
  const [playing, setPlaying] = useState(false);
  const [wpm, setWpm] = useState(180);
  const fieldRef = useRef<HTMLTextAreaElement>(null);
  const empty = list.length === 1 && list[0] === NO_TEXT;
  // Each sentence knows whether it can be written back: one inside a single run of text can.
  const editable = (l: string[], i: number) => {
    const ed = editor();
    if (!ed || empty) return false;
    const { k, total } = occurrenceOf(l, i);
    return !!sentenceRange(ed, l[i], k, total);
  };
  const canEdit = editable(list, idx);

  /** Writes an edited current sentence back; returns the list as it now stands. */
  const commit = useCallback((): string[] => {
    const ed = editor();
    if (!ed || empty || draft === list[idx] || !canEdit) return list;
    if (!writeBack(ed, list, idx, draft)) return list;
    onEdited();
    const next = [...list];
    next[idx] = draft;
    setList(next);
    return next;
  }, [editor, empty, draft, list, idx, canEdit, onEdited]);

  const go = useCallback(
    (to: number, pause = true) => {
      const l = commit();
      const i = Math.max(0, Math.min(l.length - 1, to));
      setIdx(i);
      setDraft(l[i]);
      if (pause) setPlaying(false);
      requestAnimationFrame(() => fieldRef.current?.focus());
    },
    [commit],
  );

  const close = useCallback(() => {
    commit();
    onClose();
  }, [commit, onClose]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        e.preventDefault();
        e.stopImmediatePropagation();
        close();
        return;
      }
      if (document.activeElement === fieldRef.current) return;
      if (e.key === "ArrowRight" || e.key === "ArrowDown") go(idx + 1);
      else if (e.key === "ArrowLeft" || e.key === "ArrowUp") go(idx - 1);
    };
    document.addEventListener("keydown", onKey, true);
    return () => document.removeEventListener("keydown", onKey, true);
  }, [close, go, idx]);

  useEffect(() => {
    if (!playing) return;
    if (idx >= list.length - 1) return setPlaying(false);
    const t = setTimeout(() => go(idx + 1, false), sentenceMs(list[idx], wpm));
    return () => clearTimeout(t);
  }, [playing, idx, list, wpm, go]);

  const btn: React.CSSProperties = {
    font: "inherit",
    fontSize: 12,
    padding: "4px 10px",
    borderRadius: 6,
    border: "1px solid rgba(127,127,127,0.35)",
    background: "transparent",
    color: "inherit",
    cursor: "pointer",
  };
  const faint: React.CSSProperties = { opacity: 0.35, cursor: "pointer", minHeight: "1.5em" };
  return (
    <div
      data-testid="micro-revision"
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 70,
        background,
        color,
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        padding: "24px 32px",
      }}
    >
      <div
        style={{
          display: "flex",
          width: "100%",
          maxWidth: 720,
          alignItems: "center",
          gap: 8,
          fontSize: 12,
        }}
      >
        <b>Micro-Revision</b>
        <span data-testid="micro-position" style={{ opacity: 0.6 }}>
          {idx + 1} / {list.length}
        </span>
        <span style={{ flex: 1 }} />
        <button
          style={btn}
          aria-label="Close"
          title="Close (Esc)"
          onClick={close}
          data-testid="micro-close"
        >
          ✕
        </button>
      </div>
      <div
        style={{
          ...fontCss,
          flex: 1,
          width: "100%",
          maxWidth: 720,
          display: "flex",
          flexDirection: "column",
          justifyContent: "center",
          gap: 18,
        }}
      >
        <div style={faint} onClick={() => idx > 0 && go(idx - 1)}>
          {idx > 0 ? list[idx - 1] : ""}
        </div>
        <textarea
          ref={fieldRef}
          data-testid="micro-sentence"
          value={draft}
          readOnly={!canEdit}
          rows={Math.max(2, Math.ceil(draft.length / 60))}
          onChange={(e) => setDraft(e.target.value)}
          style={{
            font: "inherit",
            fontSize: "1.15em",
            width: "100%",
            background: "transparent",
            color: "inherit",
            border: "1px solid rgba(127,127,127,0.3)",
            borderRadius: 8,
            padding: 12,
            resize: "none",
          }}
        />
        {!canEdit && !empty && (
          <div data-testid="micro-readonly" style={{ fontSize: 12, opacity: 0.6 }}>
            This sentence runs across formatting, a tag or a gap: edit it in the text itself.
          </div>
        )}
        <div style={faint} onClick={() => idx < list.length - 1 && go(idx + 1)}>
          {idx < list.length - 1 ? list[idx + 1] : ""}
        </div>
      </div>
      <div style={{ display: "flex", gap: 8, alignItems: "center", fontSize: 12 }}>
        <button style={btn} disabled={idx === 0} onClick={() => go(idx - 1)}>
          Previous sentence (←)
        </button>
        <button
          style={btn}
          disabled={idx >= list.length - 1}
          onClick={() => setPlaying((p) => !p)}
          data-testid="micro-play"
        >
          {playing ? "Pause" : "Play"}
        </button>
        <button
          style={btn}
          disabled={idx >= list.length - 1}
          onClick={() => go(idx + 1)}
          data-testid="micro-next"
        >
          Next sentence (→)
        </button>
        <span>{wpm} wpm</span>
        <span style={{ opacity: 0.5 }}>slow</span>
        <input
          type="range"
          min={80}
          max={400}
          step={20}
          value={wpm}
          aria-label="Reading speed"
          onChange={(e) => setWpm(Number(e.target.value))}
        />
        <span style={{ opacity: 0.5 }}>fast</span>
      </div>
    </div>
  );
}
