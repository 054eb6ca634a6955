"use client";
import { startTransition, useEffect, useRef, useState, type RefObject } from "react";
import { CARD_GAP, CARD_WIDTH } from "@/cards/scene/sceneCardLogic";
import {
  cellsToDraw,
  placeholderSize,
  sameSet,
  stepTowards,
  type CellSize,
  type PlacedLane,
} from "./cellWindow";

// A large board draws only the cells near what its scroller shows: the cells in view at once,
// the rest near them a few per frame after the first paint, and placeholders holding the place
// of the others. Small boards are drawn whole.
export const PROGRESSIVE_FROM = 80;
const FIRST = 12;
/** New cells drawn per frame once the first paint is done. */
const STEP = 3;

// The first paint draws the cells a lane shows across the window and one more: drawing a card
// (and painting its symbols) is the cost of opening, so cards out of sight wait for the steps.
function firstCells(): number {
  if (typeof window === "undefined" || !window.innerWidth) return FIRST;
  return Math.min(FIRST, Math.ceil(window.innerWidth / (CARD_WIDTH + CARD_GAP)) + 1);
}

// Lanes past the first wait for the steps. A window seldom shows more than one lane of full
// cards at once, and the first step after the first paint measures the board and draws at once
// every cell in view, so a second lane in a tall window is drawn a frame later, not cells later.
const SHOWN_LANES = 1;

/** Marks a lane's row for the measuring; its cells and placeholders carry their slot. */
export const LANE_ROW = "data-lane-row";
export const PLACEHOLDER = "data-slot-place";

export interface CellWindow {
  /** Whether the cell `k` of lane `lane` (slot `slot`) is drawn now. */
  drawn: (slot: number, lane: number, k: number) => boolean;
  /** The size a placeholder keeps for the cell in its current shape. */
  placeholder: (
    slot: number,
    shape: string,
    fannedCards: number,
  ) => { width: number; height?: number };
}

const TABBABLE =
  'button:not([disabled]), input:not([disabled]), textarea:not([disabled]), select:not([disabled]), a[href], [tabindex]:not([tabindex="-1"])';
const FOLLOWING = 4; // Node.DOCUMENT_POSITION_FOLLOWING

type Measured = Map<number, { shape: string; size: CellSize }>;

/** Reads the lanes' cells and placeholders as laid out, and keeps the drawn cells' sizes. */
function measure(scroller: HTMLElement, measured: Measured, shown: Set<number>): PlacedLane[] {
  const base = scroller.getBoundingClientRect().left - scroller.scrollLeft;
  return [...scroller.querySelectorAll<HTMLElement>(`[${LANE_ROW}]`)].map((row) => {
    const r = row.getBoundingClientRect();
    const cells = [
      ...row.querySelectorAll<HTMLElement>(`:scope > [data-slot], :scope > [${PLACEHOLDER}]`),
    ].map((el) => {
      const drawn = el.hasAttribute("data-slot");
      const slot = Number(el.getAttribute(drawn ? "data-slot" : PLACEHOLDER));
      const box = el.getBoundingClientRect();
      if (drawn) {
        shown.add(slot);
        measured.set(slot, {
          shape: el.getAttribute("data-cell-shape") ?? "",
          size: { width: box.width, height: box.height },
        });
      }
      return { slot, left: box.left - base, width: box.width };
    });
    return { top: r.top, bottom: r.bottom, cells };
  });
}

/**
 * Which cells of the board to draw. Starts again for another board (`boardKey`); the `pinned`
 * slots are drawn at once wherever they are (a cell about to be shown, the dragged one), as is
 * the cell holding the keyboard focus.
 */
