"use client";
// The stacked beats of the board: one stack card per fan cell of the Develop view, and the stack
// popup of one slot, both wired to the active board.
import { useState, type CSSProperties, type DragEvent } from "react";
import { StackCard } from "@/cards/stack/StackCard";
import { StackPopup } from "@/cards/stack/StackPopup";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { Card } from "@/cards/model";
import { duplicateIntoStack, reorderPile } from "@/planner/model/pileOps";
import type { ColorSpec } from "@/writer/format/cardColor";
import { buildBeatRequest, type PlannerEdit } from "./beatRequests";
import type { PlannerHostProps } from "./PlannerPage";
import {
  insertBlankBeat,
  popupCards,
  removeFromStack,
  replacePileCard,
  replaceStackCard,
  setPileMode,
  setPileText,
  setStackMode,
  stackChapterOf,
  stackElementsOf,
} from "./stackCardOps";
import { setStackField } from "./stackEdits";
import { setSlotField } from "./slotEdits";
import { pileCharacterProps, stackCharacterProps } from "./stackCharacterRows";
import { scrollToSceneCard } from "@/story/entries/scrollToSceneCard";
import { pileTagProps, stackTagProps } from "./cardTagProps";
import type { ArcElement } from "@/story/model/records";
import { openThreadPath } from "@/story/host/threadPage";
import { stackSpecialProps } from "./slotKindProps";

export interface FanCardProps {
  planner: PlannerState;
  edit: PlannerEdit;
  slot: number;
  k: number;
  compact: boolean;
  miniView?: boolean;
  onOpenTech?: (id: number) => void;
  /** Board drag and drop: the card drags out as a stacked card; a drop lands before or after it. */
  drag?: {
    onDragStart: (e: DragEvent) => void;
    onDragEnd: () => void;
    onDrop: (e: DragEvent, after: boolean) => void;
  };
}

/** Whether the pointer is over the right half of the element. */
const rightHalf = (e: DragEvent) => {
  const r = e.currentTarget.getBoundingClientRect();
  return e.clientX > r.left + r.width / 2;
};

const half = (side: "left" | "right"): CSSProperties => ({
  position: "absolute",
  top: 0,
  [side]: 0,
  width: 22,
  height: 22,
  border: "none",
  borderRadius: 6,
  background: "rgba(99,102,241,0.12)",
  color: "#4f46e5",
  cursor: "pointer",
  fontSize: 12,
  zIndex: 1,
});

/** One cell of a slot's inline fan: the stacked card, its manuscript line and the insert halves. */
export function FanCard({
  planner,
  edit,
  slot,
  k,
  compact,
  miniView,
  onOpenTech,
  drag,
}: FanCardProps) {
  const [edge, setEdge] = useState<"before" | "after" | null>(null);
  const b = planner.board;
  const tech = b.stacks[slot]?.[k];
  if (!tech) return null;
  const at = <T,>(rows: ((T | null)[] | null)[]) => rows[slot]?.[k] ?? null;
  const set = (name: Parameters<typeof setStackField>[1]) => (v: unknown) =>
    edit((s) => setStackField(s, name, slot, k, v as never));
  const excluded = !!at(b.stackChapterExclude);
  const extras = buildBeatRequest(planner, edit, slot, k);
  const linked = stackElementsOf(planner, slot, k);
  const open = (kind: "sq" | "pp" | "kn") => (el: ArcElement) =>
    edit((s) => openThreadPath(s, kind, el.id));
  return (
    <div
      className="qx-fan-card qx-card-cv"
      data-fan-card={`${slot}.${k}`}
      style={{
        position: "relative",
        flex: "none",
        boxShadow:
          edge === "before"
            ? "inset 3px 0 0 #6366f1"
            : edge === "after"
              ? "inset -3px 0 0 #6366f1"
              : undefined,
      }}
      {...(drag && {
        draggable: true,
        onDragStart: drag.onDragStart,
        onDragEnd: () => (setEdge(null), drag.onDragEnd()),
        onDragOver: (e: DragEvent) => {
          e.preventDefault();
          setEdge(rightHalf(e) ? "after" : "before");
        },
        onDragLeave: () => setEdge(null),
        onDrop: (e: DragEvent) => {
          setEdge(null);
          drag.onDrop(e, rightHalf(e));
        },
      })}
      onClick={(e) => {
        e.stopPropagation();
        if (tech.uid) edit((s) => ({ ...s, view: { ...s.view, selectedCardUid: tech.uid! } }));
      }}
    >
      {(["before", "after"] as const).map((where) => (
        <button
          key={where}
          type="button"
          className="qx-hover-show"
          aria-label="Add new beat"
          title={where === "before" ? "Insert beat before" : "Insert beat after"}
          onClick={(e) => {
            e.stopPropagation();
            edit((s) => insertBlankBeat(s, slot, where === "before" ? k : k + 1));
          }}
          style={half(where === "before" ? "left" : "right")}
        >
          {where === "before" ? "↖" : "↗"}
        </button>
      ))}
      <StackCard
        tech={tech}
        slotIndex={slot}
        stackIndex={k}
        title={at(b.stackTitles)}
        note={at(b.stackNotes)}
        status={at(b.stackStatuses)}
        colorLabel={at(b.stackColors) as ColorSpec}
        cardMode={at(b.stackModes) ?? "writing"}
        wordCount={at(b.stackWordCounts)}
        compact={compact}
        miniView={miniView}
        {...stackSpecialProps(planner, edit, slot, k)}
        selected={!!tech.uid && tech.uid === planner.view.selectedCardUid}
        onTitleChange={(t) => set("stackTitles")(t || null)}
        onNoteChange={set("stackNotes")}
        onTechChange={(c) => edit((s) => replaceStackCard(s, slot, k, c))}
        onRemove={() => edit((s) => removeFromStack(s, slot, k))}
        onDuplicate={() => edit((s) => duplicateIntoStack(s, slot, k))}
        onWordCountChange={set("stackWordCounts")}
        onColorChange={set("stackColors")}
        storyQuestions={linked.sq}
        plantPayoffs={linked.pp}
        knowledgeItems={linked.kn}
        onOpenSqPath={open("sq")}
        onOpenPpPath={open("pp")}
        onOpenKnPath={open("kn")}
        onCardModeChange={(m) => edit((s) => setStackMode(s, slot, k, m))}
        writerExtras={{ ...extras, chapterTag: stackChapterOf(b, slot, k) }}
        {...stackTagProps(planner, edit, slot, k)}
        onOpenTech={onOpenTech}
        characters={stackCharacterProps(planner, edit, slot, k)}
      />
      <div
        style={{ display: "flex", gap: 6, alignItems: "center", fontSize: 10, padding: "0 6px" }}
      >
        {excluded ? (
          <>
            <span style={{ color: "rgb(162, 15, 13)", fontWeight: 700 }}>Not in Manuscript</span>
            <button type="button" onClick={() => set("stackChapterExclude")(null)}>
              + Add back
            </button>
          </>
        ) : (
          <button type="button" onClick={() => set("stackChapterExclude")(true)}>
            − Exclude from Chapters
          </button>
        )}
      </div>
    </div>
  );
}

