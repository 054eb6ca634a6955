"use client";
// The board's track header: the lane values of the Develop and Chapters views handed to the
// card-side `TrackHeader`.
import type { DragEvent } from "react";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { TrackHeader } from "@/cards/track/TrackHeader";
import type { WritingStyle } from "@/writer/format";

export interface TrackHeaderProps {
  title: string;
  collapsed: boolean;
  active: boolean;
  titled: boolean;
  trackIdx: number | null;
  onActivate: () => void;
  onToggle: () => void;
  onRename?: (text: string) => void;
  onRemove?: () => void;
  /** The reserved Orphan Scenes bar, or a bar drawn like it. */
  orphan?: boolean;
  inScroller?: boolean;
  /** The track's effective style; `styleInherited` when it follows the project. */
  style?: WritingStyle;
  styleInherited?: boolean;
  onStyleChange?: (style: WritingStyle | null) => void;
  onHeaderDragStart?: (e: DragEvent) => void;
  onHeaderDrop?: (e: DragEvent) => void;
}

export function BoardTrackHeader(p: TrackHeaderProps) {
  const dark = useTheme().theme === "obsidian";
  return (
    <TrackHeader
      title={p.title}
      isCollapsed={p.collapsed}
      isActive={p.active}
      isOrphan={p.orphan}
      isObsidian={dark}
      hideRemove={!p.onRemove}
      inScroller={p.inScroller}
      style={p.style}
      styleInherited={p.styleInherited}
      onActivate={p.onActivate}
      onToggle={p.onToggle}
      onTitleChange={p.onRename}
      onStyleChange={p.onStyleChange}
      onRemove={p.onRemove}
      onHeaderDragStart={p.onHeaderDragStart}
      onHeaderDrop={p.onHeaderDrop}
    />
  );
}