export function useProgressiveCells(
  boardKey: string,
  cellCount: number,
  scroller: RefObject<HTMLElement | null>,
  pinned: readonly number[],
): CellWindow {
  const whole = cellCount < PROGRESSIVE_FROM;
  const [state, setState] = useState<{ key: string; drawn: Set<number> | null }>(() => ({
    key: boardKey,
    drawn: null,
  }));
  const [first] = useState(firstCells);
  const measured = useRef<Measured>(new Map());
  const current = state.key === boardKey ? state.drawn : null;
  if (state.key !== boardKey) {
    measured.current = new Map();
    setState({ key: boardKey, drawn: null });
  }
  const pins = useRef(pinned);
  pins.current = pinned;
  // A placeholder given the keyboard focus (Tab, Shift+Tab): its cell is drawn at once and the
  // focus goes on to the cell's first or last control, as it came.
  const [focusSlot, setFocusSlot] = useState<number | null>(null);
  const focusInto = useRef<{ slot: number; last: boolean } | null>(null);

  // After every commit and on every scroll, one step towards the cells near the view.
  const frame = useRef(0);
  const sync = useRef(() => {});
  sync.current = () => {
    frame.current = 0;
    const el = scroller.current;
    if (whole || !el) return;
    const now = new Set<number>();
    const lanes = measure(el, measured.current, now);
    const view = { left: el.scrollLeft, width: el.clientWidth, height: window.innerHeight };
    const focused = document.activeElement?.closest?.("[data-slot]")?.getAttribute("data-slot");
    const present = new Set(lanes.flatMap((l) => l.cells.map((c) => c.slot)));
    const pinnedNow = [
      ...pins.current,
      ...(focused != null ? [Number(focused)] : []),
      ...(focusSlot != null ? [focusSlot] : []),
    ].filter((s) => present.has(s));
    const target = cellsToDraw(lanes, view, now, pinnedNow);
    const next = stepTowards(now, target, lanes, view, STEP, pinnedNow);
    const settled = !!current && sameSet(next, current) && sameSet(next, now);
    if (settled && focusSlot == null) return;
    startTransition(() => {
      setState((s) => (s.key === boardKey ? { key: boardKey, drawn: next } : s));
      // The focused cell is among the drawn ones now (it is pinned while it holds the focus).
      if (!focusInto.current) setFocusSlot(null);
    });
  };

  const later = () => {
    if (!frame.current) frame.current = requestAnimationFrame(() => sync.current());
  };
  useEffect(() => {
    if (whole) return;
    const into = focusInto.current;
    const cell = into && scroller.current?.querySelector(`[data-slot="${into.slot}"]`);
    if (into && cell) {
      focusInto.current = null;
      const controls = [...cell.querySelectorAll<HTMLElement>(TABBABLE)];
      (into.last ? controls[controls.length - 1] : controls[0])?.focus();
    }
    later();
    return () => {
      cancelAnimationFrame(frame.current);
      frame.current = 0;
    };
  });
  useEffect(() => {
    if (whole) return;
    const focused = (e: FocusEvent) => {
      const place = (e.target as Element | null)?.getAttribute?.(PLACEHOLDER);
      if (place == null) return;
      const from = e.relatedTarget as Node | null;
      const after = !!from && !!((e.target as Node).compareDocumentPosition(from) & FOLLOWING);
      focusInto.current = { slot: Number(place), last: after };
      setFocusSlot(Number(place));
    };
    // Scroll events do not bubble: the capture sees the board's own and the page's.
    document.addEventListener("scroll", later, { capture: true, passive: true });
    document.addEventListener("focusin", focused);
    window.addEventListener("resize", later);
    return () => {
      document.removeEventListener("scroll", later, { capture: true });
      document.removeEventListener("focusin", focused);
      window.removeEventListener("resize", later);
    };
  }, [whole]);

  return {
    drawn: (slot, lane, k) =>
      whole ||
      slot === focusSlot ||
      pinned.includes(slot) ||
      (current ? current.has(slot) : lane < SHOWN_LANES && k < first),
    placeholder: (slot, shape, fannedCards) =>
      placeholderSize(measured.current, slot, shape, fannedCards),
  };
}
