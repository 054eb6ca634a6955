"use client";
// One beat of the manuscript as a block of its text. Its HTML is set only when the beat is
// (re)loaded, never on a re-render, so typing is not disturbed.
import { memo, useLayoutEffect, useRef, type CSSProperties } from "react";

export interface BeatBlockViewProps {
  index: number;
  html: string;
  /** Changes whenever the block must show `html` again. */
  version: number;
  editable: boolean;
  className: string;
  style: CSSProperties;
  setRoot: (index: number, el: HTMLDivElement | null) => void;
  onInput: (index: number) => void;
  onContextMenu: (index: number, e: React.MouseEvent) => void;
  onMouseDown: (index: number, e: React.MouseEvent) => void;
  onMarkerClick: (e: React.MouseEvent) => void;
}

export const BeatBlockView = memo(function BeatBlockView(p: BeatBlockViewProps) {
  const ref = useRef<HTMLDivElement | null>(null);
  useLayoutEffect(() => {
    if (ref.current) ref.current.innerHTML = p.html;
    // Only a reload sets the text again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [p.version]);
  return (
    <div
      ref={(el) => {
        ref.current = el;
        p.setRoot(p.index, el);
      }}
      data-testid="doc-beat"
      className={p.className}
      contentEditable={p.editable}
      suppressContentEditableWarning
      spellCheck={p.editable}
      style={p.style}
      onInput={() => p.onInput(p.index)}
      onContextMenu={(e) => p.onContextMenu(p.index, e)}
      onMouseDown={(e) => p.onMouseDown(p.index, e)}
      onClick={p.onMarkerClick}
    />
  );
});
