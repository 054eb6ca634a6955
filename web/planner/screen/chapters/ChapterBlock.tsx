"use client";
// One chapter in the Chapters view: collapsed to its first card or expanded to all its cards and
// beats, with its footer, gaps and the markers that stand before it.
import { Fragment, useState, type DragEvent, type ReactNode } from "react";
import { isLightColor } from "@/writer/format";
import { SceneCard, type SceneCardProps } from "@/cards/scene/SceneCard";
import { StackCard } from "@/cards/stack/StackCard";
import type { StoryMarker } from "@/planner/model/boardTypes";
import { blockWidth, type ChapterFilter, type ChapterRecord } from "./chaptersModel";
import { STACK_REFUSAL, type ChapterPayload, type ChapterTarget } from "./chapterDrops";

export interface ChapterBlockProps {
  rec: ChapterRecord;
  zone: string;
  markers: StoryMarker[];
  /** Markers standing before the block, and the marker drop strip at its first slot. */
  before: ReactNode;
  /** The story markers standing at one of the expanded chapter's slots. */
  markersAt: (slot: number) => ReactNode;
  /** Items a beat filter lets through; the rest are left out of an expanded chapter. */
  filter: ChapterFilter;
  /** The ordered beats (slot, stack) of the expanded chapter, after their slots. */
  beats: { slotIdx: number; stackIdx: number }[];
  cardProps: (slot: number) => SceneCardProps;
  beatProps: (slot: number, stack: number) => Parameters<typeof StackCard>[0];
  drag: ChapterPayload | null;
  libraryDrag: boolean;
  selectedSlot: number | null;
  refused: boolean;
  onSelect: (slot: number | null) => void;
  onRemoveFromChapters: (slot: number) => void;
  onExclude: (slot: number, stack: number) => void;
  onNextAct: () => void;
  onToggleExpanded: () => void;
  onShowInDevelop: (slot: number) => void;
  onDragStart: (e: DragEvent, p: ChapterPayload) => void;
  onDragEnd: () => void;
  onDrop: (t: ChapterTarget, e: DragEvent) => void;
  onRefuse: (on: boolean) => void;
}

const plural = (n: number, w: string) => `×${n} ${w}${n === 1 ? "" : "s"}`;

function Gap({
  active,
  onDrop,
  label,
}: {
  active: boolean;
  onDrop: (e: DragEvent) => void;
  label: string;
}) {
  const [over, setOver] = useState(false);
  if (!active) return null;
  return (
    <div
      aria-label={label}
      data-chapter-gap=""
      onDragOver={(e) => {
        e.preventDefault();
        setOver(true);
      }}
      onDragLeave={() => setOver(false)}
      onDrop={(e) => {
        setOver(false);
        onDrop(e);
      }}
      style={{
        flex: "none",
        width: over ? 24 : 10,
        alignSelf: "stretch",
        borderRadius: 4,
        background: over ? "rgba(99,102,241,0.35)" : "rgba(99,102,241,0.12)",
      }}
    />
  );
}

