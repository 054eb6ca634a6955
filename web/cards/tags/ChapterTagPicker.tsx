"use client";
// The small chapter pill of stacked cards: the chapter in its colour, or "+ ch"; its pop-up opens
// above it.
import { useState } from "react";
import { ChapterPopup } from "@/cards/scene/ChapterRow";
import { chapterColor } from "@/cards/scene/sceneCardLogic";
import { stopDown } from "@/cards/scene/useOutsideClose";

export interface ChapterTagPickerProps {
  allChapterNames: string[];
  usedChapterTagNames: string[];
  chapterColorMap: Record<string, string>;
  onSelect: (name: string | null) => void;
  currentTag: string | null;
  onChapterConflict?: (name: string, apply: (name: string) => void) => void;
}

export function ChapterTagPicker(p: ChapterTagPickerProps) {
  const [anchor, setAnchor] = useState<DOMRect | null>(null);
  const tag = p.currentTag;
  const color = tag ? chapterColor(tag, p.chapterColorMap, p.allChapterNames) : null;
  return (
    <>
      <button
        type="button"
        data-chapter-pill=""
        title={tag ? `Chapter: ${tag} — click to change` : "Assign to a chapter"}
        onMouseDown={stopDown}
        onClick={(e) => {
          e.stopPropagation();
          setAnchor(anchor ? null : e.currentTarget.getBoundingClientRect());
        }}
        style={{
          maxWidth: 100,
          overflow: "hidden",
          textOverflow: "ellipsis",
          whiteSpace: "nowrap",
          fontSize: 10,
          fontWeight: 600,
          borderRadius: 999,
          padding: "1px 7px",
          cursor: "pointer",
          ...(color
            ? { background: `${color}33`, color, border: "none" }
            : { background: "transparent", color: "#94a3b8", border: "1px dashed #94a3b8" }),
        }}
      >
        {tag ?? "+ ch"}
      </button>
      {anchor && (
        <ChapterPopup
          abovePill
          anchor={anchor}
          onClose={() => setAnchor(null)}
          c={{
            chapterTag: tag,
            onChapterTagChange: p.onSelect,
            allChapterNames: p.allChapterNames,
            usedChapterTagNames: p.usedChapterTagNames,
            chapterColorMap: p.chapterColorMap,
            onChapterConflict: p.onChapterConflict
              ? (name, apply) =>
                  p.onChapterConflict!(name, (n) => {
                    apply(n);
                    setAnchor(null);
                  })
              : undefined,
          }}
        />
      )}
    </>
  );
}