export type StackPopupMountProps = PlannerHostProps & {
  slot: number;
  onClose: () => void;
  /** A dialog above the popup (the beat writer, settings) owns the Escape key. */
  suppressEscape?: boolean;
  onOpenTech?: (id: number) => void;
  /** A stacked card dragged out of the popup onto the board. */
  onCardDragStart?: (e: DragEvent, card: Card, stackIndex: number) => void;
};

export const SHOW_IN_TRACK_FLASH_MS = 2600;

/** Closes the popup, brings the slot's card to the middle of the view and flashes it. */
export function showSlotInTrack(update: PlannerHostProps["update"], slot: number): void {
  update((m) => ({
    ...m,
    planner: m.planner && { ...m.planner, view: { ...m.planner.view, stackPopupSlot: null } },
    screen: { ...m.screen, flashSlot: slot },
  }));
  // The board re-renders synchronously; scroll once the popup is gone from the layout.
  requestAnimationFrame(() =>
    scrollToSceneCard(slot, { behavior: "smooth", block: "center", inline: "center" }),
  );
  setTimeout(
    () =>
      update((m) =>
        m.screen.flashSlot === slot ? { ...m, screen: { ...m.screen, flashSlot: null } } : m,
      ),
    SHOW_IN_TRACK_FLASH_MS,
  );
}

/** The stack popup of one slot, editing the active board. */
export function PlannerStackPopup({
  model,
  update,
  slot,
  onClose,
  suppressEscape,
  onOpenTech,
  onCardDragStart,
}: StackPopupMountProps) {
  const p = model.planner;
  if (!p) return null;
  const edit: PlannerEdit = (op) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const text = (pair: Parameters<typeof setPileText>[1]) => (i: number, v: string) =>
    edit((s) => setPileText(s, pair, slot, i, pair[0] === "slotTitles" && !v ? null : v));
  return (
    <StackPopup
      slotIndex={slot}
      beatTitle={p.board.slotTitles[slot]}
      cards={popupCards(p.board, slot)}
      suppressEscape={suppressEscape}
      onTitleChange={text(["slotTitles", "stackTitles"])}
      onNoteChange={text(["slotNotes", "stackNotes"])}
      onTechChange={(i, c) => edit((s) => replacePileCard(s, slot, i, c))}
      onCardModeChange={(i, m) => edit((s) => setPileMode(s, slot, i, m))}
      onRemove={(i) => edit((s) => removeFromStack(s, slot, i))}
      onDuplicate={(i) => edit((s) => duplicateIntoStack(s, slot, i))}
      onReorder={(from, to) => edit((s) => reorderPile(s, slot, from, to))}
      onCardDragStart={onCardDragStart}
      onClose={onClose}
      onShowInTrack={() => showSlotInTrack(update, slot)}
      {...pileTagProps(p, edit, slot)}
      onOpenTech={onOpenTech}
      charactersOf={(i) => pileCharacterProps(p, edit, slot, i)}
      slotPurpose={p.board.slotPurposes[slot] ?? null}
      onPurposeChange={(v) => edit((s) => setSlotField(s, "slotPurposes", slot, v))}
    />
  );
}