export function ChapterBlock(p: ChapterBlockProps) {
  const r = p.rec;
  const text = isLightColor(r.color) ? "#1b1e28" : "#ffffff";
  const stop = (e: DragEvent) => {
    e.preventDefault();
    e.stopPropagation();
  };
  const dropOn = (t: ChapterTarget) => (e: DragEvent) => {
    stop(e);
    p.onDrop(t, e);
  };
  const half = (e: DragEvent) => {
    const rc = e.currentTarget.getBoundingClientRect();
    return e.clientX - rc.left > rc.width / 2;
  };
  const intraCard = p.drag?.kind === "chapterCard" && p.drag.chapter === r.name;
  const intraBeat = p.drag?.kind === "beat" && p.drag.chapter === r.name;
  const removeButton = (slot: number) =>
    p.selectedSlot === slot && (
      <button
        type="button"
        title="Remove from Chapters (card stays in Develop)"
        onClick={(e) => {
          e.stopPropagation();
          p.onRemoveFromChapters(slot);
        }}
        style={{
          fontSize: 11,
          border: "none",
          borderRadius: 6,
          padding: "3px 8px",
          cursor: "pointer",
          background: "rgba(0,0,0,0.18)",
          color: "inherit",
        }}
      >
        − Remove from Chapters
      </button>
    );
  const slotCard = (slot: number, collapsed: boolean) => {
    const cp = p.cardProps(slot);
    return (
      <div
        key={`s${slot}`}
        data-chapter-card={slot}
        draggable
        onClick={() => p.onSelect(slot)}
        onDragStart={(e) =>
          p.onDragStart(
            e,
            collapsed
              ? { kind: "chapter", name: r.name }
              : { kind: "chapterCard", slot, chapter: r.name },
          )
        }
        onDragEnd={p.onDragEnd}
        onDragOver={(e) => e.preventDefault()}
        onDrop={(e) => {
          // Chapter drags, and anything but a board drag on a collapsed chapter, go to the block.
          if (p.drag?.kind === "chapter" || (collapsed && p.drag)) return;
          stop(e);
          p.onDrop({ kind: "slotCard", chapter: r.name, slot, after: half(e) }, e);
        }}
        style={{
          flex: "none",
          display: "flex",
          flexDirection: "column",
          gap: 4,
          alignItems: "center",
        }}
      >
        <SceneCard
          {...cp}
          stackCount={collapsed ? r.sceneCount : 1}
          isInlineExpanded={!collapsed}
          onOpenStack={collapsed ? () => p.onShowInDevelop(slot) : undefined}
          onInlineExpand={collapsed ? p.onToggleExpanded : undefined}
        />
        {removeButton(slot)}
      </div>
    );
  };

  let content: ReactNode;
  if (r.expanded) {
    const items: ReactNode[] = [];
    const drawn = new Set<string>();
    r.orderedSlots.forEach((slot, k) => {
      items.push(
        <Gap
          key={`g${k}`}
          active={intraCard}
          label="Move card here"
          onDrop={dropOn({ kind: "cardGap", chapter: r.name, position: k })}
        />,
      );
      items.push(<Fragment key={`m${slot}`}>{p.markersAt(slot)}</Fragment>);
      if (p.filter.slot(slot)) items.push(slotCard(slot, false));
      for (const e of p.beats.filter((x) => x.slotIdx === slot)) {
        drawn.add(`${e.slotIdx}.${e.stackIdx}`);
        if (p.filter.beat(e.slotIdx, e.stackIdx)) items.push(beat(e.slotIdx, e.stackIdx));
      }
    });
    items.push(
      <Gap
        key="gend"
        active={intraCard}
        label="Move card here"
        onDrop={dropOn({ kind: "cardGap", chapter: r.name, position: r.orderedSlots.length })}
      />,
    );
    for (const e of r.beatEntries)
      if (!drawn.has(`${e.slotIdx}.${e.stackIdx}`) && p.filter.beat(e.slotIdx, e.stackIdx))
        items.push(beat(e.slotIdx, e.stackIdx));
    content = (
      <>
        <div style={{ display: "flex", gap: 0, alignItems: "flex-start" }}>{items}</div>
        <div
          draggable
          data-chapter-footer=""
          onDragStart={(e) => p.onDragStart(e, { kind: "chapter", name: r.name })}
          onDragEnd={p.onDragEnd}
          style={{
            color: text,
            display: "flex",
            alignItems: "center",
            gap: 8,
            padding: "4px 8px",
            fontSize: 11,
            fontWeight: 700,
            cursor: "grab",
          }}
        >
          <span>{r.name}</span>
          <button
            type="button"
            title="Click to change act"
            onClick={p.onNextAct}
            style={{
              fontSize: 10,
              border: "none",
              borderRadius: 999,
              padding: "1px 7px",
              cursor: "pointer",
              background: "rgba(0,0,0,0.2)",
              color: "inherit",
            }}
          >
            {p.zone}
          </button>
          <span style={{ flex: 1 }} />
          <span data-scene-count="">{plural(r.sceneCount, "scene")}</span>
          <button
            type="button"
            onClick={p.onToggleExpanded}
            style={{
              fontSize: 11,
              border: "none",
              background: "none",
              cursor: "pointer",
              color: "inherit",
              textDecoration: "underline",
            }}
          >
            Collapse
          </button>
        </div>
      </>
    );
  } else if (r.firstSlot >= 0) {
    content = slotCard(r.firstSlot, true);
  } else {
    content = (
      <div
        onDragOver={(e) => e.preventDefault()}
        onDrop={dropOn({ kind: "block", chapter: r.name, after: false })}
        style={{
          color: text,
          minHeight: 160,
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          fontSize: 12,
          opacity: 0.8,
        }}
      >
        Drop a scene or card here
      </div>
    );
  }

  function beat(slot: number, stack: number) {
    return (
      <div
        key={`b${slot}.${stack}`}
        data-chapter-beat={`${slot}.${stack}`}
        draggable
        onDragStart={(e) => p.onDragStart(e, { kind: "beat", slot, stack, chapter: r.name })}
        onDragEnd={p.onDragEnd}
        onDragOver={(e) => e.preventDefault()}
        onDrop={(e) => {
          if (p.drag?.kind === "chapter") return;
          stop(e);
          p.onDrop({ kind: "beatItem", chapter: r.name, slot, stack, after: half(e) }, e);
        }}
        style={{
          flex: "none",
          display: "flex",
          flexDirection: "column",
          alignItems: "center",
          outline: intraBeat ? "1px dashed rgba(99,102,241,0.5)" : undefined,
        }}
      >
        <StackCard {...p.beatProps(slot, stack)} />
        <button
          type="button"
          title="Exclude from Chapters (card stays in Develop)"
          onClick={() => p.onExclude(slot, stack)}
          style={{
            fontSize: 10,
            border: "none",
            background: "none",
            cursor: "pointer",
            color: "inherit",
          }}
        >
          − Exclude from Chapters
        </button>
      </div>
    );
  }

  return (
    <>
      <Gap
        active={p.drag?.kind === "chapter" && p.drag.name !== r.name}
        label="Move chapter here"
        onDrop={dropOn({ kind: "reorderGap", index: r.index })}
      />
      <Gap
        active={p.libraryDrag}
        label="New chapter here"
        onDrop={dropOn({ kind: "libraryGap", index: r.index })}
      />
      {p.before}
      <div
        id={`ch-block-${r.index}`}
        data-first-slot={r.firstSlot}
        data-slot-count={Math.max(1, r.orderedSlots.length)}
        data-chapter={r.name}
        onDragOver={(e) => {
          e.preventDefault();
          if (p.drag?.kind === "shelf") p.onRefuse(true);
        }}
        onDragLeave={() => p.onRefuse(false)}
        onDrop={(e) => {
          stop(e);
          p.onRefuse(false);
          const rc = e.currentTarget.getBoundingClientRect();
          p.onDrop(
            { kind: "block", chapter: r.name, after: e.clientX - rc.left > rc.width * 0.3 },
            e,
          );
        }}
        style={{
          flex: "none",
          width: blockWidth(r, p.markers),
          boxSizing: "border-box",
          background: r.color,
          borderRadius: 12,
          padding: "8px 0",
          display: "flex",
          flexDirection: "column",
          alignItems: r.expanded ? "stretch" : "center",
          gap: 6,
        }}
      >
        {p.refused && (
          <div
            role="alert"
            style={{ color: text, fontSize: 11, padding: "0 8px", fontWeight: 700 }}
          >
            {STACK_REFUSAL}
          </div>
        )}
        {content}
      </div>
    </>
  );
}
