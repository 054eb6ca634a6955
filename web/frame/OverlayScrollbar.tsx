"use client";
import { useEffect, useRef, useState } from "react";
import { Z } from "./layers";
import {
  dragScroll,
  thumbGeometry,
  TITLE_BAR_PX,
  wheelPixels,
  type ThumbGeometry,
} from "./scrollbarGeometry";

const HIDE_AFTER_MS = 1200;

function contentHeight() {
  return document.documentElement.scrollHeight;
}

/** Whether an element between the wheel's target and the body scrolls vertically itself. */
function scrollsItself(target: EventTarget | null): boolean {
  for (let el = target as HTMLElement | null; el && el !== document.body; el = el.parentElement) {
    if (!(el instanceof HTMLElement)) continue;
    const overflow = getComputedStyle(el).overflowY;
    if ((overflow === "auto" || overflow === "scroll") && el.scrollHeight > el.clientHeight + 2)
      return true;
  }
  return false;
}

/** The document's scrollbar, drawn below the title bar in place of the hidden native one. */
export function OverlayScrollbar() {
  const [g, setG] = useState<ThumbGeometry>({ visible: false, top: 0, height: 0, track: 0 });
  const [shown, setShown] = useState(false);
  const hideTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const drag = useRef<{ y: number; scroll: number } | null>(null);
  const geometry = useRef(g);
  geometry.current = g;

  useEffect(() => {
    const measure = () => setG(thumbGeometry(contentHeight(), window.innerHeight, window.scrollY));
    const onScroll = () => {
      measure();
      setShown(true);
      clearTimeout(hideTimer.current);
      hideTimer.current = setTimeout(() => setShown(false), HIDE_AFTER_MS);
    };
    const onWheel = (e: WheelEvent) => {
      if (!e.deltaY || Math.abs(e.deltaX) > Math.abs(e.deltaY) || scrollsItself(e.target)) return;
      const root = document.scrollingElement ?? document.documentElement;
      const before = root.scrollTop;
      const delta = wheelPixels(e.deltaY, e.deltaMode, window.innerHeight);
      requestAnimationFrame(() => {
        if (root.scrollTop !== before) return;
        root.scrollTop = Math.min(
          Math.max(before + delta, 0),
          root.scrollHeight - root.clientHeight,
        );
      });
    };
    const onMove = (e: PointerEvent) => {
      if (!drag.current) return;
      const y = dragScroll(
        drag.current.scroll,
        e.clientY - drag.current.y,
        geometry.current,
        contentHeight(),
        window.innerHeight,
      );
      window.scrollTo(0, y);
    };
    const onUp = () => {
      drag.current = null;
    };
    measure();
    window.addEventListener("scroll", onScroll, { passive: true });
    window.addEventListener("resize", measure);
    window.addEventListener("wheel", onWheel, { capture: true, passive: true });
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onUp);
    return () => {
      clearTimeout(hideTimer.current);
      window.removeEventListener("scroll", onScroll);
      window.removeEventListener("resize", measure);
      window.removeEventListener("wheel", onWheel, { capture: true });
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onUp);
    };
  }, []);

  if (!g.visible) return null;
  return (
    <div
      className="desktop-scroll-track"
      style={{
        zIndex: Z.overlayScrollbar,
        top: TITLE_BAR_PX,
        opacity: shown ? 1 : 0,
        pointerEvents: shown ? "auto" : "none",
      }}
      onPointerDown={(e) => {
        if (e.target !== e.currentTarget) return;
        const rect = e.currentTarget.getBoundingClientRect();
        const range = contentHeight() - window.innerHeight;
        window.scrollTo({
          top: ((e.clientY - rect.top) / rect.height) * range,
          behavior: "smooth",
        });
      }}
    >
      <div
        className="desktop-scroll-thumb"
        style={{ top: g.top, height: g.height }}
        onPointerDown={(e) => {
          e.preventDefault();
          drag.current = { y: e.clientY, scroll: window.scrollY };
        }}
      />
    </div>
  );
}
