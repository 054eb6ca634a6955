"use client";
import { useEffect, useRef, useState } from "react";
import { GROUP_LABEL, type WritingStyle } from "@/writer/format";
import { chapterColor } from "./sceneCardLogic";
import { stopDown, useOutsideClose } from "./useOutsideClose";

export interface ChapterChoice {
  chapterTag: string | null;
  onChapterTagChange: (name: string | null) => void;
  allChapterNames?: string[];
  usedChapterTagNames?: string[];
  chapterColorMap?: Record<string, string>;
  /** Asked before taking a name another slot uses; `apply` sets it when the writer goes ahead. */
  onChapterConflict?: (name: string, apply: (name: string) => void) => void;
}

/** Sets the tag, asking first when another slot already carries the name. */
export function chooseChapter(c: ChapterChoice, name: string): void {
  const clash = c.usedChapterTagNames?.includes(name) && name !== c.chapterTag;
  if (clash && c.onChapterConflict) c.onChapterConflict(name, c.onChapterTagChange);
  else c.onChapterTagChange(name);
}

/**
 * The chapter pop-up: filter or create a name, or remove the tag. Under the card's chapter row, or
 * above a small chapter pill (`abovePill`).
 */
export function ChapterPopup({
  c,
  anchor,
  onClose,
  abovePill = false,
}: {
  c: ChapterChoice;
  anchor: DOMRect | null;
  onClose: () => void;
  abovePill?: boolean;
}) {
  const [text, setText] = useState("");
  const ref = useRef<HTMLDivElement>(null);
  useOutsideClose(true, [ref], onClose);
  useEffect(() => {
    const onScroll = (e: Event) => {
      if (ref.current && e.target instanceof Node && ref.current.contains(e.target)) return;
      onClose();
    };
    window.addEventListener("scroll", onScroll, true);
    return () => window.removeEventListener("scroll", onScroll, true);
  }, [onClose]);
  const q = text.trim();
  const names = (c.allChapterNames ?? []).filter((n) => n.toLowerCase().includes(q.toLowerCase()));
  const isNew = q && !(c.allChapterNames ?? []).includes(q);
  const pick = (name: string) => {
    chooseChapter(c, name);
    onClose();
  };
  return (
    <div
      ref={ref}
      role="dialog"
      aria-label="Chapter"
      onMouseDown={stopDown}
      style={{
        position: "fixed",
        ...(abovePill
          ? { bottom: window.innerHeight - (anchor?.top ?? 0) + 4 }
          : { top: (anchor?.bottom ?? 0) + 4 }),
        left: anchor?.left ?? 0,
        minWidth: abovePill ? 180 : 200,
        maxWidth: abovePill ? 320 : 340,
        maxHeight: 300,
        overflowY: "auto",
        zIndex: 70,
        background: "#fff",
        color: "#1b1e28",
        border: "1px solid #ddd",
        borderRadius: 8,
        padding: 6,
        boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
      }}
    >
      <input
        autoFocus
        aria-label="Chapter name"
        placeholder="Chapter name…"
        value={text}
        onChange={(e) => setText(e.currentTarget.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" && q) pick(q);
          else if (e.key === "Escape") onClose();
        }}
        style={{ width: "100%", fontSize: 12, marginBottom: 4 }}
      />
      {names.map((n) => (
        <button
          key={n}
          type="button"
          onClick={() => pick(n)}
          style={{
            display: "flex",
            gap: 6,
            alignItems: "center",
            width: "100%",
            border: "none",
            background: "none",
            cursor: "pointer",
            fontSize: 12,
            padding: "2px 4px",
          }}
        >
          <span
            style={{
              width: 8,
              height: 8,
              borderRadius: 4,
              background: chapterColor(n, c.chapterColorMap, c.allChapterNames),
            }}
          />
          {n}
          {n === c.chapterTag && (
            <span style={{ opacity: 0.5 }}>{abovePill ? "✓" : "current"}</span>
          )}
        </button>
      ))}
      {isNew && (
        <button
          type="button"
          onClick={() => pick(q)}
          style={{
            width: "100%",
            border: "none",
            background: "none",
            cursor: "pointer",
            fontSize: 12,
            textAlign: "left",
          }}
        >
          + Create “{q}”
        </button>
      )}
      {c.chapterTag && (
        <button
          type="button"
          onClick={() => {
            c.onChapterTagChange(null);
            onClose();
          }}
          style={{
            width: "100%",
            border: "none",
            background: "none",
            cursor: "pointer",
            fontSize: 12,
            color: "#b91c1c",
            textAlign: "left",
          }}
        >
          Remove chapter
        </button>
      )}
    </div>
  );
}

/** "CH: <tag>" with a clear button, or "+ <chapter word>" when untagged. */
export function ChapterRow({
  c,
  style,
  onOpen,
}: {
  c: ChapterChoice;
  style?: WritingStyle | null;
  onOpen: (r: DOMRect) => void;
}) {
  const word = GROUP_LABEL[style ?? "book"]?.one ?? GROUP_LABEL.book.one;
  return (
    <div className="qx-sc-line">
      {c.chapterTag ? (
        <>
          <button
            type="button"
            onMouseDown={stopDown}
            onClick={(e) => onOpen(e.currentTarget.getBoundingClientRect())}
            className="qx-sc-plain qx-sc-small"
          >
            CH: {c.chapterTag}
          </button>
          <button
            type="button"
            aria-label="Clear chapter"
            onMouseDown={stopDown}
            onClick={() => c.onChapterTagChange(null)}
            className="qx-sc-plain"
          >
            ✕
          </button>
        </>
      ) : (
        <button
          type="button"
          onMouseDown={stopDown}
          onClick={(e) => onOpen(e.currentTarget.getBoundingClientRect())}
          className="qx-sc-plain qx-sc-small qx-sc-faint"
        >
          + {word.toLowerCase()}
        </button>
      )}
    </div>
  );
}
