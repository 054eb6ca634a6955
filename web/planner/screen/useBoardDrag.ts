"use client";
// The board's one drag at a time: what is dragged (read by the drop handlers from a ref, drawn
// from page state set a frame later so the browser takes its drag image first), the cell and gap
// under the pointer, auto-scroll near the window's edges, and the window's own drop guard.
import { useEffect, useMemo, useRef, useState, type DragEvent } from "react";
import type { Card } from "@/cards/model";
import { rememberCard } from "@/cards/model/cardCache";
import { blankCard } from "@/planner/model/boardEdit";
import type { PlannerState } from "@/planner/model/boardTypes";
import {
  autoScrollStep,
  dropInGap,
  dropOnSlot,
  type DragPayload,
  type DropResult,
} from "@/planner/model/boardDrop";
import type { LibraryDrag } from "./libraryMount";

type Edit = (op: (p: PlannerState) => PlannerState) => void;

export interface BoardDrag {
  /** The drag being drawn (a frame behind the ref). */
  payload: DragPayload | null;
  hoverSlot: number | null;
  gap: number | null;
  startSlot(e: DragEvent, slot: number, card: Card | null): void;
  startStack(e: DragEvent, slot: number, k: number, card: Card): void;
  startNote(e: DragEvent, text: string): void;
  overSlot(e: DragEvent, slot: number): void;
  leaveSlot(e: DragEvent): void;
  dropOnSlot(e: DragEvent, slot: number, stackPos?: number | null): void;
  overGap(i: number): void;
  leaveGap(): void;
  dropInGap(e: DragEvent, i: number): void;
  end(): void;
  /** The slot drop of a board drag for views that place it themselves (the Chapters view). */
  boardDrop(s: PlannerState, slot: number, stackPos?: number | null): DropResult;
  /** Drag sources of the starter bar and the card library. */
  library: LibraryDrag;
  /** The starter bar's marker tile is being dragged (a frame after its drag starts). */
  markerTool: boolean;
}

export function useBoardDrag(edit: Edit, onStackDragStart?: () => void): BoardDrag {
  const ref = useRef<DragPayload | null>(null);
  const [payload, setPayload] = useState<DragPayload | null>(null);
  const [hoverSlot, setHoverSlot] = useState<number | null>(null);
  const [gap, setGap] = useState<number | null>(null);
  const markerRef = useRef(false);
  const [markerTool, setMarkerTool] = useState(false);
  const pointer = useRef<{ x: number; y: number } | null>(null);
  const editRef = useRef(edit);
  editRef.current = edit;
  const stackStart = useRef(onStackDragStart);
  stackStart.current = onStackDragStart;

  // A file or text dropped anywhere on the window never replaces the page.
  useEffect(() => {
    const guard = (e: Event) => e.preventDefault();
    window.addEventListener("dragover", guard);
    window.addEventListener("drop", guard);
    return () => {
      window.removeEventListener("dragover", guard);
      window.removeEventListener("drop", guard);
    };
  }, []);

  // Auto-scroll while a drag is in progress.
  const dragging = payload != null;
  useEffect(() => {
    if (!dragging) return;
    const track = (e: globalThis.DragEvent) => (pointer.current = { x: e.clientX, y: e.clientY });
    window.addEventListener("dragover", track);
    let frame = 0;
    const tick = () => {
      const at = pointer.current;
      if (at) {
        const { dx, dy } = autoScrollStep(at.x, at.y, window.innerWidth, window.innerHeight);
        if (dx || dy) window.scrollBy(dx, dy);
      }
      frame = requestAnimationFrame(tick);
    };
    frame = requestAnimationFrame(tick);
    return () => {
      cancelAnimationFrame(frame);
      window.removeEventListener("dragover", track);
      pointer.current = null;
    };
  }, [dragging]);

  return useMemo<BoardDrag>(() => {
    const begin = (e: DragEvent, p: DragPayload, effect: "move" | "copy" = "move") => {
      ref.current = p;
      try {
        e.dataTransfer.effectAllowed = effect;
        e.dataTransfer.setData("text/plain", p.source);
      } catch {
        // Synthetic drags may carry no data transfer to write to.
      }
      requestAnimationFrame(() => {
        if (ref.current === p) setPayload(p);
      });
    };
    const take = () => {
      const p = ref.current;
      ref.current = null;
      setPayload(null);
      return p;
    };
    const clear = () => {
      setHoverSlot(null);
      setGap(null);
    };
    const end = () => {
      ref.current = null;
      setPayload(null);
      markerRef.current = false;
      setMarkerTool(false);
      clear();
    };
    const libraryStart = (source: "fav" | "search") => (e: DragEvent, card: Card) => {
      rememberCard(card);
      begin(e, { source, tech: card }, source === "search" ? "copy" : "move");
    };
    return {
      payload,
      hoverSlot,
      gap,
      startSlot: (e, slot, card) =>
        begin(e, { source: card ? "slot" : "empty-slot", slotIndex: slot, tech: card }),
      startStack: (e, slot, k, card) => {
        e.stopPropagation();
        begin(e, { source: "stack", slotIndex: slot, stackIndex: k, tech: card });
        stackStart.current?.();
      },
      startNote: (e, text) => {
        const card = blankCard();
        rememberCard(card);
        begin(e, { source: "note", tech: card, noteText: text });
      },
      overSlot: (e, slot) => {
        if (!ref.current) return;
        e.preventDefault();
        // A search result is offered as a copy only; a "move" would refuse its drop.
        e.dataTransfer.dropEffect = ref.current.source === "search" ? "copy" : "move";
        setHoverSlot(slot);
      },
      leaveSlot: (e) => {
        const to = e.relatedTarget as Node | null;
        if (!to || !(e.currentTarget as Node).contains(to)) setHoverSlot(null);
      },
      dropOnSlot: (e, slot, stackPos) => {
        e.preventDefault();
        e.stopPropagation();
        setHoverSlot(null);
        const p = take();
        if (p) editRef.current((s) => dropOnSlot(s, p, slot, stackPos).state);
        clear();
      },
      overGap: (i) => ref.current && setGap(i),
      leaveGap: () => setGap(null),
      dropInGap: (e, i) => {
        e.preventDefault();
        e.stopPropagation();
        setGap(null);
        const p = take();
        if (p) editRef.current((s) => dropInGap(s, p, i));
      },
      end,
      boardDrop: (s, slot, stackPos) => {
        const p = take();
        return p ? dropOnSlot(s, p, slot, stackPos) : { state: s, landed: null };
      },
      library: {
        onCardDragStart: libraryStart("fav"),
        onSearchDragStart: libraryStart("search"),
        // The marker drop zones appear a frame later, after the browser has taken its drag image.
        onMarkerDragStart: () => {
          ref.current = null;
          markerRef.current = true;
          requestAnimationFrame(() => markerRef.current && setMarkerTool(true));
        },
        onDragEnd: end,
      },
      markerTool,
    };
  }, [payload, hoverSlot, gap, markerTool]);
}
