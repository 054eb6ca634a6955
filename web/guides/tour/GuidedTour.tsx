"use client";
// The guided tour over the planner: one step at a time, a spotlight on the element the step
// names, the card beside it, and the keys that move through the steps.
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import type { WritingStyle } from "@/writer/format";
import {
  cardToShow,
  padRect,
  placeTourCard,
  UNMEASURED_HEIGHT,
  type CardPosition,
  type Rect,
  type Viewport,
} from "./cardPlacement";
import { fillGroupWords } from "./groupWords";
import { TourCard } from "./TourCard";
import { TourDimming, TourSparkles } from "./TourBackdrop";
import { DEFAULT_PAD, targetName, TOUR_STEPS, type TourAction } from "./tourSteps";

export interface GuidedTourProps {
  open: boolean;
  /** Escape, "Skip tour", or a click on the dimmed window during a centred step. */
  onClose: () => void;
  /** "Get Started" on the last step; `onClose` when absent. */
  onFinish?: () => void;
  /** Each step's action, or nothing, whenever a step is shown. */
  onAction?: (action: TourAction | undefined) => void;
  writingStyle?: WritingStyle;
}

interface Frame {
  /** The step this frame was measured for. */
  index: number;
  view: Viewport;
  rect: Rect | null;
  position: CardPosition | null;
}

const sameRect = (a: Rect | null, b: Rect | null) =>
  a === b || (!!a && !!b && a.x === b.x && a.y === b.y && a.w === b.w && a.h === b.h);
const samePos = (a: CardPosition | null, b: CardPosition | null) =>
  a === b || (!!a && !!b && a.top === b.top && a.left === b.left);
const sameFrame = (a: Frame, b: Frame) =>
  a.index === b.index &&
  a.view.width === b.view.width &&
  a.view.height === b.view.height &&
  sameRect(a.rect, b.rect) &&
  samePos(a.position, b.position);

/** The element's box, or null when it is missing or has no size. */
function boxOf(selector: string): Rect | null {
  const el = document.querySelector(selector);
  if (!el) return null;
  const r = el.getBoundingClientRect();
  return r.width > 0 || r.height > 0 ? { x: r.left, y: r.top, w: r.width, h: r.height } : null;
}

export function GuidedTour(p: GuidedTourProps) {
  const { open } = p;
  const [index, setIndex] = useState(0);
  const [measured, setFrame] = useState<Frame>({
    index: -1,
    view: { width: 0, height: 0 },
    rect: null,
    position: null,
  });
  const card = useRef<HTMLDivElement>(null);
  const latest = useRef(p);
  latest.current = p;
  const last = TOUR_STEPS.length - 1;
  const step = TOUR_STEPS[index];

  // Opening always starts at the first step.
  useEffect(() => {
    if (!open) setIndex(0);
  }, [open]);

  // Showing a step: its action, its scroll, then its spotlight and card on every frame.
  useEffect(() => {
    if (!open) return;
    const s = TOUR_STEPS[index];
    latest.current.onAction?.(s.action);
    if (s.scrollToTop) window.scrollTo({ top: 0, behavior: "smooth" });
    // The action's panel may appear a few frames later: it is scrolled to once it is there.
    let scrolled = !!s.scrollToTop || !s.target;
    const began = performance.now();
    let remembered: CardPosition | null = null;
    let raf = 0;
    const tick = () => {
      const view = { width: window.innerWidth, height: window.innerHeight };
      const box = s.target ? boxOf(s.target) : null;
      if (box && !scrolled) {
        scrolled = true;
        document.querySelector(s.target!)?.scrollIntoView({ behavior: "smooth", block: "center" });
      }
      const rect = box && padRect(box, s.pad ?? DEFAULT_PAD);
      const h = card.current?.offsetHeight || UNMEASURED_HEIGHT;
      const found = !s.target || rect ? placeTourCard(s.placement, rect, h, view) : null;
      if (found) remembered = found;
      const position = cardToShow({
        found,
        remembered,
        elapsed: performance.now() - began,
        centre: placeTourCard("center", null, h, view),
      });
      const next = { index, view, rect, position };
      setFrame((prev) => (sameFrame(prev, next) ? prev : next));
      raf = requestAnimationFrame(tick);
    };
    tick();
    return () => cancelAnimationFrame(raf);
  }, [open, index]);

  const close = () => latest.current.onClose();
  const finish = () => (latest.current.onFinish ?? latest.current.onClose)();
  const back = () => setIndex((i) => Math.max(0, i - 1));
  const next = () => setIndex((i) => Math.min(last, i + 1));

  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      const move =
        e.key === "Escape"
          ? close
          : e.key === "ArrowRight"
            ? next
            : e.key === "ArrowLeft"
              ? back
              : null;
      if (!move) return;
      // The page and its panels underneath get none of the tour's keys.
      e.preventDefault();
      e.stopImmediatePropagation();
      move();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
    // The handlers only read refs and state setters.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  if (!open) return null;
  // Until the step's first frame, nothing of the step before is shown.
  const frame = measured.index === index ? measured : { ...measured, rect: null, position: null };
  const style = p.writingStyle ?? "book";
  const targeted = !!step.target;
  const rect = targeted ? frame.rect : null;
  // On the document's body, so no stacking context of the page holds the layers under its own.
  return createPortal(
    <>
      <TourDimming rect={rect} view={frame.view} />
      <div
        data-guided-tour=""
        data-step-id={step.id}
        data-step-index={index + 1}
        data-step-target={targetName(step) ?? ""}
        data-target-found={targeted ? String(!!rect) : "none"}
        onMouseDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          if (!targeted) close();
        }}
        style={{ position: "fixed", inset: 0, zIndex: 10045, background: "transparent" }}
      />
      {rect && <TourSparkles rect={rect} />}
      <TourCard
        ref={card}
        index={index}
        total={TOUR_STEPS.length}
        title={fillGroupWords(step.title, style)}
        body={fillGroupWords(step.body, style)}
        icon={step.icon}
        divider={!!step.divider}
        position={frame.position}
        onSkip={close}
        onBack={back}
        onNext={index === last ? finish : next}
      />
    </>,
    document.body,
  );
}
