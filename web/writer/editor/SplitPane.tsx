"use client";
// The second editor of the split view: another beat, or a stored draft read only. Its text is
// handed back only when the pane closes (see `closeSplitPane` in the writer).
import { useCallback, useEffect, useRef, type CSSProperties } from "react";
import { noteToEditorHtml, cleanPastedHtml } from "@/writer/format/sanitize";
import { styleClass, type WritingStyle } from "@/writer/format/writingStyles";
import type { BeatWriterRequest } from "./beatWriterRequest";
import { cleanEditorHtml } from "./storedText";

export interface SplitPaneHandle {
  /** The cleaned text, and whether the writer changed it since it opened. */
  read(): { html: string; changed: boolean };
  /** The text was handed back: later reads count changes from it. */
  handedBack(html: string): void;
}

export function SplitPane({
  request,
  style,
  onClose,
  fontCss,
  handleRef,
  side,
}: {
  side: "left" | "right";
  request: BeatWriterRequest;
  style: WritingStyle;
  onClose: () => void;
  fontCss: CSSProperties;
  /** Set while rendering and kept after unmount, so a closing writer can still read the pane. */
  handleRef: { current: SplitPaneHandle | null };
}) {
  const ed = useRef<HTMLDivElement | null>(null);
  const keep = useCallback((el: HTMLDivElement | null) => {
    if (el) ed.current = el;
  }, []);
  const initial = useRef("");
  const changed = useRef(false);
  useEffect(() => {
    if (!ed.current) return;
    ed.current.innerHTML = noteToEditorHtml(request.note);
    initial.current = cleanEditorHtml(ed.current.innerHTML);
    changed.current = false;
  }, [request]);
  handleRef.current = {
    read: () => {
      const html = cleanEditorHtml(ed.current?.innerHTML ?? "");
      return { html, changed: changed.current && html !== initial.current };
    },
    handedBack: (html) => {
      initial.current = html;
      changed.current = false;
    },
  };
  return (
    <div
      data-testid="split-pane"
      style={{
        flex: 1,
        display: "flex",
        flexDirection: "column",
        minWidth: 0,
        [side === "left" ? "borderRight" : "borderLeft"]: "1px solid rgba(127,127,127,0.25)",
      }}
    >
      <div
        style={{ display: "flex", alignItems: "center", gap: 8, padding: "6px 10px", fontSize: 12 }}
      >
        <b style={{ flex: 1 }}>{request.title || "Untitled"}</b>
        {request.chapterTag && <span style={{ opacity: 0.6 }}>{request.chapterTag}</span>}
        <button aria-label="Close split pane" title="Close split pane" onClick={onClose}>
          ✕
        </button>
      </div>
      <div style={{ flex: 1, overflow: "auto", padding: "24px 32px" }}>
        <div
          ref={keep}
          className={`bw-editor bw-split-editor ${styleClass(style)}`}
          contentEditable={!request.readOnly}
          suppressContentEditableWarning
          spellCheck
          style={{ ...fontCss, maxWidth: "46rem", margin: "0 auto", minHeight: "100%" }}
          onInput={() => (changed.current = true)}
          onPaste={(e) => {
            e.preventDefault();
            const html = e.clipboardData.getData("text/html");
            if (html) document.execCommand("insertHTML", false, cleanPastedHtml(html));
            else document.execCommand("insertText", false, e.clipboardData.getData("text/plain"));
          }}
        />
      </div>
    </div>
  );
}
