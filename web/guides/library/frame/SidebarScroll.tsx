"use client";
// A sidebar scroller with its own thin orange thumb in place of the native bar.
import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { sidebarDrag, sidebarThumb } from "../model/sidebarThumb";

export function SidebarScroll({
  className,
  scrollClassName,
  children,
}: {
  className?: string;
  scrollClassName?: string;
  children: ReactNode;
}) {
  const scroller = useRef<HTMLDivElement>(null);
  const [thumb, setThumb] = useState<{ top: number; height: number } | null>(null);
  const [hover, setHover] = useState(false);
  const measure = useCallback(() => {
    const el = scroller.current;
    if (el) setThumb(sidebarThumb(el.scrollTop, el.scrollHeight, el.clientHeight));
  }, []);
  useEffect(() => {
    const el = scroller.current;
    if (!el) return;
    const sizes = new ResizeObserver(measure);
    const watchAll = () => {
      sizes.disconnect();
      sizes.observe(el);
      for (const child of el.children) sizes.observe(child);
      measure();
    };
    const children = new MutationObserver(watchAll);
    children.observe(el, { childList: true, subtree: true });
    watchAll();
    return () => (sizes.disconnect(), children.disconnect());
  }, [measure]);

  const startDrag = (e: React.PointerEvent) => {
    const el = scroller.current;
    if (!el) return;
    e.preventDefault();
    const y0 = e.clientY;
    const top0 = el.scrollTop;
    const move = (ev: PointerEvent) => {
      el.scrollTop = top0 + sidebarDrag(ev.clientY - y0, el.scrollHeight, el.clientHeight);
    };
    const up = () => (
      removeEventListener("pointermove", move),
      removeEventListener("pointerup", up)
    );
    addEventListener("pointermove", move);
    addEventListener("pointerup", up);
  };

  return (
    <div className={className} style={{ position: "relative", overflow: "hidden" }}>
      <div
        ref={scroller}
        className={`sidebar-scroll ${scrollClassName ?? ""}`}
        onScroll={measure}
        style={{ height: "100%", overflowY: "auto", scrollbarWidth: "none" }}
      >
        {children}
      </div>
      {thumb && (
        <div
          data-sidebar-thumb=""
          onPointerDown={startDrag}
          onPointerEnter={() => setHover(true)}
          onPointerLeave={() => setHover(false)}
          style={{
            position: "absolute",
            right: 0,
            top: thumb.top,
            width: 4,
            height: thumb.height,
            borderRadius: 2,
            background: hover ? "#9a3f08" : "#c2540a",
            cursor: "pointer",
          }}
        />
      )}
    </div>
  );
}
